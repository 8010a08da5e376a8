/*
 * Keeps the real value of an input field whose visible text may be masked. The field's events lead
 * to OnFieldChanged and OnFieldEditEnd, which update inputValue_, rewrite the visible text and
 * then call the owner's callbacks. With masking on, the visible text and inputValue_ must have the
 * same number of code points, because the difference in count is how an edit is recognised.
 */
#include "widgets/EasyInputField.h"

#include "platform/engine/Fields.h"
#include "platform/ui/InputField.h"

namespace V_Module {

using namespace Platform;

namespace {

// UTF-8 bytes after the first of a character have the form 10xxxxxx.
bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte position where code point `index` starts.
size_t StartOf(const std::string& utf8, size_t index) {
  size_t pos = 0;
  for (size_t seen = 0; pos < utf8.size(); ++pos) {
    if (Continuation(utf8[pos])) continue;
    if (seen++ == index) return pos;
  }
  // An index at or past the end gives the size, so DropCodePoints then returns an empty text.
  return utf8.size();
}

}  // namespace

size_t CodePoints(const std::string& utf8) {
  size_t n = 0;
  for (char c : utf8) n += Continuation(c) ? 0 : 1;
  return n;
}

std::string DropCodePoints(const std::string& utf8, size_t count) { return utf8.substr(StartOf(utf8, count)); }

void EasyInputField::Fields(FieldVisitor& v) {
  v.Field("mName", mName);
  v.Field("mInputField", mInputField);
  v.Field("mNeedMask", mNeedMask);
  v.Field("mMaskSymbol", mMaskSymbol);
}

void EasyInputField::Awake() {
  if (!mInputField) return;
  // The listeners test this pointer before use, as the field's events may outlast this component.
  Ptr<EasyInputField> self = this;
  mInputField->onValueChanged.AddListener([self](const std::string& shown) {
    if (self) self->OnFieldChanged(shown);
  });
  mInputField->onEndEdit.AddListener([self](const std::string&) {
    if (self) self->OnFieldEditEnd();
  });
}

// The symbol should be a single code point, or the masked text would no longer match the value's
// count in OnFieldChanged.
std::string EasyInputField::Masked(size_t count) const {
  std::string out;
  for (size_t i = 0; i < count; ++i) out += mMaskSymbol;
  return out;
}

// With "12" kept and "*2" shown, typing 3 gives "*23": three code points against two, so "3" is
// appended, the value is "123" and the field shows "**3". An equal count changes nothing and calls
// nobody.
void EasyInputField::OnFieldChanged(const std::string& shown) {
  if (!mNeedMask) {
    inputValue_ = shown;
    if (OnValueChanged) OnValueChanged(inputValue_);
    return;
  }
  const size_t have = CodePoints(inputValue_), now = CodePoints(shown);
  if (now == have) return;
  if (now > have) {
    // Everything beyond what is kept is new: one typed character or a whole paste.
    inputValue_ += DropCodePoints(shown, have);
    // now is at least 1 here, so now - 1 cannot wrap. Setting the text without notifying keeps
    // this from calling itself again.
    if (mInputField) mInputField->SetTextWithoutNotify(Masked(now - 1) + DropCodePoints(shown, now - 1));
  } else {
    // Cuts at a code point's start, so a multi-byte character is removed whole.
    inputValue_.resize(StartOf(inputValue_, now));
    if (mInputField) mInputField->SetTextWithoutNotify(Masked(now));
  }
  if (OnValueChanged) OnValueChanged(inputValue_);
}

void EasyInputField::OnFieldEditEnd() {
  if (mNeedMask && mInputField) mInputField->SetTextWithoutNotify(Masked(CodePoints(inputValue_)));
  if (OnEditEnd) OnEditEnd(inputValue_);
}

// Does not call OnValueChanged. The counts still match, so typing "d" after a masked "abc" is
// taken as one addition and shows "***d".
void EasyInputField::SetValue(const std::string& value) {
  inputValue_ = value;
  if (mInputField) mInputField->SetTextWithoutNotify(value);
}

}  // namespace V_Module
