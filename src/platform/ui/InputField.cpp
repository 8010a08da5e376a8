/*
 * Keeps the text of an input field, filtered by content type and length, and shows it through a
 * label, a placeholder and a blinking caret. New text passes through Filter, UpdateLabel refreshes
 * the display, and then onValueChanged may fire. Clicks and selection set the focus, deselection
 * or disabling ends it with onEndEdit, and Update shows the caret only while the focus lasts.
 */
#include "platform/ui/InputField.h"

#include <cctype>
#include <cmath>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/EventSystem.h"

namespace Platform {

void InputField::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v.Field("textComponent", textComponent);
  v.Field("placeholder", placeholder);
  v.Field("caret", caret);
  v.Field("characterLimit", characterLimit);
  v.Field("contentType", contentType);
  // The visitor works on a copy, so a changed text still goes through the filter. It comes after
  // characterLimit and contentType because the filtering depends on both.
  std::string t = text_;
  v.Field("text", t);
  if (t != text_) SetTextWithoutNotify(t);
}

namespace {

size_t CodePoints(std::string_view s) {
  size_t n = 0;
  // Continuation bytes (10xxxxxx) are skipped: a two-byte letter followed by "a" is three bytes
  // but counts as 2.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// Length in bytes of the UTF-8 sequence starting with `lead` (1 for a broken byte).
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

}  // namespace

std::string InputField::Filter(std::string_view in, size_t room) const {
  std::string out;
  std::string current = text_;
  size_t i = 0;
  while (i < in.size() && room > 0) {
    const size_t len = std::min(SequenceLength(static_cast<unsigned char>(in[i])), in.size() - i);
    const std::string_view cp = in.substr(i, len);
    i += len;
    const unsigned char c = static_cast<unsigned char>(cp[0]);
    if (c < 0x20 || c == 0x7F) continue;  // control characters never enter the text
    bool ok = true;
    switch (contentType) {
      case ContentType::IntegerNumber:
        ok = std::isdigit(c) || (c == '-' && current.empty() && out.empty());
        break;
      case ContentType::DecimalNumber:
        // With "3.5" in the field, typing "-1.2" adds "12": the minus is not first and the text
        // already has a point.
        ok = std::isdigit(c) || (c == '-' && current.empty() && out.empty()) ||
             (c == '.' && (current + out).find('.') == std::string::npos);
        break;
      case ContentType::Alphanumeric:
        ok = len == 1 && std::isalnum(c);
        break;
      default:
        break;
    }
    if (!ok) continue;
    out.append(cp);
    --room;
  }
  return out;
}

void InputField::SetText(std::string value) {
  const std::string before = text_;
  SetTextWithoutNotify(std::move(value));
  if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string value) {
  // Cleared first because Filter reads text_: the old text could make it refuse a leading minus or
  // a point.
  text_.clear();
  const size_t room = characterLimit > 0 ? static_cast<size_t>(characterLimit) : std::string::npos;
  text_ = Filter(value, room);
  UpdateLabel();
}

void InputField::AppendText(std::string_view utf8) {
  if (!IsInteractable()) return;
  const size_t have = CodePoints(text_);
  size_t room = std::string::npos;
  // A limit of 10 with 8 characters present leaves room for 2. At or over the limit the room is 0,
  // which keeps the unsigned subtraction from wrapping.
  if (characterLimit > 0) room = have >= static_cast<size_t>(characterLimit) ? 0 : characterLimit - have;
  const std::string add = Filter(utf8, room);
  if (add.empty()) return;
  text_ += add;
  UpdateLabel();
  onValueChanged.Invoke(text_);
}

void InputField::Backspace() {
  if (!IsInteractable() || text_.empty()) return;
  // Steps back over continuation bytes to the lead byte, so a whole character goes and no broken
  // sequence stays.
  size_t cut = text_.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
  text_.erase(cut);
  UpdateLabel();
  onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  if (EventSystem::selected() != gameObject()) EventSystem::SetSelected(gameObject());
  focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Lowered before the event, so a handler that ends editing again returns at once and onEndEdit
  // does not repeat.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }
void InputField::OnSelect() { ActivateInputField(); }
void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnEnable() {
  Selectable::OnEnable();
  UpdateLabel();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

void InputField::Update() {
  if (!caret) return;
  // If kCaretBlink were 0.5, the caret would be on up to 0.5 seconds, off up to 1.0, and so on.
  const bool on = focused_ && std::fmod(Time::unscaledTime, 2 * kCaretBlink) < kCaretBlink;
  if (caret->activeSelf() != on) caret->SetActive(on);
  if (on) PlaceCaret();
}

// Just after the last character, by the label's alignment, on the label's line.
void InputField::PlaceCaret() {
  if (!textComponent || !textComponent->gameObject()) return;
  const auto& label = textComponent->transform();
  const float width = textComponent->text.empty() ? 0 : textComponent->PreferredSize().x;
  const float half = label.rect().width / 2;
  const int column = static_cast<int>(textComponent->alignment) % 3;  // left, centre, right
  // For a label 200 wide with text 50 wide, x is -50 on the left, 25 in the centre and 100 on the
  // right.
  const float x = column == 0 ? -half + width : column == 1 ? width / 2 : half;
  caret->transform().anchoredPosition = {label.anchoredPosition.x + x + 4, label.anchoredPosition.y};
}

void InputField::UpdateLabel() {
  if (textComponent) {
    // What the player types is shown as typed, never read as markup.
    textComponent->supportRichText = false;
    // One star per character, not per byte, so the mask is as long as what the player typed.
    textComponent->text = contentType == ContentType::Password ? std::string(CodePoints(text_), '*') : text_;
  }
  if (placeholder) placeholder->SetEnabled(text_.empty());
}

}  // namespace Platform
