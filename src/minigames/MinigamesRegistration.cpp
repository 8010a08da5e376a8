/*
 * Makes the mini-game types known to the layout templates and gives the round its way into their
 * pop-ups. The two functions don't depend on each other: one hands types to the component
 * registry, the other stores callbacks in RoundLinks. Code that opens a pop-up through a link
 * therefore needs RoundLinks but none of the panel headers included here.
 */
#include "minigames/MinigamesRegistration.h"

#include "bingo/RoundLinks.h"
#include "minigames/BingoSlot.h"
#include "minigames/BingoSlotsPanel.h"
#include "minigames/BoxPanel.h"
#include "minigames/CashWheelPanel.h"
#include "minigames/EasyWheel.h"
#include "minigames/FreeRewardPanel.h"
#include "minigames/GameHalfWheelItem.h"
#include "minigames/HalfWheel.h"
#include "minigames/HalfWheelPanel.h"
#include "minigames/NormalWheelItem.h"
#include "minigames/NormalWheelPanel.h"
#include "minigames/ScratchItem.h"
#include "minigames/ScratchPanel.h"
#include "minigames/WheelItem.h"
#include "minigames/WheelItemConfig.h"
#include "platform/templates/ComponentRegistry.h"
#include "rewards/AwardBigWinPanel.h"
#include "rewards/RewardsRegistration.h"

namespace BINGO {

void RegisterMinigamesComponents() {
  using Platform::ComponentRegistry;
  // The reward displays have their own registration function; calling it here means that one call
  // covers the pop-ups and what they show.
  RegisterRewardsComponents();
  ComponentRegistry::Register<BoxPanel>();
  ComponentRegistry::Register<BingoSlot>();
  ComponentRegistry::Register<BingoSlotsPanel>();
  ComponentRegistry::Register<HalfWheel>();
  ComponentRegistry::Register<HalfWheelItem>();
  ComponentRegistry::Register<GameHalfWheelItem>();
  ComponentRegistry::Register<HalfWheelPanel>();
  ComponentRegistry::Register<FreeRewardPanel>();
  ComponentRegistry::Register<ScratchItem>();
  ComponentRegistry::Register<ScratchPanel>();
  ComponentRegistry::Register<V_Module::Wheel::EasyWheel>();
  ComponentRegistry::Register<V_Module::Wheel::WheelItem>();
  // WheelItemConfig is a JSON asset rather than a component, so it gets a loader instead of a
  // registry entry.
  V_Module::Wheel::WheelItemConfig::RegisterLoader();
  ComponentRegistry::Register<NormalWheelItem>();
  // Declared beside NormalWheelItem and adding no fields, but it has its own type name and so
  // needs its own entry.
  ComponentRegistry::Register<CashWheelItem>();
  ComponentRegistry::Register<NormalWheelPanel>();
  ComponentRegistry::Register<CashWheelPanel>();
}

void ConnectMinigamesLinks() {
  // The link has no position parameter: a wheel opened through it is fixed to AddBall.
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
