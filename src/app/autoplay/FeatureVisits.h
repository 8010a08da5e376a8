// The bot's visits to the task list and the shop: at home it presses TASKS while a box waits
// (and once after the button appears) and SHOP until it has bought one pack, the first press
// of each playing its download; on those screens it opens every reached box and buys the first
// pack it can pay, then closes them.
#pragma once

#include <functional>
#include <set>
#include <string>

namespace BINGO {
class HomePanel;
class Panel;
}  // namespace BINGO
namespace Platform {
class Button;
}

namespace App {

class FeatureVisits {
 public:
  using Say = std::function<void(const std::string&)>;
  FeatureVisits(Say line, Say screenshot) : line_(std::move(line)), screenshot_(std::move(screenshot)) {}

  // At home with nothing on top, after `roundsDone` rounds of this run (none: it only looks).
  // True while it is busy (it pressed something or waits for a download); false leaves home to
  // the rest of the bot.
  bool AtHome(BINGO::HomePanel& home, int roundsDone, double now);
  // The task list, the shop or its purchase dialog is the topmost pop-up: true when handled.
  bool OnScreen(double now);

  // Whether the bot buys a pack (a player who keeps every balance only opens boxes).
  void SetBuys(bool buys) { buys_ = buys; }
  int boxesOpened() const { return boxesOpened_; }
  int packsBought() const { return packsBought_; }

 private:
  bool Press(Platform::Button* button, const std::string& what, double now);
  bool OnTasks(BINGO::Panel& panel, double now);
  bool OnShop(BINGO::Panel& panel, double now);
  bool OnBuy(BINGO::Panel& panel, double now);
  void FirstLook(bool& taken, const std::string& name);

  Say line_;
  Say screenshot_;
  double lastClick_ = -10;
  double coveredAt_ = -10;  // a pop-up was last seen over the task list or the shop
  int roundsDone_ = 0;
  int taskVisitRound_ = -1;  // the round after which the list was last opened
  int shopVisitRound_ = -1;
  bool shopTried_ = false;   // this visit
  bool buyAnswered_ = false;  // Yes pressed on the showing dialog
  std::set<int> boxesTried_;  // this visit
  int boxesOpened_ = 0;
  int packsBought_ = 0;
  bool buys_ = true;
  bool tasksShot_ = false, shopShot_ = false, buyShot_ = false;
};

}  // namespace App
