/*
 * Runs a scene where the right materials go into a mixer truck, and two pours lead to a finish
 * animation and then the decoration scene. Start waits for the truck's skeleton before SetUp
 * chooses the character's objects, deals materials to the icons and subscribes to events. Right
 * answers count m_numItem down; at zero CheckFinish starts a pour, and the truck's completion
 * deals again or, after the second pour, also starts the finish. m_isProcess blocks clicks
 * meanwhile, and m_finishing prevents a third pour.
 */
#include "game/minigames/construction_food_jeep/agitator/minigame_agitator.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/reflect/enum_info.h"
#include "engine/skeleton/animation_state.h"
#include "engine/tween/transform_tweens.h"
#include "game/foundation/anim_collection.h"
#include "game/foundation/box_utils.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/game_utils.h"
#include "game/journey/stb_final.h"
#include "game/journey/stb_loader.h"
#include "game/minigames/construction_food_jeep/agitator/character_agitator.h"
#include "game/minigames/construction_food_jeep/agitator/item.h"
#include "game/minigames/construction_food_jeep/icon/cache_items.h"
#include "game/minigames/construction_food_jeep/icon/touching_icon.h"
#include "game/minigames/kit/minigame_play_flow.h"
#include "game/presentation/audio_holder.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/run_when_skeleton_created.h"
#include "game/presentation/skeleton_create_runtime_car.h"

