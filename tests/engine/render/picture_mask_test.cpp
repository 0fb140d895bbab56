#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/draw_geometry.h"
#include "engine/render/screen.h"
#include "engine/sdl/offscreen_picture.h"
#include "engine/sdl/stencil_buffer.h"
#include "tests/engine/render/render_fixture.h"

using engine::Color;
using engine::StencilState;

namespace {

constexpr int kCompareLess = 2;
constexpr int kCompareEqual = 3;
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

// A quad over screen pixels [left, right) x [bottom, top), from the
// bottom-left corner.
engine::DrawEntry Quad(float left, float bottom, float right, float top, Color color, StencilState stencil) {
  engine::DrawEntry entry;
  entry.throughCamera = false;
  engine::AppendQuad(entry, {{{left, bottom}, {right, bottom}, {right, top}, {left, top}}}, {0, 0, 1, 1},
                     color);
  entry.stencil = stencil;
  return entry;
}

StencilState MaskShape(int reference, int comparison) {
  return {.test = true, .reference = reference, .comparison = comparison, .writesStencil = true};
}

StencilState MaskedBy(int reference) {
  return {.test = true, .reference = reference, .comparison = kCompareEqual};
}

struct Probe {
  int x;  // from the left
  Color want;
  std::string where;
};

void ExpectRow(const engine::OffscreenPicture& picture, int y, const std::vector<Probe>& probes) {
  for (const Probe& probe : probes) {
    const Color got = picture.Pixel(probe.x, y);
    EXPECT_NEAR(got.r, probe.want.r, 0.01f) << probe.where;
    EXPECT_NEAR(got.g, probe.want.g, 0.01f) << probe.where;
    EXPECT_NEAR(got.b, probe.want.b, 0.01f) << probe.where;
  }
}

}  // namespace

// A masked image shows only inside its mask; the mask shape itself shows
// nothing, and an image masked by a reference no shape wrote is hidden.
TEST_F(render, PictureShowsAMaskedImageOnlyInsideItsMask) {
  engine::Screen::SetResolution(40, 20);
  engine::OffscreenPicture picture;
  picture.Draw({Quad(0, 0, 20, 20, Color::White(), MaskShape(128, StencilState::kCompareAlways)),
                Quad(0, 0, 40, 10, kRed, MaskedBy(128)), Quad(0, 10, 40, 20, kGreen, MaskedBy(129))},
               Color::Black());
  ExpectRow(picture, 15,
            {{5, kRed, "lower half, inside the mask"}, {35, Color::Black(), "lower half, outside"}});
  ExpectRow(picture, 5,
            {{5, Color::Black(), "upper half: the shape is not drawn, the other reference hides"},
             {35, Color::Black(), "upper half, outside"}});
}

// A child mask marks only where its parent marked (Less against the
// parent's reference); what each mask lets through follows the order the
// list draws in.
TEST_F(render, PictureNestedMaskDrawsOnlyInsideItsParent) {
  engine::Screen::SetResolution(40, 4);
  engine::OffscreenPicture picture;
  picture.Draw({Quad(0, 0, 30, 4, Color::White(), MaskShape(128, StencilState::kCompareAlways)),
                Quad(0, 0, 40, 4, kGreen, MaskedBy(128)),
                Quad(10, 0, 40, 4, Color::White(), MaskShape(64, kCompareLess)),
                Quad(0, 0, 40, 4, kRed, MaskedBy(64))},
               Color::Black());
  ExpectRow(picture, 2,
            {{5, kGreen, "parent only"},
             {20, kRed, "parent and child"},
             {35, Color::Black(), "child outside its parent"}});
}

// The comparisons, the read mask, and what a shape marks.
TEST(render_stencil, ComparisonsFollowTheReferenceAgainstTheStoredValue) {
  struct Case {
    int comparison;
    int reference;
    int readMask;
    std::uint8_t stored;
    bool passes;
  };
  const Case cases[] = {
      {0, 5, 255, 9, true},   // disabled
      {1, 5, 255, 5, false},  // never
      {kCompareLess, 64, 255, 128, true},
      {kCompareLess, 64, 255, 0, false},
      {kCompareLess, 32, 127, 64, true},    // a third level inside a second
      {kCompareLess, 32, 127, 130, false},  // but not inside a first alone
      {kCompareEqual, 128, 255, 128, true},
      {kCompareEqual, 128, 255, 129, false},
      {4, 7, 255, 7, true},   // less or equal
      {5, 7, 255, 7, false},  // greater
      {6, 7, 255, 8, true},   // not equal
      {7, 7, 255, 6, true},   // greater or equal
      {StencilState::kCompareAlways, 1, 255, 0, true},
  };
  for (const Case& c : cases) {
    const StencilState state{
        .test = true, .reference = c.reference, .comparison = c.comparison, .readMask = c.readMask};
    EXPECT_EQ(engine::StencilBuffer::Passes(state, c.stored), c.passes)
        << "comparison " << c.comparison << ", reference " << c.reference << ", stored " << int{c.stored};
  }
}

TEST(render_stencil, ShapeMarksOnlyItsVisiblePixelsWhereItsTestPasses) {
  engine::StencilBuffer buffer;
  buffer.Reset(3, 1);
  buffer.Write(MaskShape(128, StencilState::kCompareAlways), {0, 0, 2, 1},
               std::vector<std::uint8_t>{0, 0, 0, 255, 0, 0, 0, 255});
  // A child shape covering all three pixels, one of them see-through.
  buffer.Write(MaskShape(64, kCompareLess), {0, 0, 3, 1},
               std::vector<std::uint8_t>{9, 9, 9, 0, 9, 9, 9, 40, 9, 9, 9, 255});
  EXPECT_EQ(buffer.At(0, 0), 128) << "transparent there";
  EXPECT_EQ(buffer.At(1, 0), 64) << "inside the parent";
  EXPECT_EQ(buffer.At(2, 0), 0) << "outside the parent";
  EXPECT_EQ(buffer.At(5, 0), 0) << "off the buffer";
}
