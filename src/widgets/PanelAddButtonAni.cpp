/*
 * Polls the hierarchy below this object and adds a SimpleButtonAni to buttons that lack one.
 * OnEnable starts a loop that waits, compares the engine's hierarchy version with the stored one,
 * and runs a pass only when they differ.
 */
#include "widgets/PanelAddButtonAni.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HierarchyVersion.h"
#include "platform/ui/Button.h"
#include "widgets/SimpleButtonAni.h"

namespace V_Module {

void PanelAddButtonAni::Fields(Platform::FieldVisitor& v) { v.Field("mInterval", mInterval); }

void PanelAddButtonAni::OnEnable() {
  installedAt_.reset();
  StartCoroutine(Watch());
}

int PanelAddButtonAni::Install() {
  int added = 0;
  for (auto* button : gameObject()->GetComponentsInChildren<Platform::Button>(true)) {
    Platform::GameObject* owner = button->gameObject();
    if (owner->IsDestroyPending() || owner->GetComponent<SimpleButtonAni>()) continue;
    owner->AddComponent<SimpleButtonAni>();
    ++added;
  }
  return added;
}

Platform::Routine PanelAddButtonAni::Watch() {
  for (;;) {
    co_await Platform::Wait::Seconds(mInterval);
    // No object or component came or went since the last pass: no button is new.
    if (installedAt_ == Platform::HierarchyVersion::Current()) continue;
    Install();
    // Read after Install, because the components it adds change the version too; an earlier
    // reading would cause a needless extra pass.
    installedAt_ = Platform::HierarchyVersion::Current();
  }
}

}  // namespace V_Module
