// Starts the attribution SDK and sends events by token; the launcher's own events are looked
// up by key in the token table, and a key without a token sends nothing.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "launcher/Rez2Singleton.h"
#include "launcher/ads/Rez2AdsDATA.h"
#include "platform/engine/ResetHooks.h"
#include "platform/system/DateTime.h"

namespace Rez2 {

class Rez2AdjustManager : public Rez2Singleton<Rez2AdjustManager> {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  // The last launcher stage start (at first: when the manager was created).
  Platform::DateTime StartTime;

  // Starts the attribution SDK with the token "adjustID"; an empty token leaves it unstarted.
  void InitConfig();
  // Tracks one event; the parameters become callback parameters in list order.
  void PutEvent(const std::string& eventToken, const Parameters& list);
  void PutEvent(const std::string& eventToken);

  void SendAdEvent(const std::string& desc, Rez2AdsType type);
  void SendNoAdEvent(const std::string& desc, Rez2AdsType type);
  void SendOpenEvent();
  void SendStageStartEvent(int level);
  void SendStageEndEvent(int level, bool result);

  // Sends the event of `key` when the token table has a token for it; false otherwise.
  bool SendByKey(const std::string& key, const Parameters& list = {});

 private:
  friend class Rez2Singleton<Rez2AdjustManager>;
  Rez2AdjustManager();
  // The stage clock starts anew, as in a new process (on Application::Reset()).
  static void ResetInstance();
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&ResetInstance);
};

}  // namespace Rez2
