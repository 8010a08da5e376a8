/*
 * Makes a panel from its template at the first request, keeps it in a map and reuses it for later
 * shows. Shows and hides are announced to the subscribed handlers, and the manager is one of them:
 * a hidden pop-up starts a short period in which waiting pop-ups may follow. Update moves the same
 * queue and passes the back key to the frontmost panel. The map, queue and handlers are static, so
 * they do not belong to one manager object; a scene unload empties the map but keeps the queue.
 */
#include "screens/panels/PanelManager.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/system/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/templates/Instantiate.h"
#include "platform/templates/LayoutTemplate.h"

namespace BINGO {

namespace {

constexpr double kReleaseWindow = 1.0;  // seconds after a pop-up's hide in which the queue moves

// Searches depth first and needs both the name and the tag to match, so an ordinary "Canvas" is
// passed over.
Platform::GameObject* FindPanelRoot(const Platform::GameObject* object) {
  if (object->name() == "Canvas" && object->tag == "PanelRoot") return const_cast<Platform::GameObject*>(object);
  for (int i = 0; i < object->childCount(); ++i)
    if (auto* found = FindPanelRoot(object->GetChild(i))) return found;
  return nullptr;
}

// "layouts/CashWithDraw" -> "CashWithDraw".
std::string ShortName(const std::string& resourceName) {
  const size_t slash = resourceName.rfind('/');
  return slash == std::string::npos ? resourceName : resourceName.substr(slash + 1);
}

}  // namespace

void PanelManager::Fields(Platform::FieldVisitor& v) {
  v.Field("panelConfig", panelConfig);
  v.Field("panelRoot", panelRoot);
}

void PanelManager::Awake() {
  instance_ = this;
  Platform::Ptr<PanelManager> self = this;
  Platform::SceneManager::AddSceneLoaded([self](Platform::Scene& scene) {
    // The handler can outlive this manager, so it holds a Ptr and steps aside when the manager is
    // gone or another has taken its place.
    if (!self.IsAlive() || instance_ != self) return;
    for (Platform::GameObject* root : scene.GetRootGameObjects())
      if (auto* canvas = FindPanelRoot(root)) {
        self->panelRoot = canvas;
        return;
      }
  });
  // The panels went with the scene; the queue stays.
  Platform::SceneManager::AddSceneUnloaded([](Platform::Scene&) { panels_.clear(); });
}

void PanelManager::Reset() {
  panels_.clear();
  needShowPanels_.clear();
  hidingThroughManager_ = nullptr;
  queueCounts_ = {};
  showCount_ = 0;
  panelEventHandler_.clear();
  backBlocked = nullptr;
}

void PanelManager::Start() { SubscribePanelEvent(PanelSystemEventHandler::Bind(this, &PanelManager::OnPanelEvent)); }

void PanelManager::OnDestroy() {
  // Removal compares with ==, so Bind needs the same object and method as in Start.
  UnSubscribePanelEvent(PanelSystemEventHandler::Bind(this, &PanelManager::OnPanelEvent));
}

Panel* PanelManager::Register(const std::string& key, Platform::GameObject* root, PanelType tableType,
                              PanelType fallbackType) {
  Panel* panel = root->GetComponent<Panel>();
  if (!panel) {
    Platform::Log::Error("PanelManager: the template of \"" + key + "\" has no Panel component");
    Platform::Destroy(root);
    return nullptr;
  }
  panels_[key] = panel;
  // A name set in the template wins over the key, so the two can differ: lookups go by the key,
  // hide events carry the panel's name.
  if (panel->GetPanelName().empty()) panel->SetPanelName(key);
  // The template's own type comes first, then the table's, then the fallback. A panel shown
  // straight from a layout has no table type, so without one of its own it becomes a pop-up; one
  // shown by name can stay Null and then does not count as a pop-up.
  if (panel->GetPanelType() == PanelType::Null)
    panel->SetPanelType(tableType != PanelType::Null ? tableType : fallbackType);
  return panel;
}

Panel* PanelManager::Create(const std::string& key, const Platform::LayoutTemplate& layout, PanelType tableType,
                            PanelType fallbackType) {
  PanelManager* manager = instance_.Get();
  Platform::GameObject* parent = manager && manager->panelRoot.IsAlive() ? manager->panelRoot.Get() : nullptr;
  Platform::GameObject* root = Platform::Instantiate(layout, parent);
  if (!root) return nullptr;  // Instantiate has said why
  return Register(key, root, tableType, fallbackType);
}

Panel* PanelManager::Show(const std::string& key, Panel* panel) {
  // The rising number lets HandleBack tell which of two panels on the same layer and order was
  // shown later.
  panel->showOrder_ = ++showCount_;
  panel->gameObject()->SetActive(true);
  // Each show centres the panel again, undoing a move made since the last one; a root of 1000 by
  // 2000 gives 500, 1000.
  panel->transform().SetPosition(Platform::RectTransform::RootSize() / 2.f);
  RaiseEvent(panel, {key, PanelState::Show, panel->GetPanelType()});
  return panel;
}

Panel* PanelManager::ShowPanel(std::string_view name) {
  const std::string key(name);
  // A living panel is shown again as it is, so the table and the template are needed only when
  // there is none.
  if (Panel* panel = GetPanel(key)) return Show(key, panel);
  PanelManager* manager = instance_.Get();
  const PanelData* data = manager && manager->panelConfig ? manager->panelConfig->GetPanelData(key) : nullptr;
  if (!data) {
    Platform::Log::Error("[PanelConfig]data not found! name: " + key);
    return nullptr;
  }
  auto layout = Platform::LayoutTemplate::Find(data->panelTemplate);
  if (!layout) {
    Platform::Log::Error("[PanelConfig]template not found! name: " + key);
    return nullptr;
  }
  Panel* panel = Create(key, *layout, data->PanelType, PanelType::Null);
  return panel ? Show(key, panel) : nullptr;
}

Panel* PanelManager::ShowPanel(const Platform::LayoutTemplate& pre) {
  // Both overloads share one map, so a panel made from "layouts/CashWithDraw" is also found by the
  // name "CashWithDraw".
  const std::string key = ShortName(pre.name());
  Panel* panel = GetPanel(key);
  if (!panel) panel = Create(key, pre, PanelType::Null, PanelType::PopPanel);
  return panel ? Show(key, panel) : nullptr;
}

// Shows a registered panel where it stands, without centring it; null or a panel outside the map
// is ignored.
void PanelManager::ShowPanel(Panel* panel) {
  if (!panel) return;
  for (auto& [key, registered] : panels_) {
    if (registered.Get() == panel) {
      panel->showOrder_ = ++showCount_;
      panel->gameObject()->SetActive(true);
      RaiseEvent(panel, {panel->GetPanelName(), PanelState::Show, panel->GetPanelType()});
      // Handlers may have changed the map during the event, so the loop must not go on.
      return;
    }
  }
}

void PanelManager::HidePanel(std::string_view name) { HidePanel(GetPanel(name)); }

bool PanelManager::IsRegistered(const Panel* panel) {
  if (!panel) return false;
  for (auto& [key, p] : panels_)
    if (p.Get() == panel) return true;
  return false;
}

void PanelManager::HidePanel(Panel* panel) {
  if (!IsRegistered(panel)) return;
  // While a panel is marked here, OnPanelHidden stays silent for it and the event goes out once.
  // The previous mark is put back because a hide listener of panel A may hide panel B, after which
  // A must be marked again.
  const Panel* outer = std::exchange(hidingThroughManager_, panel);
  panel->HidePanel();
  hidingThroughManager_ = outer;
  // Raised here, the event goes out even when an override of HidePanel does not call the base.
  RaiseEvent(panel, {panel->GetPanelName(), PanelState::Hide, panel->GetPanelType()});
}

void PanelManager::OnPanelHidden(Panel* panel) {
  if (panel == hidingThroughManager_ || !IsRegistered(panel)) return;  // the manager raises it
  RaiseEvent(panel, {panel->GetPanelName(), PanelState::Hide, panel->GetPanelType()});
}

Panel* PanelManager::GetPanel(std::string_view name) {
  auto it = panels_.find(name);
  if (it == panels_.end()) return nullptr;
  // A destroyed panel leaves a dead entry; dropping it lets ShowPanel build the panel anew.
  if (!it->second.IsAlive()) {
    panels_.erase(it);
    return nullptr;
  }
  return it->second.Get();
}

bool PanelManager::IsPanelShowing(std::string_view name) { return IsPanelShowing(GetPanel(name)); }

bool PanelManager::IsPanelShowing(Panel* panel) { return panel && panel->IsPanelShowing(); }

bool PanelManager::HasPopPanelShowing() { return HasOtherPopPanelShowing(nullptr); }

bool PanelManager::HasOtherPopPanelShowing(const Panel* except) {
  for (auto& [key, p] : panels_)
    if (p.IsAlive() && p.Get() != except && p->GetPanelType() == PanelType::PopPanel && p->IsPanelShowing())
      return true;
  return false;
}

void PanelManager::AddNeedShowPanel(std::string_view name) {
  // This counts every request, including duplicates that are dropped and shows that fail, so it
  // can exceed the shown and queued counts together.
  ++queueCounts_.requested;
  if (IsPopUpQueueIdle()) {
    if (ShowPanel(name)) ++queueCounts_.shownAtOnce;
    return;
  }
  // Only a waiting entry without a prepare step makes this request a duplicate, since one with a
  // step may show something different.
  const bool queued = std::any_of(needShowPanels_.begin(), needShowPanels_.end(),
                                  [&](const QueuedPanel& q) { return q.name == name && !q.prepare; });
  if (queued) return;
  needShowPanels_.push_back({std::string(name), {}});
  ++queueCounts_.queued;
}

void PanelManager::AddNeedShowPanel(std::string_view name, std::function<void()> prepare) {
  ++queueCounts_.requested;
  if (IsPopUpQueueIdle()) {
    if (prepare) prepare();
    if (ShowPanel(name)) ++queueCounts_.shownAtOnce;
    return;
  }
  // Requests with a prepare step are all kept, even for one name. The step runs just before its
  // panel shows, perhaps much later, so whatever it captures must last until then.
  needShowPanels_.push_back({std::string(name), std::move(prepare)});
  ++queueCounts_.queued;
}

std::vector<std::string> PanelManager::needShowPanels() {
  std::vector<std::string> names;
  for (const auto& q : needShowPanels_) names.push_back(q.name);
  return names;
}

bool PanelManager::IsQueued(std::string_view name) {
  return std::any_of(needShowPanels_.begin(), needShowPanels_.end(), [&](const QueuedPanel& q) { return q.name == name; });
}

void PanelManager::ShowFirstQueued() {
  // The caller makes sure the queue is not empty. The entry leaves it before prepare and the show
  // run, because either may add to the queue; a panel that then fails to show is not tried again.
  QueuedPanel next = std::move(needShowPanels_.front());
  needShowPanels_.erase(needShowPanels_.begin());
  if (next.prepare) next.prepare();
  if (ShowPanel(next.name)) ++queueCounts_.shownFromQueue;
}

void PanelManager::SubscribePanelEvent(PanelSystemEventHandler handler) {
  panelEventHandler_.push_back(std::move(handler));
}

void PanelManager::UnSubscribePanelEvent(const PanelSystemEventHandler& handler) {
  for (size_t i = panelEventHandler_.size(); i-- > 0;) {
    if (panelEventHandler_[i] == handler) {
      panelEventHandler_.erase(panelEventHandler_.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

void PanelManager::RaiseEvent(Panel* sender, const PanelEventArgs& args) {
  // Handlers may subscribe or unsubscribe during the call; the copy keeps the loop valid, and the
  // change counts from the next event.
  const auto listeners = panelEventHandler_;
  for (const auto& l : listeners)
    if (l) l(sender, args);
}

// The sender is left out of the check below, because with a hide animation it is still visible
// when its event arrives.
void PanelManager::OnPanelEvent(Panel* sender, const PanelEventArgs& args) {
  if (args.panelType != PanelType::PopPanel || args.panelState != PanelState::Hide) return;
  // Pop-ups still in front when this one went: the queue waits for their own hide.
  for (auto& [key, p] : panels_)
    if (p.IsAlive() && p.Get() != sender && p->GetPanelType() == PanelType::PopPanel && p->IsPanelShowing()) return;
  StartCoroutine(ReleaseQueue());
}

Platform::Routine PanelManager::ReleaseQueue() {
  // Unscaled time keeps the period running while the game's time is slowed or stopped. If the hide
  // animation ends after 0.4 s, the next pop-up can open on the first frame after that.
  const double end = Platform::Time::unscaledTime + kReleaseWindow;
  while (Platform::Time::unscaledTime < end) {
    // The check is repeated each frame, so overlapping runs of this routine do not stack pop-ups,
    // and an entry that fails to show gives way to the next one a frame later.
    if (!HasPopPanelShowing() && !needShowPanels_.empty()) ShowFirstQueued();
    co_await Platform::Wait::Frame();
  }
}

void PanelManager::Update() {
  // A manager that has been replaced stays idle, so one key press is not handled twice.
  if (instance_.Get() != this) return;
  // The key is handled before the queue moves, so it cannot close a pop-up that opens in this same
  // frame.
  if (Platform::Input::backPressed && !(backBlocked && backBlocked())) HandleBack();
  // This also covers pop-ups that went without a hide event, such as those lost with their scene.
  if (!needShowPanels_.empty() && !HasPopPanelShowing()) ShowFirstQueued();
}

void PanelManager::HandleBack() {
  // Draw order: pop-ups above screens here, then sorting layer, order and the later show.
  const auto drawKey = [](Panel* p) {
    // A panel without a canvas counts as layer 0, order 0. Tuples compare from the left, so of two
    // pop-ups equal in both, show number 9 comes before 7.
    const auto* canvas = p->gameObject()->GetComponent<Platform::Canvas>();
    return std::tuple(p->GetPanelType() == PanelType::PopPanel, canvas ? canvas->sortingLayerIndex() : 0,
                      canvas ? canvas->sortingOrder : 0, p->showOrder_);
  };
  // The list is complete before any panel gets the key, because OnBack can show or hide panels and
  // change the map.
  std::vector<Panel*> showing;
  for (auto& [key, p] : panels_)
    if (p.IsAlive() && p->IsPanelShowing()) showing.push_back(p.Get());
  std::sort(showing.begin(), showing.end(), [&](Panel* a, Panel* b) { return drawKey(a) > drawKey(b); });
  // A screen with no usable back button lets the key pass to the next panel behind it; the first
  // panel that keeps it ends the walk.
  for (Panel* p : showing)
    if (p->OnBack()) return;
}

}  // namespace BINGO
