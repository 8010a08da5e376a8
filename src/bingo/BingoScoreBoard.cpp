/*
 * Adds up the points of a round and shows them as a number, a stepped bar and stars. Enabling the
 * board resets it, and UpdateScore then takes points to add, not a total. A star reports the
 * moment it turns on, and that report queues one box for it.
 */
#include "bingo/BingoScoreBoard.h"

#include <string>

#include "bingo/GameHelper.h"
#include "bingo/RoundLinks.h"
#include "bingo/TileRewards.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "screens/panels/PanelManager.h"
#include "widgets/Progress.h"

namespace BINGO {

void BingoScoreStar::Fields(Platform::FieldVisitor& v) {
  v.Field("mStarLight", mStarLight);
  v.Field("mStarFX", mStarFX);
}

bool BingoScoreStar::SetLight(bool lit) {
  // Must be read before SetActive below changes it. The object's own state counts when there is
  // one, the flag otherwise.
  const bool wasShowing = mStarLight ? mStarLight->activeSelf() : isStarLightened;
  isStarLightened = lit;
  if (mStarLight) mStarLight->SetActive(lit);
  if (!lit || wasShowing) return false;
  if (mStarFX) mStarFX->Play();
  return true;
}

void BingoScoreBoard::Fields(Platform::FieldVisitor& v) {
  v.Field("mMaxScore", mMaxScore);
  v.Field("mScore", mScore);
  v.Field("mProgress", mProgress);
  v.Field("mBingoScoreStars", mBingoScoreStars);
}

// The bar moves in steps: 15 gives 0, 20 gives 0.25 and 100 gives 0.75.
float BingoScoreBoard::BarValue(int s) {
  if (s >= 128) return 1;
  if (s >= 64) return 0.75f;
  if (s >= 32) return 0.5f;
  if (s >= 16) return 0.25f;
  return 0;
}

void BingoScoreBoard::ResetScore() {
  score = 0;
  if (mProgress) mProgress->SetSliderValue(0, true);
  if (mScore) mScore->text = "0";
  for (auto& star : mBingoScoreStars)
    if (star) star->SetLight(false);
}

void BingoScoreBoard::UpdateScore(int s) {
  // Guide rounds add no score, so they light no stars and open no score boxes.
  if (GameHelper::IsGuideGame()) return;
  score += s;
  if (mProgress) mProgress->SetSliderValue(BarValue(score), false);
  if (mScore) mScore->text = std::to_string(score);
  for (size_t i = 0; i < mBingoScoreStars.size(); ++i) {
    auto& star = mBingoScoreStars[i];
    // Going from 7 to 9 lights star 0, which needs 8, but not star 1, which needs 16. Stars that
    // are already lit return false and are skipped.
    if (!star || !star->SetLight(StarThreshold(static_cast<int>(i)) <= score)) continue;
    // Drawn now and copied into the callback, so the queued panel shows this box whenever it
    // opens.
    const TileRewards::Box box = TileRewards::DrawScoreBox();
    PanelManager::AddNeedShowPanel("BoxPanel", [box] {
      if (RoundLinks::InitBoxPanel) RoundLinks::InitBoxPanel(box.type, static_cast<float>(box.amount), "分数宝箱奖励领取");
    });
  }
}

}  // namespace BINGO
