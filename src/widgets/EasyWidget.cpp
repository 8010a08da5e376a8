/*
 * Reads and switches the active flag of the widget's own object.
 */
#include "widgets/EasyWidget.h"

#include "platform/engine/GameObject.h"

namespace V_Module {

// An inactive parent does not turn this false.
bool EasyWidget::IsActive() const { return gameObject()->activeSelf(); }

void EasyWidget::SetActive(bool active) { gameObject()->SetActive(active); }

}  // namespace V_Module
