// One goal of the coin and product screen: coins against the first coin level, the slot
// machine's 777 jackpot, or the iPhone puzzle pieces. Tapping tells what is missing; nothing is
// exchanged, and no real item or money is given.
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform
namespace V_Module {
class Progress;
}

namespace BINGO {

enum class GoldWithDrawType : int { Coins = 0, Lucky777 = 1, iPhone14Pro = 2 };

class GoldItem : public Platform::Behaviour {
 public:
  static constexpr int kPuzzlePieces = 36;

  GoldWithDrawType mType = GoldWithDrawType::Coins;
  Platform::Ptr<Platform::Text> mProgressText;
  Platform::Ptr<V_Module::Progress> mProgress;
  Platform::Ptr<Platform::Button> mButton;

  void Refresh();
  // The progress text, the bar's fill and the tip for the stored amounts.
  std::string ProgressText() const;
  float Fill() const;
  std::string Tip() const;

  std::string_view TypeName() const override { return "GoldItem"; }
  void Fields(Platform::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
};

}  // namespace BINGO
