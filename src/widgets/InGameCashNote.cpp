/*
 * Compares the amount's visible text with the note's state on each LateUpdate and switches the
 * note when they differ; a missing or hidden amount hides it.
 */
#include "widgets/InGameCashNote.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace V_Module {

void InGameCashNote::Fields(Platform::FieldVisitor& v) {
  v.Field("mAmount", mAmount);
  v.Field("mNote", mNote);
}

void InGameCashNote::LateUpdate() {
  if (!mNote) return;
  const bool cash = mAmount && mAmount->gameObject()->activeInHierarchy() &&
                    mAmount->text.find('$') != std::string::npos;
  // Switches on a change, not on every frame.
  if (mNote->activeSelf() != cash) mNote->SetActive(cash);
}

}  // namespace V_Module
