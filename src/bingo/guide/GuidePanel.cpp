#include "bingo/guide/GuidePanel.h"

#include "bingo/GamePanel.h"

#include <cmath>

#include "audio/AudioClipName.h"
#include "audio/AudioManager.h"
#include "bingo/BingoTile.h"
#include "bingo/GameHelper.h"
#include "bingo/RoundLinks.h"
#include "bingo/guide/GuideManager.h"
#include "bingo/guide/GuideMask.h"
#include "core/save/SaveManager.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Button.h"
#include "screens/panels/PanelManager.h"

namespace BINGO {

using Platform::GameObject;
using Platform::Vector2;

namespace {

void SetShown(const Platform::Ptr<GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}

// The world rectangle of an object: lower-left and upper-right corners.
std::pair<Vector2, Vector2> WorldBounds(const GameObject* target) {
  const auto c = target->transform().GetWorldCorners();
  Vector2 lo = c[0], hi = c[0];
  for (const Vector2& p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo, hi};
}

}  // namespace

void GuidePanel::Fields(Platform::FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("mShowCashBar", mShowCashBar);
  v.Field("mShowCashBoard0", mShowCashBoard0);
  v.Field("mShowCashBoard1", mShowCashBoard1);
  v.Field("mShowGoldBar", mShowGoldBar);
  v.Field("mShowFinishFirstBingoGameTip", mShowFinishFirstBingoGameTip);
  v.Field("mStepShowHomePlay", mStepShowHomePlay);
  v.Field("mStepShowGameProp", mStepShowGameProp);
  v.Field("mStepShowGameBox", mStepShowGameBox);
  v.Field("mStepShowGameScratch", mStepShowGameScratch);
  v.Field("mStepShowGamePuzzle", mStepShowGamePuzzle);
  v.Field("mClickFXRoot", mClickFXRoot);
  v.Field("mFocusButton", mFocusButton);
  v.Field("mClickButton", mClickButton);
  v.Field("mMaskControl", mMaskControl);
}

void GuidePanel::InitPanel(GuideStep step, GameObject* target, bool isHomePanel) {
  guideStep_ = step;
  target_ = target;
  showCashBarIsHomePanel_ = isHomePanel;
}

GameObject* GuidePanel::GroupOf(GuideStep step) const {
  switch (step) {
    case GuideStep::Step_ClickCashBar: return mShowCashBar.Get();
    case GuideStep::Step_ClickGoldBar: return mShowGoldBar.Get();
    case GuideStep::Step_ShowFinishFirstBingoGameTip: return mShowFinishFirstBingoGameTip.Get();
    case GuideStep::Step_HomePlayGuide: return mStepShowHomePlay.Get();
    case GuideStep::Step_ShowGamePropGuide: return mStepShowGameProp.Get();
    case GuideStep::Step_ShowGameBoxGuide: return mStepShowGameBox.Get();
    case GuideStep::Step_ShowGameScratchGuide: return mStepShowGameScratch.Get();
    case GuideStep::Step_ShowPuzzleGuide: return mStepShowGamePuzzle.Get();
    default: return nullptr;
  }
}

void GuidePanel::InitButton() {
  Panel::InitButton();
  if (mFocusButton) mFocusButton->onClick.AddListener([this] { OnFocusButton(); });
  if (mClickButton) mClickButton->onClick.AddListener([this] { OnClickButton(); });
}

void GuidePanel::OnEnable() {
  Panel::OnEnable();
  AudioManager::PlayAudio(AudioClipName::GuidePanel, false);
  Layout();
}

void GuidePanel::OnDisable() {
  // Never leave a target above the overlay of a panel that is gone.
  LowerTarget();
  Panel::OnDisable();
}

void GuidePanel::Layout() {
  shownStep_ = guideStep_;
  shownTarget_ = target_;
  handled_ = false;
  const GuideStepLayout layout = LayoutOf(shownStep_);
  GameObject* target = shownTarget_.Get();

  SetShown(mShowCashBoard0, showCashBarIsHomePanel_);
  SetShown(mShowCashBoard1, !showCashBarIsHomePanel_);
  for (GuideStep s : {GuideStep::Step_ClickCashBar, GuideStep::Step_ClickGoldBar,
                      GuideStep::Step_ShowFinishFirstBingoGameTip, GuideStep::Step_HomePlayGuide,
                      GuideStep::Step_ShowGamePropGuide, GuideStep::Step_ShowGameBoxGuide,
                      GuideStep::Step_ShowGameScratchGuide, GuideStep::Step_ShowPuzzleGuide})
    if (GameObject* g = GroupOf(s)) g->SetActive(s == shownStep_);

  if (mFocusButton) mFocusButton->gameObject()->SetActive(false);
  if (mClickButton) mClickButton->gameObject()->SetActive(true);
  PlaceOverTarget(layout, target);

  if (layout.lift && target) {
    GuideManager::ShowItem(target);
    lifted_ = true;
  }
  if (layout.flag == GuideFlagMoment::OnShow) SaveManager::SetGuideShown(shownStep_, true);
}

void GuidePanel::PlaceOverTarget(const GuideStepLayout& layout, GameObject* target) {
  if (mMaskControl) mMaskControl->SetMaskRect({0, 0}, {0, 0});
  if (mClickFXRoot) mClickFXRoot->SetActive(layout.hand && target);
  if (!target) return;

  const auto [lo, hi] = WorldBounds(target);
  const Vector2 centre{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
  if (mClickFXRoot) PlaceHand(centre + layout.handOffset);
  if (mMaskControl && layout.hole) {
    const Vector2 grow{layout.holeGrowth.x / 2, layout.holeGrowth.y / 2};
    mMaskControl->SetMaskWorldRect(lo - grow, hi + grow);
  }
  if (layout.groupAboveTarget) {
    if (GameObject* group = GroupOf(shownStep_); group && group->parent()) {
      auto& parent = group->parent()->transform();
      const Vector2 local = parent.InverseTransformPoint(centre);
      group->transform().SetPosition(parent.TransformPoint({0, local.y + 200}));
    }
  }
  if (layout.UsesFocusButton() && mFocusButton) {
    GameObject* focus = mFocusButton->gameObject();
    focus->SetActive(true);
    auto& t = focus->transform();
    const Vector2 scale = t.parent() ? t.parent()->lossyScale() : Vector2{1, 1};
    t.SetSize({(hi.x - lo.x) / (scale.x != 0 ? scale.x : 1), (hi.y - lo.y) / (scale.y != 0 ? scale.y : 1)});
    t.SetPosition(centre);
    if (mClickButton && !layout.UsesClickButton()) mClickButton->gameObject()->SetActive(false);
  }
}

void GuidePanel::PlaceHand(Vector2 at) {
  auto& hand = mClickFXRoot->transform();
  hand.SetPosition(at);
  // The finger hangs below the hand's centre; near the bottom edge it would leave the screen,
  // so there it points down from above instead.
  const float y = transform().InverseTransformPoint(at).y;
  const bool flip = y - kHandReach < -transform().size().y / 2;
  hand.localScale = {1, flip ? -1.f : 1.f};
}

void GuidePanel::OnFocusButton() {
  if (handled_) return;
  handled_ = true;
  const GuideStepLayout layout = LayoutOf(shownStep_);
  GameObject* target = shownTarget_.Get();
  if (layout.flag == GuideFlagMoment::OnFocusTap) SaveManager::SetGuideShown(shownStep_, true);
  switch (layout.focus) {
    case GuideFocusAction::ClickTile:
      if (BingoTile* tile = target ? target->GetComponent<BingoTile>() : nullptr) tile->ForceClickButton();
      break;
    case GuideFocusAction::PressPlay:
      LowerTarget();
      if (auto* play = target ? target->GetComponent<Platform::Button>() : nullptr) play->onClick.Invoke();
      break;
    case GuideFocusAction::OpenScratch:
      OpenScratchPanel();
      break;
    case GuideFocusAction::MarkOnly:
    case GuideFocusAction::None:
      break;
  }
  Close();
}

void GuidePanel::OnClickButton() {
  if (handled_) return;
  const GuideStepLayout layout = LayoutOf(shownStep_);
  if (layout.otherTaps == GuideOtherTaps::Ignored) return;
  handled_ = true;
  if (layout.otherTaps == GuideOtherTaps::LowerTarget) LowerTarget();
  Close();
}

void GuidePanel::LowerTarget() {
  if (!lifted_) return;
  lifted_ = false;
  GuideManager::HideItem(shownTarget_.Get());
}

void GuidePanel::Close() {
  if (mClickFXRoot) mClickFXRoot->SetActive(false);
  PanelManager::HidePanel(this);
}

}  // namespace BINGO
