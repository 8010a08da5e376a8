/*
 * Supplies the shared wheel panel with the normal wheel's table and saved flags. The free spin and
 * the first reward are separate flags, each read by one override and cleared by another, so using
 * one leaves the other as it was.
 */
#include "minigames/NormalWheelPanel.h"

#include "core/save/SaveManager.h"
#include "tables/ConfigManager.h"

namespace BINGO {

const WheelConfig& NormalWheelPanel::Table() const { return ConfigManager::NormalWheelConfig(); }
bool NormalWheelPanel::FreeSpinAvailable() const { return SaveManager::IsNormalWheelFreeSpinAvailable(); }
void NormalWheelPanel::UseFreeSpin() { SaveManager::UpdateIsNormalWheelFreeSpinAvailable(false); }
bool NormalWheelPanel::FirstRewardDue() const { return SaveManager::IsNormalWheelFirstReward(); }
void NormalWheelPanel::UseFirstReward() { SaveManager::SetNormalWheelFirstReward(false); }

// Gives the 0-based position of the first matching row, or -1 when the table has none.
int NormalWheelPanel::FirstRewardRow(const std::vector<WheelConfigData>& rows) const {
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].rewardType == RewardType::iPhone14) return static_cast<int>(i);
  return -1;
}

}  // namespace BINGO
