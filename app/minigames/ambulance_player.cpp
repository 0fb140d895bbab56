// The ambulance's road: tap the bystander bots as they come into view, tap
// the waiting figure once the ambulance stands beside it, drag the injured
// figure onto the stretcher once the road stands, and drag each blocking
// vehicle up out of the lane once it stands still. The play is over when
// the storyboard hides the minigame.

#include <set>
#include <string>

#include "app/minigame_players.h"
#include "app/road.h"
#include "app/scripted_player.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/screen.h"

namespace app {

namespace {

constexpr int kStillFrames = 10;
constexpr float kLaneDrag = 350.0f;
constexpr int kLaneDragFrames = 35;  // 10 units a frame
constexpr int kPlayBudget = kStepBudget * 8;

/// Counts the frames an object's x stayed where it was.
class Stillness {
 public:
  void Watch(const engine::GameObject* object) {
    const float x = object != nullptr ? object->transform()->position().x : 0.0f;
    frames_ = (object != nullptr && x == x_) ? frames_ + 1 : 0;
    x_ = x;
  }
  bool still() const { return frames_ >= kStillFrames; }

 private:
  float x_ = 0.0f;
  int frames_ = 0;
};

bool InView(const ScriptedPlayer& p, const engine::GameObject& object) {
  const auto at = p.ScreenPositionOf(object);
  return at && at->x > 0.0f && at->x < engine::Screen::width() && at->y > 0.0f &&
         at->y < engine::Screen::height();
}

std::string ParentName(const engine::GameObject& object) {
  const engine::Transform* parent = object.transform()->parent();
  return parent != nullptr ? parent->gameObject()->name() : std::string();
}

/// The waiting figure, when it stands in its slot beside the ambulance.
engine::GameObject* WaitingBeside(const ScriptedPlayer& p, const engine::GameObject& ambulance) {
  for (const char* name : {"Pimble_MIREL", "Pimble_TANSU"}) {
    engine::GameObject* figure = p.Find(name);
    if (figure == nullptr || !ParentName(*figure).starts_with("Slot_")) continue;
    if (figure->transform()->position().x < ambulance.transform()->position().x + 300.0f) return figure;
  }
  return nullptr;
}

}  // namespace

bool PlayAmbulance(ScriptedPlayer& p) {
  if (!p.WaitForScene(MinigameScene(game::CAR_TYPE::AMBULANCE), kStepBudget)) return false;
  if (!p.StepUntil([&] { return p.Find("Ambulance") != nullptr && p.Find("Background1") != nullptr; },
                   kStepBudget)) {
    return false;
  }
  p.Step(60);  // the scene uncovers
  std::set<std::string> tappedBots;
  Stillness road;
  Stillness cars[2];
  int pause = 0;
  return p.StepUntil(
      [&] {
        engine::GameObject* ambulance = p.Find("Ambulance");
        if (ambulance == nullptr) return true;  // the storyboard hides the minigame
        road.Watch(p.Find("Background1"));
        if (pause > 0) {
          --pause;
          return false;
        }
        for (const char* name : {"Bot1", "Bot2"}) {
          engine::GameObject* bot = p.Find(name);
          if (bot != nullptr && !tappedBots.contains(name) && InView(p, *bot) && p.Tap(*bot))
            tappedBots.insert(name);
        }
        if (road.still()) {
          if (engine::GameObject* figure = WaitingBeside(p, *ambulance)) {
            p.Tap(*figure);
            pause = 30;
            return false;
          }
          engine::GameObject* olka = p.Find("Olka");
          engine::GameObject* stretcher = p.Find("1_Bang_ca");
          if (olka != nullptr && stretcher != nullptr && ParentName(*olka) != "1_Bang_ca" &&
              InView(p, *olka)) {
            p.DragTo(*olka, stretcher->transform()->position(), 20);
            pause = 30;
            return false;
          }
        }
        for (int i = 0; i < 2; ++i) {
          engine::GameObject* car = p.Find(i == 0 ? "OtherCar_1" : "OtherCar_2");
          cars[i].Watch(car);
          if (car == nullptr || !cars[i].still()) continue;
          engine::Vector3 up = car->transform()->position();
          up.y += kLaneDrag;
          p.DragTo(*car, up, kLaneDragFrames);
          pause = 60;
          return false;
        }
        return false;
      },
      kPlayBudget);
}

}  // namespace app
