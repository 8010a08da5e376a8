// The bot's steps around the prize feature: at home it downloads the prize feature once it is
// unlocked, opens the prize screen once a round, taps the random bubble and the daily prize;
// on the prize screen it draws (the free draw, then with ads), collects a bubble, exchanges
// pieces when a product is complete, refreshes a drawn-out ring, reads the rules and leaves.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Platform {
class Button;
}

namespace App {

class PrizeSteps {
 public:
  struct Hooks {
    std::function<void(const std::string&)> line;        // one step of the bot's log
    std::function<void(const std::string&)> screenshot;  // a PNG of this name
    std::function<bool()> paused;                        // right after another click
    std::function<void()> clicked;                       // a click was made
    std::function<double()> now;                         // simulated seconds
  };
  explicit PrizeSteps(Hooks hooks) : h_(std::move(hooks)) {}

  // At home with nothing on top: true when a step was taken (the caller waits for its effect).
  bool AtHome();
  // True while the prize screen or its rule screen is the topmost pop-up (the steps are taken
  // here, or waited for).
  bool OnScreen();

  int draws() const { return draws_; }
  int bubbles() const { return bubbles_; }
  int exchanges() const { return exchanges_; }

 private:
  bool Click(Platform::Button* button, const std::string& what);
  void NewRound();

  static constexpr double kOpenSeconds = 1;      // a screen's opening animation
  static constexpr double kGlassBallWait = 55;   // the ball shows 30 s after it is, for 20 s

  Hooks h_;
  double screenSeenAt_ = -1, ruleSeenAt_ = -1, glassBallWaitFrom_ = -1;
  bool glassBallTapped_ = false;
  int round_ = -1;
  bool downloadStarted_ = false;
  bool visited_ = false;        // the prize screen this round
  bool homeBubble_ = false;     // the home screen's bubble this round
  bool dailyPrize_ = false;     // the daily prize button, once
  bool ruleRead_ = false;
  bool drawAgainUsed_ = false;
  bool homeShot_ = false;
  bool prizeShot_ = false;
  bool ruleShot_ = false;
  int drawsThisVisit_ = 0;
  bool bubbleThisVisit_ = false;
  bool refreshedThisVisit_ = false;
  int draws_ = 0, bubbles_ = 0, exchanges_ = 0;
};

}  // namespace App
