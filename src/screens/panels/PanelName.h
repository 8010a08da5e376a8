// The registry names of the game's panels; each equals its own name, written once in the list
// below, from which the constants and GetPanelNames() are made. A panel class returns its
// constant from TypeName(), and its registration reads the name from there.
#pragma once

#include <span>
#include <string_view>

// X(name) for every panel, in the panel table's order.
#define BINGO_PANEL_NAMES(X) \
  X(HomePanel)               \
  X(GamePanel)               \
  X(MenuPanel)               \
  X(LoadingPanel)            \
  X(DisclaimerPanel)         \
  X(TermsOfUsePanel)         \
  X(GoldWithDrawPanel)       \
  X(CashWithDrawPanel)       \
  X(GameRulePanel)           \
  X(SettingPanel)            \
  X(AddCardPanel)            \
  X(LuckyRewardPanel)        \
  X(TaskPanel)               \
  X(ShopPanel)               \
  X(ScratchPanel)            \
  X(PrizePanel)              \
  X(PrizeRulePanel)          \
  X(RePlayPanel)             \
  X(GoldWithDrawHelpPanel)   \
  X(HalfWheelPanel)          \
  X(GameSettlementPanel)     \
  X(BingoSlotsPanel)         \
  X(NormalWheelPanel)        \
  X(CashWheelPanel)          \
  X(BoxPanel)                \
  X(AwardTiltePrizePanel)    \
  X(AwardDailyPrizePanel)    \
  X(AwardBigWinPanel)        \
  X(CashWithDrawLoginPanel)  \
  X(ShopBuyPanel)            \
  X(CashTipPanel)            \
  X(WaitCashOutPanel)        \
  X(StopGamePanel)           \
  X(RewardItemPanel)         \
  X(GuidePanel)              \
  X(PraisePanel)             \
  X(FreeRewardPanel)

namespace BINGO::PanelName {

#define BINGO_PANEL_NAME_CONSTANT(name) inline constexpr std::string_view name = #name;
BINGO_PANEL_NAMES(BINGO_PANEL_NAME_CONSTANT)
#undef BINGO_PANEL_NAME_CONSTANT

// Every name above, in list order.
std::span<const std::string_view> GetPanelNames();

}  // namespace BINGO::PanelName
