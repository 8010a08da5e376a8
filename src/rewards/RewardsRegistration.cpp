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

void RegisterRewardsComponents() {
  using Platform::ComponentRegistry;
  ComponentRegistry::Register<RewardManager>("RewardManager");
  ComponentRegistry::Register<RewardBoard>("RewardBoard");
  ComponentRegistry::Register<AwardBigWinPanel>("AwardBigWinPanel");
  ComponentRegistry::Register<AwardDailyPrizePanel>("AwardDailyPrizePanel");
  ComponentRegistry::Register<AwardTiltePrizePanel>("AwardTiltePrizePanel");
  ComponentRegistry::Register<RewardItemPanel>("RewardItemPanel");
}

void ConnectSaveLinks() {
  SaveLinks::SetDailyPrizeReward = [](int state) { PrizeDataHelper::SetDailyPrizeReward(state); };
  SaveLinks::SetCurBubble = [] { PrizeDataHelper::SetCurBubble(); };
  SaveLinks::SetRealJackpot = [] { PrizeDataHelper::SetRealJackpot(); };
}

}  // namespace BINGO
