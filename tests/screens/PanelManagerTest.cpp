#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/resources/Resources.h"
#include "platform/system/Log.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/LayoutTemplate.h"
#include "screens/panels/PanelManager.h"
#include "screens/panels/PanelsRegistration.h"
#include "screens/panels/PanelName.h"
#include "support/GameHarness.h"
#include "support/TempFolder.h"

using namespace BINGO;
using Platform::Application;
using Platform::GameObject;

namespace {

// A pop-up whose hide takes `hideSeconds` (a stand-in for a hide animation): it stays
// showing until its end calls OnHideAniEnd, as the animation's end event does.
class SlowHidePanel : public Panel {
 public:
  float hideSeconds = 0.5f;
  void HidePanel() override {
    // The panel is passed as a parameter because a coroutine keeps its parameters, whereas
    // captures live in the lambda object, which is gone before the wait ends.
    StartCoroutine([](SlowHidePanel* self) -> Platform::Routine {
      co_await Platform::Wait::Seconds(self->hideSeconds);
      self->OnHideAniEnd();
    }(this));
  }
  std::string_view TypeName() const override { return "SlowHidePanel"; }
  // The base fields are visited first so that a layout can still set them; the extra field lets
  // each layout choose its own hide time.
  void Fields(Platform::FieldVisitor& v) override {
    Panel::Fields(v);
    v.Field("hideSeconds", hideSeconds);
  }
};

class CountingPanel : public Panel {
 public:
  // Shared by all instances and kept between tests, so a test that reads it has to set it to zero
  // first.
  static inline int created = 0;
  void InitPanelEvent() override { ++created; }
  std::string_view TypeName() const override { return "CountingPanel"; }
};

class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The engine starts on the temporary folder, and the layouts written into it below are looked
    // up there when a panel is first shown.
    TestSupport::StartEngine(folder.Path());
    RegisterPanelsComponents();
    // Layouts name their components as text, so both test panels must be registered before a
    // layout that uses them is created.
    Platform::ComponentRegistry::Register<SlowHidePanel>();
    Platform::ComponentRegistry::Register<CountingPanel>();
    Layout("Basic", "Panel");
    Layout("Pop", "Panel");
    // The extra text starts with a comma because it is pasted inside the component object, after
    // its name: {"component": "SlowHidePanel", "hideSeconds": 0.5}.
    Layout("SlowPop", "SlowHidePanel", R"(, "hideSeconds": 0.5)");
    Layout("VerySlowPop", "SlowHidePanel", R"(, "hideSeconds": 1.5)");
    Layout("Counting", "CountingPanel");
    // Each controller moves from Shown to Hiding when the Hide flag is set, shrinks the panel to
    // nothing and calls OnHideAniEnd at the end of the clip. The duration is text because it is
    // pasted into the JSON twice, as the last key and as the event time, which must agree.
    for (auto [name, seconds] : {std::pair{"AnimatedPop", "0.6"}, std::pair{"LongAnimatedPop", "1.4"}}) {
      folder.Write(std::string("Anim/") + name + ".json", std::string(R"({
        "parameters": [{"name": "Hide", "type": "bool"}],
        "states": [{"name": "Shown"}, {"name": "Hiding", "clip": "hide"}],
        "transitions": [{"from": "Shown", "to": "Hiding", "conditions": [{"parameter": "Hide"}]}],
        "clips": {"hide": {"curves": [{"path": "", "property": "localScale", "keys": [[0, [1, 1]], [)") +
                                                           seconds + R"(, [0, 0]]]}],
                           "events": [{"time": )" + seconds + R"(, "function": "OnHideAniEnd"}]}}})");
      // The dot ties the panel's mAnimator to the Animator on its own object. Without that link
      // there would be no Hide flag to set and the clip would not start.
      folder.Write(std::string("layouts/") + name + ".json",
                   std::string(R"({"name": ")") + name + R"(", "components": [
                     {"component": "Animator", "controller": "Anim/)" + name + R"("},
                     {"component": "Panel", "mAnimator": "."}]})");
    }
    // The type comes from this table and not from the layout: GameRulePanel uses the Pop layout
    // but is a basic panel. The slow layouts end at 0.5, 0.6, 1.4 and 1.5 seconds, on both sides
    // of the one-second release window.
    auto config = PanelConfig::FromJson(nlohmann::json::parse(R"({"panelDatas": [
      {"panelName": "HomePanel", "PanelType": "BasicPanel", "template": "Basic"},
      {"panelName": "MenuPanel", "PanelType": "BasicPanel", "template": "Basic"},
      {"panelName": "ShopPanel", "PanelType": "PopPanel", "template": "Counting"},
      {"panelName": "BoxPanel", "PanelType": "PopPanel", "template": "Pop"},
      {"panelName": "TaskPanel", "PanelType": "PopPanel", "template": "Pop"},
      {"panelName": "SettingPanel", "PanelType": "PopPanel", "template": "SlowPop"},
      {"panelName": "PrizePanel", "PanelType": "PopPanel", "template": "VerySlowPop"},
      {"panelName": "GameRulePanel", "PanelType": "BasicPanel", "template": "Pop"},
      {"panelName": "RePlayPanel", "PanelType": "PopPanel", "template": "AnimatedPop"},
      {"panelName": "HalfWheelPanel", "PanelType": "PopPanel", "template": "LongAnimatedPop"}
    ]})"));
    auto* canvas = GameObject::Create("Canvas");
    canvas->tag = "PanelRoot";
    manager = GameObject::Create("PanelManager")->AddComponent<PanelManager>();
    manager->panelConfig = config;
    manager->panelRoot = canvas;
    PanelManager::SubscribePanelEvent(record);
    Application::Step();  // the manager's first frame
    // Drops anything recorded while the scene was set up, so each test starts from an empty list.
    events.clear();
  }
  void TearDown() override {
    // The subscription is held by static state while the handler is a member of this fixture, so
    // it has to be removed before the fixture is destroyed.
    PanelManager::UnSubscribePanelEvent(record);
    TestSupport::StopEngine();  // the scene goes, and with it the registry
  }
  void Layout(const std::string& name, const std::string& component, const std::string& extra = "") {
    folder.Write("layouts/" + name + ".json",
                 R"({"name": ")" + name + R"(", "components": [{"component": ")" + component + "\"" + extra + "}]}");
  }
  // Joins the showing panels in the fixed order of this list, not in the order they were shown.
  // RePlayPanel and HalfWheelPanel are not in it, so it returns an empty text while only one of
  // those is on screen.
  std::string Shown() {
    std::string out;
    for (auto* name : {"HomePanel", "MenuPanel", "ShopPanel", "BoxPanel", "TaskPanel", "SettingPanel", "PrizePanel",
                       "GameRulePanel"})
      if (PanelManager::IsPanelShowing(name)) out += std::string(out.empty() ? "" : " ") + name;
    return out;
  }

  TestSupport::TempFolder folder{"bingo-panels"};
  PanelManager* manager = nullptr;
  std::vector<std::string> events;
  // Gives lines such as "ShopPanel show PopPanel"; a missing sender is spelled out, so it breaks
  // any comparison with the plain text.
  PanelSystemEventHandler record{[this](Panel* sender, const PanelEventArgs& a) {
    events.push_back(a.panelName + (a.panelState == PanelState::Show ? " show " : " hide ") +
                     std::string(ToString(a.panelType)) + (sender ? "" : " (no sender)"));
  }};
};

}  // namespace

