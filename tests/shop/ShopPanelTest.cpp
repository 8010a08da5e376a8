// The shop on its shipped templates: the packs as the table gives them, the tip for a price
// the player cannot pay, and the purchase dialog, which charges and grants once.
#include <gtest/gtest.h>

#include "ads_analytics/AdjustEventManager.h"
#include "core/save/SaveManager.h"
#include "launcher/Rez2ConfigTool.h"
#include "launcher/ads/Rez2AdjustManager.h"
#include "platform/system/Log.h"
#include "platform/ui/Sprite.h"
#include "rewards/RewardFixture.h"
#include "shop/ShopBuyPanel.h"
#include "shop/ShopItem.h"
#include "shop/ShopPanel.h"
#include "shop/ShopRegistration.h"

using namespace BINGO;

namespace {

// Adds the shop's components, a token table and the analytics object to the reward scene. The
// tests edit rows of the loaded shop table in place, tap real buttons, and then read the outcome
// from the balances in SaveManager and from the captured log, where tips and sent events appear as
// lines.
class ShopPanelTest : public RewardSceneTest {
 protected:
  void SetUp() override {
    RewardSceneTest::SetUp();
    RegisterShopComponents();
    Platform::Log::AddSink([this](Platform::Log::Level, const std::string& text) { logs.push_back(text); });
    // Builds a small table with one line for each key, such as "goldbuy_120,tok_goldbuy_120,", so
    // that an event in the log names the key it was sent for.
    std::string tokens = "参数,数值,说明\n";
    for (const char* key : {"goldbuy_120", "goldbuy_240", "cashbuy_120", "cashbuy_240"})
      tokens += std::string(key) + ",tok_" + key + ",\n";
    // The configuration is static, so it is emptied before loading, and again in TearDown, to keep
    // tokens from passing between tests. The table is filled before InitConfig runs.
    Rez2::Rez2ConfigTool::Reset();
    Rez2::Rez2ConfigTool::GetSDKTokenConfig().Load(tokens);
    Rez2::Rez2AdjustManager::Instance().InitConfig();
    Platform::GameObject::Create("Analytics")->AddComponent<AdjustEventManager>();
  }
  void TearDown() override {
    Platform::Log::ClearSinks();
    Rez2::Rez2ConfigTool::Reset();
    RewardSceneTest::TearDown();
  }

