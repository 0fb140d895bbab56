/*
 * Draws a list of entries through an SDL renderer, in list order. Vertices are turned from screen
 * units with y upwards into output pixels with y downwards, and an entry then goes out as a label,
 * through the stencil on a separate layer, as a filled rectangle or as triangles. Uploaded
 * textures are kept between frames until their source is gone or has a new version, and labels
 * until a frame does not use them. The stencil starts afresh in each frame that needs it, so a
 * mask shape has to come in the list before the entries it affects.
 */
#include "engine/sdl/sdl_drawer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/draw_geometry.h"
#include "engine/render/texture_2d.h"

namespace engine {
namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Clamped first, because a value beyond 0 to 255 would wrap in the cast; 0.5 gives 127.5, rounded
// to 128.
Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel) * 255.0f)); }

// The texture's pixels as RGBA bytes, keeping every `step`-th pixel of
// every `step`-th row.
std::vector<Uint8> RgbaPixels(const Texture2D& texture, int step, int width, int height) {
  const auto source = texture.pixelData();
  const int bytes = Texture2D::BytesPerPixel(texture.format());
  std::vector<Uint8> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Steps count in source pixels, so with step 2, a source 8 wide and 3 bytes a pixel, output
      // pixel (3, 1) reads from byte (2 * 8 + 6) * 3 = 66.
      const std::size_t from =
          (static_cast<std::size_t>(y * step) * static_cast<std::size_t>(texture.width()) +
           static_cast<std::size_t>(x * step)) *
          static_cast<std::size_t>(bytes);
      Uint8* to =
          &out[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
               4];
      const Uint8* p = &source[from];
      switch (texture.format()) {
        case TextureFormat::Alpha8:
          // White with the stored alpha, so the vertex colour alone decides the tint.
          to[0] = to[1] = to[2] = 255;
          to[3] = p[0];
          break;
        case TextureFormat::RGB24:
          to[0] = p[0], to[1] = p[1], to[2] = p[2], to[3] = 255;
          break;
        case TextureFormat::RGBA32:
          to[0] = p[0], to[1] = p[1], to[2] = p[2], to[3] = p[3];
          break;
        case TextureFormat::ARGB32:
          // Alpha comes first in this format and moves to the end.
          to[0] = p[1], to[1] = p[2], to[2] = p[3], to[3] = p[0];
          break;
      }
    }
  }
  return out;
}

SDL_BlendMode SdlBlend(BlendMode mode) {
  return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// The box around the vertices, output pixels from the top-left corner.
struct Extent {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};
Extent ExtentOf(const std::vector<SDL_Vertex>& vertices) {
  if (vertices.empty()) return {};
  // Starting from a real vertex rather than zero keeps the origin out of the box.
  Extent e{vertices[0].position.x, vertices[0].position.y, vertices[0].position.x, vertices[0].position.y};
  for (const SDL_Vertex& v : vertices) {
    e.left = std::min(e.left, v.position.x);
    e.top = std::min(e.top, v.position.y);
    e.right = std::max(e.right, v.position.x);
    e.bottom = std::max(e.bottom, v.position.y);
  }
  return e;
}

// The whole pixels the triangles touch, within the output.
PixelBox CoveredBox(const std::vector<SDL_Vertex>& vertices, int outputWidth, int outputHeight) {
  const Extent e = ExtentOf(vertices);
  // Rounds outwards, then cuts to the output: 10.3 to 12.2 covers pixels 10 to 12, a width of 3. A
  // shape wholly off the output can get a negative size, as from -20 to -5, where x is 0 and endX
  // is -5, so callers test the box with empty().
  const int x = std::max(0, static_cast<int>(std::floor(e.left)));
  const int y = std::max(0, static_cast<int>(std::floor(e.top)));
  const int endX = std::min(outputWidth, static_cast<int>(std::ceil(e.right)));
  const int endY = std::min(outputHeight, static_cast<int>(std::ceil(e.bottom)));
  return {x, y, endX - x, endY - y};
}

// Whether the vertices are one quad of one colour whose sides run along
// the pixel rows and columns (a backdrop, a fade, a plain panel): such a
// quad is filled as a rectangle, far cheaper than as two triangles.
bool IsPlainRect(const std::vector<SDL_Vertex>& v, const std::vector<int>& indices) {
  // Only this index order is recognised; a quad split in another way is still drawn, as triangles.
  constexpr std::array<int, 6> kTwoTriangles{0, 1, 2, 0, 2, 3};
  if (v.size() != 4 || !std::ranges::equal(indices, kTwoTriangles)) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    const SDL_Vertex& a = v[i];
    const SDL_Vertex& b = v[(i + 1) % 4];
    if (std::memcmp(&a.color, &v[0].color, sizeof(SDL_Color)) != 0) return false;
    // Exactly one coordinate may change along a side, so a side of no length fails both tests and
    // the quad is refused.
    const bool alongX = a.position.y == b.position.y && a.position.x != b.position.x;
    const bool alongY = a.position.x == b.position.x && a.position.y != b.position.y;
    if (!alongX && !alongY) return false;
    // The right-hand side tells whether the previous side ran along x; two sides in a row with the
    // same direction mean a folded or flat shape. Corners (0,0), (4,0), (4,2), (0,2) alternate x,
    // y, x, y and pass.
    if (i > 0 && alongX == (v[i - 1].position.y == a.position.y)) return false;  // sides turn at each corner
  }
  return true;
}

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  // TextureFor takes a limit of 0 as no limit.
  if (SDL_GetRendererInfo(renderer_, &info) == 0)
    maxTextureSide_ = std::min(info.max_texture_width, info.max_texture_height);
  if (TTF_WasInit() == 0 && TTF_Init() != 0) LogWarning("Text cannot be drawn: {}", TTF_GetError());
}

