/*
 * Runs the scene as a chain of callbacks, with IsProcessing as the lock that holds taps off. Init
 * deals the trapped characters out to the rocks, then a valid tap passes from Update through OnUp
 * to ProcessMouseUp, which drives the main excavator to the rock. Dig swaps in the rock's own
 * digger, whose completions lead to ZoomInCamera and, after the rescued figure has left, to
 * FinishDigging. m_stone remembers the rock during the whole chain, and FinishDigging releases
 * both it and the lock.
 */
#include "game/minigames/construction_food_jeep/excavator/minigame_excavator.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/reflect/enum_info.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/foundation/anim_collection_vehicles.h"
#include "game/foundation/box_utils.h"
#include "game/foundation/camera_utils.h"
#include "game/journey/stb_loader.h"
#include "game/minigames/construction_food_jeep/excavator/character_excavator.h"
#include "game/minigames/construction_food_jeep/excavator/excavator.h"
#include "game/minigames/construction_food_jeep/excavator/stone.h"
#include "game/minigames/kit/movement.h"

namespace game {

namespace {

MinigameRegistration<MinigameExcavator> g_instance;

using EXCAVATOR = AnimCollection::EXCAVATOR;

std::string Name(EXCAVATOR member) { return std::string(engine::EnumName(member)); }

constexpr int kRaisedOrder = 100;  // trapped under rocks 1 and 2, drawn over their rock

// Without a main camera this gives the zero vector, so the tap is then tested at the world origin.
engine::Vector3 PointerWorld() {
  const engine::Camera* camera = engine::Camera::main();
  return camera != nullptr ? camera->ScreenToWorldPoint(engine::Input::mousePosition()) : engine::Vector3{};
}

}  // namespace

PIMBLE_REGISTER_COMPONENT(MinigameExcavator);

void MinigameExcavator::Reflect(engine::TypeBuilder<MinigameExcavator>& t) {
  t.Field("p_sLoader", &MinigameExcavator::p_sLoader, "the storyboard loader; optional")
      .Field("p_mainExcavator", &MinigameExcavator::p_mainExcavator, "the excavator the child sees driving")
      .Field("p_stones", &MinigameExcavator::p_stones, "the rocks")
      .Field("p_mainCharacters", &MinigameExcavator::p_mainCharacters, "trapped characters, one per rock")
      .Field("p_subCharacters", &MinigameExcavator::p_subCharacters, "standing figures, by character")
      .Field("p_camUtils", &MinigameExcavator::p_camUtils, "zooms in and out")
      .Field("p_zoomInOrthSize", &MinigameExcavator::p_zoomInOrthSize, "zoomed size for a 4:3 screen")
      .Field("stopPoint", &MinigameExcavator::stopPoint, "where the excavator stops after driving in")
      .Method("CheckFinish", &MinigameExcavator::CheckFinish)
      .Method("Init", &MinigameExcavator::Init)
      .Method("MoveMainExcavator", &MinigameExcavator::MoveMainExcavator)
      .Method("ChangeScene", &MinigameExcavator::ChangeScene)
      .Method("LoadSceneSTBFinal", &MinigameExcavator::LoadSceneSTBFinal);
}

MinigameExcavator* MinigameExcavator::Instance() { return g_instance.get(); }

void MinigameExcavator::Awake() { g_instance.Register(*this); }

void MinigameExcavator::OnDestroy() { g_instance.Unregister(*this); }

// The drive starts after Init, so the rocks are filled before the first tap can be taken.
void MinigameExcavator::Start() {
  Init();
  MoveMainExcavator();
  const float ratio = engine::Screen::width() / engine::Screen::height();
  // Size times ratio stays constant, so the zoomed view keeps its width on other screens: 500 on a
  // 2:1 screen becomes 500 * 1.3333334 / 2, about 333. The field is overwritten in place, so this
  // must run once.
  if (ratio > 0.0f) p_zoomInOrthSize = p_zoomInOrthSize * 1.3333334f / ratio;
  MinigameFinish::UncoverScene();
}

// Deals without repeats: the drawn character is removed from a local copy, and p_mainCharacters
// stays whole for CheckFinish. With two characters and three rocks, the first draw is from two,
// the second from one, and the third rock stays empty.
void MinigameExcavator::Init() {
  std::vector<engine::Ref<CharacterExcavator>> left = p_mainCharacters;
  std::erase_if(left, [](const auto& c) { return !c; });
  for (const auto& stone : p_stones) {
    if (!stone) continue;
    // A rock beyond the trapped characters holds nobody.
    if (left.empty()) {
      stone->p_character = {};
      stone->p_subCharacter = {};
      continue;
    }
    const auto drawn = left.begin() + engine::Random::Range(0, static_cast<int>(left.size()));
    // Refers to the character itself and not to the list entry, so it remains valid after the
    // erase on the next line.
    CharacterExcavator& character = **drawn;
    left.erase(drawn);
    PlaceTrapped(*stone, character);
  }
  // Standing figures stay hidden until a hand-over in StandUp switches one on.
  for (const auto& figure : p_subCharacters) {
    if (figure) figure->gameObject()->SetActive(false);
  }
}

// Lays the character at the spawn point the rock keeps for it; if that point is missing, the
// character stays where it was.
void MinigameExcavator::PlaceTrapped(Stone& stone, CharacterExcavator& character) {
  character.SetAnimStart();
  stone.p_character = &character;
  engine::Transform* spot = nullptr;
  switch (character.p_charName) {
    case CHARACTER_ENUM::OLKA:
      spot = stone.p_spawnOlkaPosition.get();
      break;
    case CHARACTER_ENUM::DREK:
      spot = stone.p_spawnDrekPosition.get();
      break;
    case CHARACTER_ENUM::TANSU:
      spot = stone.p_spawnTansuPosition.get();
      break;
    default:
      break;
  }
  if (spot != nullptr) character.transform()->set_position(spot->position());
  // May be null. ZoomInCamera then lets the trapped figure walk out itself instead of handing
  // over.
  stone.p_subCharacter = FindCharacter(character.p_charName);
  // The raise is added to the figure's own current order, so 5 becomes 105. It lasts until
  // ZoomInCamera sets kFreedOrder.
  if (stone.p_stoneId == 1 || stone.p_stoneId == 2) {
    if (auto* skeleton = character.p_skeAnim.get())
      character.SetSortingLayer(skeleton->renderer().sortingOrder + kRaisedOrder);
  }
}

CharacterExcavator* MinigameExcavator::FindCharacter(CHARACTER_ENUM name) const {
  for (const auto& figure : p_subCharacters) {
    if (figure && figure->p_charName == name) return figure.get();
  }
  return nullptr;
}

// The lock is taken after the checks, so a scene without a mover or stop point leaves taps open
// instead of waiting for an arrival that cannot come.
void MinigameExcavator::MoveMainExcavator() {
  if (!p_mainExcavator || !p_mainExcavator->p_movement || !stopPoint) return;
  IsProcessing = true;
  p_mainExcavator->ChangeAnim(Name(EXCAVATOR::Run), true);
  p_mainExcavator->p_movement->p_speed = kDriveInSpeed;
  p_mainExcavator->p_movement->SetDestination(stopPoint.get(), [self = engine::Ref<MinigameExcavator>(this)] {
    if (!self) return;
    if (self->p_mainExcavator) self->p_mainExcavator->ChangeAnim(Name(EXCAVATOR::Idle), true);
    self->IsProcessing = false;
  });
}

// A tap brings the press and the release in one frame: the press is taken
// first, so such a tap digs.
void MinigameExcavator::Update() {
  // Leaving here also protects m_stone: a press during a dig cannot replace the rock that
  // FinishDigging is going to mark.
  if (IsProcessing) return;
  if (engine::Input::GetMouseButtonDown(0)) {
    m_startDragPosition = PointerWorld();
    m_stone = CheckHitStone(m_startDragPosition);
  }
  // Measures the straight distance from the press point in world units: moving by (3, 4) gives 5
  // and still counts, (6, 0) does not. Once dropped, the rock is not picked up again by sliding
  // back.
  if (m_stone && engine::Input::GetMouseButton(0)) {
    const engine::Vector3 at = PointerWorld();
    if (engine::Vector2::Distance(at.xy(), m_startDragPosition.xy()) > kSlideTolerance) m_stone = {};
  }
  if (m_stone && engine::Input::GetMouseButtonUp(0)) OnUp(PointerWorld());
}

// Skips finished rocks and those without a hit box. Where boxes of rocks 3 and 1 overlap, rock 1
// wins whatever their order in the list; with equal ids the earlier one stays.
Stone* MinigameExcavator::CheckHitStone(engine::Vector3 mousePos) const {
  Stone* best = nullptr;
  for (const auto& stone : p_stones) {
    if (!stone || stone->IsFinish || !stone->p_box || !stone->p_box->CheckHitBound(mousePos.xy())) continue;
    if (best == nullptr || stone->p_stoneId < best->p_stoneId) best = stone.get();
  }
  return best;
}

void MinigameExcavator::OnUp(engine::Vector3 mousePos) {
  Stone* hit = CheckHitStone(mousePos);
  if (hit == nullptr) {
    m_stone = {};
    return;
  }
  // Press and release are matched by id, so the rocks need distinct ids. A release on another rock
  // starts nothing.
  if (m_stone && hit->p_stoneId == m_stone->p_stoneId) ProcessMouseUp(*m_stone);
}

void MinigameExcavator::ProcessMouseUp(Stone& stone) {
  // Only rocks dug from the left or the right, with every piece their
  // digging needs, take the tap; any other is ignored and leaves taps open.
  const bool left = stone.p_direction == DIRECTION::LEFT;
  if (!left && stone.p_direction != DIRECTION::RIGHT) return;
  if (!stone.CanBeDug() || !p_mainExcavator || !p_mainExcavator->p_movement) return;
  // Set again here so that FinishDigging finds the rock even when this method is called without a
  // press before it.
  m_stone = &stone;
  Movement* mover = p_mainExcavator->p_movement.get();
  mover->p_speed = kToStoneSpeed;
  IsProcessing = true;
  p_mainExcavator->ChangeAnim(Name(EXCAVATOR::Run), true);
  // The driving excavator is mirrored for rocks dug from the left; its unmirrored scale serves the
  // right.
  p_mainExcavator->transform()->set_localScale({left ? -1.0f : 1.0f, 1.0f, 1.0f});
  engine::Ref<Stone> target(&stone);
  // The target is the digger's own position, so the main excavator stands in the same place when
  // Dig exchanges the two.
  mover->SetDestination(stone.p_subExcavator->transform(),
                        [self = engine::Ref<MinigameExcavator>(this), target, left] {
                          if (!self || !target) return;
                          // The side is tested before the id, so rock 3 gets the upward variant
                          // just when it is dug from the left.
                          if (!left) {
                            self->DiggingStoneRight(*target);
                          } else if (target->p_stoneId == 3) {
                            self->DiggingStoneUp(*target);
                          } else {
                            self->DiggingStoneLeft(*target);
                          }
                        });
}

// The three variants share Dig and differ in the camera pivot and in whether the main excavator
// disappears before or after the digger is shown.
void MinigameExcavator::DiggingStoneUp(Stone& stone) { Dig(stone, PIVOT::MID_LEFT, false); }

void MinigameExcavator::DiggingStoneLeft(Stone& stone) { Dig(stone, PIVOT::BOT_LEFT, false); }

void MinigameExcavator::DiggingStoneRight(Stone& stone) { Dig(stone, PIVOT::BOT_RIGHT, true); }

// Starts the digger and its overlay, then lets the digger's completions carry the play on:
// Xe_MucDa_1 ends in the zoom and the rescue, Xe_XaDa_3 ends in the clean-up.
void MinigameExcavator::Dig(Stone& stone, PIVOT pivot, bool hideMainFirst) {
  Excavator* sub = stone.p_subExcavator.get();
  Excavator* overlay = stone.p_subStone.get();
  if (sub == nullptr || overlay == nullptr) {
    // The drive took the lock, so it must be given back here or no further tap would be accepted.
    IsProcessing = false;
    return;
  }
  if (hideMainFirst && p_mainExcavator) p_mainExcavator->gameObject()->SetActive(false);
  overlay->ChangeAnim(Name(EXCAVATOR::Da_Muc_LopTren), false);
  sub->gameObject()->SetActive(true);
  sub->ChangeAnim(Name(EXCAVATOR::Xe_MucDa_1), false);
  if (!hideMainFirst && p_mainExcavator) p_mainExcavator->gameObject()->SetActive(false);
  engine::Ref<Stone> target(&stone);
  engine::Ref<Excavator> digger(sub);
  engine::Ref<Excavator> layer(overlay);
  // Listeners add up, so a second Dig on the same digger would run these steps twice. IsFinish
  // keeps a cleared rock from being tapped again.
  sub->SetEventOnCompelete([self = engine::Ref<MinigameExcavator>(this), target, digger, layer, pivot] {
    if (!self || !target || !digger) return;
    const std::string current = digger->CurrentAnimation();
    if (current == Name(EXCAVATOR::Xe_MucDa_1)) {
      // The end of Xe_Wait_2 matches neither branch, so the digger rests there until the arrival
      // callback in SetDestination starts Xe_XaDa_3.
      digger->ChangeAnim(Name(EXCAVATOR::Xe_Wait_2), false);
      self->ZoomInCamera(*target, target->p_character.get(), target->p_subCharacter.get(), pivot);
    } else if (current == Name(EXCAVATOR::Xe_XaDa_3)) {
      // The main excavator returns before FinishDigging hides the digger, so one of them is in
      // view throughout the swap.
      if (self->p_mainExcavator) {
        self->p_mainExcavator->gameObject()->SetActive(true);
        self->p_mainExcavator->ChangeAnim(Name(EXCAVATOR::Idle), true);
      }
      if (layer) self->FinishDigging(*digger, *layer);
    }
  });
}

// Prepares the rescue as one function and hands it to the camera as the zoom's callback; without a
// camera helper it runs at once. The references are tested inside, because it may run later than
// this call.
void MinigameExcavator::ZoomInCamera(Stone& stone, CharacterExcavator* mainChar, CharacterExcavator* subChar,
                                     PIVOT pivot) {
  // A rock that holds nobody is cleared at once, so its digging ends.
  if (mainChar == nullptr) {
    if (stone.p_subExcavator) stone.p_subExcavator->ChangeAnim(Name(EXCAVATOR::Xe_XaDa_3), false);
    return;
  }
  engine::Ref<MinigameExcavator> self(this);
  engine::Ref<Stone> target(&stone);
  engine::Ref<CharacterExcavator> trapped(mainChar);
  engine::Ref<CharacterExcavator> standing(subChar);
  auto standUp = [self, target, trapped, standing] {
    if (!self || !target || !trapped) return;
    // Replaces the order given in PlaceTrapped, so the figure is raised before it starts to get
    // up.
    trapped->SetSortingLayer(CharacterExcavator::kFreedOrder);
    if (standing) {
      trapped->StandUp(*standing, [self, target, standing] {
        if (self && target && standing) self->SetDestination(*target, *standing);
      });
    } else {
      trapped->StandUp([self, target, trapped] {
        if (self && target && trapped) self->SetDestination(*target, *trapped);
      });
    }
  };
  if (!p_camUtils) {
    standUp();
    return;
  }
  p_camUtils->BlockPivot(pivot);
  p_camUtils->ZoomIn2D(p_zoomInOrthSize, standUp);
}

// Takes over once the figure walks: it turns it, widens the view and sends it to the exit. The
// character is the standing figure after a hand-over, otherwise the trapped one.
void MinigameExcavator::SetDestination(Stone& stone, CharacterExcavator& character) {
  if (stone.p_direction == DIRECTION::RIGHT) {
    character.TurnRight();
  } else if (stone.p_direction == DIRECTION::LEFT) {
    character.TurnLeft();
  }
  if (p_camUtils) p_camUtils->ZoomOutFullScreen2D(nullptr);
  if (!stone.p_exitPoint) return;
  const engine::Vector3 exit = stone.p_exitPoint->position();
  engine::LogInfo("Excavator: the freed character walks to ({}, {})", exit.x, exit.y);
  engine::Ref<Stone> target(&stone);
  engine::Ref<CharacterExcavator> walker(&character);
  character.SetDestination(stone.p_exitPoint.get(), false, [target, walker] {
    if (!target) return;
    if (target->p_subStone2) {
      target->p_subStone2->gameObject()->SetActive(true);
      target->p_subStone2->ChangeAnim(Name(EXCAVATOR::XaDa_Final), false);
    }
    // This animation's completion reaches the listener added in Dig, which calls FinishDigging.
    // The walker is hidden right after it starts, so CheckFinish already finds it inactive.
    if (target->p_subExcavator) target->p_subExcavator->ChangeAnim(Name(EXCAVATOR::Xe_XaDa_3), false);
    if (walker) walker->gameObject()->SetActive(false);
  });
}

// The rock is marked before m_stone is cleared, as that reference is the sole link to it here. The
// win check comes last, when the lock is open again.
void MinigameExcavator::FinishDigging(Excavator& subExcavator, Excavator& /*subExcavatorStone*/) {
  subExcavator.gameObject()->SetActive(false);
  if (m_stone) m_stone->IsFinish = true;
  IsProcessing = false;
  m_stone = {};
  CheckFinish();
}

void MinigameExcavator::CheckFinish() {
  // Empty references count as gone, so an unfilled slot does not hold back the win.
  const bool allGone =
      std::all_of(p_mainCharacters.begin(), p_mainCharacters.end(),
                  [](const auto& character) { return !character || !character->gameObject()->activeSelf(); });
  if (allGone) m_finish.Finish(p_sLoader.get(), DecorLoad::Direct);
}

void MinigameExcavator::ChangeScene() { MinigameFinish::LoadDecor(DecorLoad::Direct); }

void MinigameExcavator::LoadSceneSTBFinal() { MinigameFinish::FadeToStoryboardScene(); }

}  // namespace game
