/*
 * A tapped star passes its index to OnStar, which lights the row up to it, opens the store page
 * for the upper ratings and hides the pop-up through PanelManager.
 */
#include "screens/PraisePanel.h"

#include "core/Extension.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/system/AppInfo.h"
#include "platform/system/Log.h"
#include "platform/system/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/panels/PanelManager.h"

namespace BINGO {

using namespace Platform;

void PraisePanel::Fields(FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("mStarButton", mStarButton);
  v.Field("mTitle", mTitle);
  v.Field("mContent", mContent);
  v.Field("mNotNowButton", mNotNowButton);
  v.Field("mDimButton", mDimButton);
}

std::string PraisePanel::StorePageUrl() {
  const std::string prefix = Settings::IsLoaded() ? Settings::GetString("storePagePrefix", "") : "";
  // Either part missing gives an empty string, which OnStar reads as "no page to open", so a
  // half-built address never leaves here.
  if (prefix.empty() || AppInfo::identifier().empty()) return {};
  return prefix + "?id=" + AppInfo::identifier();
}

void PraisePanel::Awake() {
  instance_ = this;
  Panel::Awake();
}

void PraisePanel::OnEnable() {
  Panel::OnEnable();
  // -1 is below every index, so the stars start dark and the rating from an earlier showing does
  // not linger.
  LightStars(-1);
}

void PraisePanel::InitButton() {
  for (size_t i = 0; i < mStarButton.size(); ++i)
    if (mStarButton[i]) Extension::AddClickEvent(mStarButton[i].Get(), [this, i] { OnStar(static_cast<int>(i)); });
  for (auto* button : {mNotNowButton.Get(), mDimButton.Get()})
    if (button) Extension::AddClickEvent(button, [this] { PanelManager::HidePanel(this); });
}

void PraisePanel::LightStars(int upTo) {
  for (size_t i = 0; i < mStarButton.size(); ++i)
    if (mStarButton[i])
      if (auto* light = mStarButton[i]->gameObject()->Find("StarLight")) light->SetActive(static_cast<int>(i) <= upTo);
}

void PraisePanel::OnStar(int index) {
  LightStars(index);
  // Indexes count from 0, so only 3 and 4, the fourth and fifth stars, pass; a tap on the third
  // (index 2) just lights and hides.
  if (index > 2) {
    const std::string url = StorePageUrl();
    if (url.empty())
      Log::Warn("PraisePanel: no store page (setting storePagePrefix or the app identifier is empty)");
    else
      AppInfo::OpenURL(url);
  }
  PanelManager::HidePanel(this);
}

// The switch lasts as long as this panel instance, because OnEnable resets the stars but not the
// title or the text.
void PraisePanel::ChangeUI() {
  if (mTitle) {
    if (auto* rate = mTitle->Find("RateUs")) rate->SetActive(false);
    if (auto* congratulations = mTitle->Find("Congratulations")) congratulations->SetActive(true);
  }
  if (mContent) mContent->text = kWithdrawText;
}

}  // namespace BINGO
