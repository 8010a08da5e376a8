// The home screen's card stack: the mini-cards shown follow the chosen count, on taps, during
// a running transition, and when the screen comes back.
#include "ScreensFixture.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "screens/HomePanel.h"

using BINGO::HomePanel;

namespace {

// Mini-cards drawn: the bottom card always, then each of C1..C3 at full scale.
int CardsShown(HomePanel* home) {
  // The scale of each card's own transform is read, not the state name, so the poses the animator
  // has really applied are what the tests compare with the count.
  Platform::GameObject* stack = home->m_CardsAnimator->gameObject();
  int shown = 1;
  for (const char* name : {"C1", "C2", "C3"}) {
    const Platform::Vector2 scale = stack->Find(name)->transform().localScale;
    // A card counts only with both axes above 0.99, and one that does not must be below 0.01. A
    // card at 0.5 is therefore reported as a failure, though the count still returns without it.
    if (scale.x > 0.99f && scale.y > 0.99f) ++shown;
    else EXPECT_LT(scale.x, 0.01f) << name << " caught between poses";
  }
  return shown;
}

// A count other than 1 or 2 falls through to the four-card button.
Platform::Button* ChoiceFor(HomePanel* home, int count) {
  return count == 1 ? home->m_1CardButton.Get() : count == 2 ? home->m_2CardButton.Get() : home->m_4CardButton.Get();
}

}  // namespace

// Puts the home screen up with the tutorial finished, so the count buttons can be tapped. A fatal
// failure in SetUp keeps the test body from running, which is why the tests use home and its
// animator without checking them again.
class HomeCardStackTest : public ScreensTest {
 public:
  void SetUp() override {
    ScreensTest::SetUp();
    FinishTutorial();
    home = Show<HomePanel>("HomePanel");
    ASSERT_TRUE(home && home->m_CardsAnimator);
  }
  void Choose(int count) { ASSERT_TRUE(Platform::Input::Click(ChoiceFor(home, count)->gameObject())) << count; }
  std::string State() const { return home->m_CardsAnimator->GetCurrentStateName(); }

  HomePanel* home = nullptr;
};

TEST_F(HomeCardStackTest, EveryChoiceFromEveryCountEndsOnThatManyCards) {
  struct Case {
    int from, to;
    const char* transition;  // "" when the stack stays
  };
  // The stack is carried over from row to row, so each row first brings it to its own starting
  // count. The last two rows choose the count already shown.
  const Case cases[] = {{1, 2, "12"}, {1, 4, "14"}, {2, 1, "21"}, {2, 4, "24"},
                        {4, 1, "41"}, {4, 2, "42"}, {2, 2, ""},   {4, 4, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    Choose(c.from);
    Platform::Application::RunFor(1);
    ASSERT_EQ(State(), "idle" + std::to_string(c.from));
    Choose(c.to);
    // Read right after the tap with no time run in between: the tap itself has to start the
    // transition, or leave the stack idle when the row names none.
    EXPECT_EQ(State(), *c.transition ? c.transition : "idle" + std::to_string(c.to));
    Platform::Application::RunFor(1);
    EXPECT_EQ(State(), "idle" + std::to_string(c.to));
    EXPECT_EQ(CardsShown(home), c.to);
  }
}

TEST_F(HomeCardStackTest, AChoiceDuringATransitionFollowsItFromWhereItLeads) {
  // Three interruptions in a row, each starting from the count the one before ended on: 1 to 2
  // turned to 4, then 4 to 2 turned to 1, then 1 to 4 tapped twice. Two frames are enough to be
  // inside a transition but far from its end.
  Choose(2);
  Platform::Application::Step(2);
  Choose(4);
  EXPECT_EQ(State(), "12") << "the running transition plays out first";
  Platform::Application::RunFor(1);
  EXPECT_EQ(State(), "idle4");
  EXPECT_EQ(CardsShown(home), 4);

  Choose(2);
  Platform::Application::Step(2);
  Choose(1);  // "42" leads to 2 cards: then "21"
  // Longer than the single second used elsewhere, as two transitions have to play one after the
  // other.
  Platform::Application::RunFor(1.5);
  EXPECT_EQ(State(), "idle1");
  EXPECT_EQ(CardsShown(home), 1);

  Choose(4);
  Platform::Application::Step(2);
  Choose(4);  // already where "14" leads: nothing more
  Platform::Application::RunFor(1.5);
  EXPECT_EQ(State(), "idle4");
  EXPECT_EQ(CardsShown(home), 4);
}

TEST_F(HomeCardStackTest, TheStackShowsTheChosenCountAsSoonAsTheScreenIsBack) {
  // From the second pass on, the count differs from the one before, so a stack that came back in
  // an earlier pose would be caught.
  for (int count : {2, 4, 1}) {
    SCOPED_TRACE(count);
    Choose(count);
    Platform::Application::RunFor(1);
    BINGO::PanelManager::HidePanel(home);
    Platform::Application::RunFor(1);
    ASSERT_FALSE(home->IsPanelShowing());
    Show<HomePanel>("HomePanel");
    // Checked before the next second runs, so a stack that replays a transition on its return
    // fails here. The check after that second makes sure it also stays put.
    EXPECT_EQ(State(), "idle" + std::to_string(count));
    EXPECT_EQ(CardsShown(home), count);
    Platform::Application::RunFor(1);
    EXPECT_EQ(CardsShown(home), count);
  }
}
