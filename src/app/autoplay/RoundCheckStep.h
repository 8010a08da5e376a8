// The bot on the settlement: opens "Check this round" once a round, checks that it shows the
// seed of the round just played with the fingerprint that seed, round and tables give (the
// one the game screen showed before the first ball), and goes back.
#pragma once

#include <functional>
#include <string>

namespace BINGO {
class Panel;
}

namespace App {

class RoundCheckStep {
 public:
  using Say = std::function<void(const std::string&)>;
  void RoundStarted();
  // Call while the round has called no ball yet: notes what the game screen's label shows.
  void BeforeFirstBall();
  // True while it has something to do on `settlement` (one click per call); `error` is set
  // when the check does not show what the round was.
  bool Handle(BINGO::Panel& settlement, const Say& say, std::string& error);
  int checked() const { return checked_; }

 private:
  bool done_ = true;
  std::string labelSeen_;
  int checked_ = 0;
};

}  // namespace App
