#include "screens/panels/PanelName.h"

#include <array>

namespace BINGO::PanelName {

std::span<const std::string_view> GetPanelNames() {
  static constexpr std::array<std::string_view, 37> names{
    HomePanel,
    GamePanel,
    MenuPanel,
    LoadingPanel,
    DisclaimerPanel,
    TermsOfUsePanel,
    GoldWithdrawPanel,
    CashWithdrawPanel,
    GameRulePanel,
    SettingPanel,
    AddCardPanel,
    LuckyRewardPanel,
    TaskPanel,
    ShopPanel,
    ScratchPanel,
    PrizePanel,
    PrizeRulePanel,
    RePlayPanel,
    GoldWithdrawHelpPanel,
    HalfWheelPanel,
    GameSettlementPanel,
    BingoSlotsPanel,
    NormalWheelPanel,
    CashWheelPanel,
    BoxPanel,
    AwardTiltePrizePanel,
    AwardDailyPrizePanel,
    AwardBigWinPanel,
    CashWithDrawLoginPanel,
    ShopBuyPanel,
    CashTipPanel,
    WaitCashOutPanel,
    StopGamePanel,
    RewardItemPanel,
    GuidePanel,
    PraisePanel,
    FreeRewardPanel,
  };
  return names;
}

}  // namespace BINGO::PanelName
