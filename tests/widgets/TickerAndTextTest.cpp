// The ticker's slots and pause, the selectable list, the masked field, the long text and the
// gradient text.
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "widgets/Broadcast.h"
#include "widgets/BroadcastItem.h"
#include "widgets/DisplayLongText.h"
#include "widgets/EasyInputField.h"
#include "widgets/EasyScroll.h"
#include "widgets/EasyScrollItem.h"
#include "widgets/TextVerticalMultiColor.h"

using namespace V_Module;
using Platform::Application;
using Platform::GameObject;

class TickerTest : public EngineTest {
 protected:

  // The root stays inactive until the lines are in broadcastItems, because the ticker measures
  // them on activation: the tests read verticalGap before any frame has run.
  Broadcast* MakeTicker(int lines, float gap) {
    GameObject* root = GameObject::Create("Ticker");
    root->SetActive(false);
    auto* ticker = root->AddComponent<Broadcast>();
    ticker->mRollSpeed = 40;
    ticker->mRollTimeGap = 1;
    for (int i = 0; i < lines; ++i) {
      GameObject* line = GameObject::Create("Line" + std::to_string(i), root);
      line->transform().anchoredPosition = {0, -gap * i};
      line->transform().sizeDelta = {300, 30};
      auto* item = line->AddComponent<BroadcastItem>();
      item->mContent = line->AddComponent<Platform::Text>();
      item->SetItem("line " + std::to_string(i));
      ticker->broadcastItems.emplace_back(item);
    }
    ticker->OnReachEnd_String = [this](const std::string& text) { wrapped.push_back(text); };
    root->SetActive(true);
    return ticker;
  }
  std::vector<std::string> wrapped;
};

TEST_F(TickerTest, ThreeLinesFortyApartWrapAfterEightyUnitsAndPause) {
  Broadcast* ticker = MakeTicker(3, 40);
  EXPECT_FLOAT_EQ(ticker->verticalGap, 40);
  Application::Step();
  // The bottom line stands at -80: it wraps at once to the slot above the window.
  ASSERT_EQ(wrapped, std::vector<std::string>{"line 2"});
  EXPECT_TRUE(ticker->NeedStop());
  Application::Step();
  for (const auto& item : ticker->broadcastItems) {
    const float y = item->transform().anchoredPosition.y;
    // Rounding to the nearest multiple of 40 gives y back only when the line already stands on a
    // slot.
    EXPECT_FLOAT_EQ(y, std::round(y / 40) * 40) << "snapped to a slot while paused";
  }
  // 1.1 s outlasts the 1 s pause and leaves about 0.1 s of rolling. With the next 1.05 s that is
  // some 46 units, past the 40 for a second wrap, whose own pause holds off a third.
  Application::RunFor(1.1);
  EXPECT_FALSE(ticker->NeedStop());
  Application::RunFor(1.05);  // 40 units at 40 a second: the next line wraps
  EXPECT_EQ(wrapped.size(), 2u);
  int showing = 0;
  for (const auto& item : ticker->broadcastItems) showing += item->IsShowing();
  EXPECT_EQ(showing, 1);
}

TEST_F(TickerTest, OneLineOrNoneMovesWithoutDividingByZero) {
  Broadcast* one = MakeTicker(1, 0);
  // A single line has no neighbour to measure a gap from, so its height of 30 is used; a gap of 0
  // could turn the position into infinity or NaN.
  EXPECT_FLOAT_EQ(one->verticalGap, 30) << "its own height";
  Application::RunFor(2);
  EXPECT_TRUE(std::isfinite(one->broadcastItems[0]->transform().anchoredPosition.y));
  Broadcast* none = MakeTicker(0, 0);
  Application::RunFor(1);
  EXPECT_FALSE(none->IsRolling());
}

TEST_F(TickerTest, AListSelectsOnlyAnIndexThatAnItemCarries) {
  GameObject* root = GameObject::Create("List");
  root->SetActive(false);
  auto* list = root->AddComponent<EasyScroll>();
  for (int i = 0; i < 2; ++i) {
    GameObject* item = GameObject::Create("Item", root);
    // No index is set here, yet index 1 must select the second item, so the numbering has to come
    // from the items' order.
    auto* scrollItem = item->AddComponent<EasyScrollItem>();
    scrollItem->mSelect = GameObject::Create("Select", item);
    list->mEasyScrollItems.emplace_back(scrollItem);
  }
  std::vector<int> changes;
  list->onItemIndexChanged = [&](int index) { changes.push_back(index); };
  root->SetActive(true);
  list->OnItemIndexChanged(1);
  EXPECT_EQ(list->CurrentItemIndex(), 1);
  EXPECT_TRUE(list->mEasyScrollItems[1]->mSelect->activeSelf());
  EXPECT_FALSE(list->mEasyScrollItems[0]->mSelect->activeSelf());
  list->OnItemIndexChanged(7);
  EXPECT_EQ(list->CurrentItemIndex(), 1) << "no item carries 7";
  EXPECT_EQ(changes, std::vector<int>{1}) << "no change callback for nothing";
}

