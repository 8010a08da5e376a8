// An input field that can mask what is typed: the real value is kept here while the field
// shows mask symbols, the last typed character staying visible until the edit ends. Only
// additions and deletions at the end of the text are tracked.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class InputField;
class Text;
}  // namespace Platform

namespace V_Module {

class EasyInputField : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::Text> mName;
  Platform::Ptr<Platform::InputField> mInputField;
  bool mNeedMask = false;
  std::string mMaskSymbol = "*";
  std::function<void(const std::string&)> OnValueChanged;
  std::function<void(const std::string&)> OnEditEnd;

  const std::string& InputValue() const { return inputValue_; }
  // The value, shown unmasked.
  void SetValue(const std::string& value);

  // The field's text changed to `shown` (also called by the field's own event).
  void OnFieldChanged(const std::string& shown);
  void OnFieldEditEnd();

  std::string_view TypeName() const override { return "EasyInputField"; }
  void Fields(Platform::FieldVisitor& v) override;
  void Awake() override;

 private:
  std::string Masked(size_t count) const;
  std::string inputValue_;
};

// Code points of a UTF-8 text, and the text without its first `count` code points.
size_t CodePoints(const std::string& utf8);
std::string DropCodePoints(const std::string& utf8, size_t count);

}  // namespace V_Module
