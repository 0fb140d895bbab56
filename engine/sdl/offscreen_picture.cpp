/*
 * Keeps the frame's picture in main memory: a surface holds the pixels, a software renderer draws
 * onto that surface, and a drawer sends the draw list through the renderer. Each draw first fits
 * the surface to the screen, rebuilding all three when the size has changed, and ends with a flush
 * so that pixel reads and PNG saves see finished work. If the surface or the renderer cannot be
 * made, the drawer stays null and drawing does nothing.
 */
#include "engine/sdl/offscreen_picture.h"

#include <SDL.h>
#include <stb_image_write.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/sdl/sdl_drawer.h"

namespace engine {

// Defined here because the header only declares SdlDrawer, and the unique_ptr needs the complete
// type.
OffscreenPicture::OffscreenPicture() = default;

OffscreenPicture::~OffscreenPicture() {
  drawer_.reset();  // its textures belong to the renderer
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

void OffscreenPicture::Resize(int width, int height) {
  if (surface_ != nullptr && surface_->w == width && surface_->h == height) return;
  drawer_.reset();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
  // The early returns below would otherwise leave a dangling pointer for the destructor to free
  // again.
  renderer_ = nullptr;
  // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, which Pixel and SavePng
  // rely on.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_ == nullptr) {
    LogWarning("No picture surface of {} x {}: {}", width, height, SDL_GetError());
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_ == nullptr) {
    LogWarning("No software renderer: {}", SDL_GetError());
    return;
  }
  drawer_ = std::make_unique<SdlDrawer>(renderer_);
}

void OffscreenPicture::Draw(const std::vector<DrawEntry>& list, Color background) {
  const float w = Screen::width();
  const float h = Screen::height();
  Resize(static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)));
  if (drawer_ == nullptr) return;
  drawer_->Draw(list, background, w, h);
  // SDL may batch draw commands; until they are flushed the surface can lack the latest ones.
  SDL_RenderFlush(renderer_);
}

void OffscreenPicture::DrawCurrentFrame() {
  const RenderSystem* render = RenderSystem::Current();
  if (render == nullptr) return;
  const Camera* camera = Camera::main();
  Draw(render->drawList(), camera != nullptr ? camera->backgroundColor() : Color::Black());
}

int OffscreenPicture::width() const { return surface_ != nullptr ? surface_->w : 0; }
int OffscreenPicture::height() const { return surface_ != nullptr ? surface_->h : 0; }

Color OffscreenPicture::Pixel(int x, int y) const {
  if (surface_ == nullptr || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color::Clear();
  // Rows are pitch bytes apart, which may be more than width * 4.
  const auto* row =
      static_cast<const Uint8*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
  const Uint8* p = row + static_cast<std::ptrdiff_t>(x) * 4;
  return {static_cast<float>(p[0]) / 255.0f, static_cast<float>(p[1]) / 255.0f,
          static_cast<float>(p[2]) / 255.0f, static_cast<float>(p[3]) / 255.0f};
}

bool OffscreenPicture::SavePng(const std::filesystem::path& file) const {
  if (surface_ == nullptr) return false;
  if (stbi_write_png(file.c_str(), surface_->w, surface_->h, 4, surface_->pixels, surface_->pitch) == 0) {
    LogWarning("The picture {} cannot be written", file.string());
    return false;
  }
  return true;
}

}  // namespace engine
