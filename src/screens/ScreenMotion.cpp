/*
 * Drives short tweens on shared interface objects and reads numbers back from texts. The running
 * counts sit in one map keyed by text, so a new count can find and stop the old one.
 */
#include "screens/ScreenMotion.h"

#include <map>
#include <memory>

#include "platform/anim/Shortcuts.h"
#include "platform/anim/Tween.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/ResetHooks.h"
#include "platform/ui/Text.h"

namespace BINGO::ScreenMotion {

using namespace Platform;

namespace {

// One running count per text.
std::map<const Text*, TweenHandle>& RunningCounts() {
  static std::map<const Text*, TweenHandle> running;
  return running;
}
void ForgetRunningCounts() { RunningCounts().clear(); }
const bool resetHooked = ResetHooks::Add(&ForgetRunningCounts);

}  // namespace

void PopIn(GameObject* object) {
  if (!object) return;
  RectTransform& t = object->transform();
  Tween::Kill(object);
  // Zero scale comes before activation, so the object is not seen at its old size first.
  t.localScale = {0, 0};
  object->SetActive(true);
  DOScale(t, 1.f, 0.5f).SetEase(Ease::InOutQuad);
}

void CountText(Text* text, int from, int to, float seconds, std::function<std::string(int)> format,
               const Object* owner) {
  if (!text) return;
  // A newer count takes over from where the text is.
  auto& running = RunningCounts();
  // The old count must die before the new handle is stored: its OnKill erases the entry for this
  // text and would otherwise take the new one.
  if (auto it = running.find(text); it != running.end()) it->second.Kill();
  auto value = std::make_shared<float>(static_cast<float>(from));
  Ptr<Text> target = text;
  auto show = [target, value, format] {
    // Half is added away from zero before the cut: 12.6 becomes 13.1 and shows 13, -2.7 becomes
    // -3.2 and shows -3.
    if (target.IsAlive()) target->text = format(static_cast<int>(*value + (*value >= 0 ? 0.5f : -0.5f)));
  };
  show();
  running[text] = Tween::To([value] { return *value; },
                            [value, show](float v) {
                              *value = v;
                              show();
                            },
                            static_cast<float>(to), seconds)
                      .SetEase(Ease::Linear)
                      .SetTarget(owner)
                      .OnKill([text] { RunningCounts().erase(text); });
}

// Signs and points drop out too, so "-3" gives 3. The limit on n keeps the sum far from overflow,
// and larger results are cut to the int maximum.
int DigitsOf(const std::string& text) {
  long long n = 0;
  for (char c : text)
    if (c >= '0' && c <= '9' && n < 100000000000LL) n = n * 10 + (c - '0');
  return n > 2147483647LL ? 2147483647 : static_cast<int>(n);
}

void SetActive(GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace BINGO::ScreenMotion
