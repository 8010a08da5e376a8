/*
 * Runs a loop that takes the children in turn and has each play a grow-and-shrink sequence. Init
 * gives a StarItem to each child without one, and Blink steps index around the list; the index is
 * kept over a hide, so the next show carries on from there. With OneBlinkTime 2 and NextAppearTime
 * 0.5, about four stars overlap if there are that many.
 */
#include "widgets/StarsBlink.h"

#include "platform/anim/Shortcuts.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace V_Module {

void StarItem::Awake() { transform().localScale = {0, 0}; }

void StarItem::OnDisable() {
  // A star hidden in mid-blink would otherwise come back at part size.
  blink_.Kill();
  transform().localScale = {0, 0};
}

void StarItem::SelfBlink(float time) {
  blink_.Kill();
  auto& t = transform();
  blink_ = Platform::Sequence::Create();
  blink_.Append(Platform::DOScale(t, 1.f, time / 2).SetEase(Platform::Ease::OutQuad))
      .Append(Platform::DOScale(t, 0.f, time / 2).SetEase(Platform::Ease::InQuad))
      .SetTarget(this);
}

void StarsBlink::Fields(Platform::FieldVisitor& v) {
  v.Field("OneBlinkTime", OneBlinkTime);
  v.Field("NextAppearTime", NextAppearTime);
}

void StarsBlink::Init() {
  items.clear();
  for (int i = 0; i < gameObject()->childCount(); ++i) {
    Platform::GameObject* child = gameObject()->GetChild(i);
    auto* star = child->GetComponent<StarItem>();
    items.emplace_back(star ? star : child->AddComponent<StarItem>());
  }
}

void StarsBlink::OnEnable() { StartCoroutine(Blink()); }

Platform::Routine StarsBlink::Blink() {
  while (!items.empty()) {
    if (index < 0 || index >= static_cast<int>(items.size())) index = 0;
    if (items[index]) items[index]->SelfBlink(OneBlinkTime);
    co_await Platform::Wait::SecondsRealtime(NextAppearTime);
    index = (index + 1) % static_cast<int>(items.size());
  }
}

}  // namespace V_Module
