// The shop and the task list open from their cached bundles after the loading sequence: the
// shop under the raised menu bar with the player info moved up, which goes back each time the
// shop has hidden.
#include "DeliveryFixture.h"
#include "delivery/DownloadPartials.h"
#include "platform/engine/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "screens/panels/PanelManager.h"
#include "shop/ShopPanel.h"
#include "shop/ShopRegistration.h"
#include "widgets/WidgetsRegistration.h"

namespace {

using BINGO::Panel;
using BINGO::PanelManager;
using Platform::GameObject;

// Sets just the button and the bundle name; the red point, mask, icon and progress bar stay unset,
// so these tests also need the feature button to work without them. As the object starts in the
// staging area, both fields are in place when it wakes.
template <class Partial>
Partial* FeatureButton(const std::string& bundle) {
  GameObject* object = GameObject::Create("FeatureButton", GameObject::StagingArea());
  auto* partial = object->AddComponent<Partial>();
  partial->mBtn = object->AddComponent<Platform::Button>();
  partial->abNames = bundle;
  object->SetParent(nullptr);
  return partial;
}

TEST_F(DeliveryTest, TheShopOpensFromItsBundleUnderTheRaisedMenuAndThePlayerInfoGoesBackWhenItHides) {
  ASSERT_TRUE(Start());
  Platform::Resources::SetFolder(ASSETS_DIR);  // the animations and fonts beside the bundles
  V_Module::RegisterWidgetsComponents();
  BINGO::RegisterShopComponents();
  std::vector<std::string> calls;
  // Notes the raise before calling show, so the list tells whether the menu went up before the
  // player info moved. The panel has to be handed back to the caller.
  BINGO::DeliveryLinks::ShowScreenAboveMenu = [&calls](const std::function<Panel*()>& show) {
    calls.push_back("raise");
    return show();
  };
  BINGO::DeliveryLinks::ChangeTopPos = [&calls](bool open) { calls.push_back(open ? "up" : "back"); };
  // Set before the button exists, so that its first press opens the screen instead of starting a
  // fill.
  BINGO::SaveManager::SetIsShopDownload(true);
  auto* button = FeatureButton<BINGO::DownloadPartial_Shop>("shoppanel");
  Platform::Application::Step();

  // The second visit shows that the player info goes back after every hide and not just the first.
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE(visit);
    button->mBtn->onClick.Invoke();
    auto* shop = dynamic_cast<BINGO::ShopPanel*>(PanelManager::GetPanel("ShopPanel"));
    ASSERT_TRUE(shop && shop->IsPanelShowing());
    EXPECT_EQ(shop->items.size(), BINGO::ConfigManager::ShopConfig().shopConfigDatas.size())
        << "its packs come from the bundle's row template";
    EXPECT_EQ(calls.back(), "up");
    PanelManager::HidePanel(shop);
    // Hiding takes time, and the move back comes only once it is over, so a second is run before
    // checking.
    Platform::Application::RunFor(1);
    EXPECT_FALSE(shop->IsPanelShowing());
    EXPECT_EQ(calls.back(), "back");
  }
  // The whole list is compared, so a doubled or missing call in either visit fails even where the
  // last entry was right.
  EXPECT_EQ(calls, (std::vector<std::string>{"raise", "up", "back", "raise", "up", "back"}));
}

TEST_F(DeliveryTest, TheTaskListOpensUnderTheRaisedMenuAndAMissingBundleOnlyLogs) {
  ASSERT_TRUE(Start());
  int raised = 0;
  BINGO::DeliveryLinks::ShowScreenAboveMenu = [&raised](const std::function<Panel*()>& show) {
    ++raised;
    return show();
  };
  BINGO::SaveManager::SetIsTaskDownload(true);
  // The flag is set, so the press goes straight to opening. The menu is still raised once, as the
  // missing bundle is noticed only inside show, and no panel is left registered.
  auto* button = FeatureButton<BINGO::DownloadPartial_Task>("nosuchbundle");
  Platform::Application::Step();
  logs.clear();
  button->mBtn->onClick.Invoke();
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(Logged("screen TaskPanel of bundle nosuchbundle"));
  EXPECT_FALSE(PanelManager::GetPanel("TaskPanel"));
}

}  // namespace
