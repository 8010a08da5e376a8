// The bot's steps through the cash-out flow: the home screen's cash bar (the feature's
// download), the menu bar's coin and cash buttons, and on the cash-out screen every level in
// turn: submit it with a typed name once the virtual balance allows, confirm a finished task,
// watch the speed-up and last-task ads. One visit after each round.
#pragma once

#include <functional>
#include <string>

namespace BINGO {
class Panel;
}

namespace App {

class CashOutSteps {
 public:
  using Say = std::function<void(const std::string&)>;

  explicit CashOutSteps(Say say);
  ~CashOutSteps();
  CashOutSteps(const CashOutSteps&) = delete;
  CashOutSteps& operator=(const CashOutSteps&) = delete;

  // A screen showed: the cash-out screen is walked from its first level each time.
  void Shown(const std::string& panel) {
    if (panel == "CashWithDraw") level_ = 0, acted_ = false;
  }
  // Whether levels are submitted (a player who keeps every balance only looks).
  void SetSubmits(bool submits) { submits_ = submits; }
  // A round ended: the next time at home, one more visit.
  void RoundEnded() { visitDue_ = true; }
  // At home with nothing else showing: true when a step was taken.
  bool AtHome();
  // One of the cash-out pop-ups is on top: true when it is one of ours and a step was taken or
  // is awaited.
  bool OnPopup(BINGO::Panel& popup);

  int visits() const { return visits_; }
  int submitted() const { return submitted_; }
  int advanced() const { return advanced_; }
  int ads() const { return ads_; }

 private:
  bool OnCashScreen(BINGO::Panel& popup);
  bool OnLogin(BINGO::Panel& popup);
  bool Press(BINGO::Panel& popup, const std::string& path, const std::string& what);

  Say say_;
  bool downloadPressed_ = false;
  bool coinsSeen_ = false;
  bool helpSeen_ = false;
  bool goalTapped_ = false;
  bool visitDue_ = true;
  bool typed_ = false;
  bool submits_ = true;
  int level_ = 0;         // the level looked at on this visit
  bool acted_ = false;    // a button of the current level was pressed
  int visits_ = 0;
  int submitted_ = 0;
  int advanced_ = 0;
  int ads_ = 0;
};

}  // namespace App