TEST_F(PanelTest, ShowingTwiceCreatesOnceAndNotifiesTwice) {
  CountingPanel::created = 0;
  Panel* first = PanelManager::ShowPanel("ShopPanel");
  Panel* second = PanelManager::ShowPanel("ShopPanel");
  ASSERT_TRUE(first);
  // Both calls return the one registered panel. The count of created panels stays at 1, yet each
  // request sends its own event.
  EXPECT_EQ(first, second);
  EXPECT_EQ(CountingPanel::created, 1);
  EXPECT_EQ(first->GetPanelName(), "ShopPanel");
  EXPECT_EQ(first->GetPanelType(), PanelType::PopPanel);
  EXPECT_EQ(first->gameObject()->parent(), manager->panelRoot.Get());
  EXPECT_EQ(events, (std::vector<std::string>{"ShopPanel show PopPanel", "ShopPanel show PopPanel"}));

  PanelManager::HidePanel("ShopPanel");
  PanelManager::HidePanel("ShopPanel");  // hidden already: notified all the same
  EXPECT_FALSE(PanelManager::IsPanelShowing("ShopPanel"));
  // Two shows and two hides make four, so repeated requests are not filtered out before listeners
  // are told.
  EXPECT_EQ(events.size(), 4u);
  // Showing by pointer takes the panel already registered and must not create another.
  PanelManager::ShowPanel(first);
  EXPECT_TRUE(first->IsPanelShowing());
  EXPECT_EQ(CountingPanel::created, 1);
}

