// What makes a bot run fail although every click worked: a round whose queued pop-ups were not
// all shown by its replay pop-up, a round without the settlement before the replay pop-up, a
// minute in which nothing a player could tap changed, a panel name without a screen, and an
// error in the log that the run does not expect.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace App {

struct RoundRecord {
  int number = 0;  // 0 for the tutorial round
  int cards = 0;
  int balls = 0;  // numbers called
  int lines = 0;
  int daubs = 0;
  int popupsRequested = 0;  // pop-ups the round asked the queue for
  int popupsShown = 0;      // of those, shown
  int ads = 0;
  bool settlement = false;  // shown before the replay pop-up
  bool left = false;        // the player left the round early
};

class FlowCheck {
 public:
  // Screens the game may ask for before they are built; asking for one is noted, not failed.
  static const std::set<std::string>& NotBuiltYet();
  static constexpr double kStuckSeconds = 60;
  // The loading screen waits for the launch's downloads and their retries: against a server
  // that does not answer they take about two simulated minutes before the cache is used.
  static constexpr double kLoadingStuckSeconds = 300;

  FlowCheck();
  ~FlowCheck();
  FlowCheck(const FlowCheck&) = delete;
  FlowCheck& operator=(const FlowCheck&) = delete;

  void RoundStarted(bool tutorial, int number, int cards, int adsSoFar);
  void RoundEnded(int lines, int balls, int daubs, int adsSoFar);
  void RoundLeft(int adsSoFar);
  // Call every few frames with the simulated time. Errors logged while `loading` is true wait:
  // a loading that fails reports itself, one that goes on fails the run for them afterwards.
  void Look(double now, bool loading = false);

  const std::string& failure() const { return failure_; }
  const std::vector<RoundRecord>& rounds() const { return rounds_; }
  const std::set<std::string>& notBuiltAskedFor() const;
  int popupsRequested() const;
  int popupsShown() const;

 private:
  struct Shared;
  void Fail(std::string reason);
  void OnShown(const std::string& name);
  // The buttons a player could press now, and the numbers called.
  size_t TapFingerprint() const;

  std::shared_ptr<Shared> shared_;
  std::vector<RoundRecord> rounds_;
  std::string failure_;
  bool inRound_ = false;
  bool awaitingReplay_ = false;  // a normal round ended; its replay pop-up is due
  int requestedAtStart_ = 0;
  int shownAtStart_ = 0;
  int adsAtStart_ = 0;
  size_t lastFingerprint_ = 0;
  double lastChange_ = 0;
  double nextFingerprintAt_ = 0;
};

}  // namespace App
