#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// A label. Rich text tags (<b>, <i>, <color=...>, <size=...>) are kept in `text` and left out of
// `plainText`. With best fit the drawn size is the largest in [minSize, maxSize] that fits the
// rect.
class Text : public Graphic {
 public:
  enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

  const std::string& text() const { return text_; }
  void setText(std::string t) { text_ = std::move(t); }
  int fontSize() const { return fontSize_; }
  void setFontSize(int s) { fontSize_ = s > 0 ? s : 1; }
  FontStyle fontStyle() const { return fontStyle_; }
  void setFontStyle(FontStyle s) { fontStyle_ = s; }
  TextAnchor alignment() const { return alignment_; }
  void setAlignment(TextAnchor a) { alignment_ = a; }
  bool supportRichText() const { return richText_; }
  void setSupportRichText(bool r) { richText_ = r; }
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float s) { lineSpacing_ = s; }
  bool resizeTextForBestFit() const { return bestFit_; }
  void setResizeTextForBestFit(bool b) { bestFit_ = b; }
  int resizeTextMinSize() const { return minSize_; }
  void setResizeTextMinSize(int s) { minSize_ = s > 0 ? s : 1; }
  int resizeTextMaxSize() const { return maxSize_; }
  void setResizeTextMaxSize(int s) { maxSize_ = s > 0 ? s : 1; }

  // The text without rich text tags (the text itself when rich text is off).
  std::string plainText() const;
  // The font size drawn in a rect of this size (canvas units).
  int ResolvedFontSize(float width, float height) const;
  int ResolvedFontSize();
  // Size of the text at its font size, in canvas units.
  float preferredWidth() const;
  float preferredHeight() const;

  static std::string StripRichText(const std::string& text);

 private:
  std::string text_;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  float lineSpacing_ = 1;
  bool bestFit_ = false;
  int minSize_ = 10;
  int maxSize_ = 40;
};

}  // namespace engine
