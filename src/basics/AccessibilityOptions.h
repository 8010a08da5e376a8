// The player's accessibility settings, stored with the other settings in the preferences
// (1 = on): shapes beside the column colours, large card and ball numbers, reduced motion,
// and the spoken ball call-outs (apart from the sound effects). Listeners hear every change.
#pragma once

#include <functional>
#include <string_view>

namespace BINGO {

enum class AccessibilityOption { ColourCues, LargeNumbers, ReducedMotion, CallOuts };

class AccessibilityOptions {
 public:
  static bool IsOn(AccessibilityOption option);
  static void Set(AccessibilityOption option, bool on);
  // The option a template names: "ColourCues", "LargeNumbers", "ReducedMotion", "CallOuts";
  // false for any other name.
  static bool Parse(std::string_view name, AccessibilityOption& out);

  static bool ColourCues() { return IsOn(AccessibilityOption::ColourCues); }
  static bool LargeNumbers() { return IsOn(AccessibilityOption::LargeNumbers); }
  static bool ReducedMotion() { return IsOn(AccessibilityOption::ReducedMotion); }
  static bool CallOuts() { return IsOn(AccessibilityOption::CallOuts); }

  // Returns an id for RemoveListener.
  static int AddListener(std::function<void(AccessibilityOption, bool)> listener);
  static void RemoveListener(int id);
};

}  // namespace BINGO
