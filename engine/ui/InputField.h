#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A one-line text entry. A press selects it (onSelect); while selected it takes the typed text of
// each frame (Input::inputString), Backspace removes the last character, Return (or a press
// elsewhere) ends the edit (onEndEdit) and Escape ends it restoring the text it had. The character
// limit counts characters, not bytes; invalid UTF-8 is dropped.
class InputField : public Selectable, public IPointerClickHandler {
 public:
  enum class ContentType { Standard, Alphanumeric, IntegerNumber, DecimalNumber, Password };
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;
  UiEvent<const std::string&> onSelect;

  const std::string& text() const { return text_; }
  void setText(const std::string& t) { Set(t, true); }
  void SetTextWithoutNotify(const std::string& t) { Set(t, false); }
  int characterLimit() const { return limit_; }
  void setCharacterLimit(int l);
  ContentType contentType() const { return contentType_; }
  void setContentType(ContentType c) { contentType_ = c; }
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool r) { readOnly_ = r; }
  bool isFocused() const { return focused_; }

  Text* textComponent() const { return textComponent_.get(); }
  void setTextComponent(Text* t);
  Graphic* placeholder() const { return placeholder_.get(); }
  void setPlaceholder(Graphic* g);

  // Focus from code (as a press would) and its end.
  void ActivateInputField();
  void DeactivateInputField();

  void OnSelect() override;
  void OnDeselect() override;
  void OnPointerClick(PointerEventData&) override {}
  void Update() override;
  void OnDisable() override;

  // Helpers (UTF-8).
  static std::string Sanitize(const std::string& utf8);
  static int CharacterCount(const std::string& utf8);

 private:
  void Set(const std::string& t, bool notify);
  void Append(const std::string& typed);
  void Backspace();
  void EndEdit(bool restore);
  bool Accepts(char32_t c, const std::string& current) const;
  void Refresh();

  std::string text_;
  std::string textBeforeEdit_;
  int limit_ = 0;  // 0: no limit
  ContentType contentType_ = ContentType::Standard;
  bool readOnly_ = false;
  bool focused_ = false;
  Handle<Text> textComponent_;
  Handle<Graphic> placeholder_;
};

}  // namespace engine
