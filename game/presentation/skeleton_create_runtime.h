#pragma once

// SkeletonCreateRuntime: the older run-time skeleton builder, still named
// by some scene data. It differs from SkeletonCreateRuntimeCar in that it
// works on copies of its materials (so it never writes into shared ones),
// can take textures given directly, keeps an indexed animation list and
// has no sibling, shader, flips, skin or time scale.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_component.h"
#include "game/presentation/pack_texture_request.h"

namespace engine {
class Atlas;
class Material;
class SkeletonDataAsset;
class TextAsset;
class Texture2D;
}  // namespace engine

namespace game {

class SkeletonCreateRuntime : public engine::Component {
 public:
  /// Raised once, when the skeleton is created.
  engine::Event<> OnFinish;

  // Scene data.
  bool p_EnableTintBlack = false;                             ///< the skeleton component's tint-black option
  float m_fScale = 1.0f;                                      ///< scale of the skeleton data; 0 counts as 1
  std::vector<std::shared_ptr<const engine::Atlas>> m_Atlas;  ///< the skeleton's atlases, in order
  std::shared_ptr<engine::TextAsset> m_JsonFile;              ///< skeleton data as JSON text
  std::shared_ptr<engine::TextAsset> m_BinaryFile;            ///< skeleton data in binary form
  std::vector<std::shared_ptr<engine::Material>> m_listMaterial;  ///< materials copied for this skeleton
  std::vector<std::shared_ptr<engine::TextAsset>>
      m_listTextureAsset;       ///< image bytes, entry k for material k
  std::string m_AnimationName;  ///< starting animation; later the last asked for
  std::vector<std::shared_ptr<engine::Texture2D>> m_listTexture;           ///< decoded or taken textures
  std::vector<std::shared_ptr<engine::Texture2D>> m_listDirectUseTexture;  ///< textures given directly
  int m_OrderInLayer = 0;                        ///< sorting order given to the skeleton when not 0
  bool m_isLoop = false;                         ///< loop flag of the animations
  bool m_GetTexFromLoading = false;              ///< textures from the texture pack by m_ListIDTex
  bool m_isManualCreate = false;                 ///< wait for ManualCreate
  bool m_DoUseDirectTex2D = false;               ///< use m_listDirectUseTexture instead of the bytes
  std::vector<int> m_ListIDTex;                  ///< texture-pack ids
  bool m_IsBinarySkeleton = false;               ///< build from m_BinaryFile instead of m_JsonFile
  std::vector<std::string> m_ListAnimationName;  ///< animations addressed by number
  std::vector<std::string> m_ListSlotsName;      ///< slot names handed out by GetSlotsName

  bool IsCreated() const { return m_isCreated; }
  engine::SkeletonComponent* SkeAnimation() const { return m_Animation.get(); }

  /// Number `number` of m_ListAnimationName ("Wrong value" logged outside
  /// it): resets as asked and sets it on track 0 (useSetAnimation) or as
  /// the component's animation.
  void ChangeAnimation(int number, bool useSetAnimation, bool loop, bool resetSlots, bool resetBones);
  /// Plays `name`, restarting it when it already plays.
  void ChangeAnimation(const std::string& name, bool loop, bool resetSlots = false, bool resetBones = false);
  void ManualCreate(const std::vector<int>& IDTex);
  void UnloadTex();
  void DeleteTexture();

  /// Index of the component's animation in m_ListAnimationName; 0 when absent.
  int CurrentAnimation() const;
  int TotalAnimation() const { return static_cast<int>(m_ListAnimationName.size()) - 1; }
  bool CompareAnimationName(const std::string& name, int number) const;
  /// Name number `number`; empty outside the list.
  std::string GetAnimationName(int number) const;
  const std::vector<std::string>& ListAnimation() const { return m_ListAnimationName; }
  const std::vector<int>& ListIDTex() const { return m_ListIDTex; }
  const std::string& AnimationName() const { return m_AnimationName; }
  int Chose_Animation() const { return ChoseAnimation; }
  bool IsLoop() const { return m_isLoop; }
  int OrderInLayer() const { return m_OrderInLayer; }
  void SetOrderInLayer(int order) { m_OrderInLayer = order; }
  const std::shared_ptr<engine::TextAsset>& JsonFileData() const { return m_JsonFile; }
  const std::shared_ptr<engine::TextAsset>& BinaryFileData() const { return m_BinaryFile; }
  void GetSlotsName(std::vector<std::string>& savelist) const { savelist = m_ListSlotsName; }
  /// The materials copied at creation.
  const std::vector<std::shared_ptr<engine::Material>>& MaterialCopies() const { return m_listMaterialTemp; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<SkeletonCreateRuntime>& t);

 private:
  void TakeComponent();
  void GetTex();
  void ApplySorting();
  void Create();

  std::shared_ptr<engine::SkeletonDataAsset> asset;
  engine::Ref<engine::SkeletonComponent> m_Animation;
  bool m_isCreated = false;
  std::vector<std::shared_ptr<engine::Material>> m_listMaterialTemp;
  int ChoseAnimation = 0;
  PackTextureRequest m_request;
};

}  // namespace game
