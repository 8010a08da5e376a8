#include "minigames/MinigamesRegistration.h"

#include "bingo/RoundLinks.h"
#include "minigames/BingoSlot.h"
#include "minigames/BingoSlotsPanel.h"
#include "minigames/BoxPanel.h"
#include "minigames/CashWheelPanel.h"
#include "minigames/EasyWheel.h"
#include "minigames/GameHalfWheelItem.h"
#include "minigames/HalfWheel.h"
#include "minigames/HalfWheelPanel.h"
#include "minigames/NormalWheelItem.h"
#include "minigames/NormalWheelPanel.h"
#include "minigames/WheelItem.h"
#include "minigames/WheelItemConfig.h"
#include "platform/templates/ComponentRegistry.h"
#include "rewards/AwardBigWinPanel.h"
#include "rewards/RewardsRegistration.h"

namespace BINGO {

void RegisterMinigamesComponents() {
  using Platform::ComponentRegistry;
  RegisterRewardsComponents();
  ComponentRegistry::Register<BoxPanel>("BoxPanel");
  ComponentRegistry::Register<BingoSlot>("BingoSlot");
  ComponentRegistry::Register<BingoSlotsPanel>("BingoSlotsPanel");
  ComponentRegistry::Register<HalfWheel>("HalfWheel");
  ComponentRegistry::Register<HalfWheelItem>("HalfWheelItem");
  ComponentRegistry::Register<GameHalfWheelItem>("GameHalfWheelItem");
  ComponentRegistry::Register<HalfWheelPanel>("HalfWheelPanel");
  ComponentRegistry::Register<V_Module::Wheel::EasyWheel>("EasyWheel");
  ComponentRegistry::Register<V_Module::Wheel::WheelItem>("WheelItem");
  V_Module::Wheel::WheelItemConfig::RegisterLoader();
  ComponentRegistry::Register<NormalWheelItem>("NormalWheelItem");
  ComponentRegistry::Register<CashWheelItem>("CashWheelItem");
  ComponentRegistry::Register<NormalWheelPanel>("NormalWheelPanel");
  ComponentRegistry::Register<CashWheelPanel>("CashWheelPanel");
}

void ConnectRoundLinks() {
  RoundLinks::InitAddBallWheel = [](RewardType type, int count) {
    HalfWheelPanel::InitPanel(type, count, HalfWheelGetPos::AddBall);
  };
  RoundLinks::SetSlotsBingoCount = [](int lines) { BingoSlotsPanel::InitPanel(lines); };
  RoundLinks::InitBoxPanel = [](RewardType type, float count, const std::string& placement) {
    BoxPanel::InitPanel(type, count, placement);
  };
  RoundLinks::InitAwardBigWinPanel = [](RewardType type, float count, bool guide) {
    AwardBigWinPanel::InitPanel(type, count, guide);
  };
}

}  // namespace BINGO
