#include "engine/ui/text.h"

namespace engine {

void Text::Reflect(TypeBuilder<Text>& t) {
  t.Base<Graphic>()
      .Field("text", &Text::text_, "the words shown")
      .Field("fontSize", &Text::fontSize_, "glyph height, canvas units; default 14");
}

PIMBLE_REGISTER_COMPONENT(Text);

}  // namespace engine
