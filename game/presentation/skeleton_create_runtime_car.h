#pragma once

// SkeletonCreateRuntimeCar: assembles the skeleton of its object's skeleton
// component at run time from a skeleton text, an ordered atlas list and the
// atlas pages' materials, whose textures come from image bytes, from the
// scene's texture pack by id (getTexFromLoading), or from a sibling builder
// (reusedSkeletonRuntime) that has made them; a sibling that already has
// its data asset shares that too.
//
// OnFinish is raised once, when the skeleton is ready; a component that
// may subscribe after that tests IsCreated first. Skin, time scale, flips
// and the starting animation are in place before OnFinish, whichever way
// creation happens, so OnFinish handlers may override them.
//
//   if (car->IsCreated()) Go(); else car->OnFinish.Subscribe(this, [this] { Go(); });
//   car->ChangeAnimation("Run", true);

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
class Shader;
class SkeletonDataAsset;
class TextAsset;
class Texture2D;
}  // namespace engine

namespace game {

class SkeletonCreateRuntimeCar : public engine::Component {
 public:
  /// Name of the shader given to the materials when resetShaderName is empty.
  static constexpr const char* kStandardSkeletonShader = "Skeleton/Default";

  /// Raised once, when the skeleton is created.
  engine::Event<> OnFinish;

  // Scene data.
  std::vector<std::string> m_skins;                             ///< skin names known to the object
  std::vector<std::string> m_animations;                        ///< animation names, addressed by index
  std::shared_ptr<engine::TextAsset> m_JsonFile;                ///< skeleton data as JSON text
  std::shared_ptr<engine::TextAsset> m_BinaryFile;              ///< skeleton data in binary form
  std::vector<int> listIDTex;                                   ///< texture-pack ids, entry k for material k
  std::vector<std::shared_ptr<const engine::Atlas>> atlas;      ///< the skeleton's atlases, in order
  std::vector<std::shared_ptr<engine::Material>> listMaterial;  ///< atlas page materials; k gets texture k
  std::vector<std::shared_ptr<engine::TextAsset>> listTextureAsset;  ///< image bytes, entry k for material k
  std::string animationName;    ///< starting animation; later the last asked for
  std::string skinName;         ///< skin applied at creation
  std::string resetShaderName;  ///< shader given to the materials; empty: the standard one
  std::vector<std::shared_ptr<engine::Texture2D>> listTexture;  ///< textures in material order
  float fScale = 1.0f;                                          ///< scale of the skeleton data
  float timeScale = 1.0f;                                       ///< animation speed applied at creation
  engine::Ref<SkeletonCreateRuntimeCar> reusedSkeletonRuntime;  ///< sibling sharing textures and data
  bool isLoop = false;                                          ///< loop flag of the starting animation
  bool doFlipX = false;                                         ///< mirror horizontally (skeleton scale x -1)
  bool doFlipY = false;                                         ///< mirror vertically (skeleton scale y -1)
  bool enableTintBlack = false;              ///< the skeleton component's tint-black option
  bool m_IsBinarySkeleton = false;           ///< build from m_BinaryFile instead of m_JsonFile
  bool getTexFromLoading = false;            ///< textures from the texture pack by listIDTex
  std::vector<std::string> m_ListSlotsName;  ///< slot names handed out by GetSlotsName

  bool IsCreated() const { return m_IsCreated; }
  bool IsTextureCreated() const { return m_IsTextureCreated; }
  /// The skeleton component on this object (looked up once).
  engine::SkeletonComponent* SkeAnimation();
  /// The data asset built here or shared from the sibling; null before.
  const std::shared_ptr<engine::SkeletonDataAsset>& skeDataAsset() const { return m_skeDataAsset; }

  /// After creation: remembers `name`, resets slots and/or bones to the
  /// setup pose as asked and plays `name` on track 0. Before: nothing.
  void ChangeAnimation(const std::string& name, bool loop, bool resetSlots = false, bool resetBones = false);
  /// ChangeAnimation(m_animations[index], ...) for an index of the list.
  void ChangeAnimation(int index, bool loop, bool resetSlots = false, bool resetBones = false);
  /// Takes the ids and creates: from the pack, or from the image bytes.
  void ManualCreate(const std::vector<int>& IDTex);
  /// Creates from this builder's own textures, without the sibling.
  void CreateFromLoading();
  /// Gives material k texture k again (own textures, else the sibling's).
  void ReloadMaterials();
  /// Clears every material's main texture and forgets the materials.
  void UnloadTex();
  /// Destroys the textures of listTexture.
  void DeleteTexture();
  /// Forgets the skeleton text that is not in use.
  void CleanupAsset();
  void GetSlotsName(std::vector<std::string>& savelist) const { savelist = m_ListSlotsName; }

  const std::vector<std::string>& Skins() const { return m_skins; }
  const std::vector<std::string>& Animations() const { return m_animations; }
  /// The non-empty entries of m_animations (built once).
  const std::vector<std::string>& TrimedAniamtions();
  const std::shared_ptr<engine::TextAsset>& JsonFileData() const { return m_JsonFile; }
  const std::shared_ptr<engine::TextAsset>& BinaryFileData() const { return m_BinaryFile; }
  int SortingOrder();
  void SetSortingOrder(int order);
  std::string SortingLayerName();
  void SetSortingLayerName(const std::string& name);
  /// Index of animationName in m_animations; 0 when absent.
  int CurrentAnimationIndex() const;
  /// Index of the component's current animation in m_animations; 0 when absent.
  int CurrentSkeletonAnimationIndex();
  /// Index of skinName in m_skins; -1 when absent.
  int CurrentSkinIndex() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<SkeletonCreateRuntimeCar>& t);

 private:
  void GetTex();
  void SetupTex(PackTextureRequest::Textures textures);
  void CreateTexture();
  void Create(bool useSibling = true);
  void CreateImmediately();
  /// Builds the component from the data asset and announces creation.
  void Finish();
  void ApplySkin(engine::SkeletonComponent& component);
  std::shared_ptr<engine::Texture2D> TextureFor(std::size_t k, const SkeletonCreateRuntimeCar* sibling) const;

  std::shared_ptr<const engine::Shader> m_SkeletonShader;
  engine::Ref<engine::SkeletonComponent> skeAnimation;
  std::shared_ptr<engine::SkeletonDataAsset> m_skeDataAsset;
  std::vector<std::string> m_trimedAnimations;
  bool m_trimmed = false;
  bool m_IsCreated = false;
  bool m_IsTextureCreated = false;
  PackTextureRequest m_request;
};

}  // namespace game
