// The first screen after the launch: a bar that runs to 0.8 while the game loads and to 1
// when the loading sequence reports completion, then the disclaimer on first use, and then
// the menu bar with the home screen or, for a new player, the tutorial round. While the
// loading has failed it shows the template's message and retry button instead of the bar.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "basics/Action.h"
#include "platform/engine/Ptr.h"
#include "platform/engine/ResetHooks.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelName.h"

namespace Platform {
class Button;
class GameObject;
class ParticleSystem;
class Text;
}  // namespace Platform
namespace V_Module {
class Progress;
}

namespace BINGO {

class LoadingPanel : public Panel {
 public:
  Platform::Ptr<V_Module::Progress> mProgress;
  Platform::Ptr<Platform::GameObject> mBg;
  Platform::Ptr<Platform::Button> mToUButton;
  Platform::Ptr<Platform::ParticleSystem> mCashBurstFX;
  Platform::Ptr<Platform::GameObject> mLoadingText;
  Platform::Ptr<Platform::GameObject> mFailure;  // the message and the retry button
  Platform::Ptr<Platform::Text> mFailureMessage;
  Platform::Ptr<Platform::Button> mRetryButton;

  static constexpr float kLoadingValue = 0.8f;
  static constexpr float kFinishWait = 0.5f;
  static constexpr float kBurstDelay = 1.2f;

  static LoadingPanel* Instance() { return instance_.Get(); }
  // Listeners called once the loading screen has hidden.
  static void AddLoadCompletedEvent(Action<> a) { OnLoadCompleted.push_back(std::move(a)); }

  // Animates the bar to `value`; from 1 on, finishes loading once the bar is full.
  void SetValue(float value);
  // The menu bar, then the home screen or the tutorial round; hides the loading screen.
  static void GoHome();
  // The failure message the live loading screen shows, when it shows one.
  static std::optional<std::string> ShownFailureMessage();

  void Awake() override;
  void Start() override;
  void InitButton() override;
  void Update() override;
  std::string_view TypeName() const override { return PanelName::LoadingPanel; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  Platform::Routine Finish();
  Platform::Routine BurstLater();
  void ShowFailure(bool failed);

  bool finishing_ = false;
  bool showingFailure_ = false;
  static inline std::vector<Action<>> OnLoadCompleted;
  static inline Platform::Ptr<LoadingPanel> instance_;
  // Back to the first values on Application::Reset().
  static void ResetStatics();
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&ResetStatics);
};

}  // namespace BINGO
