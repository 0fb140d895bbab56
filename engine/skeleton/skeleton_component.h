#pragma once

// SkeletonComponent: what the world skeleton (SkeletonAnimation) and the UI
// skeleton (SkeletonGraphic) share: a data asset, the skeleton and the
// animation state built from it, and the per-frame advance in the frame's
// animation step (the skeleton subsystem, order 82).
//
// The component builds only on an explicit Initialize or lazily (at its
// first animation step or first use of skeleton()/state()), so a builder on
// the same object can clear the data asset at creation and set it later.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/draw_entry.h"
#include "engine/skeleton/skeleton_renderer_settings.h"

namespace engine {

class AnimationState;
class Material;
class Skeleton;
class SkeletonDataAsset;
class SkeletonUtility;
struct RegionAttachment;
struct SkeletonDrawItem;

class SkeletonComponent : public Component, public IDrawableParts {
 public:
  SkeletonComponent();
  ~SkeletonComponent() override;

  // Scene-data fields (read before the skeleton is built).
  std::shared_ptr<SkeletonDataAsset> skeletonDataAsset;  ///< the data to build from; null: nothing
  std::string initialSkinName;  ///< skin applied when built; empty: the default skin only
  bool initialFlipX = false;    ///< build mirrored horizontally
  bool initialFlipY = false;    ///< build mirrored vertically
  bool loop = false;            ///< loop flag used when the animation name is set
  float timeScale = 1.0f;       ///< speed factor; 0 freezes the skeleton
  bool tintBlack = false;       ///< the renderer's tint-black option (two-colour tinting)

  /// The data asset (get/set; setting does not rebuild: call Initialize(true)).
  const std::shared_ptr<SkeletonDataAsset>& SkeletonDataAssetRef() const { return skeletonDataAsset; }
  void SetSkeletonDataAsset(std::shared_ptr<SkeletonDataAsset> asset) {
    skeletonDataAsset = std::move(asset);
  }
  void ClearSkeletonDataAsset() { skeletonDataAsset.reset(); }

  /// Builds skeleton and state from the data asset; a no-op when already
  /// built unless `overwrite`. Without a (valid) asset it leaves nothing
  /// built.
  void Initialize(bool overwrite = false);
  /// Whether a skeleton has been built.
  bool valid() const { return skeleton_ != nullptr; }
  /// Counts builds, so holders of bones notice a rebuilt skeleton.
  std::uint64_t buildCount() const { return buildCount_; }

  /// The skeleton and state (built lazily); null without valid data.
  Skeleton* skeleton();
  AnimationState* state();

  /// The animation on track 0 (before building: the initial animation).
  std::string AnimationName() const;
  /// Before building: the initial animation. After: the same name again
  /// does nothing, "" clears track 0, another name plays with `loop`.
  void SetAnimationName(const std::string& name);

  /// The skeleton's tint (white before building).
  Color skeletonColor() const;
  void set_skeletonColor(Color c);

  SkeletonRendererSettings& renderer() { return renderer_; }
  const SkeletonRendererSettings& renderer() const { return renderer_; }

  /// Skeleton units to the component's transform units (1 in the world;
  /// the canvas's reference pixels per unit for a UI skeleton).
  virtual float unitsToTransform() const { return 1.0f; }
  /// A tint of the component's own, over the skeleton colour (white).
  virtual Color drawTint() const { return Color::White(); }

  /// One frame of the animation step: advance, pose, followers.
  void Advance(float dt);
  /// Appends the quads this skeleton shows, back to front. A quad of an
  /// atlas page takes the page material's current main texture; a page
  /// whose material has none (never given, cleared, or destroyed) is left
  /// out.
  void CollectDrawItems(std::vector<SkeletonDrawItem>& out) const;
  /// The frame's draw list entries: one per quad, sorted by the renderer
  /// settings, with the page texture the quad was collected with; a quad
  /// with an image of its own shows that image, read once from the
  /// content (when the content has it).
  void DescribeParts(DrawEntryPool& out) const override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void Reflect(TypeBuilder<SkeletonComponent>& t);

 private:
  friend class SkeletonUtility;
  /// One quad shown this frame: its attachment, drawn colour, page
  /// material (null for an image of its own or an unlisted page) and world
  /// (or canvas) corners.
  struct ShownQuad {
    const RegionAttachment& attachment;
    Color color;
    std::shared_ptr<Material> material;
    std::array<Vector2, 4> corners;
  };
  /// Calls `visit` with each quad the skeleton shows, back to front.
  template <typename Visit>
  void ForEachShownQuad(Visit visit) const;
  void Pose();
  /// The content image at `path`, loaded on first use; null when missing.
  Texture2D* OwnImage(const std::string& path) const;

  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
  std::shared_ptr<SkeletonDataAsset> builtFrom_;  // whose page materials the skeleton draws with
  std::string animationName_;
  Color pendingColor_;
  std::uint64_t buildCount_ = 0;
  SkeletonRendererSettings renderer_;
  Ref<SkeletonUtility> utility_;
  mutable std::map<std::string, std::shared_ptr<Texture2D>> ownImages_;  // by content path
};

}  // namespace engine
