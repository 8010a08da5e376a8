// The bot on the daily prize pop-up, the first time it shows: once it has grown in, a
// screenshot (daily.png) and a check that its day strip marks the player's sign-in day.
#pragma once

#include <functional>
#include <string>

namespace App {

class DailyStripStep {
 public:
  using Say = std::function<void(const std::string&)>;
  // True while it waits for the pop-up to grow in; `error` is set when the strip is missing
  // or marks another day than the sign-in record's.
  bool Handle(double now, const Say& say, const Say& screenshot, std::string& error);

 private:
  static constexpr double kOpenSeconds = 1;  // the pop-up's opening animation
  double seenAt_ = -1;
  bool done_ = false;
};

}  // namespace App
