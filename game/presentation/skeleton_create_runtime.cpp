/*
 * Builds a skeleton at run time from text, atlases, materials and textures, and hands it to the
 * object's skeleton component. Textures are decoded in Awake, given directly, or requested from
 * the pack, in which case Create waits for the answer. Create puts the textures on private copies
 * of the materials, makes the data asset around them, initialises the component and raises
 * OnFinish. ManualCreate runs the same steps when Awake and Start stand back. OnDestroy takes the
 * textures off the copies again.
 */
#include "game/presentation/skeleton_create_runtime.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/texture_2d.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/storage/text_asset.h"
#include "game/presentation/skeleton_texture_decoder.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(SkeletonCreateRuntime);

void SkeletonCreateRuntime::Reflect(engine::TypeBuilder<SkeletonCreateRuntime>& t) {
  t.Field("p_EnableTintBlack", &SkeletonCreateRuntime::p_EnableTintBlack, "two-colour tinting")
      .Field("m_fScale", &SkeletonCreateRuntime::m_fScale, "scale of the skeleton data (0 counts as 1)")
      .Field("m_Atlas", &SkeletonCreateRuntime::m_Atlas, "the skeleton's atlases, in order")
      .Field("m_JsonFile", &SkeletonCreateRuntime::m_JsonFile, "skeleton data as JSON text")
      .Field("m_BinaryFile", &SkeletonCreateRuntime::m_BinaryFile, "skeleton data in binary form")
      .Field("m_listMaterial", &SkeletonCreateRuntime::m_listMaterial, "materials, copied for this skeleton")
      .Field("m_listTextureAsset", &SkeletonCreateRuntime::m_listTextureAsset,
             "image bytes, entry k for material k")
      .Field("m_AnimationName", &SkeletonCreateRuntime::m_AnimationName, "starting animation")
      .Field("m_listTexture", &SkeletonCreateRuntime::m_listTexture, "textures in material order")
      .Field("m_listDirectUseTexture", &SkeletonCreateRuntime::m_listDirectUseTexture,
             "textures given directly")
      .Field("m_OrderInLayer", &SkeletonCreateRuntime::m_OrderInLayer, "sorting order when not 0")
      .Field("m_isLoop", &SkeletonCreateRuntime::m_isLoop, "loop the animations")
      .Field("m_GetTexFromLoading", &SkeletonCreateRuntime::m_GetTexFromLoading,
             "textures from the texture pack")
      .Field("m_isManualCreate", &SkeletonCreateRuntime::m_isManualCreate, "wait for ManualCreate")
      .Field("m_DoUseDirectTex2D", &SkeletonCreateRuntime::m_DoUseDirectTex2D,
             "use the directly given textures")
      .Field("m_ListIDTex", &SkeletonCreateRuntime::m_ListIDTex, "texture-pack ids")
      .Field("m_IsBinarySkeleton", &SkeletonCreateRuntime::m_IsBinarySkeleton, "build from m_BinaryFile")
      .Field("m_ListAnimationName", &SkeletonCreateRuntime::m_ListAnimationName,
             "animations addressed by number")
      .Field("m_ListSlotsName", &SkeletonCreateRuntime::m_ListSlotsName,
             "slot names handed out by GetSlotsName");
}

// The lookup result is kept, but the component is enabled on each call; it may still be null
// afterwards, so callers test m_Animation.
void SkeletonCreateRuntime::TakeComponent() {
  if (!m_Animation) m_Animation = gameObject()->GetComponent<engine::SkeletonComponent>();
  if (m_Animation) m_Animation->set_enabled(true);
}

void SkeletonCreateRuntime::ApplySorting() {
  if (!m_Animation) return;
  if (m_OrderInLayer != 0) m_Animation->renderer().sortingOrder = m_OrderInLayer;
  m_Animation->renderer().sortingLayerName = std::string();
}

void SkeletonCreateRuntime::Awake() {
  m_isCreated = false;
  // In these two modes the component is neither looked up nor enabled here; Start or ManualCreate
  // does that later.
  if (m_isManualCreate || m_GetTexFromLoading) return;
  TakeComponent();
  // Decoding happens here so that the textures are ready when Start calls Create.
  if (!m_DoUseDirectTex2D) m_listTexture = DecodeSkeletonTextures(m_listTextureAsset);
  ApplySorting();
}

void SkeletonCreateRuntime::Start() {
  if (m_isManualCreate) return;
  if (m_GetTexFromLoading) {
    TakeComponent();
    GetTex();
    return;
  }
  Create();
}

void SkeletonCreateRuntime::OnDestroy() {
  // The request's callback uses this object, so it is cancelled before anything is torn down.
  m_request.Cancel();
  UnloadTex();
}

void SkeletonCreateRuntime::GetTex() {
  m_request.Start(*this, m_ListIDTex, [this](PackTextureRequest::Textures textures) {
    m_listTexture = std::move(textures);
    // Awake returned early in pack mode, so the sorting has not been applied yet.
    ApplySorting();
    Create();
  });
}

