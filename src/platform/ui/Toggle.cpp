/*
 * Keeps a toggle's state, its graphic and its group in step. Changes made through SetIsOn,
 * SetIsOnWithoutNotify or a click go through Set, which asks the group whether switching off is
 * allowed, updates the graphic, has the group switch the others off and then calls the listeners.
 * Toggles register with their group when enabled and leave it when disabled or destroyed.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace Platform {

void Toggle::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v.Field("graphic", graphic);
  v.Field("group", pendingGroup_);
  // The visitor works on a copy so that a written value can be noticed. It is applied directly,
  // without telling the group or the listeners.
  bool on = isOn_;
  v.Field("isOn", on);
  if (on != isOn_) {
    isOn_ = on;
    UpdateGraphic();
  }
}

Toggle::~Toggle() {
  if (group_) group_->Unregister(this);
}

void Toggle::Awake() {
  Selectable::Awake();
  // A group already set through SetGroup takes precedence over the pending one.
  if (pendingGroup_ && !group_) SetGroup(pendingGroup_.Get());
  UpdateGraphic();
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (group_) group_->Register(this);
  UpdateGraphic();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (group_) group_->Unregister(this);
}

void Toggle::SetGroup(ToggleGroup* g) {
  if (group_) group_->Unregister(this);
  group_ = g;
  pendingGroup_ = g;
  // An inactive toggle is not registered here; OnEnable does that later. Registering twice is
  // harmless, as Register ignores duplicates.
  if (g && isActiveAndEnabled()) g->Register(this);
  if (g && isOn_) g->NotifyToggleOn(this, false);
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
  if (value == isOn_) return;
  // The last toggle on in a group that must keep one stays on.
  if (!value && group_ && isActiveAndEnabled() && !group_->CanSwitchOff(this)) return;
  isOn_ = value;
  UpdateGraphic();
  // The state is set before this call, so listeners of the toggles being switched off already see
  // this one on. Their events come first: clicking B while A is on reports A off, then B on.
  if (value && group_ && isActiveAndEnabled()) group_->NotifyToggleOn(this, notify);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
  if (graphic) graphic->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  SetIsOn(!isOn_);
}

void ToggleGroup::Fields(FieldVisitor& v) { v.Field("allowSwitchOff", allowSwitchOff); }

void ToggleGroup::Register(Toggle* t) {
  std::erase_if(toggles_, [](const Ptr<Toggle>& p) { return !p; });
  for (auto& p : toggles_)
    if (p.Get() == t) return;
  toggles_.emplace_back(t);
  // Two toggles on in one group: the newcomer wins.
  if (t->isOn()) NotifyToggleOn(t, false);
}

void ToggleGroup::Unregister(Toggle* t) {
  std::erase_if(toggles_, [t](const Ptr<Toggle>& p) { return !p || p.Get() == t; });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& p : toggles_)
    if (p && p->isOn()) out.push_back(p.Get());
  return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
  // Iterates over a copy because listeners run inside the loop and may register or unregister
  // toggles.
  for (auto& p : std::vector(toggles_)) {
    if (!p || p.Get() == on || !p->isOn()) continue;
    const bool keep = allowSwitchOff;
    allowSwitchOff = true;  // let the others switch off
    if (notify) p->SetIsOn(false);
    else p->SetIsOnWithoutNotify(false);
    allowSwitchOff = keep;
  }
}

// A toggle may go off if the group allows none on, or if another registered toggle is still on.
bool ToggleGroup::CanSwitchOff(const Toggle* t) const {
  if (allowSwitchOff) return true;
  for (auto& p : toggles_)
    if (p && p.Get() != t && p->isOn()) return true;
  return false;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool keep = allowSwitchOff;
  // Lifts the rule for the whole loop; otherwise the last toggle on would refuse to go off.
  allowSwitchOff = true;
  for (auto& p : std::vector(toggles_)) {
    if (!p) continue;
    if (notify) p->SetIsOn(false);
    else p->SetIsOnWithoutNotify(false);
  }
  allowSwitchOff = keep;
}

}  // namespace Platform