TEST_F(PanelTest, UnknownNamesLogAndShowNothing) {
  std::vector<std::string> errors;
  // The sink refers to a local vector, so the sinks are cleared straight after the one call whose
  // error is wanted.
  Platform::Log::AddSink([&](Platform::Log::Level level, const std::string& text) {
    if (level == Platform::Log::Level::Error) errors.push_back(text);
  });
  EXPECT_EQ(PanelManager::ShowPanel("NoSuchPanel"), nullptr);
  Platform::Log::ClearSinks();
  EXPECT_EQ(errors, std::vector<std::string>{"[PanelConfig]data not found! name: NoSuchPanel"});
  EXPECT_TRUE(events.empty());
  // Hiding or looking up an unknown name is quiet: no event, false from the showing check and null
  // from the lookup.
  PanelManager::HidePanel("NoSuchPanel");
  EXPECT_FALSE(PanelManager::IsPanelShowing("NoSuchPanel"));
  EXPECT_EQ(PanelManager::GetPanel("NoSuchPanel"), nullptr);
  EXPECT_TRUE(events.empty());
}

TEST_F(PanelTest, OnlyPopUpsCountAsShowingPopUps) {
  PanelManager::ShowPanel("HomePanel");
  PanelManager::ShowPanel("MenuPanel");
  // Basic panels fill the screen for long stretches. If they counted as pop-ups, a queued one
  // would not get its turn while a home or menu panel is up.
  EXPECT_FALSE(PanelManager::HasPopPanelShowing());
  PanelManager::AddNeedShowPanel("BoxPanel");  // nothing in the way: at once
  EXPECT_TRUE(PanelManager::IsPanelShowing("BoxPanel"));
  EXPECT_TRUE(PanelManager::HasPopPanelShowing());
  EXPECT_TRUE(PanelManager::needShowPanels().empty());
}

TEST_F(PanelTest, QueuedPopUpsWaitForTheLastPopUpInFront) {
  PanelManager::ShowPanel("TaskPanel");
  PanelManager::ShowPanel("ShopPanel");
  PanelManager::AddNeedShowPanel("BoxPanel");
  // The second plain request for a name already waiting is merged with the first, so the queue
  // holds it once.
  PanelManager::AddNeedShowPanel("BoxPanel");
  EXPECT_EQ(PanelManager::needShowPanels(), std::vector<std::string>{"BoxPanel"});

  PanelManager::HidePanel("TaskPanel");  // ShopPanel still in front
  // Twice the release window passes, which shows that time alone does not free the queue while
  // ShopPanel is still up.
  Application::RunFor(2);
  EXPECT_EQ(Shown(), "ShopPanel");

  PanelManager::HidePanel("ShopPanel");
  // No frame runs between the hide and this check: a pop-up that hides at once releases the queue
  // inside the same call.
  EXPECT_EQ(Shown(), "BoxPanel");  // released on the hide itself
  EXPECT_TRUE(PanelManager::needShowPanels().empty());
}