void SkeletonCreateRuntime::Create() {
  if (m_fScale == 0.0f) m_fScale = 1.0f;
  m_listMaterialTemp.clear();
  const auto& textures = m_DoUseDirectTex2D ? m_listDirectUseTexture : m_listTexture;
  // The copies stand in their originals' places as the atlas pages' materials.
  std::vector<std::shared_ptr<engine::Material>> pageMaterials(m_listMaterial.size());
  // pageMaterials keeps the original positions, while m_listMaterialTemp has no gaps. With three
  // materials and the second missing, the pages get copy 0, null, copy 2 and the temporary list
  // gets copy 0, copy 2.
  for (std::size_t k = 0; k < m_listMaterial.size(); ++k) {
    if (!m_listMaterial[k]) {
      engine::LogError("{}", gameObject()->name());
      continue;
    }
    auto copy = engine::Material::CopyOf(*m_listMaterial[k]);
    copy->set_name(m_listMaterial[k]->name());
    // A material that brings its own texture keeps it; the list only fills the ones without.
    if (!copy->mainTexture()) {
      if (k < textures.size()) {
        copy->set_mainTexture(textures[k]);
      } else {
        engine::LogError("{}", gameObject()->name());
      }
    }
    pageMaterials[k] = copy;
    m_listMaterialTemp.push_back(std::move(copy));
  }
  const auto& text = m_IsBinarySkeleton ? m_BinaryFile : m_JsonFile;
  // Without a text the asset is still made, from an empty string and under the object's name.
  asset = engine::SkeletonDataAsset::FromText(text ? std::string(text->text()) : std::string(),
                                              text ? text->name() : gameObject()->name(), m_fScale, m_Atlas);
  asset->materials = std::move(pageMaterials);
  TakeComponent();
  if (engine::SkeletonComponent* component = m_Animation.get()) {
    component->SetSkeletonDataAsset(asset);
    component->tintBlack = p_EnableTintBlack;
    component->SetAnimationName(m_AnimationName);
    component->loop = m_isLoop;
    component->Initialize(false);
  }
  // This point is reached with or without a skeleton component, so a listener of OnFinish still
  // has to test SkeAnimation().
  m_isCreated = true;
  OnFinish.Invoke();
}

void SkeletonCreateRuntime::ChangeAnimation(int number, bool useSetAnimation, bool loop, bool resetSlots,
                                            bool resetBones) {
  // The sign is tested first because a negative number cast to size_t would become a huge one.
  // With three names, 0 to 2 pass.
  if (number < 0 || static_cast<std::size_t>(number) >= m_ListAnimationName.size()) {
    engine::LogWarning("Wrong value");
    return;
  }
  engine::SkeletonComponent* component = m_Animation.get();
  if (component == nullptr) return;
  if (engine::Skeleton* skeleton = component->skeleton()) {
    if (resetSlots) skeleton->SetSlotsToSetupPose();
    if (resetBones) skeleton->SetBonesToSetupPose();
  }
  // Recorded only once the number is valid and a component exists, so a refused call leaves
  // Chose_Animation() and AnimationName() as they were.
  ChoseAnimation = number;
  m_AnimationName = m_ListAnimationName[static_cast<std::size_t>(number)];
  component->loop = loop;
  if (useSetAnimation) {
    if (engine::AnimationState* state = component->state()) state->SetAnimation(0, m_AnimationName, loop);
  } else {
    component->SetAnimationName(m_AnimationName);
  }
}

// Unlike the numbered overload, this one records nothing in ChoseAnimation or m_AnimationName;
// CurrentAnimation still follows it, because it asks the component.
void SkeletonCreateRuntime::ChangeAnimation(const std::string& name, bool loop, bool resetSlots,
                                            bool resetBones) {
  engine::SkeletonComponent* component = m_Animation.get();
  if (component == nullptr) return;
  component->SetAnimationName("");  // so that the same name starts again
  if (engine::Skeleton* skeleton = component->skeleton()) {
    if (resetSlots) skeleton->SetSlotsToSetupPose();
    if (resetBones) skeleton->SetBonesToSetupPose();
  }
  component->loop = loop;
  component->SetAnimationName(name);
}

// Does in one call what Awake and Start otherwise share. With pack textures it returns before the
// skeleton exists, and the callback in GetTex finishes the work.
void SkeletonCreateRuntime::ManualCreate(const std::vector<int>& IDTex) {
  m_ListIDTex = IDTex;
  TakeComponent();
  if (m_GetTexFromLoading) {
    GetTex();
    return;
  }
  if (!m_DoUseDirectTex2D) m_listTexture = DecodeSkeletonTextures(m_listTextureAsset);
  ApplySorting();
  Create();
}

void SkeletonCreateRuntime::UnloadTex() {
  // Create puts only non-null copies in this list, so no test is needed. The original materials
  // and m_listTexture are left alone.
  for (const auto& material : m_listMaterialTemp) material->set_mainTexture(nullptr);
  m_listMaterialTemp.clear();
}

// The entries become null but the lists keep their length. The material copies are not touched
// here; UnloadTex is what clears those.
void SkeletonCreateRuntime::DeleteTexture() {
  for (auto* list : {&m_listTexture, &m_listDirectUseTexture}) {
    for (auto& texture : *list) {
      engine::Destroy(texture);
      texture.reset();
    }
  }
}

// A result of 0 can mean the first animation, an unlisted one or no component, so it does not
// prove that the first one plays.
int SkeletonCreateRuntime::CurrentAnimation() const {
  if (!m_Animation) return 0;
  const auto it =
      std::find(m_ListAnimationName.begin(), m_ListAnimationName.end(), m_Animation->AnimationName());
  return it == m_ListAnimationName.end() ? 0 : static_cast<int>(it - m_ListAnimationName.begin());
}

bool SkeletonCreateRuntime::CompareAnimationName(const std::string& name, int number) const {
  // A number outside the list yields an empty name, which equals an empty `name`.
  return GetAnimationName(number) == name;
}

std::string SkeletonCreateRuntime::GetAnimationName(int number) const {
  if (number < 0 || static_cast<std::size_t>(number) >= m_ListAnimationName.size()) return {};
  return m_ListAnimationName[static_cast<std::size_t>(number)];
}

}  // namespace game
