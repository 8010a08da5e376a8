#include "widgets/SimpleButtonAni.h"

#include "platform/engine/GameObject.h"
#include "platform/templates/Instantiate.h"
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
  if (fx) return fx.Get();
  Platform::GameObject* root = Platform::Instantiate(kClickFXTemplate);
  if (!root) return nullptr;  // Instantiate has said why
  fx = root->GetComponentInChildren<Platform::ParticleSystem>(true);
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
  Queue(x_, {{1.1f, 0.05f}, {0.9f, 0.05f}, {0.85f, 0.05f}});
  Queue(y_, {{0.9f, 0.1f}, {1.1f, 0.1f}, {0.85f, 0.1f}});
}

void SimpleButtonAni::ClickUp() {
  if (!pressed_) return;
  pressed_ = false;
  Queue(x_, {{0.9f, 0.05f}, {1.1f, 0.05f}, {1.f, 0.05f}});
  Queue(y_, {{1.1f, 0.1f}, {0.9f, 0.1f}, {1.f, 0.1f}});
}

void SimpleButtonAni::OnDisable() {
  pressed_ = false;
  if (!IsAnimating()) return;
  Stop(x_);
  Stop(y_);
  transform().localScale = {1, 1};
}

void SimpleButtonAni::Queue(AxisChain& chain, std::initializer_list<Step> steps) {
  chain.steps.insert(chain.steps.end(), steps.begin(), steps.end());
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
