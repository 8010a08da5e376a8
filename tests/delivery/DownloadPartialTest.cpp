// The feature buttons: the one-time fill, presses during and after it, and the flag kept
// across a restart.
#include "DeliveryFixture.h"
#include "core/EventManager.h"
#include "delivery/DownloadPartials.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "widgets/Progress.h"

namespace {

using BINGO::DownloadPartial_Prize;
using Platform::GameObject;

// Adds the two stores and a button builder to the delivery fixture. The loading sequence is not
// run here, so no bundle reaches the cache and opening a screen shows up only as a log line. The
// members are public because the free helper template further down calls them from outside the
// class.
class DownloadPartialTest : public DeliveryTest {
 public:
  void SetUp() override {
    DeliveryTest::SetUp();
    // Has to follow the base SetUp, which ends in NewProcess: that starts the engine and registers
    // the component types anew.
    StartStores();
  }

  // Called again after each NewProcess in a test, since the restarted engine needs its stores
  // created before a button asks for its flag.
  void StartStores() {
    GameObject::Create("ConfigManager")->AddComponent<BINGO::ConfigManager>();
    GameObject::Create("SaveManager")->AddComponent<BINGO::SaveManager>();
    Platform::Application::Step(2);
  }

  // A feature button built as a template would: fields set before it wakes.
  template <class Partial = DownloadPartial_Prize>
  Partial* MakeButton(const std::string& bundle = "prizepanel") {
    // The staging area keeps the new button asleep while its parts are put together.
    GameObject* button = GameObject::Create("FeatureButton", GameObject::StagingArea());
    auto* partial = button->AddComponent<Partial>();
    partial->mBtn = button->AddComponent<Platform::Button>();
    partial->redPoint = GameObject::Create("RedPoint", button);
    partial->mMask = GameObject::Create("Mask", button);
    partial->mDownloadIcon = GameObject::Create("DownloadIcon", button);
    partial->progress = GameObject::Create("Progress", button)->AddComponent<V_Module::Progress>();
    partial->abNames = bundle;
    // Leaving the staging area is what lets the button wake, so a field assigned after this line
    // would come too late for its wake-up.
    button->SetParent(nullptr);
    return partial;
  }

  static bool Shown(const Platform::Ptr<GameObject>& o) { return o->activeSelf(); }
};

TEST_F(DownloadPartialTest, FirstPressFillsOnceOverTheIntervalThenOpensTheScreen) {
  int raised = 0;
  BINGO::EventManager::AddEventListener("IsPrizeDownloadEventListener", BINGO::EventManager::Action0([&] { ++raised; }));
  auto* button = MakeButton();
  Platform::Application::Step();
  EXPECT_TRUE(Shown(button->mMask) && Shown(button->mDownloadIcon));
  EXPECT_FALSE(Shown(button->redPoint) || button->progress->gameObject()->activeSelf());

  button->mBtn->onClick.Invoke();
  EXPECT_TRUE(button->progress->gameObject()->activeSelf());
  // The engine steps 120 frames a second, so 120 frames of a 240-frame fill give a progress of
  // 0.5. A second press that restarted the fill would put it back to 0.
  Platform::Application::Step(120);  // one second of two
  button->mBtn->onClick.Invoke();    // ignored while filling
  EXPECT_NEAR(button->progressValue, 0.5f, 0.01f);
  EXPECT_FALSE(BINGO::SaveManager::IsPrizeDownload());

  // 120 + 122 = 242 frames, two more than the fill needs, which leaves room for rounding at the
  // end.
  Platform::Application::Step(122);
  EXPECT_TRUE(BINGO::SaveManager::IsPrizeDownload());
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(Shown(button->redPoint));
  EXPECT_FALSE(Shown(button->mMask) || Shown(button->mDownloadIcon) || button->progress->gameObject()->activeSelf());

  logs.clear();
  button->mBtn->onClick.Invoke();  // opens the screen: its bundle is not cached here, so it is reported
  EXPECT_TRUE(Logged("screen PrizePanel of bundle prizepanel"));
  // As long as a whole fill: had the last press started another one, the event would have been
  // raised a second time by now.
  Platform::Application::Step(240);
  EXPECT_EQ(raised, 1);
}

TEST_F(DownloadPartialTest, HiddenFillResumesAndTheFlagSurvivesARestart) {
  auto* button = MakeButton();
  Platform::Application::Step();
  button->mBtn->onClick.Invoke();
  Platform::Application::Step(60);
  button->gameObject()->SetActive(false);
  // 240 frames would finish any running fill, so the unset flag shows that a hidden button makes
  // no progress.
  Platform::Application::Step(240);
  EXPECT_FALSE(BINGO::SaveManager::IsPrizeDownload());
  button->gameObject()->SetActive(true);
  EXPECT_NEAR(button->progressValue, 0.25f, 0.01f);
  button->mBtn->onClick.Invoke();
  // Half a second was done before hiding (60 / 240 = 0.25), which leaves 180 frames. A fill begun
  // again from zero would reach only about 0.76 in these 182, and the flag would stay unset.
  Platform::Application::Step(182);
  ASSERT_TRUE(BINGO::SaveManager::IsPrizeDownload());
  // The prize flag is saved by hand before the restart; the task and shop tests below leave this
  // call out, because they check that the download is kept without it.
  BINGO::SaveManager::Save();

  NewProcess();
  StartStores();
  auto* again = MakeButton();
  Platform::Application::Step();
  EXPECT_TRUE(Shown(again->redPoint));
  EXPECT_FALSE(Shown(again->mMask) || Shown(again->mDownloadIcon));
  again->mBtn->onClick.Invoke();
  EXPECT_FALSE(again->isDownload);  // opened the screen, no fill
}

// Shared by the task and shop tests. The flag is passed as a getter, not a value, because it is
// read once after the fill and again after the restart.
template <class Partial>
void DownloadsOnceAndIsSavedAtOnce(DownloadPartialTest& test, const std::string& bundle, const std::string& screen,
                                   bool (*flag)()) {
  auto* button = test.MakeButton<Partial>(bundle);
  Platform::Application::Step();
  button->mBtn->onClick.Invoke();
  Platform::Application::Step(242);  // two seconds and a frame
  ASSERT_TRUE(flag());
  EXPECT_FALSE(button->IsFilling());
  // Drops earlier lines, so the match below can come only from the second press.
  test.logs.clear();
  button->mBtn->onClick.Invoke();
  EXPECT_TRUE(test.Logged("screen " + screen + " of bundle " + bundle));

  // The game ends without saving on its way out (killed): the download is kept.
  test.NewProcess();
  test.StartStores();
  EXPECT_TRUE(flag());
  auto* again = test.MakeButton<Partial>(bundle);
  Platform::Application::Step();
  EXPECT_TRUE(again->redPoint->activeSelf());
  EXPECT_FALSE(again->mMask->activeSelf() || again->mDownloadIcon->activeSelf());
}

TEST_F(DownloadPartialTest, TheTaskButtonDownloadsOnceAndIsSavedAtOnce) {
  DownloadsOnceAndIsSavedAtOnce<BINGO::DownloadPartial_Task>(*this, "taskpanel", "TaskPanel", &BINGO::SaveManager::IsTaskDownload);
}

TEST_F(DownloadPartialTest, TheShopButtonDownloadsOnceAndIsSavedAtOnce) {
  DownloadsOnceAndIsSavedAtOnce<BINGO::DownloadPartial_Shop>(*this, "shoppanel", "ShopPanel", &BINGO::SaveManager::IsShopDownload);
}

}  // namespace
