// "Check this round" on the settlement: opens a view over it with the round's seed,
// fingerprint and tables digest, the command that verifies it, and the last rounds played.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class Button;
class GameObject;
class ScrollRect;
class Text;
}  // namespace Platform

namespace BINGO {

class RoundCheckView : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::Button> mOpenButton;
  Platform::Ptr<Platform::Button> mBackButton;
  Platform::Ptr<Platform::GameObject> mView;
  Platform::Ptr<Platform::Text> mDetails;
  Platform::Ptr<Platform::Text> mVerify;
  Platform::Ptr<Platform::Text> mHistory;
  Platform::Ptr<Platform::ScrollRect> mHistoryScroll;

  void Open();
  void Close();
  bool IsOpen() const;

  void Awake() override;
  void OnEnable() override { Close(); }
  std::string_view TypeName() const override { return "RoundCheckView"; }
  void Fields(Platform::FieldVisitor& v) override;
};

}  // namespace BINGO