// The textures belong to the renderer, so the drawer has to be destroyed before it.
SdlDrawer::~SdlDrawer() {
  for (auto& [_, uploaded] : textures_) SDL_DestroyTexture(uploaded.texture);
  for (auto& [_, label] : labels_) SDL_DestroyTexture(label.texture);
  for (auto& [_, font] : fonts_) TTF_CloseFont(font);
  if (layer_ != nullptr) SDL_DestroyTexture(layer_);
  if (masked_ != nullptr) SDL_DestroyTexture(masked_);
}

// The map is keyed by address, so entries of destroyed textures must go before a new texture at
// the same address is taken for the old one.
void SdlDrawer::ReleaseGoneTextures() {
  std::erase_if(textures_, [](auto& item) {
    if (item.second.source) return false;
    SDL_DestroyTexture(item.second.texture);
    return true;
  });
}

// Returns the uploaded copy while its version matches, otherwise uploads again. After a failed
// upload the entry holds null, so the next draw tries once more.
SDL_Texture* SdlDrawer::TextureFor(const Texture2D& texture) {
  Uploaded& uploaded = textures_[&texture];
  if (uploaded.texture != nullptr && uploaded.version == texture.version()) return uploaded.texture;
  if (uploaded.texture != nullptr) SDL_DestroyTexture(uploaded.texture);
  uploaded.source = const_cast<Texture2D*>(
      &texture);  // NOLINT(cppcoreguidelines-pro-type-const-cast): watched, never written
  uploaded.version = texture.version();
  int step = 1;
  const int side = std::max(texture.width(), texture.height());
  // Divides rounding up, so the longer side fits the limit: 5000 against 2048 gives step 3 and a
  // side of 1666. Texture coordinates are fractions of the texture, so the vertices need no
  // change.
  if (maxTextureSide_ > 0) step = (side + maxTextureSide_ - 1) / maxTextureSide_;
  // A thin texture could shrink to nothing: a height of 2 at step 3 divides to 0 and is kept at 1.
  const int width = std::max(1, texture.width() / step);
  const int height = std::max(1, texture.height() / step);
  uploaded.texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (uploaded.texture == nullptr) {
    LogWarning("Texture '{}' of {} x {} cannot be uploaded: {}", texture.name(), width, height,
               SDL_GetError());
    return nullptr;
  }
  const std::vector<Uint8> pixels = RgbaPixels(texture, step, width, height);
  SDL_UpdateTexture(uploaded.texture, nullptr, pixels.data(), width * 4);
  SDL_SetTextureScaleMode(uploaded.texture, texture.filterMode() == FilterMode::Point ? SDL_ScaleModeNearest
                                                                                      : SDL_ScaleModeLinear);
  return uploaded.texture;
}

// Opens the font once for each pixel size. A failure is stored as null too, so the file is not
// tried again on every label, and the warning is logged once for all sizes.
TTF_Font* SdlDrawer::FontOfSize(int pixels) {
  auto found = fonts_.find(pixels);
  if (found != fonts_.end()) return found->second;
  TTF_Font* font = TTF_OpenFont(kFontPath, pixels);
  if (font == nullptr && !fontMissingLogged_) {
    fontMissingLogged_ = true;
    LogWarning("Labels are not drawn: the font {} does not open ({})", kFontPath, TTF_GetError());
  }
  fonts_[pixels] = font;
  return font;
}

