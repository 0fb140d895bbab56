#include "app/play_watchers.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/render/draw_geometry.h"
#include "engine/render/image_arrivals.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/sdl/sdl_window.h"

namespace app {
namespace {

// Frames a scene may stay covered before its picture is taken anyway.
constexpr int kLongestCover = 240;
// An entry at most this opaque hides nothing.
constexpr float kSeeThrough = 0.02f;

struct Span {
  float from;
  float to;
};

// Whether the spans together cover [0, length].
bool Cover(std::vector<Span> spans, float length) {
  std::sort(spans.begin(), spans.end(), [](Span a, Span b) { return a.from < b.from; });
  float reached = 0.0f;
  for (const Span& s : spans) {
    if (s.from > reached + 1.0f) break;
    reached = std::max(reached, s.to);
  }
  return reached >= length - 1.0f;
}

// A scene is uncovered once nothing lies over the whole screen but its
// backdrop (the first entry drawn, when it covers it all): loading panels,
// the transitions' fades, flashes and wipers cover it from above, alone or
// side by side.
bool Uncovered(const std::vector<engine::DrawEntry>& list) {
  const float width = engine::Screen::width();
  const float height = engine::Screen::height();
  std::vector<Span> across;  // x spans of entries as tall as the screen
  std::vector<Span> up;      // y spans of entries as wide as the screen
  for (const engine::DrawEntry& entry : list) {
    if (entry.vertices.empty()) continue;
    float alpha = 1.0f;
    for (const engine::DrawVertex& v : entry.vertices) alpha = std::min(alpha, v.color.a);
    if (alpha <= kSeeThrough) continue;
    const engine::Rect box = engine::BoxOf(entry);
    const bool tall = box.y <= 1.0f && box.yMax() >= height - 1.0f;
    const bool wide = box.x <= 1.0f && box.xMax() >= width - 1.0f;
    if (tall && wide && &entry == &list.front()) continue;
    if (tall) across.push_back({box.x, box.xMax()});
    if (wide) up.push_back({box.y, box.yMax()});
  }
  return !Cover(across, width) && !Cover(up, height);
}

}  // namespace

WindowWatcher::WindowWatcher(std::unique_ptr<engine::SdlWindow> window) : window_(std::move(window)) {}
WindowWatcher::~WindowWatcher() = default;

bool WindowWatcher::AfterFrame() {
  if (!window_->PumpEvents()) return false;
  window_->Present();
  window_->WaitForNextFrame();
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
  if (Uncovered(render->drawList()) || framesInScene_ >= kLongestCover || engine_.scenes().loadPending()) {
    Take(scene_);
    taken_ = true;
  }
  return true;
}

void PictureTaker::Finish() {
  if (!taken_ && !scene_.empty()) Take(scene_);
  taken_ = true;
}

void PictureTaker::Moment(std::string_view what) { Take(scene_ + "-" + std::string(what)); }

void PictureTaker::Take(const std::string& label) {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  char number[8];
  std::snprintf(number, sizeof number, "%03d", ++counter_ % 1000);
  // A picture shows the images the scene asked for, even those still on
  // their way to a later frame.
  if (auto* arrivals = engine::ImageArrivals::Current()) arrivals->ArriveAll();
  picture_.DrawCurrentFrame();
  picture_.SavePng(folder_ / (std::string(number) + "-" + label + ".png"));
}

}  // namespace app
