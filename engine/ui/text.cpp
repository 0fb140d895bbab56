/*
 * Puts a label's words, glyph height and rect into its draw entry; an empty text gives no entry.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/core/transform.h"

namespace engine {

bool Text::DescribeContent(DrawEntry& entry) const {
  if (text_.empty()) return false;
  entry.text = text_;
  // Font size 14 at a vertical world scale of 2 gives 28; the absolute value keeps a mirrored
  // label's size positive.
  entry.textSize = static_cast<float>(fontSize_) * std::abs(transform()->lossyScale().y);
  AppendRectQuad(entry, {0.0f, 0.0f, 1.0f, 1.0f});
  return true;
}

void Text::Reflect(TypeBuilder<Text>& t) {
  t.Base<Graphic>()
      .Field("text", &Text::text_, "the words shown")
      .Field("fontSize", &Text::fontSize_, "glyph height, canvas units; default 14");
}

PIMBLE_REGISTER_COMPONENT(Text);

}  // namespace engine
