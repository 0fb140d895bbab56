#pragma once

// OffscreenPicture: the frame's draw list drawn by SDL's software renderer
// on a surface in memory, so pictures of the game can be taken with no
// display. Pixels can be read back and saved as PNG.

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_entry.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class SdlDrawer;

class OffscreenPicture {
 public:
  OffscreenPicture();
  ~OffscreenPicture();
  OffscreenPicture(const OffscreenPicture&) = delete;
  OffscreenPicture& operator=(const OffscreenPicture&) = delete;

  /// Draws the list over `background` at the screen's current size.
  void Draw(const std::vector<DrawEntry>& list, Color background);
  /// Draws the running engine's last draw list over the main camera's
  /// background (black without a camera).
  void DrawCurrentFrame();

  int width() const;
  int height() const;
  /// The pixel at (x, y), from the top-left corner; clear outside.
  Color Pixel(int x, int y) const;
  /// Writes the picture as a PNG; false (logged) when it cannot.
  bool SavePng(const std::filesystem::path& file) const;

 private:
  void Resize(int width, int height);

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlDrawer> drawer_;
};

}  // namespace engine
