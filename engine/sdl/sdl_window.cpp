/*
 * Connects the engine to an SDL window. PumpEvents turns SDL events into pointer, key, resize and
 * pause calls on the engine's systems, Present draws the current draw list and queues the mixed
 * sound, and WaitForNextFrame spaces the frames. Pointer positions go through WindowToScreen,
 * which relies on Resized updating the Screen resolution and windowSize_ together. The pressed_
 * flag pairs a press with one release, whether the button comes up or the window is paused first.
 */
#include "engine/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/sdl/sdl_drawer.h"

namespace engine {
namespace {

constexpr int kSoundRate = 48000;
// Sound queued ahead of the device at most; more is dropped, so a slow
// frame never waits on the device and the delay never grows.
constexpr double kMaxQueuedSeconds = 0.15;

}  // namespace

// The y axis flips because window points count down from the top and screen points count up from
// the bottom. For an 800 x 600 window on a 1600 x 1200 screen, (100, 150) becomes (200, 1200 -
// 300) = (200, 900). Window sides are held to at least 1 so that an empty window does not divide
// by zero.
Vector2 WindowToScreen(Vector2 point, Vector2 windowSize, Vector2 screenSize) {
  const float scaleX = screenSize.x / std::max(windowSize.x, 1.0f);
  const float scaleY = screenSize.y / std::max(windowSize.y, 1.0f);
  return {point.x * scaleX, screenSize.y - point.y * scaleY};
}

std::unique_ptr<SdlWindow> SdlWindow::Open(Engine& engine, const std::string& title, int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    LogWarning("No window can be opened: {}", SDL_GetError());
    return nullptr;
  }
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  // One check covers both failures, since the renderer stays null when the window could not be
  // made. The window and the subsystem are given back here because no SdlWindow exists yet whose
  // destructor would do it.
  if (renderer == nullptr) {
    LogWarning("No window can be opened: {}", SDL_GetError());
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<SdlWindow>(new SdlWindow(engine, window, renderer));
}

SdlWindow::SdlWindow(Engine& engine, SDL_Window* window, SDL_Renderer* renderer)
    : engine_(engine), window_(window), renderer_(renderer), drawer_(std::make_unique<SdlDrawer>(renderer)) {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  // Gives Screen its resolution before the first frame. No mouse position is known yet, so the
  // pointer is left alone.
  Resized(w, h);
  OpenSound();
}

SdlWindow::~SdlWindow() {
  // A nonzero device also means the audio subsystem is still held, because OpenSound gives the
  // subsystem back itself when the device fails to open.
  if (soundDevice_ != 0) {
    SDL_CloseAudioDevice(soundDevice_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  drawer_.reset();  // its textures belong to the renderer
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::OpenSound() {
  auto* audio = engine_.Get<AudioSystem>();
  if (audio == nullptr) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogWarning("The game plays without sound: {}", SDL_GetError());
    return;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kSoundRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = AudioMixer::kChannels;
  wanted.samples = 1024;
  SDL_AudioSpec got{};
  // With no callback in `wanted` the device plays what SDL_QueueAudio hands it. Only the frequency
  // may differ from the request; SDL converts the format and channels if the hardware needs
  // others.
  soundDevice_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (soundDevice_ == 0) {
    LogWarning("The game plays without sound: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // The mixer has to run at the rate the device really took, or the sound would play at the wrong
  // pitch and speed.
  audio->mixer().Start(got.freq);
  // SDL opens audio devices paused, so playback has to be started.
  SDL_PauseAudioDevice(soundDevice_, 0);
}

void SdlWindow::QueueSound() {
  auto* audio = engine_.Get<AudioSystem>();
  if (soundDevice_ == 0 || audio == nullptr) return;
  // The samples are taken before the queue is checked, so a full queue drops this batch instead of
  // playing it late.
  const std::vector<float> samples = audio->mixer().Take();
  const double bytesPerSecond =
      audio->mixer().sampleRate() * AudioMixer::kChannels * static_cast<double>(sizeof(float));
  // At 48000 Hz a channel takes 48000 * 4 = 192000 bytes per second, so the limit of 0.15 s is
  // 28800 bytes per channel.
  if (static_cast<double>(SDL_GetQueuedAudioSize(soundDevice_)) > kMaxQueuedSeconds * bytesPerSecond) return;
  SDL_QueueAudio(soundDevice_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(float)));
}

// The screen takes the window's new output size together with the window
// size the pointer is mapped through, and the pointer, which has not
// moved over the window, moves to where that point now lies on the
// screen: a press held through the resize goes on from there.
void SdlWindow::Resized(int windowWidth, int windowHeight) {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  Screen::SetResolution(static_cast<float>(w), static_cast<float>(h));
  windowSize_ = {static_cast<float>(windowWidth), static_cast<float>(windowHeight)};
  auto* input = engine_.Get<InputSystem>();
  if (!mouseSeen_ || input == nullptr) return;
  lastPointer_ = WindowToScreen(mouseInWindow_, windowSize_, {Screen::width(), Screen::height()});
  input->Move(lastPointer_);
}

Vector2 SdlWindow::ToScreen(int windowX, int windowY) {
  mouseInWindow_ = {static_cast<float>(windowX), static_cast<float>(windowY)};
  mouseSeen_ = true;
  return WindowToScreen(mouseInWindow_, windowSize_, {Screen::width(), Screen::height()});
}

void SdlWindow::SetPaused(bool paused) {
  // Minimizing can report several of the hiding events in a row; only the first changes the state,
  // so the audio system is told once.
  if (paused == paused_) return;
  paused_ = paused;
  // A press held when the window goes away ends where it was.
  if (paused && pressed_) {
    if (auto* input = engine_.Get<InputSystem>()) input->Release(lastPointer_);
    pressed_ = false;
  }
  if (soundDevice_ != 0) SDL_PauseAudioDevice(soundDevice_, paused ? 1 : 0);
  if (auto* audio = engine_.Get<AudioSystem>()) audio->NotifyApplicationPause(paused);
}

bool SdlWindow::PumpEvents() {
  auto* input = engine_.Get<InputSystem>();
  bool open = true;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        // The loop goes on after a close request, so the events still waiting are handled before
        // false is returned.
        open = false;
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            Resized(event.window.data1, event.window.data2);
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
          case SDL_WINDOWEVENT_FOCUS_LOST:
            SetPaused(true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetPaused(false);
            break;
          case SDL_WINDOWEVENT_CLOSE:
            open = false;
            break;
          default:
            break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        // A press while one is already held is ignored, which keeps presses and releases in pairs.
        if (event.button.button != SDL_BUTTON_LEFT || input == nullptr || pressed_) break;
        lastPointer_ = ToScreen(event.button.x, event.button.y);
        input->Press(lastPointer_);
        pressed_ = true;
        break;
      case SDL_MOUSEMOTION:
        if (input == nullptr) break;
        lastPointer_ = ToScreen(event.motion.x, event.motion.y);
        input->Move(lastPointer_);
        break;
      case SDL_MOUSEBUTTONUP:
        // If SetPaused has already ended the press, pressed_ is false and the late button-up does
        // not release it a second time.
        if (event.button.button != SDL_BUTTON_LEFT || input == nullptr || !pressed_) break;
        lastPointer_ = ToScreen(event.button.x, event.button.y);
        input->Release(lastPointer_);
        pressed_ = false;
        break;
      case SDL_KEYDOWN:
        // A held key makes SDL send repeated key-down events; only the first counts as a press.
        if (event.key.repeat != 0 || input == nullptr) break;
        if (event.key.keysym.sym == SDLK_SPACE) input->PressKey(KeyCode::Space);
        if (event.key.keysym.sym == SDLK_a) input->PressKey(KeyCode::A);
        break;
      default:
        break;
    }
  }
  return open;
}

void SdlWindow::Present() {
  if (const RenderSystem* render = RenderSystem::Current()) {
    const Camera* camera = Camera::main();
    drawer_->Draw(render->drawList(), camera != nullptr ? camera->backgroundColor() : Color::Black(),
                  Screen::width(), Screen::height());
  }
  SDL_RenderPresent(renderer_);
  QueueSound();
}

// Turns are counted from the last due time, not from now, so small delays do not add up. If the
// last turn was at 100 ms and it is now 110 ms, the next is due at about 116.7 ms. On the first
// call, or more than five frames (about 83 ms) behind, counting restarts from now, so the missed
// frames are not rushed through.
std::chrono::steady_clock::time_point SdlWindow::NextFrameDue() const {
  constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / 60};
  const auto now = std::chrono::steady_clock::now();
  const bool fellFarBehind = now > lastFrameAt_ + 5 * kFrame;
  return (lastFrameAt_ == std::chrono::steady_clock::time_point{} || fellFarBehind ? now : lastFrameAt_) +
         kFrame;
}

void SdlWindow::WaitForNextFrame() {
  // Keeps the due time, not the moment of waking. A due time already past makes the sleep return
  // at once, which lets a slightly late frame catch up.
  lastFrameAt_ = NextFrameDue();
  std::this_thread::sleep_until(lastFrameAt_);
}

}  // namespace engine
