/*
 * Builds a skeleton from scene data and lets builders share the result. Start picks the path: pack
 * textures arrive by request and lead to Create, decoded ones go there directly, and a sibling's
 * finished data asset is borrowed by CreateImmediately. Create writes textures and shader into the
 * listed materials, makes the asset and offers it to the sibling. Both paths end in Finish, which
 * applies skin, flips, starting animation and speed. Siblings read and write each other's
 * listTexture, m_IsTextureCreated and m_skeDataAsset.
 */
#include "game/presentation/skeleton_create_runtime_car.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture_2d.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/storage/text_asset.h"
#include "game/presentation/skeleton_texture_decoder.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(SkeletonCreateRuntimeCar);

namespace {

// Returns the first match; the caller chooses what stands for a missing name, 0 for animations and
// -1 for skins.
int IndexOf(const std::vector<std::string>& list, const std::string& name, int absent) {
  const auto it = std::find(list.begin(), list.end(), name);
  return it == list.end() ? absent : static_cast<int>(it - list.begin());
}

}  // namespace

void SkeletonCreateRuntimeCar::Reflect(engine::TypeBuilder<SkeletonCreateRuntimeCar>& t) {
  t.Field("m_skins", &SkeletonCreateRuntimeCar::m_skins, "skin names known to the object")
      .Field("m_animations", &SkeletonCreateRuntimeCar::m_animations, "animation names, addressed by index")
      .Field("m_JsonFile", &SkeletonCreateRuntimeCar::m_JsonFile, "skeleton data as JSON text")
      .Field("m_BinaryFile", &SkeletonCreateRuntimeCar::m_BinaryFile, "skeleton data in binary form")
      .Field("listIDTex", &SkeletonCreateRuntimeCar::listIDTex, "texture-pack ids, entry k for material k")
      .Field("atlas", &SkeletonCreateRuntimeCar::atlas, "the skeleton's atlases, in order")
      .Field("listMaterial", &SkeletonCreateRuntimeCar::listMaterial,
             "atlas page materials; k gets texture k")
      .Field("listTextureAsset", &SkeletonCreateRuntimeCar::listTextureAsset,
             "image bytes, entry k for material k")
      .Field("animationName", &SkeletonCreateRuntimeCar::animationName, "starting animation")
      .Field("skinName", &SkeletonCreateRuntimeCar::skinName, "skin applied at creation")
      .Field("resetShaderName", &SkeletonCreateRuntimeCar::resetShaderName,
             "shader of the materials; empty: standard")
      .Field("listTexture", &SkeletonCreateRuntimeCar::listTexture,
             "textures in material order (normally empty)")
      .Field("fScale", &SkeletonCreateRuntimeCar::fScale, "scale of the skeleton data")
      .Field("timeScale", &SkeletonCreateRuntimeCar::timeScale, "animation speed applied at creation")
      .Field("reusedSkeletonRuntime", &SkeletonCreateRuntimeCar::reusedSkeletonRuntime,
             "sibling whose textures and skeleton data are shared")
      .Field("isLoop", &SkeletonCreateRuntimeCar::isLoop, "loop the starting animation")
      .Field("doFlipX", &SkeletonCreateRuntimeCar::doFlipX, "mirror horizontally")
      .Field("doFlipY", &SkeletonCreateRuntimeCar::doFlipY, "mirror vertically")
      .Field("enableTintBlack", &SkeletonCreateRuntimeCar::enableTintBlack, "two-colour tinting")
      .Field("m_IsBinarySkeleton", &SkeletonCreateRuntimeCar::m_IsBinarySkeleton, "build from m_BinaryFile")
      .Field("getTexFromLoading", &SkeletonCreateRuntimeCar::getTexFromLoading,
             "textures from the texture pack")
      .Field("m_ListSlotsName", &SkeletonCreateRuntimeCar::m_ListSlotsName,
             "slot names handed out by GetSlotsName");
}

// Looks the component up on first use and again for as long as none is found, so the result can be
// null.
engine::SkeletonComponent* SkeletonCreateRuntimeCar::SkeAnimation() {
  if (!skeAnimation) skeAnimation = gameObject()->GetComponent<engine::SkeletonComponent>();
  return skeAnimation.get();
}

void SkeletonCreateRuntimeCar::Awake() {
  // The default has to be filled in before the lookup on the next line uses the name.
  if (resetShaderName.empty()) resetShaderName = kStandardSkeletonShader;
  m_SkeletonShader = engine::Shader::Find(resetShaderName);
  // Nothing may be built from scene data before this builder is ready.
  if (engine::SkeletonComponent* component = SkeAnimation()) component->ClearSkeletonDataAsset();
}

