// The base of every screen and pop-up: made once from its template, then shown and hidden
// by name through PanelManager. A panel with an animator plays its hide animation first and
// goes inactive when the animation's end event calls OnHideAniEnd.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "basics/Action.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"
#include "screens/panels/PanelTypes.h"

namespace Platform {
class Animator;
class Button;
}  // namespace Platform

namespace BINGO {

class Panel : public Platform::Behaviour {
 public:
  Panel();

  Platform::Ptr<Platform::Animator> mAnimator;  // set in the template; plays the hide animation
  Platform::Ptr<Platform::Button> mBackButton;  // set in the template: what the back key presses

  const std::string& GetPanelName() const { return _panelName; }
  void SetPanelName(std::string name) { _panelName = std::move(name); }
  PanelType GetPanelType() const { return _panelType; }
  void SetPanelType(PanelType type) { _panelType = type; }

  // Listeners called when the panel has finished hiding.
  void AddPanelHideEvent(Action<> action);
  void RemovePanelHideEvent(const Action<>& action);
  bool IsPanelShowing() const;

  // Derived panels override these and call the base first. Creation calls InitPanelEvent
  // then InitButton, once.
  void Awake() override;
  void OnEnable() override {}
  void Start() override {}
  void OnDisable() override {}
  virtual void InitPanelEvent() {}
  virtual void InitButton() {}
  // With an animator: sets its "Hide" parameter and returns; otherwise calls the hide
  // listeners and deactivates the panel. Either way the panel system raises its hide
  // notification, so a panel that hides itself releases the pop-up queue too.
  virtual void HidePanel();
  // The end of the hide animation: hide listeners, "Hide" back to false, deactivate.
  virtual void OnHideAniEnd();
  // The back key reached this panel (the topmost one). Presses mBackButton when a player
  // could press it now. Returns whether the key stops here: a pop-up always keeps it, so it
  // never reaches the screen beneath.
  virtual bool OnBack();

  std::string_view TypeName() const override { return "Panel"; }
  void Fields(Platform::FieldVisitor& v) override;

 protected:
  std::string _panelName;
  PanelType _panelType = PanelType::Null;
  std::vector<Action<>> onHidePanel;

 private:
  friend class PanelManager;
  long long showOrder_ = 0;  // when the panel system last showed it; later shows draw on top

  void CallHideListeners();
};

}  // namespace BINGO