TEST_F(PanelTest, AHideThatEndsWithinASecondReleasesTheQueue) {
  PanelManager::ShowPanel("SettingPanel");  // hides over 0.5 s
  PanelManager::AddNeedShowPanel("BoxPanel");
  PanelManager::HidePanel("SettingPanel");
  EXPECT_TRUE(PanelManager::IsPanelShowing("SettingPanel"));  // still hiding
  EXPECT_EQ(events.back(), "SettingPanel hide PopPanel");      // notified at the request
  // Stops at 0.45 s, just short of the 0.5 s hide; the next run reaches 0.55 s, and by then the
  // waiting pop-up has to be up.
  Application::RunFor(0.45);
  EXPECT_EQ(Shown(), "SettingPanel");
  Application::RunFor(0.1);
  EXPECT_EQ(Shown(), "BoxPanel");
}

TEST_F(PanelTest, AHideLongerThanTheWindowStillReleasesTheQueueWhenItEnds) {
  PanelManager::ShowPanel("PrizePanel");  // hides over 1.5 s
  PanelManager::AddNeedShowPanel("BoxPanel");
  PanelManager::AddNeedShowPanel("TaskPanel");
  PanelManager::HidePanel("PrizePanel");
  // Already past one second but short of the 1.5 s hide, so a release tied to the window alone
  // would show BoxPanel too early or not at all.
  Application::RunFor(1.45);
  EXPECT_EQ(Shown(), "PrizePanel");
  Application::RunFor(0.1);
  EXPECT_EQ(Shown(), "BoxPanel");
  // One close releases one pop-up: BoxPanel now blocks the queue in turn and TaskPanel keeps
  // waiting.
  EXPECT_EQ(PanelManager::needShowPanels(), std::vector<std::string>{"TaskPanel"});
}

TEST_F(PanelTest, APopUpThatHidesItselfNotifiesAndReleasesTheQueue) {
  Panel* box = PanelManager::ShowPanel("BoxPanel");
  PanelManager::AddNeedShowPanel("TaskPanel");
  events.clear();
  box->HidePanel();  // its own close, not the manager's
  // The order counts: listeners hear that BoxPanel is hidden before the queued TaskPanel is shown.
  EXPECT_EQ(events, (std::vector<std::string>{"BoxPanel hide PopPanel", "TaskPanel show PopPanel"}));
  EXPECT_EQ(Shown(), "TaskPanel");

  // The manager's hide goes through the same panel method that notifies by itself, so this checks
  // that the two paths together send a single event.
  PanelManager::HidePanel("TaskPanel");  // through the manager: one notification, not two
  EXPECT_EQ(events.back(), "TaskPanel hide PopPanel");
  EXPECT_EQ(std::count(events.begin(), events.end(), "TaskPanel hide PopPanel"), 1);
}

TEST_F(PanelTest, RequestsWithParametersKeepTheirOwnAndAreEachShown) {
  std::vector<int> prepared;
  PanelManager::ShowPanel("ShopPanel");
  // A request with a preparation step is never merged, because each step carries its own
  // parameters; both entries and the one plain entry stay in the order they were asked for.
  PanelManager::AddNeedShowPanel("BoxPanel", [&] { prepared.push_back(1); });
  PanelManager::AddNeedShowPanel("BoxPanel", [&] { prepared.push_back(2); });
  PanelManager::AddNeedShowPanel("BoxPanel");
  PanelManager::AddNeedShowPanel("BoxPanel");  // a plain request is queued once
  EXPECT_EQ(PanelManager::needShowPanels(), (std::vector<std::string>{"BoxPanel", "BoxPanel", "BoxPanel"}));
  EXPECT_TRUE(prepared.empty()) << "parameters are applied when the pop-up shows, not when it is asked for";

  PanelManager::HidePanel("ShopPanel");
  // Each close runs just the next preparation, so the second request cannot overwrite the
  // parameters of the pop-up now showing.
  EXPECT_EQ(prepared, std::vector<int>{1});
  PanelManager::HidePanel("BoxPanel");
  EXPECT_EQ(prepared, (std::vector<int>{1, 2}));
  PanelManager::HidePanel("BoxPanel");
  EXPECT_EQ(Shown(), "BoxPanel");
  PanelManager::HidePanel("BoxPanel");
  EXPECT_TRUE(PanelManager::IsPopUpQueueIdle());
  // All four requests are counted, including the merged one, but only three came out of the queue.
  EXPECT_EQ(PanelManager::queueCounts().requested, 4);
  EXPECT_EQ(PanelManager::queueCounts().shownFromQueue, 3);
}

