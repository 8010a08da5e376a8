/*
 * Gathers the light of each bulb into one flat list, then swaps which half is lit after each
 * real-time wait. Init builds the list that Flip walks; showing the widget starts the coroutine
 * and hiding it stops it. The phase lives in isNeonFlicker and is not reset by a stop, so a
 * restarted flicker goes on from the phase it had reached.
 */
#include "widgets/NeonLight.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Log.h"

namespace V_Module {

void NeonLight::Fields(Platform::FieldVisitor& v) {
  v.Field("PlayeOnCreate", PlayeOnCreate);
  v.Field("mFlickerTime", mFlickerTime);
}

void NeonLight::Init() {
  allNeon.clear();
  Platform::GameObject* self = gameObject();
  for (int i = 0; i < self->childCount(); ++i) {
    Platform::GameObject* row = self->GetChild(i);
    for (int j = 0; j < row->childCount(); ++j) {
      Platform::GameObject* bulb = row->GetChild(j);
      if (bulb->childCount() < 2) {
        Platform::Log::Warn("NeonLight {}: bulb {} has no light (no second child)", self->HierarchyPath(),
                            bulb->name());
        continue;
      }
      Platform::GameObject* light = bulb->GetChild(1);
      light->SetActive(j % 2 == 0);
      allNeon.emplace_back(light);
    }
  }
}

void NeonLight::OnEnable() {
  if (PlayeOnCreate) StartNeonFlicker();
}

void NeonLight::OnDisable() { StopNeonFlicker(); }

void NeonLight::StartNeonFlicker() {
  flicker_.Stop();
  if (isActiveAndEnabled()) flicker_ = StartCoroutine(Flicker());
}

void NeonLight::StopNeonFlicker() { flicker_.Stop(); }

Platform::Routine NeonLight::Flicker() {
  for (;;) {
    co_await Platform::Wait::SecondsRealtime(mFlickerTime);
    Flip();
  }
}

void NeonLight::Flip() {
  // While isNeonFlicker is false the odd indices light: index 1 gives true != false, index 0 gives
  // false != false. The index counts through the whole list, not within a row.
  for (size_t i = 0; i < allNeon.size(); ++i)
    if (allNeon[i]) allNeon[i]->SetActive((i % 2 == 1) != isNeonFlicker);
  isNeonFlicker = !isNeonFlicker;
}

}  // namespace V_Module
