/*
 * Turns the direct children of a skeleton's root bone into game objects and makes puzzle pieces of
 * those that initData names. Start runs SpawnBone, which matches object names to definitions and
 * passes each match to MakePiece. MakePiece writes the bone's own pose into the definition before
 * it moves the object to its start pose. The getters look definitions up by part type instead, so
 * finish scale and rotation describe the assembled piece only once SpawnBone has run.
 */
#include "game/journey/vehicle_bone_maker.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_utility.h"
#include "game/foundation/box_utils.h"
#include "game/journey/part_info.h"
#include "game/journey/puzzle_controller_skeleton.h"

namespace game {

void VehicleBoneMaker::SubClass::Reflect(engine::StructBuilder<SubClass>& b) {
  b.Field("partBoneName", &SubClass::partBoneName, "the bone's name")
      .Field("carType", &SubClass::carType, "the vehicle the piece belongs to")
      .Field("partType", &SubClass::partType, "the outline type it fits")
      .Field("boxOffset", &SubClass::boxOffset, "touch box offset, local to the bone object")
      .Field("boxSize", &SubClass::boxSize, "touch box size, local to the bone object")
      .Field("finalPosition", &SubClass::finalPosition, "final position (the outline's is used instead)")
      .Field("initPostion", &SubClass::initPostion, "world start position")
      .Field("initLocalPosition", &SubClass::initLocalPosition, "local start position")
      .Field("finalScale", &SubClass::finalScale, "assembled scale, used with overrideFinishScale")
      .Field("initScale", &SubClass::initScale, "start scale; (-1, -1, -1) keeps the bone's")
      .Field("finalRotation", &SubClass::finalRotation, "replaced by the bone's own angle at creation")
      .Field("initRotation", &SubClass::initRotation, "start angle about z; -9999 keeps the bone's")
      .Field("rotateOrigin", &SubClass::rotateOrigin, "turn back to the bone's angle when snapping in")
      .Field("overrideFinishScale", &SubClass::overrideFinishScale, "keep finalScale from the data");
}

// bones and skeAnim are not registered here; SpawnBone and Awake fill them at run time.
void VehicleBoneMaker::Reflect(engine::TypeBuilder<VehicleBoneMaker>& t) {
  t.Field("controller", &VehicleBoneMaker::controller, "the puzzle controller receiving the pieces")
      .Field("initData", &VehicleBoneMaker::initData, "the piece definitions")
      .Field("useLocalPostion", &VehicleBoneMaker::useLocalPostion, "place pieces by local start position")
      .Field("debugBoneWorldPosition", &VehicleBoneMaker::debugBoneWorldPosition,
             "log every bone's world position once")
      .Field("debugBoneLocalPosition", &VehicleBoneMaker::debugBoneLocalPosition,
             "log every bone's local position once")
      .Field("debugBoxCollider", &VehicleBoneMaker::debugBoxCollider, "log every bone's touch box once")
      .Method("SpawnBone", &VehicleBoneMaker::SpawnBone);
}

void VehicleBoneMaker::Awake() { skeAnim = gameObject()->GetComponent<engine::SkeletonAnimation>(); }

void VehicleBoneMaker::Start() { SpawnBone(); }

void VehicleBoneMaker::SpawnBone() {
  engine::SkeletonUtility* utility = engine::SkeletonUtility::GetOrAdd(*gameObject());
  engine::GameObject* root = utility->SpawnRoot(engine::BoneFollowerMode::Override);
  if (root == nullptr) return;
  engine::Skeleton* skeleton = utility->skeletonComponent()->skeleton();
  // Only direct children of the root bone are visited, so bones deeper in the tree get no object
  // from this loop.
  for (engine::Bone* child : skeleton->rootBone()->children()) {
    engine::GameObject* go =
        utility->SpawnBone(*child, root->transform(), engine::BoneFollowerMode::Override);
    bones.emplace_back(go);
    // FindData gives a pointer into initData, not a copy, because MakePiece stores the finish pose
    // in the definition for the getters to return.
    if (SubClass* data = FindData(go->name())) MakePiece(*go, *data);
  }
}

void VehicleBoneMaker::MakePiece(engine::GameObject& bone, SubClass& data) {
  engine::Transform* self = bone.transform();
  // Only one of the two start positions is read: the local one is relative to the spawned root
  // object, the other is in world space.
  if (useLocalPostion) {
    self->set_localPosition(data.initLocalPosition);
  } else {
    self->set_position(data.initPostion);
  }
  // The finish scale and angle must be read before the start values below overwrite them, or the
  // piece would count its scattered pose as the assembled one. With a bone angle of 30 and an
  // initRotation of 90, finalRotation becomes 30 and the object then turns to 90.
  if (!data.overrideFinishScale) data.finalScale = self->localScale();
  data.finalRotation = self->localEulerAngles().z;
  // Only the full triple means "keep": an initScale of (-1, 1, 1) differs from it and is applied
  // as a mirrored scale.
  if (data.initScale != kKeepScale) self->set_localScale(data.initScale);
  // Applying a start angle also sets the x and y angles to 0.
  if (data.initRotation != kKeepRotation) self->set_localEulerAngles({0.0f, 0.0f, data.initRotation});

  // The box takes its bounds at creation, so the collider is sized first.
  auto* collider = bone.AddComponent<engine::BoxCollider2D>();
  collider->set_size(data.boxSize);
  collider->set_offset(data.boxOffset);
  auto* box = AutoAddComponent<BoxUtils>(bone);
  auto* part = AutoAddComponent<PartInfo>(bone);
  part->p_carType = data.carType;
  part->p_partType = data.partType;
  part->p_boxUtils = box;
  // Without a controller the piece is still built, but it joins no parts list.
  if (controller) controller->p_carParts.emplace_back(part);
}

// The pointer refers to an element of initData, so it must not be kept across a change to the size
// of that vector.
VehicleBoneMaker::SubClass* VehicleBoneMaker::FindData(std::string_view name) {
  for (SubClass& data : initData) {
    if (data.partBoneName == name) return &data;
  }
  return nullptr;
}

// List order decides between definitions of one part type: if two WINDOW entries hold finish
// angles 10 and 40, both pieces are answered with the first entry's value.
const VehicleBoneMaker::SubClass* VehicleBoneMaker::FindByType(const PartInfo& part) const {
  for (const SubClass& data : initData) {
    if (data.partType == part.p_partType) return &data;
  }
  return nullptr;
}

// Unlike scale and rotation, this value is not rewritten by MakePiece; it is what the data gave.
engine::Vector3 VehicleBoneMaker::GetFinishPosition(const PartInfo& part) const {
  const SubClass* data = FindByType(part);
  return data != nullptr ? data->finalPosition : engine::Vector3{};
}

engine::Vector3 VehicleBoneMaker::GetFinishScale(const PartInfo& part) const {
  const SubClass* data = FindByType(part);
  return data != nullptr ? data->finalScale : engine::Vector3{};
}

float VehicleBoneMaker::GetFinishRotation(const PartInfo& part) const {
  const SubClass* data = FindByType(part);
  return data != nullptr ? data->finalRotation : 0.0f;
}

// May return kKeepRotation (-9999) itself when the definition keeps the bone's angle, so a caller
// has to test for that before using the result as an angle.
float VehicleBoneMaker::GetInitRotation(const PartInfo& part) const {
  const SubClass* data = FindByType(part);
  return data != nullptr ? data->initRotation : 0.0f;
}

bool VehicleBoneMaker::IsRotateOrigin(const PartInfo& part) const {
  const SubClass* data = FindByType(part);
  return data != nullptr && data->rotateOrigin;
}

namespace {
// Formatted in one call: chained string concatenation here trips a false
// -Wrestrict of g++ 12 at -O3.
std::string Text(engine::Vector3 v) { return fmt::format("({:f}, {:f}, {:f})", v.x, v.y, v.z); }
std::string Text(engine::Vector2 v) { return fmt::format("({:f}, {:f})", v.x, v.y); }
}  // namespace

void VehicleBoneMaker::Update() {
  if (!debugBoneWorldPosition && !debugBoneLocalPosition && !debugBoxCollider) return;
  const bool world = debugBoneWorldPosition;
  const bool local = debugBoneLocalPosition;
  const bool box = debugBoxCollider;
  // The requests are copied and cleared before the loop, so setting a flag logs the bones for one
  // frame instead of every frame.
  debugBoneWorldPosition = debugBoneLocalPosition = debugBoxCollider = false;
  for (const auto& ref : bones) {
    const engine::GameObject* go = ref.get();
    if (go == nullptr) continue;
    if (world) engine::LogError("{}: {}", go->name(), Text(go->transform()->position()));
    if (local) engine::LogError("{}: {}", go->name(), Text(go->transform()->localPosition()));
    // MakePiece adds the collider, so a bone object without a definition normally prints nothing
    // here.
    if (const auto* collider = go->GetComponent<engine::BoxCollider2D>(); box && collider != nullptr) {
      engine::LogError("{} offset: {}, size: {}", go->name(), Text(collider->offset()),
                       Text(collider->size()));
    }
  }
}

PIMBLE_REGISTER_COMPONENT(VehicleBoneMaker);

}  // namespace game
