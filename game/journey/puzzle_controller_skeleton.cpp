/*
 * Runs one vehicle's puzzle from drag to finish. Update turns the pointer into a pick, a follow
 * and a drop, and DropCarPart decides between a snap, a plain return and a shake. m_isClickable
 * closes input at the drop and the closing tween of each outcome opens it again, so the single
 * saved pose and m_part serve one piece at a time. Filled outlines lead to the finish check, which
 * saves and leaves for the minigame. While nothing is held, an idle timer jiggles a random piece
 * as a hint.
 */
#include "game/journey/puzzle_controller_skeleton.h"

#include <algorithm>
#include <string>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/game_utils.h"
#include "game/foundation/global_define.h"
#include "game/journey/puzzle_manager.h"
#include "game/minigames/kit/movement.h"

namespace game {

void PuzzleController_Skeleton::Reflect(engine::TypeBuilder<PuzzleController_Skeleton>& t) {
  using C = PuzzleController_Skeleton;
  t.Field("p_carType", &C::p_carType, "the template's vehicle")
      .Field("p_assemblySkeleton", &C::p_assemblySkeleton, "piece definitions (finish scale and angle)")
      .Field("p_rootParts", &C::p_rootParts, "root of the scattered pieces")
      .Field("p_rootActiveParts", &C::p_rootActiveParts, "root of the vehicle made of pieces")
      .Field("p_carSkeleton", &C::p_carSkeleton, "the whole vehicle shown at the finish")
      .Field("p_effect", &C::p_effect, "the template's finish effect")
      .Field("p_carParts", &C::p_carParts, "pieces placed in the scene data (distractors included)")
      .Field("p_carLineParts", &C::p_carLineParts, "the outlines")
      .Field("p_beginScaleY", &C::p_beginScaleY, "world y where a lifted piece starts growing")
      .Field("p_fullScaleY", &C::p_fullScaleY, "world y where a lifted piece reaches scale 1")
      .Field("p_timeDelayChangeScene", &C::p_timeDelayChangeScene, "seconds from the finish to the minigame")
      .Field("p_timeDelayVibrate", &C::p_timeDelayVibrate, "idle seconds before a hint jiggle")
      .Field("p_autoFindTarget", &C::p_autoFindTarget, "a pick takes the growth height from its outline")
      .Method("HideLinePart", &C::HideLinePart)
      .Method("ActiveCar", &C::ActiveCar)
      .Method("ResetPart", &C::ResetPart)
      .Method("SetAutoMode", &C::SetAutoMode)
      .Method("ChangeSceneDecor", &C::ChangeSceneDecor)
      .Method("LoadSceneSTBFinal", &C::LoadSceneSTBFinal);
}

// Counts the open outlines, which DropCarPart counts down to recognise the last piece. With a
// manager present, the template then shows its pieces and outlines, or hides them and switches
// itself off when the manager's vehicle is a different one.
void PuzzleController_Skeleton::Start() {
  // An outline filled from the start is not waiting for a piece.
  p_numCarLine =
      static_cast<int>(std::count_if(p_carLineParts.begin(), p_carLineParts.end(),
                                     [](const auto& line) { return line && !line->p_isActivePart; }));
  if (const PuzzleManager* manager = PuzzleManager::Instance()) {
    const bool mine = manager->p_carType == p_carType;
    GameUtils::ActiveAll(p_carParts);
    GameUtils::ActiveAll(p_carLineParts);
    if (!mine) {
      GameUtils::DeactiveAll(p_carParts);
      GameUtils::DeactiveAll(p_carLineParts);
      gameObject()->SetActive(false);
    }
  }
  p_runtime = p_timeDelayVibrate;
}

engine::Vector3 PuzzleController_Skeleton::PointerWorld() {
  const engine::Vector3 screen = engine::Input::mousePosition();
  const engine::Camera* camera = engine::Camera::main();
  // Without a main camera the raw screen point is used. z is flattened to 0, which is why
  // FollowPointer puts the piece's own z back.
  engine::Vector3 world = camera != nullptr ? camera->ScreenToWorldPoint(screen) : screen;
  world.z = 0.0f;
  return world;
}

void PuzzleController_Skeleton::FollowPointer() {
  if (!m_part) return;
  engine::Transform* piece = m_part->transform();
  piece->set_position({m_MousePos.x, m_MousePos.y, piece->position().z});
  ScaleCarPart();
}

void PuzzleController_Skeleton::Update() {
  // While a piece snaps, shakes or returns, presses are ignored and the hint timer stands still.
  if (!m_isClickable) return;
  if (engine::Input::GetMouseButtonDown(0)) {
    m_isMouseDown = true;
    // The drop point starts at the press, so a release without a held
    // frame never drops at an earlier drag's position.
    m_MousePos = PointerWorld();
    // Put a jiggling piece back first, so a pick records its rest pose.
    ResetVibrateTime();
    PickCarPart(m_MousePos);
  }
  // m_isMouseDown is set only by a press seen while input was open, so a finger put down during a
  // snap cannot start dragging when input reopens.
  if (engine::Input::GetMouseButton(0) && m_isMouseDown) {
    m_MousePos = PointerWorld();
    FollowPointer();
  }
  if (engine::Input::GetMouseButtonUp(0)) {
    if (m_isMouseDown && m_part) {
      // The finger may lift at a point the held frames never saw.
      m_MousePos = PointerWorld();
      FollowPointer();
      DropCarPart(m_MousePos);
    }
    m_isMouseDown = false;
  }
  // No hint while a piece is held (nor while one moves: input is closed).
  if (m_isPlayingAnim || !m_isClickable || m_part) return;
  p_runtime -= engine::Time::deltaTime();
  if (p_runtime > 0.0f) return;
  // Stops the countdown while the jiggle runs. ResetVibrateTime clears it again, from the jiggle's
  // end, from the next press, or at once when there is no piece to hint at.
  m_isPlayingAnim = true;
  PartInfo* piece = RandomChooseActivePart();
  if (piece == nullptr) {
    ResetVibrateTime();
    return;
  }
  engine::Ref<PuzzleController_Skeleton> self(this);
  VibratePart(*piece, [self] {
    if (self) self->ResetVibrateTime();
  });
}

// Takes the first active piece in list order whose touch box holds the point, so with overlapping
// pieces the earlier entry wins. A hit raises the sprite layer and records the pose that a failed
// drop returns to.
void PuzzleController_Skeleton::PickCarPart(engine::Vector3 point) {
  for (const auto& ref : p_carParts) {
    PartInfo* part = ref.get();
    if (part == nullptr || !part->gameObject()->activeInHierarchy() || !part->p_boxUtils) continue;
    if (!part->p_boxUtils->CheckHitBound(point.xy())) continue;
    m_part = part;
    if (part->p_spriteHolder) part->p_spriteHolder->SetNewLayer(kPickedLayerRaise);
    SaveValue(*part->gameObject());
    if (p_autoFindTarget) {
      // Searches from the back, so among several outlines of the same type the last one sets the
      // height. The value overwrites p_fullScaleY and stays until a later pick finds a match.
      for (auto it = p_carLineParts.rbegin(); it != p_carLineParts.rend(); ++it) {
        if (*it && (*it)->p_partType == part->p_partType) {
          p_fullScaleY = (*it)->transform()->position().y;
          break;
        }
      }
    }
    return;
  }
}

void PuzzleController_Skeleton::SaveValue(engine::GameObject& piece) {
  const engine::Transform* t = piece.transform();
  m_originPos = t->position();
  m_originScale = t->localScale();
  m_originRotation = t->localEulerAngles();
}

void PuzzleController_Skeleton::ScaleCarPart() {
  if (!m_part) return;
  engine::Transform* piece = m_part->transform();
  const engine::Vector3 scale = piece->localScale();
  // A piece already larger than 1 in both x and y keeps its size.
  if (scale.x > 1.0f && scale.y > 1.0f) return;
  const float y = piece->position().y;
  float a = 0.0f;
  // Growth follows height, not time, so moving back down shrinks the piece again. With start
  // height 0, full height 4 and y at 1, a is 1 - 3/4 = 0.25, and a piece of scale 0.6 is shown at
  // 0.7. When the start height is not below the full height, a stays 0, which also avoids dividing
  // by zero.
  if (y > p_beginScaleY && p_beginScaleY < p_fullScaleY) {
    a = 1.0f;
    if (y < p_fullScaleY) a = 1.0f - (p_fullScaleY - y) / (p_fullScaleY - p_beginScaleY);
  }
  piece->set_localScale(m_originScale + (engine::Vector3::One() - m_originScale) * a);
}

// Judges the drop against the outlines under the point. Input is closed first; a return, a shake
// or a snap each reopens it when its motion ends, and a drop without a piece reopens it here.
void PuzzleController_Skeleton::DropCarPart(engine::Vector3 point) {
  m_isClickable = false;
  PartInfo* piece = m_part.get();
  if (piece == nullptr) {
    m_isClickable = true;
    return;
  }
  PuzzleManager* manager = PuzzleManager::Instance();
  bool hitOtherType = false;
  for (const auto& ref : p_carLineParts) {
    LinePartInfo* line = ref.get();
    if (line == nullptr || !line->p_boxUtils || !line->p_boxUtils->CheckHitBound(point.xy())) continue;
    // A piece of another vehicle is refused at the first outline it touches, even when the types
    // match.
    if (piece->p_carType != p_carType) {
      ShakePartAndReturn(*piece, nullptr);
      if (manager != nullptr) manager->PlaySoundEfxWrong();
      return;
    }
    if (line->p_partType != piece->p_partType) {
      // A wrong type is only noted, because touch boxes can overlap and a later outline may still
      // fit. The shake follows after the loop if none did.
      hitOtherType = true;
      continue;
    }
    if (line->p_isActivePart) {
      ReturnPosition(*piece, nullptr);
      return;
    }
    engine::Ref<PuzzleController_Skeleton> self(this);
    ShowCarPart(*piece, *line, [self] {
      if (self) self->CheckFinsish();
    });
    // Counted at the drop, before the piece has landed, because the sound call below must already
    // know whether this was the last one. The outline itself is marked filled only when the move
    // ends.
    --p_numCarLine;
    const bool last = p_numCarLine <= 0;
    if (manager == nullptr) return;
    if (last) {
      manager->OnPlaySoundFinish = [] {};
      // Both handlers are in place before PlaySoundEfxRight is called, and the finish display
      // waits for the manager to report that the voice begins.
      manager->OnBeginPlayVoice = [self] {
        if (self) self->ShowFinish();
      };
    }
    manager->PlaySoundEfxRight(last, false);
    return;
  }
  if (hitOtherType) {
    ShakePartAndReturn(*piece, nullptr);
    if (manager != nullptr) manager->PlaySoundEfxWrong();
    return;
  }
  ReturnPosition(*piece, nullptr);
}

// Glides the piece back to the pose saved at the pick. That pose belongs to the piece picked last,
// so this must run before another pick overwrites it; closed input ensures that during a drop.
void PuzzleController_Skeleton::ReturnPosition(PartInfo& piece, std::function<void()> callback) {
  engine::Transform* t = piece.transform();
  engine::Ref<PuzzleController_Skeleton> self(this);
  engine::Ref<PartInfo> part(&piece);
  engine::tween::Move(t, m_originPos, kReturnMoveSeconds)
      .OnComplete(
          [self, part, callback = std::move(callback)] {
            if (!self) return;
            // The move's completion ends the drag: input opens, the sprite layer drops back, and
            // clearing m_part lets the hint timer run again. The scale and rotation tweens have no
            // say in this.
            self->m_isClickable = true;
            if (part && part->p_spriteHolder) part->p_spriteHolder->ReturnOriginLayer();
            self->m_part = engine::Ref<PartInfo>();
            if (callback) callback();
          },
          this);
  engine::tween::Scale(t, m_originScale, kReturnScaleSeconds);
  engine::tween::LocalRotate(t, m_originRotation, kReturnMoveSeconds);
}

// Swings the piece about z, levels it at 0 degrees, then passes it to ReturnPosition, which brings
// back the recorded angle and opens input. Until then input stays closed from the drop.
void PuzzleController_Skeleton::ShakePartAndReturn(PartInfo& piece, std::function<void()> callback) {
  engine::Transform* t = piece.transform();
  engine::Ref<PuzzleController_Skeleton> self(this);
  engine::Ref<PartInfo> part(&piece);
  auto swing = engine::tween::LocalRotate(t, {0.0f, 0.0f, -kShakeAngle}, kShakeSeconds);
  swing.SetLoops(kShakeLoops, engine::tween::LoopType::Yoyo);
  engine::tween::Sequence::Create()
      .Append(engine::tween::LocalRotate(t, {0.0f, 0.0f, kShakeAngle}, kShakeSeconds))
      .Append(swing)
      .Append(engine::tween::LocalRotate(t, {0.0f, 0.0f, 0.0f}, kShakeSeconds))
      .AppendCallback(
          [self, part, callback = std::move(callback)] {
            if (self && part) self->ReturnPosition(*part, callback);
          },
          this);
}

void PuzzleController_Skeleton::ShowCarPart(PartInfo& piece, LinePartInfo& outline,
                                            std::function<void()> callback) {
  // Leaves the list first, so the placed piece can no longer be picked, hinted at or switched on
  // by ContinueShowCarPart. The parameter refers to the piece itself, not to the list entry, and
  // m_part still points to it.
  std::erase_if(p_carParts, [&piece](const engine::Ref<PartInfo>& p) { return p.get() == &piece; });
  engine::Transform* t = piece.transform();
  const VehicleBoneMaker* maker = p_assemblySkeleton.get();
  // Without definitions the piece keeps its angle and scale.
  const engine::Vector3 finishScale = maker != nullptr ? maker->GetFinishScale(piece) : t->localScale();
  // The piece turns only if its definition sets a starting angle and marks it for rotation;
  // otherwise it lands at the angle it was dropped with.
  if (maker != nullptr && maker->GetInitRotation(piece) != VehicleBoneMaker::kKeepRotation &&
      maker->IsRotateOrigin(piece)) {
    engine::tween::LocalRotate(t, {0.0f, 0.0f, maker->GetFinishRotation(piece)}, kSnapSeconds);
  }
  engine::Ref<PuzzleController_Skeleton> self(this);
  engine::Ref<LinePartInfo> line(&outline);
  engine::Ref<PartInfo> part(&piece);
  engine::tween::Move(t, outline.p_finishPosition, kSnapSeconds)
      .OnComplete(
          [self, line, part, finishScale, callback = std::move(callback)] {
            if (!self || !part) return;
            engine::Transform* placed = part->transform();
            if (line) {
              // The outline counts as filled once the piece has arrived, and is hidden because the
              // piece takes its place. This has to come before ContinueShowCarPart, which would
              // otherwise treat the outline as open.
              line->p_isActivePart = true;
              line->gameObject()->SetActive(false);
            }
            // The piece scales to its finish size times kSnapBounce and then settles at the exact
            // finish size.
            engine::tween::Sequence::Create()
                .Append(engine::tween::Scale(placed, finishScale * kSnapBounce, kSnapSeconds))
                .Append(engine::tween::Scale(placed, finishScale, kSnapSeconds))
                .AppendCallback(
                    [self, callback] {
                      if (!self) return;
                      // Input opens as soon as the bounce ends, while the finish check waits a
                      // further kCheckFinishDelay, so another piece may be picked up in between.
                      self->m_isClickable = true;
                      self->ContinueShowCarPart();
                      self->m_part = engine::Ref<PartInfo>();
                      GameUtils::DelayCallBack(*self, kCheckFinishDelay, callback);
                    },
                    self.get());
          },
          &piece);
}

// Switches on the remaining pieces whose type still has an open outline. With two outlines of one
// type and one filled, the other piece of that type is still shown. Nothing is hidden here.
void PuzzleController_Skeleton::ContinueShowCarPart() {
  for (const auto& line : p_carLineParts) {
    if (!line || line->p_isActivePart) continue;
    for (const auto& part : p_carParts) {
      if (part && part->p_partType == line->p_partType) part->gameObject()->SetActive(true);
    }
  }
}

void PuzzleController_Skeleton::CheckFinsish() {
  if (m_isFinish) return;
  // Relies on the outlines' own flags rather than p_numCarLine, which reaches zero before the last
  // piece has landed. Empty list entries count as filled and do not hold up the finish.
  const bool allFilled = std::all_of(p_carLineParts.begin(), p_carLineParts.end(),
                                     [](const auto& line) { return !line || line->p_isActivePart; });
  if (!allFilled) return;
  // Two snaps settling within the check delay both land here: record and
  // leave once.
  m_isFinish = true;
  // Progress is saved at once; the change to the minigame follows p_timeDelayChangeScene seconds
  // later.
  GameManager::Instance()->SaveGame();
  ChangeScene();
}

void PuzzleController_Skeleton::ChangeScene() {
  // If the template is gone when the delay ends, the minigame is not requested.
  engine::Ref<PuzzleController_Skeleton> self(this);
  GameUtils::DelayCallBack(*this, p_timeDelayChangeScene, [self] {
    if (self) self->LoadSceneMinigame();
  });
}

void PuzzleController_Skeleton::LoadSceneMinigame() {
  if (PuzzleManager* manager = PuzzleManager::Instance()) manager->Loadminigame();
}

bool PuzzleController_Skeleton::IsShownInOutline(const PartInfo& piece) const {
  return std::any_of(p_carLineParts.begin(), p_carLineParts.end(),
                     [&piece](const auto& line) { return line && line->p_part.get() == &piece; });
}

// Picks a hint at random among active pieces of this template's own vehicle, so distractors are
// left out. Returns null when none qualifies, which also keeps the draw from indexing an empty
// list.
PartInfo* PuzzleController_Skeleton::RandomChooseActivePart() {
  std::vector<PartInfo*> candidates;
  for (const auto& ref : p_carParts) {
    PartInfo* part = ref.get();
    // A piece already shown in an outline is placed, not a hint.
    if (part != nullptr && part->p_carType == p_carType && part->gameObject()->activeInHierarchy() &&
        !IsShownInOutline(*part)) {
      candidates.push_back(part);
    }
  }
  if (candidates.empty()) return nullptr;
  return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

// Moves the piece to the right, swings it to the left and back, and ends at its starting x. The
// legs aim at positions worked out from the x read at the beginning, so no drift builds up. Piece
// and sequence are remembered for ResetVibrateTime to stop them midway.
void PuzzleController_Skeleton::VibratePart(PartInfo& piece, std::function<void()> callback) {
  m_vibratePart = &piece;
  engine::Transform* t = piece.transform();
  const float x = t->position().x;
  auto swing = engine::tween::MoveX(t, x - kJiggleDistance, kJiggleSeconds);
  swing.SetLoops(kJiggleLoops, engine::tween::LoopType::Yoyo);
  m_vibrateSequence = engine::tween::Sequence::Create()
                          .Append(engine::tween::MoveX(t, x + kJiggleDistance, kJiggleSeconds))
                          .Append(swing)
                          .Append(engine::tween::MoveX(t, x, kJiggleSeconds))
                          .AppendCallback(std::move(callback), this);
}

// Ends a jiggle, if one is running, and restarts the idle countdown.
void PuzzleController_Skeleton::ResetVibrateTime() {
  m_isPlayingAnim = false;
  p_runtime = p_timeDelayVibrate;
  // The sequence and the piece's own tweens are killed before the pose is restored; a tween still
  // running would move the piece away again.
  m_vibrateSequence.Kill();
  if (PartInfo* piece = m_vibratePart.get()) {
    engine::tween::Kill(piece->transform());
    piece->ResetOrigin();
  }
  m_vibratePart = engine::Ref<PartInfo>();
}

// Celebrates the finish: effects come on, the vehicle built of pieces gives way to the whole one,
// and the scene parts slide down. The targets are relative to the current scale and height, so a
// second call would add the growth and the drops again.
void PuzzleController_Skeleton::ShowFinish() {
  if (p_effect) p_effect->SetActive(true);
  if (PuzzleManager* manager = PuzzleManager::Instance()) {
    if (manager->p_EffectFinish) manager->p_EffectFinish->SetActive(true);
    if (manager->p_BotEffect_1) manager->p_BotEffect_1->ShowEffect();
    if (manager->p_BotEffect_2) manager->p_BotEffect_2->ShowEffect();
  }
  if (p_rootActiveParts) p_rootActiveParts->SetActive(false);
  if (engine::GameObject* car = p_carSkeleton.get()) {
    car->SetActive(true);
    engine::Transform* t = car->transform();
    engine::tween::Scale(t, t->localScale() * kFinishGrow, kFinishSeconds);
    engine::tween::MoveY(t, t->position().y - kFinishCarDrop, kFinishSeconds);
  }
  if (engine::GameObject* effect = p_effect.get()) {
    engine::tween::MoveY(effect->transform(), effect->transform()->position().y - kFinishCarDrop,
                         kFinishSeconds);
  }
  if (engine::GameObject* parts = p_rootParts.get()) {
    engine::tween::MoveY(parts->transform(), parts->transform()->position().y - kFinishPartsDrop,
                         kFinishSeconds);
  }
}

// Hides each outline of the type without marking it filled, so the finish check still waits for
// those outlines.
void PuzzleController_Skeleton::HideLinePart(PART_TYPE type) {
  for (const auto& line : p_carLineParts) {
    if (line && line->p_partType == type) line->gameObject()->SetActive(false);
  }
}

// Makes the same swap to the whole vehicle as ShowFinish, without effects or movement.
void PuzzleController_Skeleton::ActiveCar() {
  if (p_rootActiveParts) p_rootActiveParts->SetActive(false);
  if (p_carSkeleton) p_carSkeleton->SetActive(true);
}

// Puts the held piece back at once, without a tween. Its angle is not restored and m_part stays
// set, so a drag in progress goes on.
void PuzzleController_Skeleton::ResetPart() {
  PartInfo* piece = m_part.get();
  if (piece == nullptr) return;
  piece->transform()->set_position(m_originPos);
  piece->transform()->set_localScale(m_originScale);
  if (piece->p_spriteHolder) piece->p_spriteHolder->ReturnOriginLayer();
}

void PuzzleController_Skeleton::SetAutoMode(CAR_TYPE /*car*/) {
  // Animation and driving are set independently, so a vehicle that has just one of the two
  // components still gets that part.
  if (!p_carSkeleton) return;
  // Every vehicle's animation family has a "Run" member, so the vehicle
  // does not change the name.
  if (auto* skeleton = p_carSkeleton->GetComponent<engine::SkeletonAnimation>()) {
    skeleton->loop = true;
    skeleton->SetAnimationName("Run");
  }
  // The vehicle drives off on its own in its set direction.
  if (auto* movement = p_carSkeleton->GetComponent<Movement>()) movement->p_autoMode = true;
}

void PuzzleController_Skeleton::ChangeSceneDecor() {
  GameUtils::LoadScene(GlobalDefine::PIMBLECAR_SCENE_DECOR);
}

void PuzzleController_Skeleton::LoadSceneSTBFinal() {
  if (PuzzleManager* manager = PuzzleManager::Instance()) manager->LoadSceneSTBFinal();
}

PIMBLE_REGISTER_COMPONENT(PuzzleController_Skeleton);

}  // namespace game