namespace game {

namespace {

MinigameRegistration<MinigameAgitator> g_instance;

using TruckAnim = AnimCollection::AGITATOR;
using TubAnim = AnimCollection::AGITATOR_THAO;
using FinishAnim = AnimCollection::AGITATOR_ANIM_FINISH;

const char* const kWrongSound = "fall";
const char* const kRightSound = "Success-Cute";

std::string Name(auto member) { return std::string(engine::EnumName(member)); }

std::string CurrentAnimation(engine::SkeletonComponent* skeleton) {
  if (skeleton == nullptr || skeleton->state() == nullptr) return {};
  auto entry = skeleton->state()->GetCurrent(0);
  return entry ? entry->animationName() : std::string();
}

// The waiting poses of the house and the hole are not listed, so their events do not count as the
// finish.
bool IsFinishAnimation(const std::string& name) {
  return name == Name(FinishAnim::Finish_Hole) || name == Name(FinishAnim::Finish_House) ||
         name == Name(FinishAnim::Finish_Wall);
}

void PlaySound(const char* clip) {
  AudioManager::Instance()->PlayNewSoundV1(clip, 1.0f, false, false, nullptr);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Draws without putting back, so one deal cannot hand out the same entry twice. The list must not
// be empty, which ShowItemMaterials checks before each draw, and the index has to stay below
// list.size(), so the upper bound given to Range is taken as exclusive.
template <typename T>
T TakeRandom(std::vector<T>& list) {
  const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
  T taken = list[index];
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  return taken;
}

}  // namespace

PIMBLE_REGISTER_COMPONENT(MinigameAgitator);

void MinigameAgitator::Reflect(engine::TypeBuilder<MinigameAgitator>& t) {
  t.Field("p_sLoader", &MinigameAgitator::p_sLoader, "the scene's storyboard loader")
      .Field("p_skeAnimAgitator", &MinigameAgitator::p_skeAnimAgitator, "the mixer truck")
      .Field("p_skeletonRuntimeAgitator", &MinigameAgitator::p_skeletonRuntimeAgitator,
             "builder of the truck")
      .Field("p_skeAnimThao", &MinigameAgitator::p_skeAnimThao, "the tub that fills at each pour")
      .Field("p_skeletonRuntimeThao", &MinigameAgitator::p_skeletonRuntimeThao, "builder of the tub")
      .Field("p_hole", &MinigameAgitator::p_hole, "NUVIK's finish object")
      .Field("p_wall", &MinigameAgitator::p_wall, "MIREL's finish object")
      .Field("p_house", &MinigameAgitator::p_house, "OLKA's finish object")
      .Field("p_boxAgitator", &MinigameAgitator::p_boxAgitator, "drop box of the truck")
      .Field("p_characters", &MinigameAgitator::p_characters, "the watching figures")
      .Field("p_icons", &MinigameAgitator::p_icons, "the icon row")
      .Field("p_wrongItems", &MinigameAgitator::p_wrongItems, "material kinds that do not belong in the mix")
      .Field("p_templateItems", &MinigameAgitator::p_templateItems, "every material of the scene")
      .Field("p_BgMirel", &MinigameAgitator::p_BgMirel, "MIREL's background")
      .Field("p_BgNuvik", &MinigameAgitator::p_BgNuvik, "NUVIK's background")
      .Field("p_BgOlka", &MinigameAgitator::p_BgOlka, "OLKA's background")
      .Field("p_camera", &MinigameAgitator::p_camera, "the camera the finish moves")
      .Field("p_wallPosition", &MinigameAgitator::p_wallPosition, "camera x of the wall")
      .Field("p_holePosition", &MinigameAgitator::p_holePosition, "camera x of the hole")
      .Field("p_housePosition", &MinigameAgitator::p_housePosition, "camera x of the house");
}

MinigameAgitator* MinigameAgitator::Instance() { return g_instance.get(); }

// Called with p_wrongItems throughout: a material counts as right when its kind is not in that
// list.
bool MinigameAgitator::CheckContainItem(ITEM_TYPE type, const std::vector<ITEM_TYPE>& items) {
  return std::find(items.begin(), items.end(), type) != items.end();
}

void MinigameAgitator::Awake() {
  // An object that Register refuses leaves the play's vehicle untouched.
  if (!g_instance.Register(*this)) return;
  // The icons route by the play's vehicle.
  GameManager::Instance()->CarType = CAR_TYPE::AGITATOR_TRUCK;
}

void MinigameAgitator::OnDestroy() {
  // This test has to come before Unregister, which gives up the registration that it relies on.
  if (Instance() == this) GameUtils::CleanMemory();
  g_instance.Unregister(*this);
}

void MinigameAgitator::Start() {
  MinigameFinish::UncoverScene();
  // SetUp subscribes to the truck's animation state and poses it, so it has to wait until the
  // skeleton has been built. The callback tests its Ref because this object may be gone by then.
  RunWhenSkeletonCreated(*this, p_skeletonRuntimeAgitator.get(),
                         [self = engine::Ref<MinigameAgitator>(this)] {
                           if (self) self->SetUp();
                         });
}

// ---------------------------------------------------------------- set-up

void MinigameAgitator::SetUp() {
  // Everything that depends on the character is hidden first, so that only what is chosen below
  // shows, whatever was active in the scene.
  for (const auto* object : {&p_BgMirel, &p_BgNuvik, &p_BgOlka, &p_hole, &p_wall, &p_house})
    SetActive(*object, false);
  for (const engine::Ref<CharacterAgitator>& figure : p_characters) {
    if (figure) figure->gameObject()->SetActive(false);
  }
  // For a character other than the three below, pose stays empty and m_finishObject is not set,
  // which skips the finish set-up further down.
  const CHARACTER_ENUM character = GameManager::Instance()->CharacterName;
  std::string pose;
  if (character == CHARACTER_ENUM::OLKA) {
    SetActive(p_BgOlka, true);
    m_finishObject = p_house;
    pose = Name(FinishAnim::Finish_House_Wait);
  } else if (character == CHARACTER_ENUM::NUVIK) {
    SetActive(p_BgNuvik, true);
    m_finishObject = p_hole;
    pose = Name(FinishAnim::Finish_Hole_Wait);
  } else if (character == CHARACTER_ENUM::MIREL) {
    SetActive(p_BgMirel, true);
    m_finishObject = p_wall;
    // MIREL has no separate waiting pose: the finish animation itself is set here and held at time
    // scale 0, so it cannot run to its end before the finish releases it.
    pose = Name(FinishAnim::Finish_Wall);
  }
  if (m_finishObject) {
    m_finishObject->SetActive(true);
    m_skeAnimFinish =
        engine::Ref<engine::SkeletonComponent>(m_finishObject->GetComponent<engine::SkeletonComponent>());
    m_skeletonRuntimeFinish =
        engine::Ref<SkeletonCreateRuntimeCar>(m_finishObject->GetComponent<SkeletonCreateRuntimeCar>());
  }
  ShowCharacter(character);

  // Counts the right materials still to be used in this round; CheckFinish refills it at each
  // pour.
  m_numItem = m_numItemRight;
  ShowItemMaterials();

  if (p_skeAnimAgitator && p_skeAnimAgitator->state() != nullptr) {
    p_skeAnimAgitator->state()->Complete.Subscribe(this, [this](engine::TrackEntry&) { OnTruckComplete(); });
  }
  HookFinishObject();

  // Held on the last frame of what it shows until the first pour.
  SetTimeScale(p_skeAnimAgitator.get(), 0.0f);
  if (p_skeAnimAgitator && p_skeAnimAgitator->state() != nullptr) {
    if (auto entry = p_skeAnimAgitator->state()->GetCurrent(0)) entry->set_trackTime(entry->duration());
  }
  // The tub stands still as well, until CheckFinish sets both time scales back to 1.
  SetTimeScale(p_skeAnimThao.get(), 0.0f);
  if (!pose.empty()) SetupAnimFinishStart(pose);
}

// Waits for the finish object's own skeleton, which may be built later than the truck's. The start
// event then limits how long the finish sound plays, and the complete event leads on to the
// decoration scene.
void MinigameAgitator::HookFinishObject() {
  if (!m_finishObject) return;
  engine::Ref<MinigameAgitator> self(this);
  RunWhenSkeletonCreated(*this, m_skeletonRuntimeFinish.get(), [self] {
    if (!self || !self->m_skeAnimFinish || self->m_skeAnimFinish->state() == nullptr) return;
    engine::AnimationState* state = self->m_skeAnimFinish->state();
    state->Start.Subscribe(self.get(), [self](engine::TrackEntry& entry) {
      if (!self || !IsFinishAnimation(CurrentAnimation(self->m_skeAnimFinish.get()))) return;
      // The sound is cut after a share of the animation's length: for a 4-second animation the
      // stop comes 4 * kFinishSoundShare seconds after its start.
      GameUtils::DelayCallBack(*self, kFinishSoundShare * entry.duration(), [self] {
        if (AudioHolder* sound = self ? self->FinishSound() : nullptr) sound->Stop();
      });
    });
    state->Complete.Subscribe(self.get(), [self](engine::TrackEntry&) {
      if (!self) return;
      // The sound stops at any completion, but only a finish animation may leave the scene, hence
      // the name test below.
      if (AudioHolder* sound = self->FinishSound()) sound->Stop();
      if (IsFinishAnimation(CurrentAnimation(self->m_skeAnimFinish.get()))) self->ChangeSceneDecor();
    });
  });
}

// Puts the finish object into its pose and freezes it there; PlayFinishAnimation sets the time
// scale back to 1. It waits for the skeleton because there is no state to pose before that.
void MinigameAgitator::SetupAnimFinishStart(const std::string& animName) {
  engine::Ref<MinigameAgitator> self(this);
  RunWhenSkeletonCreated(*this, m_skeletonRuntimeFinish.get(), [self, animName] {
    if (!self || !self->m_skeAnimFinish || self->m_skeAnimFinish->state() == nullptr) return;
    self->m_skeAnimFinish->state()->SetAnimation(0, animName, false);
    SetTimeScale(self->m_skeAnimFinish.get(), 0.0f);
  });
}

void MinigameAgitator::ShowCharacter(CHARACTER_ENUM name) {
  // MIREL and DREK watch together.
  const bool pair = name == CHARACTER_ENUM::MIREL || name == CHARACTER_ENUM::DREK;
  // This loop only switches figures on and relies on SetUp having hidden them. OLKA shows her own
  // figure, MIREL or DREK shows both of that pair, and TANSU shows none.
  for (const engine::Ref<CharacterAgitator>& figure : p_characters) {
    if (!figure) continue;
    const CHARACTER_ENUM shown = figure->p_charName;
    const bool active =
        name != CHARACTER_ENUM::TANSU &&
        (shown == name || (pair && (shown == CHARACTER_ENUM::MIREL || shown == CHARACTER_ENUM::DREK)));
    if (active) figure->gameObject()->SetActive(true);
  }
}

// ---------------------------------------------------------------- deal

void MinigameAgitator::PlaceInIcon(Item& item, TouchingIcon& icon) {
  const CacheItems* slots = icon.gameObject()->GetComponent<CacheItems>();
  engine::Transform* slot = slots != nullptr ? slots->SeachItemPosition(item) : nullptr;
  // A material without a slot of its kind shows at the icon's own place.
  engine::Transform* at = slot != nullptr ? slot : icon.transform();
  item.transform()->set_position(at->position());
  item.transform()->SetParent(at, true);
  // Judging later reads this object back through IconObject() to find the Item that has to react.
  icon.SetIconObject(item.gameObject());
  icon.SaveMesh(item.p_skeAnim.get());
  // Clears the mark that a right answer set in the round before.
  icon.SetIsClicked(false);
}

// Splits the materials into right and wrong ones and deals them at random to random icons. It runs
// at set-up and again after each pour, so it has to work on materials that an earlier deal hid,
// shrank or placed.
void MinigameAgitator::ShowItemMaterials() {
  std::vector<engine::Ref<Item>> right;
  std::vector<engine::Ref<Item>> wrong;
  for (const engine::Ref<Item>& item : p_templateItems) {
    if (!item) continue;
    item->gameObject()->SetActive(true);
    (CheckContainItem(item->p_type, p_wrongItems) ? wrong : right).push_back(item);
  }
  std::vector<engine::Ref<TouchingIcon>> icons;
  // Empty references are dropped first, because the share of wrong materials is worked out from
  // the number of usable icons.
  for (const engine::Ref<TouchingIcon>& icon : p_icons) {
    if (icon) icons.push_back(icon);
  }
  // With 5 icons and 3 right materials this gives 2. With 2 icons it gives -1: the right ones fill
  // both icons and the wrong loop does not run.
  const int wrongCount = static_cast<int>(icons.size()) - m_numItemRight;
  for (auto [pool, count, kind] :
       {std::tuple{&right, m_numItemRight, "right"}, std::tuple{&wrong, wrongCount, "wrong"}}) {
    for (int i = 0; i < count && !icons.empty(); ++i) {
      if (pool->empty()) {
        engine::LogWarning("MinigameAgitator: too few {} materials for the icons", kind);
        break;
      }
      engine::Ref<Item> item = TakeRandom(*pool);
      engine::Ref<TouchingIcon> icon = TakeRandom(icons);
      PlaceInIcon(*item, *icon);
    }
  }
  // The pools now hold only what was not dealt. These materials are shrunk as well as hidden; if a
  // later deal picks one, OnTruckComplete grows it back to full size.
  for (const auto* pool : {&right, &wrong}) {
    for (const engine::Ref<Item>& item : *pool) {
      item->gameObject()->SetActive(false);
      item->transform()->set_localScale({0.0f, 0.0f, 0.0f});
    }
  }
}

// ---------------------------------------------------------------- judging

void MinigameAgitator::OnClickItemIcon(ITEM_TYPE type, TouchingIcon& icon) {
  // Clicks are ignored from the start of a pour until the new materials have grown back.
  if (m_isProcess) return;
  if (CheckContainItem(type, p_wrongItems)) {
    PlaySound(kWrongSound);
    // The sound answers each wrong click, but the reaction does not start again while a symbol is
    // still showing.
    if (icon.ShowingSymbol()) return;
    if (Item* item = icon.IconObject() != nullptr ? icon.IconObject()->GetComponent<Item>() : nullptr)
      item->SetAnimWrong();
    icon.ShowX(nullptr);
    return;
  }
  PlaySound(kRightSound);
  icon.SetIsClicked(true);
  --m_numItem;
  if (icon.ShowingSymbol()) return;
  engine::Ref<MinigameAgitator> self(this);
  // The last right material hands CheckFinish to ShowV, so the pour follows the symbol; earlier
  // ones only show it. With 3 right materials, that is the third right click.
  if (m_numItem <= 0) {
    icon.ShowV([self] {
      if (self) self->CheckFinish();
    });
  } else {
    icon.ShowV(nullptr);
  }
}

void MinigameAgitator::OnDropItemIcon(ITEM_TYPE type, TouchingIcon& icon) {
  engine::Ref<Item> item(icon.IconObject() != nullptr ? icon.IconObject()->GetComponent<Item>() : nullptr);
  if (CheckContainItem(type, p_wrongItems)) {
    // A wrong material goes back first and reacts once it has returned; the countdown is not
    // touched.
    icon.ReturnPosition([item] {
      if (item) item->SetAnimWrong();
    });
    return;
  }
  icon.SetIsClicked(true);
  --m_numItem;
  engine::Ref<MinigameAgitator> self(this);
  engine::Ref<TouchingIcon> dropped(&icon);
  // The icon returns only after its material has shrunk to nothing, so the material is not seen
  // travelling back. CheckFinish runs after every right drop and relies on its own countdown test
  // to do nothing until the last one.
  icon.ScaleObject({0.0f, 0.0f, 0.0f}, kScaleSeconds, [self, dropped] {
    if (dropped) dropped->ReturnPosition();
    if (self) self->CheckFinish();
  });
}

// ---------------------------------------------------------------- pour

void MinigameAgitator::CheckFinish() {
  // Does nothing until the countdown reaches zero, and starts no further pour once the finish has
  // begun.
  if (m_finishing || m_numItem > 0) return;
  m_isProcess = true;
  SetTimeScale(p_skeAnimAgitator.get(), 1.0f);
  SetTimeScale(p_skeAnimThao.get(), 1.0f);
  // Refilling the count here also keeps a second callback of the same round from starting another
  // pour.
  m_numItem = m_numItemRight;
  const std::string first = Name(TubAnim::DoVaoThao_Lan1);
  // The cached name doubles as the pour counter. On the first pour it is not DoVaoThao_Lan1 yet,
  // so that is chosen; on the second it is, which selects DoVaoThao_Lan2, the name OnTruckComplete
  // takes as the sign to finish.
  m_cacheAnimName = m_cacheAnimName == first ? Name(TubAnim::DoVaoThao_Lan2) : first;
  if (p_skeAnimThao && p_skeAnimThao->state() != nullptr)
    p_skeAnimThao->state()->SetAnimation(0, m_cacheAnimName, false);
  if (p_skeAnimAgitator && p_skeAnimAgitator->state() != nullptr)
    p_skeAnimAgitator->state()->SetAnimation(0, Name(TruckAnim::DoXiMang), false);
  SetAnimCharacterSupprice();
  ScaleHideIcons();
  for (const engine::Ref<TouchingIcon>& icon : p_icons) {
    if (icon) icon->ResetValue();
  }
}

void MinigameAgitator::ScaleHideIcons() {
  for (const engine::Ref<TouchingIcon>& icon : p_icons) {
    engine::GameObject* item = icon ? icon->IconObject() : nullptr;
    // A material a drop already shrank is left alone.
    if (item != nullptr && item->transform()->localScale() == engine::Vector3::One())
      icon->ScaleObject({0.0f, 0.0f, 0.0f}, kScaleSeconds, nullptr);
  }
}

void MinigameAgitator::OnTruckComplete() {
  // The event comes for whatever the truck completes, so the name test narrows it to the pour.
  if (CurrentAnimation(p_skeAnimAgitator.get()) != Name(TruckAnim::DoXiMang)) return;
  // Dealing comes before the scaling below, so that the growth applies to the new materials and
  // not to the ones just used.
  ShowItemMaterials();
  engine::Ref<MinigameAgitator> self(this);
  for (const engine::Ref<TouchingIcon>& icon : p_icons) {
    if (!icon) continue;
    icon->ScaleObject(engine::Vector3::One(), kScaleSeconds, [self] {
      // The finish keeps the icons closed.
      if (self && !self->m_finishing) self->m_isProcess = false;
    });
  }
  SetAnimCharacterIdle();
  if (m_cacheAnimName == Name(TubAnim::DoVaoThao_Lan2)) {
    // Set in the same call that starts the scaling, so the callbacks that arrive after
    // kScaleSeconds find it true and leave m_isProcess set.
    m_finishing = true;
    StartFinish();
  }
}

void MinigameAgitator::SetAnimCharacterSupprice() {
  ForActiveFigures(&CharacterAgitator::ChangeAnimSurprise);
}

void MinigameAgitator::SetAnimCharacterIdle() { ForActiveFigures(&CharacterAgitator::ChangeAnimIdle); }

void MinigameAgitator::SetAnimCharacterHappy() { ForActiveFigures(&CharacterAgitator::ChangeAnimHappy); }

// Takes the change as a pointer to member, so the three moods share one loop. Figures that
// ShowCharacter left hidden are skipped and keep their animation.
void MinigameAgitator::ForActiveFigures(void (CharacterAgitator::*change)()) {
  for (const engine::Ref<CharacterAgitator>& figure : p_characters) {
    if (figure && figure->gameObject()->activeInHierarchy()) (figure.get()->*change)();
  }
}

// ---------------------------------------------------------------- finish

void MinigameAgitator::StartFinish() {
  // No finish object (a character without one): straight to the decoration.
  if (!m_finishObject) {
    LoadSceneDecor();
    return;
  }
  // The name is read again from the GameManager and has to agree with the choice made in SetUp,
  // because each animation belongs to the finish object picked there.
  switch (GameManager::Instance()->CharacterName) {
    case CHARACTER_ENUM::OLKA:
      FinishAt(p_housePosition, Name(FinishAnim::Finish_House));
      break;
    case CHARACTER_ENUM::NUVIK:
      FinishAt(p_holePosition, Name(FinishAnim::Finish_Hole));
      break;
    case CHARACTER_ENUM::MIREL:
      FinishWall();
      break;
    default:
      LoadSceneDecor();
      break;
  }
}

// Slides the camera sideways and plays the finish when it arrives, with the tub and the figures
// hidden. Only x comes from the target: a camera at (0, 1, -10) and a target x of 12 give (12, 1,
// -10). Without a target or a camera the finish is skipped for the decoration.
void MinigameAgitator::FinishAt(const engine::Ref<engine::Transform>& position,
                                const std::string& animation) {
  if (!position || !p_camera) {
    LoadSceneDecor();
    return;
  }
  engine::Transform* camera = p_camera->transform();
  const engine::Vector3 here = camera->position();
  engine::Ref<MinigameAgitator> self(this);
  engine::tween::Move(camera, {position->position().x, here.y, here.z}, kCameraSeconds)
      .OnComplete(
          [self, animation] {
            if (!self) return;
            if (self->p_skeAnimThao) self->p_skeAnimThao->gameObject()->SetActive(false);
            for (const engine::Ref<CharacterAgitator>& figure : self->p_characters) {
              if (figure) figure->gameObject()->SetActive(false);
            }
            self->PlayFinishAnimation(animation);
          },
          this);
}

// Unlike FinishAt, this plays the loader's final storyboard first and then sets the camera in one
// step instead of sliding it.
void MinigameAgitator::FinishWall() {
  if (!p_wallPosition || !p_camera) {
    LoadSceneDecor();
    return;
  }
  const engine::Vector3 here = p_camera->transform()->position();
  // Worked out before the storyboard starts, so y and z are those the camera had during play.
  const engine::Vector3 target{p_wallPosition->position().x, here.y, here.z};
  engine::Ref<MinigameAgitator> self(this);
  auto afterStoryboard = [self, target] {
    if (!self) return;
    // The loader hid the minigame, this object with it.
    self->gameObject()->SetActive(true);
    // The storyboard's final object is switched off so that the wall can be seen again.
    if (self->p_sLoader && self->p_sLoader->P_final) self->p_sLoader->P_final->gameObject()->SetActive(false);
    if (self->p_skeAnimAgitator) self->p_skeAnimAgitator->gameObject()->SetActive(false);
    if (self->p_skeAnimThao) self->p_skeAnimThao->gameObject()->SetActive(false);
    if (self->p_camera) self->p_camera->transform()->set_position(target);
    self->PlayFinishAnimation(Name(FinishAnim::Finish_Wall));
    for (const engine::Ref<CharacterAgitator>& figure : self->p_characters) {
      if (figure &&
          (figure->p_charName == CHARACTER_ENUM::MIREL || figure->p_charName == CHARACTER_ENUM::DREK))
        figure->HideAndMute();
    }
  };
  if (p_sLoader) {
    p_sLoader->PlayFinal(afterStoryboard, false);
  } else {
    // Without a loader the same steps run at once, and the wall still gets its finish.
    afterStoryboard();
  }
}

void MinigameAgitator::PlayFinishAnimation(const std::string& animation) {
  if (AudioHolder* sound = FinishSound()) sound->PlayRandomSounds(1.0f, true, false, false);
  if (!m_skeAnimFinish || m_skeAnimFinish->state() == nullptr) {
    // Nothing to wait for: the decoration comes at once.
    ChangeSceneDecor();
    return;
  }
  m_skeAnimFinish->state()->SetAnimation(0, animation, false);
  // Releases the freeze from SetupAnimFinishStart. Without this the animation would stand on its
  // first frame, and the completion that opens the decoration scene would not come.
  SetTimeScale(m_skeAnimFinish.get(), 1.0f);
}

// Searched for at each call instead of being stored. The result is null without a finish object or
// a holder in it, so callers test it.
AudioHolder* MinigameAgitator::FinishSound() const {
  return m_finishObject ? m_finishObject->GetComponentInChildren<AudioHolder>(true) : nullptr;
}

// The way out when no finish animation can be shown: it saves the game, then lets the final
// storyboard lead into the decoration scene, or goes there directly without a loader.
void MinigameAgitator::LoadSceneDecor() {
  GameManager::Instance()->SaveGame();
  if (p_sLoader) {
    p_sLoader->PlayFinal([] { MinigameFinish::LoadDecor(DecorLoad::Fade); }, true);
  } else {
    ChangeSceneDecor();
  }
}

void MinigameAgitator::ChangeSceneDecor() { MinigameFinish::LoadDecor(DecorLoad::Fade); }

// A scale of 0 holds a skeleton on its current frame and 1 lets it run. A null skeleton or state
// is skipped, so callers can pass their references unchecked.
void MinigameAgitator::SetTimeScale(engine::SkeletonComponent* skeleton, float scale) {
  if (skeleton != nullptr && skeleton->state() != nullptr) skeleton->state()->timeScale = scale;
}

}  // namespace game
