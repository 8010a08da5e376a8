// The bot's visit to the accessibility section: from home it opens the settings through the
// menu bar, turns on the colour shapes, large numbers and reduced motion and turns the ball
// call-outs off, one switch a look, and then leaves the settings to be closed.
#pragma once

#include <functional>
#include <string>

namespace BINGO {
class SettingPanel;
}

namespace App {

class AccessibilityVisit {
 public:
  explicit AccessibilityVisit(std::function<void(const std::string&)> line) : line_(std::move(line)) {}

  bool done() const { return done_; }
  // At home with nothing open: opens the settings; true when it clicked.
  bool OpenFromHome();
  // On the settings screen: flips the next switch that differs from what the bot wants; true
  // when it clicked, false once all are set (the visit is then done).
  bool Flip(BINGO::SettingPanel& settings);

 private:
  std::function<void(const std::string&)> line_;
  bool opened_ = false;
  bool done_ = false;
};

}  // namespace App
