#pragma once

// Text: a label. The render step does not lay out glyphs: the label's
// entry carries its words, glyph height in pixels and its rect, and the
// back end draws the words centred in that rect. The label enters the
// draw list while it has text.

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  Text() { set_color({0.196f, 0.196f, 0.196f, 1.0f}); }

  /// The words shown.
  const std::string& text() const { return text_; }
  void set_text(std::string text) { text_ = std::move(text); }
  /// Glyph height, canvas units; default 14.
  int fontSize() const { return fontSize_; }
  void set_fontSize(int size) { fontSize_ = size; }

  static void Reflect(TypeBuilder<Text>& t);

 protected:
  bool DescribeContent(DrawEntry& entry) const override;

 private:
  std::string text_;
  int fontSize_ = 14;
};

}  // namespace engine
