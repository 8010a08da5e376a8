// The registry of panels: creates them from the panel table on first use, shows and hides
// them by name, tells subscribers of every show and hide, and queues pop-ups that must wait
// until no other pop-up is on screen.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"
#include "platform/engine/ResetHooks.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelConfig.h"
#include "screens/panels/PanelTypes.h"

namespace Platform {
class LayoutTemplate;
}

namespace BINGO {

class PanelManager : public Platform::Behaviour {
 public:
  // Set in the manager's template.
  std::shared_ptr<PanelConfig> panelConfig;
  Platform::Ptr<Platform::GameObject> panelRoot;

  // The newest manager.
  static PanelManager* instance() { return instance_.Get(); }

  // Shows the panel registered under `name`, creating it from the panel table on first use.
  // A name that is neither registered nor in the table logs
  // "[PanelConfig]data not found! name: <name>" and shows nothing (null).
  static Panel* ShowPanel(std::string_view name);
  // From a template given directly (downloaded screens); the key is the template's name.
  static Panel* ShowPanel(const Platform::LayoutTemplate& pre);
  // An already registered panel; others are ignored.
  static void ShowPanel(Panel* panel);
  static void HidePanel(std::string_view name);
  static void HidePanel(Panel* panel);
  static Panel* GetPanel(std::string_view name);
  static bool IsPanelShowing(std::string_view name);
  static bool IsPanelShowing(Panel* panel);
  static bool HasPopPanelShowing();
  // A pop-up other than `except` is showing.
  static bool HasOtherPopPanelShowing(const Panel* except);

  // Shows the pop-up now when no pop-up is showing and none is waiting; otherwise queues it
  // (once).
  static void AddNeedShowPanel(std::string_view name);
  // The same for a pop-up that takes parameters: `prepare` (its InitPanel call) runs right
  // before it shows, so requests made while it waits keep their own parameters. Each such
  // request is queued, also when the name already waits.
  static void AddNeedShowPanel(std::string_view name, std::function<void()> prepare);
  // The names waiting, first in first out.
  static std::vector<std::string> needShowPanels();
  static bool IsQueued(std::string_view name);
  static const PanelQueueCounts& queueCounts() { return queueCounts_; }
  // No pop-up is on screen and none is waiting.
  static bool IsPopUpQueueIdle() { return needShowPanels_.empty() && !HasPopPanelShowing(); }

  // The platform's back key: offered to the showing panels from the topmost down (pop-ups
  // before screens) until one keeps it. Runs each frame the key was pressed, unless
  // `backBlocked` says something outside the panels has it (an ad on screen).
  static void HandleBack();
  static inline std::function<bool()> backBlocked;

  static void SubscribePanelEvent(PanelSystemEventHandler handler);
  static void UnSubscribePanelEvent(const PanelSystemEventHandler& handler);
  // Calls the listeners subscribed when the call starts.
  static void RaiseEvent(Panel* sender, const PanelEventArgs& args);

  void Awake() override;
  void Start() override;
  // Moves the queue whenever no pop-up is on screen, also when a pop-up took longer than the
  // release window to hide or went without a hide.
  void Update() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "PanelManager"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  static Panel* Register(const std::string& key, Platform::GameObject* root, PanelType tableType,
                         PanelType fallbackType);
  static Panel* Create(const std::string& key, const Platform::LayoutTemplate& layout, PanelType tableType,
                       PanelType fallbackType);
  static Panel* Show(const std::string& key, Panel* panel);
  void OnPanelEvent(Panel* sender, const PanelEventArgs& args);
  Platform::Routine ReleaseQueue();
  static bool IsRegistered(const Panel* panel);
  static void ShowFirstQueued();
  // Called by Panel::HidePanel: a panel that hides itself notifies like a hide by the manager.
  static void OnPanelHidden(Panel* panel);
  friend class Panel;

  struct QueuedPanel {
    std::string name;
    std::function<void()> prepare;  // empty for a plain request
  };

  static inline Platform::Ptr<PanelManager> instance_;
  static inline std::map<std::string, Platform::Ptr<Panel>, std::less<>> panels_;
  static inline std::vector<QueuedPanel> needShowPanels_;
  static inline const Panel* hidingThroughManager_ = nullptr;
  static inline PanelQueueCounts queueCounts_;
  static inline long long showCount_ = 0;
  static inline std::vector<PanelSystemEventHandler> panelEventHandler_;
  // Forgets every panel, queued name, count and listener (on Application::Reset()).
  static void Reset();
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&Reset);
};

}  // namespace BINGO
