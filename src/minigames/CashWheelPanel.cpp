/*
 * Supplies the shared wheel flow with the cash wheel's table and with its free-spin and
 * first-reward flags from the save.
 */
#include "minigames/CashWheelPanel.h"

#include "core/save/SaveManager.h"
#include "tables/ConfigManager.h"

namespace BINGO {

const WheelConfig& CashWheelPanel::Table() const { return ConfigManager::CashWheelConfig(); }
bool CashWheelPanel::FreeSpinAvailable() const { return SaveManager::IsCashWheelFreeSpinAvailable(); }
void CashWheelPanel::UseFreeSpin() { SaveManager::UpdateCashWheelFreeSpinAvailable(false); }
bool CashWheelPanel::FirstRewardDue() const { return SaveManager::IsCashWheelFirstReward(); }
void CashWheelPanel::UseFirstReward() { SaveManager::SetCashWheelFirstReward(false); }

int CashWheelPanel::FirstRewardRow(const std::vector<WheelConfigData>& rows) const {
  // Rows count from 0, so a table of 8 gives 7; an empty one gives -1, which the base class also
  // uses for "no row due".
  return static_cast<int>(rows.size()) - 1;
}

}  // namespace BINGO