TEST_F(PanelTest, AQueueLeftWaitingWithNothingOnScreenMovesOn) {
  Panel* shop = PanelManager::ShowPanel("ShopPanel");
  PanelManager::AddNeedShowPanel("BoxPanel");
  // Switching the object off skips the hide path, so no event arrives to release the queue. The
  // manager has to notice on its next frame that no pop-up is showing.
  shop->gameObject()->SetActive(false);  // gone without any hide
  Application::Step();
  EXPECT_EQ(Shown(), "BoxPanel");
}

TEST_F(PanelTest, AHideAnimationKeepsThePanelUntilItsEndEvent) {
  int closed = 0;
  Panel* replay = PanelManager::ShowPanel("RePlayPanel");
  ASSERT_TRUE(replay);
  ASSERT_TRUE(replay->mAnimator);
  // Runs when the panel has really closed, unlike the hide event, which is sent at the request;
  // `closed` therefore stays 0 through the animation.
  replay->AddPanelHideEvent(Action<>([&] { ++closed; }));
  PanelManager::AddNeedShowPanel("BoxPanel");
  PanelManager::HidePanel(replay);
  EXPECT_TRUE(replay->mAnimator->GetBool("Hide"));
  Application::RunFor(0.55);
  // RePlayPanel is still on screen but is not among the names Shown looks at, so the empty text
  // means that BoxPanel has not been released.
  EXPECT_EQ(Shown(), "");  // nothing but the hiding pop-up
  EXPECT_TRUE(replay->IsPanelShowing());
  EXPECT_EQ(closed, 0);
  Application::RunFor(0.1);
  EXPECT_FALSE(replay->IsPanelShowing());
  // The flag is cleared at the end of the hide. Left set, it would send the next showing straight
  // into the hide animation.
  EXPECT_FALSE(replay->mAnimator->GetBool("Hide"));
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Shown(), "BoxPanel");

  // Shown again, it plays its hide again.
  PanelManager::HidePanel("BoxPanel");
  PanelManager::ShowPanel("RePlayPanel");
  PanelManager::HidePanel("RePlayPanel");
  Application::RunFor(0.7);
  EXPECT_FALSE(replay->IsPanelShowing());
  // The hide listener stays attached across showings, so the second close brings the count to 2.
  EXPECT_EQ(closed, 2);

  // A hide animation longer than the release window: the queue moves when it ends.
  PanelManager::ShowPanel("HalfWheelPanel");
  PanelManager::AddNeedShowPanel("TaskPanel");
  PanelManager::HidePanel("HalfWheelPanel");
  // 1.3 s is beyond the release window but before the 1.4 s end of the clip; the next 0.2 s
  // carries it past the end event.
  Application::RunFor(1.3);
  EXPECT_TRUE(PanelManager::IsPanelShowing("HalfWheelPanel"));
  EXPECT_EQ(Shown(), "");
  Application::RunFor(0.2);
  EXPECT_FALSE(PanelManager::IsPanelShowing("HalfWheelPanel"));
  EXPECT_EQ(Shown(), "TaskPanel");
}

TEST_F(PanelTest, AQueuedBasicPanelDoesNotBlockTheNextOne) {
  PanelManager::ShowPanel("ShopPanel");
  PanelManager::AddNeedShowPanel("GameRulePanel");  // a basic panel in this table
  PanelManager::AddNeedShowPanel("BoxPanel");
  PanelManager::HidePanel("ShopPanel");
  // The hide releases one entry. GameRulePanel does not count as a pop-up, so it sends no close to
  // wait for, and the next frame has to release BoxPanel while it stays up.
  EXPECT_EQ(Shown(), "GameRulePanel");
  Application::Step();
  EXPECT_EQ(Shown(), "BoxPanel GameRulePanel");
}

