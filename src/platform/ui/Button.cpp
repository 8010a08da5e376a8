/*
 * Passes a pointer click on to onClick, but only while the button is interactable.
 */
#include "platform/ui/Button.h"

namespace Platform {

void Button::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace Platform
