#pragma once

// SdlDrawer: draws the frame's draw list on an SDL renderer (a window's,
// or a software one on an offscreen surface). Every texture is uploaded
// once per version and released as soon as the game has destroyed or
// dropped it; a texture beyond the device's size limit is uploaded scaled
// down. Labels are laid out with the DejaVu Sans font. Items that write or
// test the stencil are drawn alone on a layer, read back and passed
// through a stencil buffer kept in memory (SDL's renderer has none), so
// mask shapes mark their pixels and masked items show only inside them.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/draw_entry.h"
#include "engine/sdl/stencil_buffer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
typedef struct _TTF_Font TTF_Font;  // NOLINT(modernize-use-using): SDL_ttf's own declaration

namespace engine {

class SdlDrawer {
 public:
  /// Draws on `renderer`, which it does not own and which must outlive it.
  explicit SdlDrawer(SDL_Renderer* renderer);
  ~SdlDrawer();
  SdlDrawer(const SdlDrawer&) = delete;
  SdlDrawer& operator=(const SdlDrawer&) = delete;

  /// Clears to `background` and draws `list` in its order; positions are
  /// screen pixels of a `screenWidth` x `screenHeight` screen, stretched
  /// over the renderer's output.
  void Draw(const std::vector<DrawEntry>& list, Color background, float screenWidth, float screenHeight);

 private:
  struct Uploaded {
    Ref<Texture2D> source;
    std::uint64_t version = 0;
    SDL_Texture* texture = nullptr;
  };
  struct Label {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool used = false;
  };

  SDL_Texture* TextureFor(const Texture2D& texture);
  void ReleaseGoneTextures();
  void DrawLabel(const DrawEntry& entry, float scaleX, float scaleY, float outputHeight);
  TTF_Font* FontOfSize(int pixels);
  void DrawThroughStencil(const DrawEntry& entry, SDL_Texture* texture,
                          const std::vector<SDL_Vertex>& vertices);
  bool PrepareLayers();
  void FillPlainRect(BlendMode blend, const std::vector<SDL_Vertex>& corners);

  struct Output {
    int width = 0;
    int height = 0;
  };

  SDL_Renderer* renderer_;
  int maxTextureSide_ = 0;
  std::map<const Texture2D*, Uploaded> textures_;
  std::map<int, TTF_Font*> fonts_;
  std::map<std::pair<std::string, int>, Label> labels_;
  bool fontMissingLogged_ = false;
  Output output_;
  // The stencil's working pieces, made at the first frame that needs them.
  StencilBuffer stencil_;
  bool stencilCleared_ = false;
  SDL_Texture* layer_ = nullptr;   // an item drawn alone
  SDL_Texture* masked_ = nullptr;  // what the stencil lets through of it
  Output layerSize_;
  std::vector<std::uint8_t> layerPixels_;
  bool layersMissingLogged_ = false;
};

}  // namespace engine
