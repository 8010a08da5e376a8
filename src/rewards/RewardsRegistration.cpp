/*
 * Wires the rewards code into two shared places: the component registry, which layout templates
 * draw on, and the hooks of the save store.
 */
#include "rewards/RewardsRegistration.h"

#include "core/save/SaveLinks.h"
#include "platform/templates/ComponentRegistry.h"
#include "rewards/AwardBigWinPanel.h"
#include "rewards/AwardDailyPrizePanel.h"
#include "rewards/AwardTiltePrizePanel.h"
#include "rewards/PrizeDataHelper.h"
#include "rewards/RewardBoard.h"
#include "rewards/RewardItemPanel.h"
#include "rewards/RewardManager.h"

namespace BINGO {

// A new rewards component that a template uses needs its own line here.
void RegisterRewardsComponents() {
  using Platform::ComponentRegistry;
  ComponentRegistry::Register<RewardManager>();
  ComponentRegistry::Register<RewardBoard>();
  ComponentRegistry::Register<AwardBigWinPanel>();
  ComponentRegistry::Register<AwardDailyPrizePanel>();
  ComponentRegistry::Register<AwardTiltePrizePanel>();
  ComponentRegistry::Register<RewardItemPanel>();
}

// The save code reaches the prize rules through these hooks without including the rewards headers.
// Calling this again replaces each hook with an equal one.
void ConnectRewardsLinks() {
  SaveLinks::SetDailyPrizeReward = [](int state) { PrizeDataHelper::SetDailyPrizeReward(state); };
  SaveLinks::SetCurBubble = [] { PrizeDataHelper::SetCurBubble(); };
  SaveLinks::SetRealJackpot = [] { PrizeDataHelper::SetRealJackpot(); };
}

}  // namespace BINGO
