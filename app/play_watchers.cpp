#include "app/play_watchers.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/render/draw_geometry.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/sdl/sdl_window.h"

namespace app {
namespace {

// Frames a scene may stay covered before its picture is taken anyway.
constexpr int kLongestCover = 240;
// An entry at most this opaque hides nothing.
constexpr float kSeeThrough = 0.02f;

bool CoversTheScreen(const engine::DrawEntry& entry) {
  if (entry.vertices.empty()) return false;
  float alpha = 1.0f;
  for (const engine::DrawVertex& v : entry.vertices) alpha = std::min(alpha, v.color.a);
  const engine::Rect box = engine::BoxOf(entry);
  return alpha > kSeeThrough && box.x <= 1.0f && box.y <= 1.0f &&
         box.xMax() >= engine::Screen::width() - 1.0f && box.yMax() >= engine::Screen::height() - 1.0f;
}

// A scene is uncovered once nothing lies over the whole screen but its
// backdrop: at most one entry covers the screen (the transitions' fades
// and flashes cover it from above).
bool Uncovered(const std::vector<engine::DrawEntry>& list) {
  return std::count_if(list.begin(), list.end(), CoversTheScreen) <= 1;
}

}  // namespace

WindowWatcher::WindowWatcher(std::unique_ptr<engine::SdlWindow> window) : window_(std::move(window)) {}
WindowWatcher::~WindowWatcher() = default;

bool WindowWatcher::AfterFrame() {
  if (!window_->PumpEvents()) return false;
  window_->Present();
  return true;
}

PictureTaker::PictureTaker(engine::Engine& engine, std::filesystem::path folder, int& counter)
    : engine_(engine), folder_(std::move(folder)), counter_(counter) {}

bool PictureTaker::AfterFrame() {
  const std::string& scene = engine_.scenes().activeSceneName();
  if (scene != scene_) {
    scene_ = scene;
    framesInScene_ = 0;
    taken_ = false;
  }
  ++framesInScene_;
  const engine::RenderSystem* render = engine::RenderSystem::Current();
  if (taken_ || render == nullptr || scene_.empty()) return true;
  if (Uncovered(render->drawList()) || framesInScene_ >= kLongestCover) {
    Take(scene_);
    taken_ = true;
  }
  return true;
}

void PictureTaker::Moment(std::string_view what) { Take(scene_ + "-" + std::string(what)); }

void PictureTaker::Take(const std::string& label) {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  char number[8];
  std::snprintf(number, sizeof number, "%03d", ++counter_ % 1000);
  picture_.DrawCurrentFrame();
  picture_.SavePng(folder_ / (std::string(number) + "-" + label + ".png"));
}

}  // namespace app
