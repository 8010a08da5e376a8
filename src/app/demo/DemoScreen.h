// The demo screen shown until the game's own start-up exists: a button that pops, bursts
// particles and pulses an animated star when clicked, a live click count and a scratch card that reports how much of it
// is erased. Its look lives in layouts/Demo.json. Headless, it clicks and scratches by itself
// so that screenshots show the effects.
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class Animator;
class Button;
class ParticleSystem;
class ScratchSurface;
class Text;
}  // namespace Platform

namespace App {

class DemoScreen : public Platform::Behaviour {
 public:
  std::string_view TypeName() const override { return "DemoScreen"; }
  void Fields(Platform::FieldVisitor& v) override;

  Platform::Ptr<Platform::Button> mPlayButton;
  Platform::Ptr<Platform::Text> mClicksText;
  Platform::Ptr<Platform::ParticleSystem> mBurst;
  Platform::Ptr<Platform::ScratchSurface> mScratch;
  Platform::Ptr<Platform::Text> mScratchText;
  Platform::Ptr<Platform::Animator> mStar;  // its "Pulse" trigger is set on every click
  std::string clicksFormat = "{0}";   // {0}: the number of clicks
  std::string scratchFormat = "{0}";  // {0}: the erased percentage
  float popFromScale = 0.8f;
  float popDuration = 0.4f;
  bool autoplayHeadless = true;
  float autoplayStart = 1;  // seconds before the first headless click and stroke
  float autoplayEvery = 2;  // seconds between them

  int clicks() const { return clicks_; }
  float erasedFraction() const { return erased_; }
  void Click();

  void Start() override;

 private:
  Platform::Routine Autoplay();
  void ShowClicks();
  void ShowScratch(float fraction);
  int clicks_ = 0;
  float erased_ = 0;
};

// "{0}" in `format` replaced by `value`.
std::string FormatOne(const std::string& format, const std::string& value);

}  // namespace App
