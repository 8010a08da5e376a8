// The full-screen video of a shown ad: above every layer, a countdown, a tap area that counts
// as a click on the ad, and a close button that works once the network allows closing.
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"

namespace Platform {

class GameObject;
class Button;
class Text;

class AdVideoScreen : public Behaviour {
 public:
  // Builds the screen as a root that survives scene loads; the network destroys it.
  static GameObject* Open(bool rewarded);

  std::string_view TypeName() const override { return "AdVideoScreen"; }
  void Update() override;

  bool rewarded = false;
  Ptr<Text> mCountdown;
  Ptr<Button> mCloseButton;
  Ptr<Button> mVideo;

  // What the countdown shows with `secondsLeft` of video left.
  static std::string CountdownText(bool rewarded, double secondsLeft);
};

}  // namespace Platform
