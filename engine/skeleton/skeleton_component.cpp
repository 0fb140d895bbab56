/*
 * Builds a skeleton and its animation state from a data asset, advances them and turns the result
 * into quads to draw. Awake registers the component with the SkeletonSystem; Advance builds on
 * first need, updates the state and calls Pose, which applies the animation to the skeleton and
 * recomputes world transforms. CollectDrawItems and DescribeParts both read that pose through
 * ForEachShownQuad, so they agree on which quads are shown and in what colour. State handlers may
 * rebuild or clear the component, which is why validity is tested again after an update.
 */
#include "engine/skeleton/skeleton_component.h"

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/draw_entry_pool.h"
#include "engine/render/draw_geometry.h"
#include "engine/render/material.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/texture_2d.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/skeleton/skeleton_draw_item.h"
#include "engine/skeleton/skeleton_system.h"
#include "engine/skeleton/skeleton_utility.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

// The part of the page a quad shows: its atlas region; the whole image for
// a quad with an image of its own.
Rect RegionUV(const Atlas* atlas, int regionIndex) {
  if (atlas == nullptr || regionIndex < 0 || static_cast<std::size_t>(regionIndex) >= atlas->regions.size())
    return {0.0f, 0.0f, 1.0f, 1.0f};
  const AtlasRegion& region = atlas->regions[static_cast<std::size_t>(regionIndex)];
  const std::size_t pageIndex = static_cast<std::size_t>(region.page);
  // A negative page turns into a huge value in the cast to size_t, so this one comparison rejects
  // it along with pages past the end.
  if (pageIndex >= atlas->pages.size()) return {0.0f, 0.0f, 1.0f, 1.0f};
  const AtlasPage& page = atlas->pages[pageIndex];
  if (page.width <= 0.0f || page.height <= 0.0f) return {0.0f, 0.0f, 1.0f, 1.0f};
  return NormalisedRect(region.rect, page.width, page.height);
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares Skeleton
// and AnimationState, and unique_ptr needs the complete types to delete them.
SkeletonComponent::SkeletonComponent() = default;
SkeletonComponent::~SkeletonComponent() = default;

void SkeletonComponent::Reflect(TypeBuilder<SkeletonComponent>& t) {
  t.Field("skeletonDataAsset", &SkeletonComponent::skeletonDataAsset, "skeleton file to build from")
      .Field("initialSkinName", &SkeletonComponent::initialSkinName, "skin applied when built")
      .Field("animationName", &SkeletonComponent::animationName_, "animation played on track 0 when built")
      .Field("loop", &SkeletonComponent::loop, "loop the animation")
      .Field("timeScale", &SkeletonComponent::timeScale, "speed factor, 0 freezes")
      .Field("tintBlack", &SkeletonComponent::tintBlack, "two-colour tinting")
      .Field("initialFlipX", &SkeletonComponent::initialFlipX, "build mirrored horizontally")
      .Field("initialFlipY", &SkeletonComponent::initialFlipY, "build mirrored vertically")
      .Field("renderer", &SkeletonComponent::renderer_, "sorting layer, order and switch of the drawing")
      .Method("Initialize", &SkeletonComponent::Initialize);
}

void SkeletonComponent::Awake() {
  if (auto* system = Engine::current().Get<SkeletonSystem>()) system->Add(*this);
}

void SkeletonComponent::OnDestroy() {
  if (auto* system = Engine::current().Get<SkeletonSystem>()) system->Remove(*this);
}

// Before the build there is no state to release or hold; Initialize sets the flag itself from
// isActiveAndEnabled.
void SkeletonComponent::OnEnable() {
  if (state_) state_->set_held(false);
}

void SkeletonComponent::OnDisable() {
  if (state_) state_->set_held(true);
}

void SkeletonComponent::Initialize(bool overwrite) {
  if (valid() && !overwrite) return;
  // The colour is read while the old skeleton still exists, so a tint set directly on it carries
  // over to the rebuilt one; with no skeleton this is pendingColor_.
  const Color color = skeletonColor();
  // Swapped out before the old state goes: a handler of that state may be
  // the caller, and the state notices its own end.
  std::unique_ptr<AnimationState> oldState = std::move(state_);
  skeleton_.reset();
  builtFrom_.reset();
  oldState.reset();
  if (!skeletonDataAsset) return;
  auto data = skeletonDataAsset->GetSkeletonData();
  auto stateData = skeletonDataAsset->GetAnimationStateData();
  if (!data || !stateData) return;
  skeleton_ = std::make_unique<Skeleton>(data);
  // Remembering the asset used for this build keeps page indices matched to its materials, even if
  // skeletonDataAsset is changed before the next Initialize.
  builtFrom_ = skeletonDataAsset;
  ++buildCount_;
  if (!initialSkinName.empty()) skeleton_->SetSkin(initialSkinName);
  // The Skeleton constructor posed the slots before any skin was set. Posing them again lets setup
  // attachments resolve through the initial skin, so this has to follow SetSkin.
  skeleton_->SetSlotsToSetupPose();
  skeleton_->scaleX = initialFlipX ? -1.0f : 1.0f;
  skeleton_->scaleY = initialFlipY ? -1.0f : 1.0f;
  skeleton_->color = color;
  state_ = std::make_unique<AnimationState>(stateData);
  state_->set_held(!isActiveAndEnabled());
  if (!animationName_.empty()) state_->SetAnimation(0, animationName_, loop);
  if (valid()) Pose();
}

Skeleton* SkeletonComponent::skeleton() {
  if (!valid()) Initialize(false);
  return skeleton_.get();
}

AnimationState* SkeletonComponent::state() {
  if (!valid()) Initialize(false);
  return state_.get();
}

std::string SkeletonComponent::AnimationName() const {
  if (!state_) return animationName_;
  // Once a state exists the track is the answer: with nothing on track 0 the result is empty, even
  // if animationName_ still holds a name.
  auto current = state_->GetCurrent(0);
  return current ? current->animationName() : std::string();
}

void SkeletonComponent::SetAnimationName(const std::string& name) {
  if (!state_) {
    animationName_ = name;
    return;
  }
  auto current = state_->GetCurrent(0);
  // With something playing, the same name changes nothing; with an empty track only the empty name
  // does. Naming an animation again after its track was cleared therefore starts it anew.
  if (current ? current->animationName() == name : name.empty()) return;
  if (name.empty()) {
    animationName_.clear();
    state_->ClearTrack(0);
    return;
  }
  // The name is stored only when SetAnimation succeeds, so a later rebuild does not start from a
  // name that was refused.
  if (state_->SetAnimation(0, name, loop)) animationName_ = name;
}

Color SkeletonComponent::skeletonColor() const { return skeleton_ ? skeleton_->color : pendingColor_; }

void SkeletonComponent::set_skeletonColor(Color c) {
  pendingColor_ = c;
  if (skeleton_) skeleton_->color = c;
}

void SkeletonComponent::Advance(float dt) {
  if (!isActiveAndEnabled()) return;
  if (!valid()) Initialize(false);
  if (!valid()) return;
  // A timeScale of 0 skips the state update but still poses, so overrides and followers keep
  // running. At timeScale 2, a dt of 0.02 advances the state by 0.04.
  if (timeScale != 0.0f) state_->Update(dt * timeScale);
  // A handler may have rebuilt or cleared the skeleton.
  if (valid()) Pose();
}

// Needs both skeleton_ and state_, which callers check. The order matters: Apply sets the pose,
// the world update derives matrices from it, and the utility's overrides and follows come after
// those matrices are current.
void SkeletonComponent::Pose() {
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
  if (SkeletonUtility* utility = utility_.get()) {
    utility->ApplyOverrides(*skeleton_);
    utility->ApplyFollows(*skeleton_);
  }
}

template <typename Visit>
void SkeletonComponent::ForEachShownQuad(Visit visit) const {
  if (!skeleton_ || !renderer_.enabled) return;
  const float u = unitsToTransform();
  const Color tint = drawTint();
  const Matrix4x4 toWorld = transform()->localToWorldMatrix();
  const Color& sk = skeleton_->color;
  for (const Slot& slot : skeleton_->slots()) {
    const RegionAttachment* a = slot.attachment();
    if (a == nullptr) continue;
    // Four tints multiply per channel: a skeleton alpha of 0.5 and a slot alpha of 0.5 with the
    // others at 1 give 0.25. A zero in one of them hides the quad.
    const Color color{sk.r * slot.color.r * a->color.r * tint.r, sk.g * slot.color.g * a->color.g * tint.g,
                      sk.b * slot.color.b * a->color.b * tint.b, sk.a * slot.color.a * a->color.a * tint.a};
    if (color.a <= 0.0f) continue;
    ShownQuad quad{*a, color, builtFrom_->PageMaterial(a->page), {}};
    // A null material passes, since the quad may have an image of its own; a material without a
    // drawable texture drops the quad.
    if (quad.material && !Drawable(quad.material->mainTexture())) continue;
    const auto corners = Skeleton::RegionCorners(slot);
    for (std::size_t i = 0; i < 4; ++i)
      quad.corners[i] = toWorld.MultiplyPoint({corners[i * 2] * u, corners[i * 2 + 1] * u, 0}).xy();
    // The quad refers to the slot's attachment rather than copying it, so a visitor must copy what
    // it wants to keep.
    visit(quad);
  }
}

void SkeletonComponent::CollectDrawItems(std::vector<SkeletonDrawItem>& out) const {
  ForEachShownQuad([&](const ShownQuad& quad) {
    SkeletonDrawItem& item = out.emplace_back();
    if (quad.material) {
      item.texture = quad.material->mainTexture();
      item.material = quad.material;
    }
    item.texturePath = quad.attachment.texturePath;
    item.atlas = quad.attachment.atlas;
    item.region = quad.attachment.region;
    item.color = quad.color;
    item.sortingLayerName = renderer_.sortingLayerName;
    item.sortingOrder = renderer_.sortingOrder;
    item.tintBlack = tintBlack;
    item.corners = quad.corners;
  });
}

Texture2D* SkeletonComponent::OwnImage(const std::string& path) const {
  // The entry is made before the file is looked up, so a missing image is cached as null and not
  // searched for again on later frames. Drawable is asked on each call, not just after loading.
  auto [it, added] = ownImages_.try_emplace(path);
  if (added && !path.empty()) {
    Resources& resources = Engine::current().resources();
    const auto file = resources.ContentFile(path);
    std::error_code error;
    if (file && std::filesystem::is_regular_file(*file, error)) it->second = resources.Load<Texture2D>(path);
  }
  return Drawable(it->second) ? it->second.get() : nullptr;
}

void SkeletonComponent::DescribeParts(DrawEntryPool& out) const {
  const int layer = renderer_.sortingLayerName.drawIndex();
  ForEachShownQuad([&](const ShownQuad& quad) {
    const RegionAttachment& a = quad.attachment;
    DrawEntry& entry = out.Add();
    entry.sortingLayerIndex = layer;
    entry.sortingOrder = renderer_.sortingOrder;
    if (quad.material) {
      entry.texture = quad.material->mainTexture().get();
    } else if (a.atlas == nullptr) {
      entry.texture = OwnImage(a.texturePath);
    }
    entry.color = quad.color;
    AppendQuad(entry, quad.corners, RegionUV(a.atlas, a.region), quad.color);
  });
}

}  // namespace engine