void SkeletonCreateRuntimeCar::Start() {
  engine::SkeletonComponent* component = SkeAnimation();
  if (getTexFromLoading) {
    if (component != nullptr) component->set_enabled(true);
    m_IsTextureCreated = true;
    GetTex();
    return;
  }
  // With no image bytes and no pack, nothing is built here; ManualCreate or CreateFromLoading has
  // to do it.
  if (listTextureAsset.empty()) return;
  if (component != nullptr) component->set_enabled(true);
  SkeletonCreateRuntimeCar* sibling = reusedSkeletonRuntime.get();
  if (sibling == nullptr) {
    CreateTexture();
    Create();
    m_IsTextureCreated = true;
  } else if (!sibling->m_skeDataAsset) {
    // The sibling has no data asset yet, so this builder does the work for both. If its textures
    // are missing too, they are decoded here and handed over; if it already has them, listTexture
    // stays empty and TextureFor reads the sibling's list.
    if (!sibling->m_IsTextureCreated) {
      CreateTexture();
      m_IsTextureCreated = true;
      sibling->m_IsTextureCreated = true;
      sibling->listTexture = listTexture;
    }
    Create();
  } else {
    // The sibling was faster: its data asset is reused and no image is decoded.
    CreateImmediately();
  }
}

void SkeletonCreateRuntimeCar::OnDestroy() {
  // The pending callback uses this object, so it is cancelled before the materials are cleared.
  m_request.Cancel();
  UnloadTex();
}

void SkeletonCreateRuntimeCar::GetTex() {
  m_request.Start(*this, listIDTex,
                  [this](PackTextureRequest::Textures textures) { SetupTex(std::move(textures)); });
}

void SkeletonCreateRuntimeCar::SetupTex(PackTextureRequest::Textures textures) {
  listTexture = std::move(textures);
  Create();
}

void SkeletonCreateRuntimeCar::CreateTexture() { listTexture = DecodeSkeletonTextures(listTextureAsset); }

// Prefers this builder's own list and borrows the sibling's only when that list is empty. Null
// without a log means that no textures were made at all; an index past the end is logged, as for k
// = 2 with two textures listed.
std::shared_ptr<engine::Texture2D> SkeletonCreateRuntimeCar::TextureFor(
    std::size_t k, const SkeletonCreateRuntimeCar* sibling) const {
  const std::vector<std::shared_ptr<engine::Texture2D>>* textures = &listTexture;
  if (listTexture.empty()) {
    if (sibling == nullptr || !sibling->m_IsTextureCreated) return nullptr;
    textures = &sibling->listTexture;
  }
  if (k >= textures->size()) {
    engine::LogError("[SkeletonCreateRuntimeCar] {} - Message: material {} has no texture ({} listed)",
                     gameObject()->name(), k, textures->size());
    return nullptr;
  }
  return (*textures)[k];
}

void SkeletonCreateRuntimeCar::Create(bool useSibling) {
  engine::SkeletonComponent* component = SkeAnimation();
  if (component == nullptr) {
    engine::LogError("[SkeletonCreateRuntimeCar] {} - Message: no skeleton component on the object",
                     gameObject()->name());
    return;
  }
  SkeletonCreateRuntimeCar* sibling = useSibling ? reusedSkeletonRuntime.get() : nullptr;
  // With a shared asset the pages keep the materials it was built with, and this builder's
  // listMaterial is not written.
  if (sibling != nullptr && sibling->m_skeDataAsset) {
    m_skeDataAsset = sibling->m_skeDataAsset;
  } else {
    for (std::size_t k = 0; k < listMaterial.size(); ++k) {
      const auto& material = listMaterial[k];
      if (!material) {
        engine::LogError("[SkeletonCreateRuntimeCar] {} - Message: material {} is missing",
                         gameObject()->name(), k);
        continue;
      }
      auto texture = TextureFor(k, sibling);
      // A material without a texture is skipped entirely, so it keeps its present shader as well.
      if (!texture) continue;
      // This writes into the listed material itself, not a copy, so other users of the same
      // material see the change.
      material->set_mainTexture(std::move(texture));
      if (m_SkeletonShader) material->set_shader(m_SkeletonShader);
    }
    const auto& text = m_IsBinarySkeleton ? m_BinaryFile : m_JsonFile;
    m_skeDataAsset =
        engine::SkeletonDataAsset::FromText(text ? std::string(text->text()) : std::string(),
                                            text ? text->name() : gameObject()->name(), fScale, atlas);
    // The listed materials are the pages' materials: what is written into
    // them later (ReloadMaterials, UnloadTex) is what the skeleton shows.
    m_skeDataAsset->materials = listMaterial;
  }
  component->SetSkeletonDataAsset(m_skeDataAsset);
  // Handing the asset back lets a builder that names this sibling later take the CreateImmediately
  // path.
  if (sibling != nullptr && !sibling->m_skeDataAsset) sibling->m_skeDataAsset = m_skeDataAsset;
  Finish();
}