  // The half second matters beyond letting the screen appear: the first test relies on it to catch
  // the top picture in the middle of its fade.
  ShopPanel* Open() {
    PanelManager::ShowPanel("ShopPanel");
    RunFor(0.5);
    return Shown<ShopPanel>("ShopPanel");
  }
  // Finds a pack by its table name and gives null if there is none; items that have no data yet
  // are passed over.
  ShopItem* Row(ShopPanel& shop, const std::string& name) {
    for (const auto& item : shop.items)
      if (item->data && item->data->name == name) return item.Get();
    return nullptr;
  }
  // A dialog that exists but is hidden or on its way out gives null, so a null result means that
  // no purchase is being offered.
  ShopBuyPanel* Dialog() {
    auto* dialog = Shown<ShopBuyPanel>("ShopBuyPanel");
    return dialog && dialog->IsPanelShowing() ? dialog : nullptr;
  }
  bool LoggedLine(const std::string& part) const {
    for (const auto& line : logs)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  static int Held(RewardType type) { return SaveManager::GetItem<int>(type); }

  std::vector<std::string> logs;
};

TEST_F(ShopPanelTest, EveryTableRowIsAPackWithItsCountPriceAndPicture) {
  // The row named Tickets50 is made to sell 121, so the "+121" expected below can come only from
  // the row's count, not from its name.
  ConfigManager::ShopConfig().shopConfigDatas[0]->buyCount = 121;
  ShopPanel* shop = Open();
  ASSERT_TRUE(shop);
  ASSERT_EQ(shop->items.size(), ConfigManager::ShopConfig().shopConfigDatas.size());
  struct Case {
    const char* name;
    const char* count;
    const char* price;
    int picture;
  };
  // The last number is an index into m_BuySprite. The counts 120 and 121 sit on either side of the
  // change of picture: 120 still shows 0 and 121 already shows 1. Cash is held in hundredths, so
  // $1.00 is a price of 100.
  for (const Case& c : {Case{"Tickets50", "+121", "5,000", 1}, Case{"Tickets120", "+120", "12,000", 0},
                        Case{"Tickets60", "+60", "$1.00", 0}, Case{"Tickets500", "+500", "$5.00", 1}}) {
    SCOPED_TRACE(c.name);
    ShopItem* row = Row(*shop, c.name);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->m_CountText->text, c.count);
    EXPECT_EQ(row->m_PriceText->text, c.price);
    EXPECT_EQ(row->m_BuyImage->sprite, row->m_BuySprite[static_cast<size_t>(c.picture)]);
    const Platform::Vector2 icon = row->m_PriceIcon->transform().sizeDelta;
    // The icon must fit a box of 88 by 78 and touch at least one of its limits. A size of 88 by 60
    // passes; 80 by 70 fails, being scaled too small.
    EXPECT_TRUE(icon.x <= 88.01f && icon.y <= 78.01f && (icon.x > 87.9f || icon.y > 77.9f));
  }
  EXPECT_GT(shop->mTopImage->color.a, 0.2f) << "half a second into its fade";
  EXPECT_LT(shop->mTopImage->color.a, 0.8f);
  RunFor(1);
  EXPECT_FLOAT_EQ(shop->mTopImage->color.a, 1);
}

TEST_F(ShopPanelTest, APriceTheBalanceDoesNotCoverGetsItsTipAndNoDialog) {
  auto& rows = ConfigManager::ShopConfig().shopConfigDatas;
  rows[1]->needCount = 50000;  // 120 tickets for 50,000 coins
  // One coin short of the price, the closest balance that must still be refused.
  SaveManager::UpdateItem<int>(RewardType::Gold, 49999);
  ShopPanel* shop = Open();
  ASSERT_TRUE(shop);
  ASSERT_TRUE(Click(Row(*shop, "Tickets120")->m_BuyButton));
  RunFor(0.5);
  EXPECT_TRUE(LoggedLine("Need more coins to buy"));
  EXPECT_FALSE(Dialog());
  // No cash has been granted in this test, so the $5.00 pack cannot be paid for either.
  ASSERT_TRUE(Click(Row(*shop, "Tickets500")->m_BuyButton));
  RunFor(0.5);
  EXPECT_TRUE(LoggedLine("Need more cash to buy"));
  EXPECT_FALSE(Dialog());
  EXPECT_EQ(Held(RewardType::Gold), 49999);

  // A price in a kind the shop does not take: nothing happens.
  rows[2]->needRewardType = RewardType::ScratchCard;
  // Drops the lines of the two earlier taps, so the check below sees only what the third one logs.
  logs.clear();
  ASSERT_TRUE(Click(Row(*shop, "Tickets300")->m_BuyButton));
  RunFor(0.5);
  EXPECT_FALSE(Dialog());
  EXPECT_FALSE(LoggedLine("tip not shown"));
}

TEST_F(ShopPanelTest, YesChargesAndGrantsOnceHoweverOftenItIsPressed) {
  ConfigManager::ShopConfig().shopConfigDatas[4]->buyCount = 240;  // Tickets150: $2.00
  // The balance covers the $2.00 pack twice over. A second charge would therefore go through and
  // leave 100 instead of the expected 300, rather than being hidden by a refusal for lack of cash.
  SaveManager::UpdateItem<int>(RewardType::Cash, 500);
  const int tickets = Held(RewardType::BingoCard);
  ShopPanel* shop = Open();
  ASSERT_TRUE(shop);
  ASSERT_TRUE(Click(Row(*shop, "Tickets150")->m_BuyButton));
  RunFor(0.5);
  ShopBuyPanel* dialog = Dialog();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->mCountText->text, "+240");
  EXPECT_EQ(dialog->mPriceText->text, "$2.00");
  EXPECT_EQ(dialog->mPackImage->sprite, dialog->mPackSprite[1]);
  ASSERT_TRUE(Click(dialog->mYesButton));
  // While the hide animation runs the object is still active, so the two further presses reach a
  // live dialog.
  ASSERT_TRUE(dialog->gameObject()->activeSelf()) << "hiding";
  // Whether this tap lands is left open, so its result is not asserted. The direct call after it
  // skips the button altogether and shows that OnYes itself refuses a repeat.
  Click(dialog->mYesButton);
  dialog->OnYes();
  RunFor(2);
  EXPECT_FALSE(Dialog());
  EXPECT_EQ(Held(RewardType::Cash), 300);
  EXPECT_EQ(Held(RewardType::BingoCard), tickets + 240);
  int sent = 0;
  // Whole lines are compared and each match adds one, so a second event for the same purchase
  // would make the sum 2.
  for (const auto& line : logs) sent += line == "Event: tok_cashbuy_240";
  EXPECT_EQ(sent, 1);
}