TEST_F(PanelTest, ListenersChangedDuringADeliveryCountFromTheNextOne) {
  std::vector<std::string> calls;
  PanelSystemEventHandler late([&](Panel*, const PanelEventArgs& a) { calls.push_back("late " + a.panelName); });
  // Declared first and assigned afterwards, so that the lambda can refer to its own handler and
  // unsubscribe it while it is being called.
  PanelSystemEventHandler once;
  once = PanelSystemEventHandler([&](Panel*, const PanelEventArgs& a) {
    calls.push_back("once " + a.panelName);
    PanelManager::UnSubscribePanelEvent(once);
    PanelManager::SubscribePanelEvent(late);
  });
  PanelSystemEventHandler after([&](Panel*, const PanelEventArgs& a) { calls.push_back("after " + a.panelName); });
  PanelManager::SubscribePanelEvent(once);
  PanelManager::SubscribePanelEvent(after);
  PanelManager::ShowPanel("HomePanel");
  PanelManager::ShowPanel("MenuPanel");
  PanelManager::UnSubscribePanelEvent(after);
  PanelManager::UnSubscribePanelEvent(late);
  // On HomePanel `late` is added too late to be called and `after` is still reached although
  // `once` has just left the list. On MenuPanel `once` is gone and `late` comes last, where it was
  // added.
  EXPECT_EQ(calls, (std::vector<std::string>{"once HomePanel", "after HomePanel", "after MenuPanel", "late MenuPanel"}));
}

TEST_F(PanelTest, ASceneUnloadEmptiesTheRegistryAndKeepsTheQueue) {
  Panel* home = PanelManager::ShowPanel("HomePanel");
  PanelManager::ShowPanel("ShopPanel");
  PanelManager::AddNeedShowPanel("BoxPanel");
  Platform::SceneManager::RegisterScene("Next", [](Platform::Scene&) {
    auto* canvas = GameObject::Create("Canvas");
    canvas->tag = "PanelRoot";
    // This manager is given no root. The check at the end passes only if it finds the canvas by
    // its PanelRoot tag.
    GameObject::Create("PanelManager")->AddComponent<PanelManager>();
  });
  Platform::SceneManager::LoadScene("Next");
  Application::Step();
  EXPECT_EQ(PanelManager::GetPanel("HomePanel"), nullptr);
  // Registered panels belong to the old scene and go with it, while waiting requests are only
  // names and steps and survive the change.
  EXPECT_EQ(PanelManager::needShowPanels(), std::vector<std::string>{"BoxPanel"});
  ASSERT_TRUE(PanelManager::instance());
  ASSERT_TRUE(PanelManager::instance()->panelRoot);
  EXPECT_EQ(PanelManager::instance()->panelRoot->name(), "Canvas");
  (void)home;
}

TEST_F(PanelTest, TemplatesGivenDirectlyRegisterUnderTheirNameAsPopUps) {
  auto layout = Platform::LayoutTemplate::Find("Pop");
  ASSERT_TRUE(layout);
  // "Pop" is a layout name with no row in the panel table, so the name comes from the layout and
  // the type falls back to a pop-up.
  Panel* panel = PanelManager::ShowPanel(*layout);
  ASSERT_TRUE(panel);
  EXPECT_EQ(PanelManager::GetPanel("Pop"), panel);
  EXPECT_EQ(panel->GetPanelType(), PanelType::PopPanel);
  EXPECT_EQ(events.back(), "Pop show PopPanel");
}

TEST(PanelNames, EveryNameEqualsItsConstant) {
  auto names = PanelName::GetPanelNames();
  // Adding or removing a panel name means changing this count; the first and last names also pin
  // the order of the list.
  ASSERT_EQ(names.size(), 37u);
  EXPECT_EQ(names.front(), "HomePanel");
  EXPECT_EQ(names.back(), "FreeRewardPanel");
  EXPECT_EQ(PanelName::AwardTiltePrizePanel, "AwardTiltePrizePanel");
}
