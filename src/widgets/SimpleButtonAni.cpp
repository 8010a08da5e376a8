/*
 * Scales a button through two independent queues of tween steps, one per axis. A press clears both
 * queues and fills them with the squash; a release appends the spring-back behind whatever is
 * left, and each finished tween starts the next step through Next. The pressed_ flag links the two
 * halves, so a release without an accepted press queues nothing. The click effect is one static
 * instance, moved to the place of each press.
 */
#include "widgets/SimpleButtonAni.h"

#include "platform/engine/GameObject.h"
#include "platform/templates/Instantiate.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Selectable.h"

namespace V_Module {

namespace {

Platform::Ptr<Platform::ParticleSystem>& SharedFX() {
  static Platform::Ptr<Platform::ParticleSystem> fx;
  return fx;
}

}  // namespace

Platform::ParticleSystem* SimpleButtonAni::ClickFX() {
  auto& fx = SharedFX();
  // The pointer tests false once the effect has been destroyed, and a new one is then made.
  if (fx) return fx.Get();
  Platform::GameObject* root = Platform::Instantiate(kClickFXTemplate);
  if (!root) return nullptr;  // Instantiate has said why
  fx = root->GetComponentInChildren<Platform::ParticleSystem>(true);
  // Without a particle system the instance is of no use, and leaving it would add another copy at
  // each retry.
  if (!fx) Platform::Destroy(root);
  return fx.Get();
}

void SimpleButtonAni::Init() { ClickFX(); }

bool SimpleButtonAni::Interactable() const {
  const auto* selectable = gameObject()->GetComponent<Platform::Selectable>();
  return !selectable || selectable->IsInteractable();
}

bool SimpleButtonAni::IsAnimating() const {
  return x_.current.IsActive() || y_.current.IsActive() || !x_.steps.empty() || !y_.steps.empty();
}

void SimpleButtonAni::ClickDown() {
  const auto& t = transform();
  Press(t.TransformPoint(t.rect().center()));
}

void SimpleButtonAni::Press(Platform::Vector2 at) {
  if (!Interactable()) return;
  pressed_ = true;
  if (auto* fx = ClickFX()) {
    fx->transform().SetPosition(at);
    fx->Play();
  }
  Stop(x_);
  Stop(y_);
  // The x steps take 0.15 s in total and the y steps 0.3 s, so the axes run out of step with each
  // other; both end at 0.85.
  Queue(x_, {{1.1f, 0.05f}, {0.9f, 0.05f}, {0.85f, 0.05f}});
  Queue(y_, {{0.9f, 0.1f}, {1.1f, 0.1f}, {0.85f, 0.1f}});
}

void SimpleButtonAni::ClickUp() {
  if (!pressed_) return;
  pressed_ = false;
  Queue(x_, {{0.9f, 0.05f}, {1.1f, 0.05f}, {1.f, 0.05f}});
  Queue(y_, {{1.1f, 0.1f}, {0.9f, 0.1f}, {1.f, 0.1f}});
}

bool SimpleButtonAni::IsOnButton(const Platform::GameObject* hit) const {
  return hit && (hit == gameObject() || hit->IsChildOf(gameObject()));
}

bool SimpleButtonAni::HitAtRest(Platform::Vector2 at) {
  auto& scale = transform().localScale;
  const Platform::Vector2 now = scale;
  // The scale stands at 1 only for the ray test. Running tweens read and write this same field, so
  // the old value must be back before returning.
  scale = {1, 1};
  const Platform::Graphic* top = Platform::EventSystem::RaycastTop(at);
  scale = now;
  return top && IsOnButton(top->gameObject());
}

void SimpleButtonAni::OnPointerUp(Platform::PointerEventData& e) {
  // The event system clicks when the release hits the button; this covers the taps the squash
  // took the button away from.
  const bool missedBySquash =
      pressed_ && e.eligibleForClick && !e.dragging && !IsOnButton(e.hit.Get()) && HitAtRest(e.position);
  // Must follow the test above, because it clears pressed_.
  ClickUp();
  if (!missedBySquash) return;
  if (auto* button = gameObject()->GetComponent<Platform::Button>(); button && button->enabled())
    button->OnPointerClick(e);
}

void SimpleButtonAni::OnDisable() {
  pressed_ = false;
  // With no chain running the scale is left alone, so a scale set by other code survives a hide.
  if (!IsAnimating()) return;
  Stop(x_);
  Stop(y_);
  transform().localScale = {1, 1};
}

void SimpleButtonAni::Queue(AxisChain& chain, std::initializer_list<Step> steps) {
  chain.steps.insert(chain.steps.end(), steps.begin(), steps.end());
  // If a tween is active, its OnComplete reaches the added steps; starting one here as well would
  // put two tweens on the same axis.
  if (!chain.current.IsActive()) Next(chain);
}

void SimpleButtonAni::Stop(AxisChain& chain) {
  chain.steps.clear();
  chain.current.Kill();
}

void SimpleButtonAni::Next(AxisChain& chain) {
  if (chain.steps.empty()) return;
  const Step step = chain.steps.front();
  chain.steps.pop_front();
  auto& scale = transform().localScale;
  float& value = chain.axis == 0 ? scale.x : scale.y;
  chain.current = Platform::Tween::To([&value] { return value; }, [&value](float v) { value = v; }, step.scale,
                                      step.seconds)
                      .SetTarget(this)
                      .OnComplete([this, &chain] { Next(chain); });
}

}  // namespace V_Module
