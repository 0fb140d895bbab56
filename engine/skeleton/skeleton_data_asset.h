#pragma once

// SkeletonDataAsset: a skeleton text with its scale, its ordered atlases
// and its mixes, turned into SkeletonData on first use. Builders that
// share one asset share one SkeletonData; each component still builds its
// own Skeleton and AnimationState from it. Scene data names skeleton files
// by content path ({"asset": "skeletons/police.json"}); the game also
// makes assets at run time from text (FromText).
//
// The atlas pages draw through materials, one per page over the atlases in
// order. Draw items read a page material's main texture when they are
// collected, so a texture written into the material later (the run-time
// builders do) is seen at once, and clearing it hides the page. A skeleton
// file loaded by content path gets a material per page holding the page's
// image; an asset made from text gets the materials its maker lists.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Atlas;
class Material;
class SkeletonData;
class AnimationStateData;

/// A cross-fade between two animations, in seconds.
struct AnimationMix {
  std::string from;      ///< animation replaced
  std::string to;        ///< animation replacing it
  float seconds = 0.0f;  ///< fade time
};

class SkeletonDataAsset {
 public:
  /// An asset over skeleton text; nothing is read until first use.
  static std::shared_ptr<SkeletonDataAsset> FromText(std::string text, std::string sourceName,
                                                     float scale = 1.0f,
                                                     std::vector<std::shared_ptr<const Atlas>> atlases = {});

  std::string skeletonText;                           ///< the skeleton file's text
  std::string sourceName;                             ///< file or asset name used in error messages
  float scale = 1.0f;                                 ///< length factor applied at load
  std::vector<std::shared_ptr<const Atlas>> atlases;  ///< searched in order for attachment regions
  float defaultMix = 0.0f;                            ///< cross-fade for pairs not listed
  std::vector<AnimationMix> mixes;                    ///< per-pair cross-fades
  std::vector<std::shared_ptr<Material>> materials;   ///< atlas page materials, over the atlases in order

  /// The material of a page (RegionAttachment::page); null when none is listed.
  std::shared_ptr<Material> PageMaterial(int page) const;

  /// The data, read on first use; null (one error logged) when the text is
  /// rejected.
  std::shared_ptr<const SkeletonData> GetSkeletonData();
  /// Mixes over the data; null when the data is.
  std::shared_ptr<const AnimationStateData> GetAnimationStateData();
  /// Forgets what was read, so the next use reads the text again.
  void Clear();

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::shared_ptr<const AnimationStateData> stateData_;
  bool failed_ = false;
};

}  // namespace engine
