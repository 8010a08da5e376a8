// The registry names of the game's panels; each equals its own name.
#pragma once

#include <span>
#include <string_view>

namespace BINGO::PanelName {

inline constexpr std::string_view HomePanel = "HomePanel";
inline constexpr std::string_view GamePanel = "GamePanel";
inline constexpr std::string_view MenuPanel = "MenuPanel";
inline constexpr std::string_view LoadingPanel = "LoadingPanel";
inline constexpr std::string_view DisclaimerPanel = "DisclaimerPanel";
inline constexpr std::string_view TermsOfUsePanel = "TermsOfUsePanel";
inline constexpr std::string_view GoldWithdrawPanel = "GoldWithdrawPanel";
inline constexpr std::string_view CashWithdrawPanel = "CashWithdrawPanel";
inline constexpr std::string_view GameRulePanel = "GameRulePanel";
inline constexpr std::string_view SettingPanel = "SettingPanel";
inline constexpr std::string_view AddCardPanel = "AddCardPanel";
inline constexpr std::string_view LuckyRewardPanel = "LuckyRewardPanel";
inline constexpr std::string_view TaskPanel = "TaskPanel";
inline constexpr std::string_view ShopPanel = "ShopPanel";
inline constexpr std::string_view ScratchPanel = "ScratchPanel";
inline constexpr std::string_view PrizePanel = "PrizePanel";
inline constexpr std::string_view PrizeRulePanel = "PrizeRulePanel";
inline constexpr std::string_view RePlayPanel = "RePlayPanel";
inline constexpr std::string_view GoldWithdrawHelpPanel = "GoldWithdrawHelpPanel";
inline constexpr std::string_view HalfWheelPanel = "HalfWheelPanel";
inline constexpr std::string_view GameSettlementPanel = "GameSettlementPanel";
inline constexpr std::string_view BingoSlotsPanel = "BingoSlotsPanel";
inline constexpr std::string_view NormalWheelPanel = "NormalWheelPanel";
inline constexpr std::string_view CashWheelPanel = "CashWheelPanel";
inline constexpr std::string_view BoxPanel = "BoxPanel";
inline constexpr std::string_view AwardTiltePrizePanel = "AwardTiltePrizePanel";
inline constexpr std::string_view AwardDailyPrizePanel = "AwardDailyPrizePanel";
inline constexpr std::string_view AwardBigWinPanel = "AwardBigWinPanel";
inline constexpr std::string_view CashWithDrawLoginPanel = "CashWithDrawLoginPanel";
inline constexpr std::string_view ShopBuyPanel = "ShopBuyPanel";
inline constexpr std::string_view CashTipPanel = "CashTipPanel";
inline constexpr std::string_view WaitCashOutPanel = "WaitCashOutPanel";
inline constexpr std::string_view StopGamePanel = "StopGamePanel";
inline constexpr std::string_view RewardItemPanel = "RewardItemPanel";
inline constexpr std::string_view GuidePanel = "GuidePanel";
inline constexpr std::string_view PraisePanel = "PraisePanel";
inline constexpr std::string_view FreeRewardPanel = "FreeRewardPanel";

// Every name above, in declaration order.
std::span<const std::string_view> GetPanelNames();

}  // namespace BINGO::PanelName
