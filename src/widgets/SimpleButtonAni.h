// The squash-and-stretch feedback of a button: a press squashes it and plays the shared click
// effect where it was pressed, a release springs it back to scale 1. A release during the press chain waits
// for it, so a quick tap runs both chains in turn. A button that animates its own scale
// carries a disabled SimpleButtonAni in its layout, so the installer leaves it alone.
// A tap released where the button stood at rest is its click, even when the squashed button no
// longer covers that point.
#pragma once

#include <deque>
#include <string_view>

#include "platform/anim/Tween.h"
#include "platform/ui/PointerEvents.h"
#include "widgets/EasyWidget.h"

namespace Platform {
class ParticleSystem;
}

namespace V_Module {

class SimpleButtonAni : public EasyWidget, public Platform::IPointerDownHandler, public Platform::IPointerUpHandler {
 public:
  // The layout template of the click effect all buttons share.
  static constexpr std::string_view kClickFXTemplate = "Prefab/Other/FX_ButtonClick";

  // A press at the button's centre.
  void ClickDown();
  void ClickUp();
  // Whether a scale chain is running or waiting.
  bool IsAnimating() const;

  // The shared click effect, made from kClickFXTemplate when there is none; null when the
  // template is missing.
  static Platform::ParticleSystem* ClickFX();

  void OnPointerDown(Platform::PointerEventData& e) override { Press(e.position); }
  void OnPointerUp(Platform::PointerEventData& e) override;
  void OnDisable() override;

  std::string_view TypeName() const override { return "SimpleButtonAni"; }

 protected:
  void Init() override;

 private:
  struct Step {
    float scale;
    float seconds;
  };
  // The steps of one axis, played one after the other.
  struct AxisChain {
    int axis = 0;  // 0: x, 1: y
    std::deque<Step> steps;
    Platform::TweenHandle current;
  };
  static AxisChain MakeChain(int axis) {
    AxisChain chain;
    chain.axis = axis;
    return chain;
  }
  void Queue(AxisChain& chain, std::initializer_list<Step> steps);
  void Stop(AxisChain& chain);
  void Next(AxisChain& chain);
  bool Interactable() const;
  void Press(Platform::Vector2 at);
  bool IsOnButton(const Platform::GameObject* hit) const;
  // Whether a ray at `at` would reach this button if it stood at scale 1.
  bool HitAtRest(Platform::Vector2 at);

  AxisChain x_ = MakeChain(0);
  AxisChain y_ = MakeChain(1);
  bool pressed_ = false;
};

}  // namespace V_Module