TEST_F(TickerTest, AMaskedFieldKeepsTypedPastedAndDeletedText) {
  GameObject* object = GameObject::Create("Field");
  object->SetActive(false);
  auto* field = object->AddComponent<Platform::InputField>();
  field->textComponent = object->AddComponent<Platform::Text>();
  auto* masked = object->AddComponent<EasyInputField>();
  masked->mInputField = field;
  masked->mNeedMask = true;
  object->SetActive(true);
  field->ActivateInputField();
  for (const char* letter : {"a", "b", "c"}) field->AppendText(letter);
  // During editing only the last character stays readable; leaving the field masks that one too.
  // InputValue gives the real text throughout.
  EXPECT_EQ(field->text(), "**c");
  EXPECT_EQ(masked->InputValue(), "abc");
  field->DeactivateInputField();
  EXPECT_EQ(field->text(), "***");
  field->ActivateInputField();
  // Three characters arrive at once behind the mask, so the real text has to grow by all of them;
  // the display then shows 5 stars and z for 6 characters.
  field->AppendText("xyz");  // a paste
  EXPECT_EQ(masked->InputValue(), "abcxyz");
  EXPECT_EQ(field->text(), "*****z");
  field->Backspace();
  EXPECT_EQ(masked->InputValue(), "abcxy");
  field->AppendText("é");
  EXPECT_EQ(masked->InputValue(), "abcxyé");
  // In UTF-8 é takes more than one byte, so deleting byte by byte would not get from abcxyé to
  // abcx in two steps.
  field->Backspace();
  field->Backspace();
  EXPECT_EQ(masked->InputValue(), "abcx");
}

TEST(LongText, EveryPieceIsKeptBeyondTheCutOff) {
  std::string text;
  for (int i = 0; i < 4000; ++i) text += "0123456789\n";  // 44,000 characters
  // The first piece is at least kPieceLength long and ends in a newline: the cut moves on to the
  // end of a line instead of splitting it. Joining the pieces must give back every byte, the
  // newlines at the cuts included.
  const auto pieces = DisplayLongText::CutLongStr(text);
  ASSERT_EQ(pieces.size(), 3u);
  std::string joined;
  for (const auto& p : pieces) joined += p;
  EXPECT_EQ(joined, text);
  EXPECT_GE(pieces[0].size(), DisplayLongText::kPieceLength);
  EXPECT_EQ(pieces[0].back(), '\n');
  EXPECT_EQ(DisplayLongText::CutLongStr("short").size(), 1u);
}

TEST(GradientText, ThreeKeysMakeTwoBandsAndOneKeyOneColour) {
  using Platform::Color;
  using Platform::UIVertex;
  // One glyph: top-left, top-right, bottom-right, bottom-right, bottom-left, top-left.
  const UIVertex tl{{0, 10}, {}, {0, 0}}, tr{{4, 10}, {}, {1, 0}}, br{{4, 0}, {}, {1, 1}}, bl{{0, 0}, {}, {0, 1}};
  const std::vector<UIVertex> glyph{tl, tr, br, br, bl, tl};
  Platform::UIMesh mesh;
  // Here each key makes a row of two vertices, left then right, and the two bands share the row
  // between them: 3 rows are 6 vertices, and 2 bands of 6 indices are 12. The key at 0.25 lies a
  // quarter of the way down from y = 10 to 0, at 7.5, with uv.y in the same proportion.
  BuildVerticalGradient(glyph, {{Color(1, 0, 0), 0}, {Color(0, 1, 0), 0.25f}, {Color(0, 0, 1), 1}}, mesh);
  ASSERT_EQ(mesh.vertices.size(), 6u);
  EXPECT_EQ(mesh.indices.size(), 12u) << "two quads";
  EXPECT_FLOAT_EQ(mesh.vertices[2].position.y, 7.5f);
  EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, 0);
  EXPECT_FLOAT_EQ(mesh.vertices[3].uv.y, 0.25f);
  EXPECT_EQ(mesh.vertices[0].color, Color(1, 0, 0));
  EXPECT_EQ(mesh.vertices[2].color, Color(0, 1, 0));
  EXPECT_EQ(mesh.vertices[5].color, Color(0, 0, 1));

  // The mesh of the last call is reused, so the builder has to replace its content. A single key
  // colours the whole glyph, whatever its position.
  BuildVerticalGradient(glyph, {{Color(0.5f, 0.5f, 0.5f), 0.3f}}, mesh);
  ASSERT_EQ(mesh.vertices.size(), 4u);
  for (const auto& v : mesh.vertices) EXPECT_EQ(v.color, QuantizeColor(Color(0.5f, 0.5f, 0.5f)));
  EXPECT_FLOAT_EQ(QuantizeColor(Color(0.5f, 0, 0)).r, 128.f / 255) << "127.5 to the even neighbour";
  BuildVerticalGradient(glyph, {}, mesh);
  EXPECT_TRUE(mesh.vertices.empty());
}
