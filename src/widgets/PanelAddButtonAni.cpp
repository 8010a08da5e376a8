#include "widgets/PanelAddButtonAni.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "widgets/SimpleButtonAni.h"

namespace V_Module {

void PanelAddButtonAni::Fields(Platform::FieldVisitor& v) { v.Field("mInterval", mInterval); }

void PanelAddButtonAni::OnEnable() { StartCoroutine(Watch()); }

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
    Install();
  }
}

}  // namespace V_Module