void SkeletonCreateRuntimeCar::CreateImmediately() {
  engine::SkeletonComponent* component = SkeAnimation();
  SkeletonCreateRuntimeCar* sibling = reusedSkeletonRuntime.get();
  if (component == nullptr || sibling == nullptr) return;
  m_skeDataAsset = sibling->m_skeDataAsset;
  component->SetSkeletonDataAsset(m_skeDataAsset);
  Finish();
}

void SkeletonCreateRuntimeCar::ApplySkin(engine::SkeletonComponent& component) {
  if (skinName.empty()) return;
  // The skin is checked against the data asset because the component has not been initialised with
  // it yet.
  const auto data = m_skeDataAsset ? m_skeDataAsset->GetSkeletonData() : nullptr;
  if (data && data->FindSkin(skinName) != nullptr) {
    component.initialSkinName = skinName;
    return;
  }
  engine::LogWarning("[SkeletonCreateRuntimeCar] {}: no skin \"{}\"; the current skin stays",
                     gameObject()->name(), skinName);
}

void SkeletonCreateRuntimeCar::Finish() {
  // Dereferenced without a test: both callers, Create and CreateImmediately, return early when
  // there is no component.
  engine::SkeletonComponent& component = *SkeAnimation();
  component.tintBlack = enableTintBlack;
  component.loop = isLoop;
  // Has to come before Initialize, since it only sets the initial skin name.
  ApplySkin(component);
  component.Initialize(false);
  if (engine::Skeleton* skeleton = component.skeleton()) {
    // Assigns plus or minus 1 outright, replacing any scale already on the skeleton; its size
    // comes from fScale, through the data asset.
    skeleton->scaleX = doFlipX ? -1.0f : 1.0f;
    skeleton->scaleY = doFlipY ? -1.0f : 1.0f;
  }
  // Uses the loop flag set above. An empty name leaves the component's own animation in place.
  if (!animationName.empty()) component.SetAnimationName(animationName);
  component.timeScale = timeScale;
  m_IsCreated = true;
  OnFinish.Invoke();
}

void SkeletonCreateRuntimeCar::ChangeAnimation(const std::string& name, bool loop, bool resetSlots,
                                               bool resetBones) {
  // A request made before creation is dropped, not remembered: animationName stays as it was and
  // Finish starts the old one.
  if (!m_IsCreated) return;
  engine::SkeletonComponent* component = SkeAnimation();
  if (component == nullptr) return;
  animationName = name;
  // Asking for both resets goes further than the two single ones, as it also calls Initialize. The
  // skeleton and the state are fetched after that call, so the new animation goes to the current
  // state.
  if (resetSlots && resetBones) component->Initialize(false);
  if (engine::Skeleton* skeleton = component->skeleton()) {
    if (resetSlots && resetBones) {
      skeleton->SetToSetupPose();
    } else {
      if (resetSlots) skeleton->SetSlotsToSetupPose();
      if (resetBones) skeleton->SetBonesToSetupPose();
    }
  }
  if (engine::AnimationState* state = component->state()) state->SetAnimation(0, name, loop);
}

void SkeletonCreateRuntimeCar::ChangeAnimation(int index, bool loop, bool resetSlots, bool resetBones) {
  // With three animations, indices 0 to 2 pass and 3 is ignored without a log. The sign is tested
  // before the cast to size_t.
  if (!m_IsCreated || index < 0 || static_cast<std::size_t>(index) >= m_animations.size()) return;
  ChangeAnimation(m_animations[static_cast<std::size_t>(index)], loop, resetSlots, resetBones);
}

// The pack path returns before the skeleton exists, and SetupTex completes it. The other path
// decodes this builder's own images even if the sibling has textures, though Create may still take
// the sibling's asset.
void SkeletonCreateRuntimeCar::ManualCreate(const std::vector<int>& IDTex) {
  listIDTex = IDTex;
  if (engine::SkeletonComponent* component = SkeAnimation()) component->set_enabled(true);
  if (getTexFromLoading) {
    m_IsTextureCreated = true;
    GetTex();
    return;
  }
  CreateTexture();
  m_IsTextureCreated = true;
  Create();
}

