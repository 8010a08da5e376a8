// The rating pop-up: five stars; four or five open the game's store page. After a first
// withdrawal it thanks the player instead of asking for a rating. "Not now", the dim and back
// close it unrated.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Ptr.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelName.h"

namespace Platform {
class Button;
class GameObject;
class Text;
}  // namespace Platform

namespace BINGO {

class PraisePanel : public Panel {
 public:
  std::vector<Platform::Ptr<Platform::Button>> mStarButton;  // each with a child "StarLight"
  Platform::Ptr<Platform::GameObject> mTitle;                // children "RateUs", "Congratulations"
  Platform::Ptr<Platform::Text> mContent;
  // "Not now" and a tap on the dim close the pop-up without a rating (so does back).
  Platform::Ptr<Platform::Button> mNotNowButton;
  Platform::Ptr<Platform::Button> mDimButton;

  static constexpr const char* kWithdrawText =
      "Congratulations on your withdrawal.If you have any opinions, please let us know.";

  static PraisePanel* Instance() { return instance_.Get(); }
  // The store page of this app: the store address prefix (a setting) and the identifier.
  static std::string StorePageUrl();

  void ChangeUI();
  // Lights stars 0 ... index, opens the store for four or five, then hides.
  void OnStar(int index);

  void Awake() override;
  void OnEnable() override;
  void InitButton() override;
  std::string_view TypeName() const override { return PanelName::PraisePanel; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  void LightStars(int upTo);
  static inline Platform::Ptr<PraisePanel> instance_;
};

}  // namespace BINGO