TEST_F(ShopPanelTest, TheBalanceIsCheckedAgainAtYes) {
  // Enough for the 5,000 coin pack when its button is tapped, so the dialog opens. Spending 2,000
  // behind it leaves 4,000, too little by the time Yes is pressed.
  SaveManager::UpdateItem<int>(RewardType::Gold, 6000);
  const int tickets = Held(RewardType::BingoCard);
  ShopPanel* shop = Open();
  ASSERT_TRUE(shop);
  ASSERT_TRUE(Click(Row(*shop, "Tickets50")->m_BuyButton));
  RunFor(0.5);
  ShopBuyPanel* dialog = Dialog();
  ASSERT_TRUE(dialog);
  SaveManager::UpdateItem<int>(RewardType::Gold, -2000);  // spent elsewhere meanwhile
  ASSERT_TRUE(Click(dialog->mYesButton));
  RunFor(1);
  EXPECT_FALSE(Dialog());
  EXPECT_EQ(Held(RewardType::Gold), 4000);
  EXPECT_EQ(Held(RewardType::BingoCard), tickets);
  EXPECT_TRUE(LoggedLine("Need more coins to buy"));
  // The text stops before the count, so an event for either coin pack size would be found.
  EXPECT_FALSE(LoggedLine("Event: tok_goldbuy"));
}

TEST_F(ShopPanelTest, ACoinPackOf121SendsTheOtherCountAndNoGrantsNothing) {
  auto& row = *ConfigManager::ShopConfig().shopConfigDatas[0];
  row.buyCount = 121;
  SaveManager::UpdateItem<int>(RewardType::Gold, 20000);
  const int tickets = Held(RewardType::BingoCard);
  ShopPanel* shop = Open();
  ASSERT_TRUE(shop);
  ASSERT_TRUE(Click(Row(*shop, "Tickets50")->m_BuyButton));
  RunFor(0.5);
  ASSERT_TRUE(Dialog());
  // Declining must leave both balances as they were, and the same pack must open its dialog again
  // afterwards.
  ASSERT_TRUE(Click(Dialog()->mNoButton));
  RunFor(1);
  EXPECT_EQ(Held(RewardType::Gold), 20000);
  EXPECT_EQ(Held(RewardType::BingoCard), tickets);

  ASSERT_TRUE(Click(Row(*shop, "Tickets50")->m_BuyButton));
  RunFor(0.5);
  // The dialog is looked up again, and && stops at a null one before its button is touched.
  ASSERT_TRUE(Dialog() && Click(Dialog()->mYesButton));
  RunFor(1);
  EXPECT_EQ(Held(RewardType::Gold), 15000);
  EXPECT_EQ(Held(RewardType::BingoCard), tickets + 121);
  // The token table knows only the counts 120 and 240. A pack of 121 is reported under 240,
  // although exactly 121 tickets are granted.
  EXPECT_TRUE(LoggedLine("Event: tok_goldbuy_240"));
}

TEST_F(ShopPanelTest, APackGrantsTheKindItsRowSells) {
  auto& row = *ConfigManager::ShopConfig().shopConfigDatas[3];  // Tickets60: $1.00
  row.buyRewardType = RewardType::ScratchCard;
  row.buyCount = 200;
  // Exactly the price: a balance equal to the cost is accepted and ends at 0.
  SaveManager::UpdateItem<int>(RewardType::Cash, 100);
  const int tickets = Held(RewardType::BingoCard);
  const int scratch = Held(RewardType::ScratchCard);
  ShopPanel* shop = Open();
  ASSERT_TRUE(shop);
  ASSERT_TRUE(Click(Row(*shop, "Tickets60")->m_BuyButton));
  RunFor(0.5);
  ASSERT_TRUE(Dialog() && Click(Dialog()->mYesButton));
  RunFor(2);
  EXPECT_EQ(Held(RewardType::Cash), 0);
  // The 200 units go to the scratch cards, and the unchanged ticket count shows that the kind
  // comes from the row, not from the pack's name.
  EXPECT_EQ(Held(RewardType::ScratchCard), scratch + 200);
  EXPECT_EQ(Held(RewardType::BingoCard), tickets);
}

}  // namespace