// Passing false keeps the sibling out entirely: its asset and textures are not used and the new
// asset is not handed to it, so listTexture must already be filled.
void SkeletonCreateRuntimeCar::CreateFromLoading() { Create(false); }

void SkeletonCreateRuntimeCar::ReloadMaterials() {
  const SkeletonCreateRuntimeCar* sibling = reusedSkeletonRuntime.get();
  const auto* textures = &listTexture;
  // Same choice of list as in TextureFor: the sibling's textures serve only when this builder has
  // none.
  if (listTexture.empty() && sibling != nullptr && sibling->m_IsTextureCreated)
    textures = &sibling->listTexture;
  for (std::size_t k = 0; k < listMaterial.size(); ++k) {
    // A bad entry is logged and skipped, so the remaining materials still get their textures.
    if (!listMaterial[k] || k >= textures->size()) {
      engine::LogError("Exception: {} {} | Object Name: {}",
                       listMaterial[k] ? "no texture for material" : "no material", k, gameObject()->name());
      continue;
    }
    listMaterial[k]->set_mainTexture((*textures)[k]);
  }
}

// The data asset's pages use these same materials, so skeletons sharing the asset lose the
// textures too. The list is emptied as well, which leaves a later ReloadMaterials nothing to fill.
void SkeletonCreateRuntimeCar::UnloadTex() {
  for (const auto& material : listMaterial) {
    if (material) material->set_mainTexture(nullptr);
  }
  listMaterial.clear();
}

// Entries become null but the list keeps its length, so TextureFor then returns null for them and
// does not turn to the sibling. A sibling's list may hold the same textures.
void SkeletonCreateRuntimeCar::DeleteTexture() {
  for (auto& texture : listTexture) {
    engine::Destroy(texture);
    texture.reset();
  }
}

// Drops the form of the data that Create does not read; the one in use stays, so the skeleton can
// be built again.
void SkeletonCreateRuntimeCar::CleanupAsset() {
  if (m_IsBinarySkeleton) {
    m_JsonFile.reset();
  } else {
    m_BinaryFile.reset();
  }
}

const std::vector<std::string>& SkeletonCreateRuntimeCar::TrimedAniamtions() {
  // Filled once, so later changes to m_animations do not show. Positions can differ from those
  // ChangeAnimation takes: from "a", "", "b" the result is "a", "b", with "b" at 1 instead of 2.
  if (!m_trimmed) {
    for (const auto& name : m_animations) {
      if (!name.empty()) m_trimedAnimations.push_back(name);
    }
    m_trimmed = true;
  }
  return m_trimedAnimations;
}

int SkeletonCreateRuntimeCar::SortingOrder() {
  engine::SkeletonComponent* component = SkeAnimation();
  return component != nullptr ? component->renderer().sortingOrder : 0;
}

// Without a component the value is dropped, not kept for later.
void SkeletonCreateRuntimeCar::SetSortingOrder(int order) {
  if (engine::SkeletonComponent* component = SkeAnimation()) component->renderer().sortingOrder = order;
}

std::string SkeletonCreateRuntimeCar::SortingLayerName() {
  engine::SkeletonComponent* component = SkeAnimation();
  return component != nullptr ? component->renderer().sortingLayerName : std::string();
}

void SkeletonCreateRuntimeCar::SetSortingLayerName(const std::string& name) {
  if (engine::SkeletonComponent* component = SkeAnimation()) component->renderer().sortingLayerName = name;
}

// Follows the name last set on this builder, while CurrentSkeletonAnimationIndex asks the
// component; the two can differ if the component is changed directly.
int SkeletonCreateRuntimeCar::CurrentAnimationIndex() const {
  return IndexOf(m_animations, animationName, 0);
}

int SkeletonCreateRuntimeCar::CurrentSkeletonAnimationIndex() {
  engine::SkeletonComponent* component = SkeAnimation();
  return component != nullptr ? IndexOf(m_animations, component->AnimationName(), 0) : 0;
}

// Here -1 marks a skin that is not listed, so unlike the animation indices the result must be
// tested before it is used as a position.
int SkeletonCreateRuntimeCar::CurrentSkinIndex() const { return IndexOf(m_skins, skinName, -1); }

}  // namespace game