// Renders the text in white once and tints the texture at each draw, so a colour change or a fade
// needs no new rendering. The entry's vertices serve only to give the box and the colour.
void SdlDrawer::DrawLabel(const DrawEntry& entry, float scaleX, float scaleY, float outputHeight) {
  if (entry.vertices.empty()) return;
  const Rect box = BoxOf(entry);
  // A text size of 24 at a vertical scale of 1.5 asks for a 36 pixel font.
  const int pixels = std::clamp(static_cast<int>(std::lround(entry.textSize * scaleY)), 1, 512);
  Label& label = labels_[{entry.text, pixels}];
  // Marked before anything can fail, so the sweep at the end of Draw keeps the entry.
  label.used = true;
  if (label.texture == nullptr) {
    TTF_Font* font = FontOfSize(pixels);
    if (font == nullptr) return;
    // At least 1, because SDL_ttf takes a wrap width of 0 as wrapping at line breaks only.
    const auto wrap = static_cast<Uint32>(std::max(1.0f, box.width * scaleX));
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, entry.text.c_str(), {255, 255, 255, 255}, wrap);
    if (surface == nullptr) return;
    label.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    label.width = surface->w;
    label.height = surface->h;
    SDL_FreeSurface(surface);
    if (label.texture == nullptr) return;
  }
  const Color c = entry.vertices[0].color;
  SDL_SetTextureColorMod(label.texture, ToByte(c.r), ToByte(c.g), ToByte(c.b));
  SDL_SetTextureAlphaMod(label.texture, ToByte(c.a));
  SDL_SetTextureBlendMode(label.texture, SdlBlend(entry.blend));
  const float centreX = box.center().x * scaleX;
  // Flips y: a box centre at 100 with scale 2 on an output 1080 high lands at 880.
  const float centreY = outputHeight - box.center().y * scaleY;
  const SDL_FRect to{centreX - static_cast<float>(label.width) / 2.0f,
                     centreY - static_cast<float>(label.height) / 2.0f, static_cast<float>(label.width),
                     static_cast<float>(label.height)};
  SDL_RenderCopyF(renderer_, label.texture, nullptr, &to);
}

bool SdlDrawer::PrepareLayers() {
  if (layer_ != nullptr && layerSize_.width == output_.width && layerSize_.height == output_.height)
    return true;
  if (layer_ != nullptr) SDL_DestroyTexture(layer_);
  if (masked_ != nullptr) SDL_DestroyTexture(masked_);
  layerSize_ = output_;
  // The layer is a render target, drawn on and read back; the masked texture is streaming, filled
  // from pixels in memory.
  layer_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, output_.width,
                             output_.height);
  masked_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, output_.width,
                              output_.height);
  if (layer_ != nullptr && masked_ != nullptr) return true;
  if (!layersMissingLogged_) {
    layersMissingLogged_ = true;
    LogWarning("Masks are not applied: no layer of {} x {} ({})", output_.width, output_.height,
               SDL_GetError());
  }
  return false;
}

// Draws the entry alone on the layer, reads its pixels back, and either marks the stencil with
// them or applies the stencil and copies the result to the output. The blending with the picture
// happens only in that last copy.
void SdlDrawer::DrawThroughStencil(const DrawEntry& entry, SDL_Texture* texture,
                                   const std::vector<SDL_Vertex>& vertices) {
  const PixelBox box = CoveredBox(vertices, output_.width, output_.height);
  if (box.empty() || !PrepareLayers()) return;
  // Cleared by the first entry of the frame that needs it, so frames without masks pay nothing.
  if (!stencilCleared_) {
    stencil_.Reset(output_.width, output_.height);
    stencilCleared_ = true;
  }
  // The item alone, its colours and alpha as they are, on a cleared layer.
  const SDL_Rect rect{box.x, box.y, box.width, box.height};
  SDL_SetRenderTarget(renderer_, layer_);
  // Without a texture, SDL_RenderGeometry uses this draw blend mode, so it has to be off for the
  // triangles as well as for the clearing.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  // Clearing the box is enough, since only the box is read back.
  SDL_RenderFillRect(renderer_, &rect);
  // Blending here would mix the texture's alpha in before the stencil sees it. Draw sets the mode
  // again before the texture's next use.
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                     entry.indices.data(), static_cast<int>(entry.indices.size()));
  layerPixels_.resize(static_cast<std::size_t>(box.width) * static_cast<std::size_t>(box.height) * 4);
  const int read =
      SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGBA32, layerPixels_.data(), box.width * 4);
  // Restored before the result is checked, so a failed read does not leave later entries drawing
  // on the layer.
  SDL_SetRenderTarget(renderer_, nullptr);
  if (read != 0) return;
  if (entry.stencil.writesStencil) {
    // A mask shape only marks the stencil; it shows nothing itself.
    stencil_.Write(entry.stencil, box, layerPixels_);
    return;
  }
  stencil_.Apply(entry.stencil, box, layerPixels_);
  // The same rectangle is updated and copied, so each pixel lands where it was drawn, and older
  // contents elsewhere in the texture are never shown.
  SDL_UpdateTexture(masked_, &rect, layerPixels_.data(), box.width * 4);
  SDL_SetTextureBlendMode(masked_, SdlBlend(entry.blend));
  SDL_RenderCopy(renderer_, masked_, &rect, &rect);
}

