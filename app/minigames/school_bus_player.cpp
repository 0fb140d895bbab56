// The school bus's road: once the road stands at the bus stop, drag each
// passenger into the bus door until its seat is hidden; once the dark bots
// stand at their posts, drag each of them slowly 400 up until it is gone.
// The passenger running in with the dark bots is never touched: after the
// third dark bot it boards by itself. The play is over when the storyboard
// hides the minigame.

#include <array>
#include <string>

#include "app/minigame_players.h"
#include "app/road.h"
#include "app/scripted_player.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace app {

namespace {

constexpr int kStillFrames = 10;
constexpr float kFlingUp = 400.0f;
constexpr int kSlowDragFrames = 60;  // well under a flick a frame
constexpr int kBoardDragFrames = 30;
constexpr int kPlayBudget = kStepBudget * 8;

/// Counts the frames an object stayed where it was.
class Stillness {
 public:
  void Watch(const engine::GameObject* object) {
    const engine::Vector3 at = object != nullptr ? object->transform()->position() : engine::Vector3{};
    frames_ = (object != nullptr && at.x == at_.x && at.y == at_.y) ? frames_ + 1 : 0;
    at_ = at;
  }
  bool still() const { return frames_ >= kStillFrames; }

 private:
  engine::Vector3 at_;
  int frames_ = 0;
};

}  // namespace

bool PlaySchoolBus(ScriptedPlayer& p) {
  if (!p.WaitForScene(MinigameScene(game::CAR_TYPE::SCHOOL_BUS), kStepBudget)) return false;
  if (!p.StepUntil([&] { return p.Find("SchoolBusCar") != nullptr && p.Find("Background1") != nullptr; },
                   kStepBudget)) {
    return false;
  }
  p.Step(60);  // the scene uncovers
  Stillness road;
  std::array<Stillness, 3> bots;
  int pause = 0;
  return p.StepUntil(
      [&] {
        if (p.Find("SchoolBusCar") == nullptr) return true;  // the storyboard hides the minigame
        road.Watch(p.Find("Background1"));
        for (int i = 0; i < 3; ++i)
          bots[static_cast<std::size_t>(i)].Watch(p.Find("DarkBot_" + std::to_string(i + 1)));
        if (pause > 0) {
          --pause;
          return false;
        }
        engine::GameObject* door = p.Find("DoorCenter");
        if (road.still() && door != nullptr) {
          for (const char* name : {"Passenger_1", "Passenger_2"}) {
            if (engine::GameObject* passenger = p.Find(name)) {
              p.DragTo(*passenger, door->transform()->position(), kBoardDragFrames);
              pause = 30;
              return false;
            }
          }
        }
        for (int i = 0; i < 3; ++i) {
          engine::GameObject* bot = p.Find("DarkBot_" + std::to_string(i + 1));
          if (bot == nullptr || !bots[static_cast<std::size_t>(i)].still()) continue;
          engine::Vector3 up = bot->transform()->position();
          up.y += kFlingUp;
          p.DragTo(*bot, up, kSlowDragFrames);
          pause = 20;
          return false;
        }
        return false;
      },
      kPlayBudget);
}

}  // namespace app
