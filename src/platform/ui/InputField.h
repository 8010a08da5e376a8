// An editable text: focused by a click, fed by text input, limited to characterLimit code
// points (0: no limit), with a placeholder shown while empty.
#pragma once

#include <string>

#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

namespace Platform {

class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };

  std::string_view TypeName() const override { return "InputField"; }
  void Fields(FieldVisitor& v) override;

  Ptr<Text> textComponent;
  Ptr<Graphic> placeholder;
  Ptr<GameObject> caret;  // a thin mark after the text that blinks while the field is focused
  int characterLimit = 0;
  ContentType contentType = ContentType::Standard;
  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(std::string value);  // limited and filtered; notifies onValueChanged on change
  void SetTextWithoutNotify(std::string value);
  bool isFocused() const { return focused_; }

  // Editing (from the event system while focused).
  void AppendText(std::string_view utf8);
  void Backspace();
  void ActivateInputField();
  void DeactivateInputField();  // ends the edit: onEndEdit

  void OnPointerClick(PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  static constexpr double kCaretBlink = 0.53;  // seconds on, then as long off

 private:
  void PlaceCaret();
  std::string Filter(std::string_view utf8, size_t room) const;
  void UpdateLabel();
  std::string text_;
  bool focused_ = false;
};

}  // namespace Platform
