/*
 * Edits one line of UTF-8 text from each frame's input while the field is selected. Typed text and
 * Backspace end up in Set, the one place that changes text_, which applies the limit, updates the
 * visuals and notifies. OnSelect starts an edit, while OnDeselect, OnDisable, Return and Escape
 * finish it through EndEdit. The focused_ flag guards both ends, so an edit reports its end once.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// Splits UTF-8 into code points with their bytes; invalid sequences are skipped.
template <class F>
void ForEachCodePoint(const std::string& s, F&& fn) {
  size_t i = 0;
  while (i < s.size()) {
    auto b = static_cast<unsigned char>(s[i]);
    // The lead byte tells the length, with 0 for a byte that cannot start a character. For C3 A9
    // the length is 2, and the bits combine as (3 << 6) | 0x29 = 0xE9.
    size_t len = b < 0x80           ? 1
                 : (b >> 5) == 0x6  ? 2
                 : (b >> 4) == 0xE  ? 3
                 : (b >> 3) == 0x1E ? 4
                                    : 0;
    bool ok = len > 0 && i + len <= s.size();
    char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t k = 1; ok && k < len; ++k) {
      auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms and surrogates are not characters.
    if (ok && ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
               (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF))
      ok = false;
    if (!ok) {
      // Skips one byte, not the announced length, so a valid character right after a broken lead
      // byte is kept.
      ++i;
      continue;
    }
    fn(cp, s.substr(i, len));
    i += len;
  }
}
}  // namespace

std::string InputField::Sanitize(const std::string& utf8) {
  std::string out;
  ForEachCodePoint(utf8, [&out](char32_t, const std::string& bytes) { out += bytes; });
  return out;
}

int InputField::CharacterCount(const std::string& utf8) {
  int n = 0;
  ForEachCodePoint(utf8, [&n](char32_t, const std::string&) { ++n; });
  return n;
}

void InputField::setCharacterLimit(int l) {
  limit_ = l < 0 ? 0 : l;
  // Runs the present text through Set again, so a lower limit cuts it at once and listeners hear
  // of it.
  Set(text_, true);
}

void InputField::setTextComponent(Text* t) {
  textComponent_ = t ? t->handle<Text>() : Handle<Text>();
  Refresh();
}

void InputField::setPlaceholder(Graphic* g) {
  placeholder_ = g ? g->handle<Graphic>() : Handle<Graphic>();
  Refresh();
}

// Filters typed characters only; Set does not call it. `current` is the text before c, which is
// how a minus is limited to the first place and a point to one.
bool InputField::Accepts(char32_t c, const std::string& current) const {
  if (c < 0x20 || c == 0x7F) return false;  // control characters (a one-line field)
  switch (contentType_) {
    case ContentType::Standard:
    case ContentType::Password:
      return true;
    case ContentType::Alphanumeric:
      return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    case ContentType::IntegerNumber:
      return (c >= '0' && c <= '9') || (c == '-' && current.empty());
    case ContentType::DecimalNumber:
      return (c >= '0' && c <= '9') || (c == '-' && current.empty()) ||
             (c == '.' && current.find('.') == std::string::npos);
  }
  return false;
}

void InputField::Set(const std::string& t, bool notify) {
  std::string clean;
  int count = 0;
  ForEachCodePoint(t, [&](char32_t, const std::string& bytes) {
    if (limit_ > 0 && count >= limit_) return;
    clean += bytes;
    ++count;
  });
  // Setting the same text raises no event, so a listener that writes the value back does not loop.
  if (clean == text_) {
    Refresh();
    return;
  }
  text_ = std::move(clean);
  // Comes before the event, so listeners find the text component and placeholder already up to
  // date.
  Refresh();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::Append(const std::string& typed) {
  std::string next = text_;
  int count = CharacterCount(text_);
  ForEachCodePoint(typed, [&](char32_t c, const std::string& bytes) {
    if (limit_ > 0 && count >= limit_) return;
    // Checks against `next`, which includes what this call has added: typing "1.2.3" at once into
    // an empty DecimalNumber field gives "1.23".
    if (!Accepts(c, next)) return;
    next += bytes;
    ++count;
  });
  Set(next, true);
}

void InputField::Backspace() {
  if (text_.empty()) return;
  // Continuation bytes have the form 10xxxxxx; stepping back over them finds the lead byte, so a
  // whole character is removed.
  size_t end = text_.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
  Set(text_.substr(0, end), true);
}

void InputField::Refresh() {
  if (Text* t = textComponent_.get()) {
    // One asterisk for each character, not each byte.
    t->setText(contentType_ == ContentType::Password ? std::string(CharacterCount(text_), '*')
                                                     : text_);
  }
  if (Graphic* p = placeholder_.get()) p->setEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!Process::Running()) return;
  // Only requests the selection; focused_ is set in OnSelect.
  Process::Current().Get<EventSystem>().SetSelectedGameObject(&gameObject());
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  if (Process::Running()) {
    auto& es = Process::Current().Get<EventSystem>();
    if (es.currentSelectedGameObject() == &gameObject()) {
      es.SetSelectedGameObject(nullptr);  // calls OnDeselect
      return;
    }
  }
  // Reached when no process runs or the selection is elsewhere, so the edit is closed directly.
  EndEdit(false);
}

void InputField::OnSelect() {
  // A repeated select must not replace textBeforeEdit_ in the middle of an edit, or Escape would
  // restore the wrong text.
  if (!IsInteractable() || focused_) return;
  focused_ = true;
  textBeforeEdit_ = text_;
  onSelect.Invoke(text_);
}

void InputField::OnDeselect() {
  EndEdit(false);
}

void InputField::EndEdit(bool restore) {
  if (!focused_) return;
  // Cleared before the events, so a listener that causes a deselect does not end the edit twice.
  focused_ = false;
  if (restore) Set(textBeforeEdit_, true);
  onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  EndEdit(false);
}

void InputField::Update() {
  if (!focused_ || !Process::Running()) return;
  Input& input = Process::Current().Get<Input>();
  if (!readOnly_) {
    if (!input.inputString().empty()) Append(input.inputString());
    if (input.GetKeyDown(KeyCode::Backspace)) Backspace();
  }
  bool submit = input.GetKeyDown(KeyCode::Return);
  bool cancel = input.GetKeyDown(KeyCode::Escape);
  if (!submit && !cancel) return;
  // Must precede the deselection below: OnDeselect calls EndEdit(false), which would finish the
  // edit first and leave Escape nothing to restore.
  EndEdit(cancel);
  auto& es = Process::Current().Get<EventSystem>();
  // An onEndEdit listener may have selected another object, and that selection is left alone.
  if (es.currentSelectedGameObject() == &gameObject()) es.SetSelectedGameObject(nullptr);
}

}  // namespace engine
