// An on/off control with a checkmark graphic; toggles in one group are exclusive.
#pragma once

#include <vector>

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace Platform {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  std::string_view TypeName() const override { return "Toggle"; }
  void Fields(FieldVisitor& v) override;
  ~Toggle() override;

  Ptr<Graphic> graphic;  // shown while on
  UIEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);
  ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& e) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(bool value, bool notify);
  void UpdateGraphic();
  bool isOn_ = false;
  Ptr<ToggleGroup> group_;
  Ptr<ToggleGroup> pendingGroup_;  // from the template, joined at Awake
};

class ToggleGroup : public Behaviour {
 public:
  std::string_view TypeName() const override { return "ToggleGroup"; }
  void Fields(FieldVisitor& v) override;

  bool allowSwitchOff = false;

  // The toggles that are on (at most one while the group rules).
  std::vector<Toggle*> ActiveToggles() const;
  bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
  void SetAllTogglesOff(bool notify = true);

  // Called by toggles.
  void Register(Toggle* t);
  void Unregister(Toggle* t);
  void NotifyToggleOn(Toggle* t, bool notify);
  bool CanSwitchOff(const Toggle* t) const;

 private:
  std::vector<Ptr<Toggle>> toggles_;
};

}  // namespace Platform
