// Follows one accessibility setting on its object: shows `mShown` while the setting is on
// (a shape beside a colour, for instance) and sizes `mText` by `textScale` while it is on
// (large numbers). The template names the setting: "ColourCues", "LargeNumbers", ...
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class GameObject;
class Text;
}  // namespace Platform

namespace V_Module {

class AccessibleLook : public Platform::Behaviour {
 public:
  std::string option;
  Platform::Ptr<Platform::GameObject> mShown;
  Platform::Ptr<Platform::Text> mText;
  float textScale = 1.5f;

  void Awake() override;
  void OnDestroy() override;
  // Applies the stored setting now.
  void Apply();

  std::string_view TypeName() const override { return "AccessibleLook"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  int listener_ = 0;
  int baseFontSize_ = 0;
};

}  // namespace V_Module