void SdlDrawer::FillPlainRect(BlendMode blend, const std::vector<SDL_Vertex>& corners) {
  // The pixels whose centres lie inside, as the triangles would cover.
  const Extent e = ExtentOf(corners);
  // Rounding picks the pixels by their centres: edges 10.4 and 12.6 become 10 and 13, covering
  // centres 10.5, 11.5 and 12.5.
  const auto edge = [](float position, int limit) {
    return std::clamp(static_cast<int>(std::lround(position)), 0, limit);
  };
  const int x = edge(e.left, output_.width);
  const int y = edge(e.top, output_.height);
  const SDL_Rect rect{x, y, edge(e.right, output_.width) - x, edge(e.bottom, output_.height) - y};
  // A sliver between two centres, such as 10.6 to 11.4, rounds to no width and draws nothing.
  if (rect.w <= 0 || rect.h <= 0) return;
  // Any corner will do, as IsPlainRect found all four colours equal.
  const SDL_Color c = corners[0].color;
  // An opaque colour drawn over anything is that colour: no blending needed.
  SDL_SetRenderDrawBlendMode(renderer_,
                             blend == BlendMode::Alpha && c.a == 255 ? SDL_BLENDMODE_NONE : SdlBlend(blend));
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(renderer_, &rect);
}

void SdlDrawer::Draw(const std::vector<DrawEntry>& list, Color background, float screenWidth,
                     float screenHeight) {
  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  output_ = {outputWidth, outputHeight};
  stencilCleared_ = false;
  // Output pixels per screen unit, 2 for an output 1600 wide and a screen 800 wide; the lower
  // bound avoids dividing by zero.
  const float scaleX = static_cast<float>(outputWidth) / std::max(screenWidth, 1.0f);
  const float scaleY = static_cast<float>(outputHeight) / std::max(screenHeight, 1.0f);
  const auto height = static_cast<float>(outputHeight);
  // The background's own alpha is ignored, so the picture starts opaque.
  SDL_SetRenderDrawColor(renderer_, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
  SDL_RenderClear(renderer_);
  // Has to run before the first TextureFor of the frame, which looks textures up by address.
  ReleaseGoneTextures();
  // DrawLabel sets the flag again for the labels this frame shows.
  for (auto& [_, label] : labels_) label.used = false;

  std::vector<SDL_Vertex> vertices;
  for (const DrawEntry& entry : list) {
    if (!entry.text.empty()) {
      DrawLabel(entry, scaleX, scaleY, height);
      continue;
    }
    if (entry.vertices.empty() || entry.indices.empty()) continue;
    vertices.clear();
    for (const DrawVertex& v : entry.vertices) {
      vertices.push_back({{v.position.x * scaleX, height - v.position.y * scaleY},
                          {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                          {v.uv.x, v.uv.y}});
    }
    // Tested before the texture is looked up, so an entry out of sight causes no upload.
    if (CoveredBox(vertices, outputWidth, outputHeight).empty()) continue;  // wholly off the output
    SDL_Texture* texture = nullptr;
    if (entry.texture) {
      texture = TextureFor(*entry.texture);
      // Going on with a null texture would fill the shape with its plain vertex colour.
      if (texture == nullptr) continue;
      SDL_SetTextureBlendMode(texture, SdlBlend(entry.blend));
    } else {
      SDL_SetRenderDrawBlendMode(renderer_, SdlBlend(entry.blend));
    }
    // Comes before the rectangle shortcut, which draws straight to the output and would ignore the
    // mask.
    if (StencilBuffer::Matters(entry.stencil)) {
      DrawThroughStencil(entry, texture, vertices);
    } else if (texture == nullptr && IsPlainRect(vertices, entry.indices)) {
      FillPlainRect(entry.blend, vertices);
    } else {
      SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                         entry.indices.data(), static_cast<int>(entry.indices.size()));
    }
  }
  // Drops texts no longer shown; otherwise a changing number would leave one texture behind for
  // each value.
  std::erase_if(labels_, [](auto& item) {
    if (item.second.used) return false;
    SDL_DestroyTexture(item.second.texture);
    return true;
  });
}

}  // namespace engine
