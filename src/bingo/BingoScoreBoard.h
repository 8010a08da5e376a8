// The score bar of a round: daubs and bingos add score, the bar climbs in quarters and each
// star lit at 8, 16, 32, ... points opens a score box.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class GameObject;
class ParticleSystem;
class Text;
}  // namespace Platform
namespace V_Module {
class Progress;
}

namespace BINGO {

class BingoScoreStar : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::GameObject> mStarLight;
  Platform::Ptr<Platform::ParticleSystem> mStarFX;

  bool IsStarLightened() const { return isStarLightened; }
  // Returns true when the star has just been lit.
  bool SetLight(bool lit);

  std::string_view TypeName() const override { return "BingoScoreStar"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  bool isStarLightened = false;
};

class BingoScoreBoard : public Platform::Behaviour {
 public:
  int mMaxScore = 128;
  Platform::Ptr<Platform::Text> mScore;
  Platform::Ptr<V_Module::Progress> mProgress;
  std::vector<Platform::Ptr<BingoScoreStar>> mBingoScoreStars;

  int Score() const { return score; }
  // The bar's place for a score: 0, 0.25, 0.5, 0.75 or 1 at 16, 32, 64, 128.
  static float BarValue(int score);
  // The score star i needs: 8 * 2^i.
  static int StarThreshold(int index) { return 8 << index; }

  void UpdateScore(int s);
  void ResetScore();

  void OnEnable() override { ResetScore(); }
  std::string_view TypeName() const override { return "BingoScoreBoard"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  int score = 0;
};

}  // namespace BINGO
