/*
 * Applies one on/off setting to an object's visibility and a text's font size. Awake records the
 * original size, applies the stored value and then listens for changes; OnDestroy ends the
 * listening. An unknown setting name leaves the object as the template made it.
 */
#include "widgets/AccessibleLook.h"

#include <cmath>

#include "basics/AccessibilityOptions.h"
#include "platform/engine/Diagnostics.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace V_Module {

using BINGO::AccessibilityOption;
using BINGO::AccessibilityOptions;

void AccessibleLook::Fields(Platform::FieldVisitor& v) {
  v.Field("option", option);
  v.Field("mShown", mShown);
  v.Field("mText", mText);
  v.Field("textScale", textScale);
}

void AccessibleLook::Awake() {
  AccessibilityOption which;
  if (!AccessibilityOptions::Parse(option, which)) {
    Platform::Diagnostics::Warn("AccessibleLook on '" + gameObject()->name() + "': no setting named '" + option + "'");
    return;
  }
  // Must be read before Apply changes it. Sizes are computed from this base, so repeated switching
  // does not compound: 24 at scale 1.5 gives 36, then 24 again.
  if (mText) baseFontSize_ = mText->fontSize;
  Apply();
  Platform::Ptr<AccessibleLook> self = this;
  listener_ = AccessibilityOptions::AddListener([self, which](AccessibilityOption changed, bool) {
    if (changed == which && self.IsAlive()) self->Apply();
  });
}

void AccessibleLook::OnDestroy() {
  // 0 means no listener was added.
  if (listener_) AccessibilityOptions::RemoveListener(listener_);
  listener_ = 0;
}

void AccessibleLook::Apply() {
  AccessibilityOption which;
  if (!AccessibilityOptions::Parse(option, which)) return;
  const bool on = AccessibilityOptions::IsOn(which);
  if (mShown) mShown->SetActive(on);
  if (mText && baseFontSize_ > 0)
    mText->fontSize = on ? static_cast<int>(std::lround(baseFontSize_ * textScale)) : baseFontSize_;
}

}  // namespace V_Module
