/*
 * Sets up the ambulance scene: one figure becomes the injured character, another waits at the
 * roadside, and two bots join it there in shuffled slots. Start does this in a fixed order,
 * because the roadside step uses the list of figures that the injured step builds. The scene is
 * uncovered last, when everything is in place. Poses come from a table by character, and the
 * injured figure's animation is deferred until its own setup event. The win is passed on to
 * MinigameFinish.
 */
#include "game/minigames/road_rescue/ambulance/game_manager_ambulance.h"

#include <cstddef>
#include <optional>
#include <string>

#include "engine/animator/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/static_state.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "game/foundation/anim_collection.h"
#include "game/foundation/game_manager.h"
#include "game/minigames/road_rescue/ambulance/pimble_ambulance.h"

namespace game {

namespace {
MinigameRegistration<GameManagerAmbulance> g_instance;
// Static state shared beyond one manager, which is why Start sets it back to kOtherCars on every
// visit.
engine::Static<int> g_countOtherCar{GameManagerAmbulance::kOtherCars};

// How an injured character lies. An empty optional leaves the figure's own value untouched and an
// empty animation means none is played, while the position is applied in every case.
struct InjuredPose {
  engine::Vector3 position;
  std::optional<engine::Vector3> rotation;
  std::optional<engine::Vector3> scale;
  std::optional<engine::Vector2> boxOffset;
  std::optional<engine::Vector2> boxSize;
  std::string animation;
};

InjuredPose PoseOf(CHARACTER_ENUM character) {
  switch (character) {
    case CHARACTER_ENUM::OLKA:
      // Olka stays at the parent's origin and keeps her own rotation and collider box; just the
      // scale changes, to 0.65.
      return {{}, {}, engine::Vector3{0.65f, 0.65f, 1},
              {}, {}, std::string(engine::EnumName(AnimCollection::OLKA::Olka_Hurt))};
    case CHARACTER_ENUM::TANSU:
      return {{-54.6f, 6.8f, 0},
              engine::Vector3{0, 0, 62},
              engine::Vector3{0.5f, 0.5f, 1},
              engine::Vector2{160, -120},
              engine::Vector2{220, 250},
              std::string(engine::EnumName(AnimCollection::TANSU::Tan_Faint))};
    case CHARACTER_ENUM::DREK:
      return {{80, -7, 0},
              {},
              engine::Vector3{0.4f, 0.4f, 1},
              engine::Vector2{-170, 130},
              engine::Vector2{260, 260},
              std::string(engine::EnumName(AnimCollection::DREK::Drek_QuayMongMong))};
    default:
      return {};
  }
}

/// The entry of `list` at `index`, or null (a short list skips the step).
engine::GameObject* At(const std::vector<engine::Ref<engine::GameObject>>& list, int index) {
  // The sign is tested first because a negative index would turn into a huge one in the cast.
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
  return list[static_cast<std::size_t>(index)].get();
}

void Show(engine::GameObject* object) {
  if (object != nullptr && !object->activeSelf()) object->SetActive(true);
}
}  // namespace

PIMBLE_REGISTER_COMPONENT(GameManagerAmbulance);

GameManagerAmbulance* GameManagerAmbulance::Instance() { return g_instance.get(); }

int& GameManagerAmbulance::ST_CountOtherCar() { return g_countOtherCar.get(); }

void GameManagerAmbulance::Reflect(engine::TypeBuilder<GameManagerAmbulance>& t) {
  t.Field("p_ListPimble", &GameManagerAmbulance::p_ListPimble, "the character figures")
      .Field("p_Position", &GameManagerAmbulance::p_Position, "the three roadside slots")
      .Field("p_Bot1", &GameManagerAmbulance::p_Bot1, "first bystander bot")
      .Field("p_Bot2", &GameManagerAmbulance::p_Bot2, "second bystander bot")
      .Field("p_Parent", &GameManagerAmbulance::p_Parent, "where the injured character lies")
      .Field("p_IndexPimble", &GameManagerAmbulance::p_IndexPimble, "the injured character in p_ListPimble")
      .Field("p_ShadownClass", &GameManagerAmbulance::p_ShadownClass, "the injured character's shadow");
}

void GameManagerAmbulance::Awake() {
  // A rejected copy has its object destroyed by Register and must not go on with the setup.
  if (!g_instance.Register(*this)) return;
  if (p_Bot1) m_Bot1_AmbulanceClass = p_Bot1->GetComponent<Bots_Ambulance>();
  if (p_Bot2) m_Bot2_AmbulanceClass = p_Bot2->GetComponent<Bots_Ambulance>();
}

// Does nothing for a rejected copy, so the registered manager keeps its slot.
void GameManagerAmbulance::OnDestroy() { g_instance.Unregister(*this); }

void GameManagerAmbulance::Start() {
  ST_CountOtherCar() = kOtherCars;
  PlaceInjured();
  PlaceRoadside();
  MinigameFinish::UncoverScene();
}

void GameManagerAmbulance::PlaceInjured() {
  // A copy, so that taking the injured figure out below leaves p_ListPimble and its indices as
  // they were set.
  std::vector<engine::Ref<engine::GameObject>> others = p_ListPimble;
  engine::GameObject* injured = At(p_ListPimble, p_IndexPimble);
  if (injured != nullptr) {
    m_Pimble2 = engine::Ref<engine::GameObject>(injured);
    if (p_Parent) injured->transform()->SetParent(p_Parent->transform());
    // Called before Show, so the setup subscription already exists when an inactive figure is
    // switched on.
    SetPimble(injured, CHARACTER_ENUM::OLKA);
    Show(injured);
    if (p_ShadownClass) p_ShadownClass->p_Taget = m_Pimble2;
    // The index is in range, since At found a figure there and the copy still has every entry.
    // Removing it keeps the injured figure from being drawn again as the waiting one.
    others.erase(others.begin() + p_IndexPimble);
  }
  // Draws from the first two remaining figures. With three figures and p_IndexPimble at 1, the
  // choice is between entries 0 and 2 of the original list; a missing entry gives null and nobody
  // waits.
  m_Pimble1 = engine::Ref<engine::GameObject>(At(others, engine::Random::Range(0, 2)));
  m_ListPimbleAndBots.clear();
  if (m_Pimble1) {
    Show(m_Pimble1.get());
    m_ListPimbleAndBots.push_back(m_Pimble1);
  }
  m_ListPimbleAndBots.push_back(p_Bot1);
  m_ListPimbleAndBots.push_back(p_Bot2);
}

void GameManagerAmbulance::PlaceRoadside() {
  const std::vector<int> idles = GameManager::RandomIndex(kFirstIdle, kFirstIdle + 2, 2);
  // The size checks let a short result leave a bot without a new idle instead of reading past the
  // end.
  if (m_Bot1_AmbulanceClass && !idles.empty()) m_Bot1_AmbulanceClass->ChangeAnimBots(idles[0], true);
  if (m_Bot2_AmbulanceClass && idles.size() > 1) m_Bot2_AmbulanceClass->ChangeAnimBots(idles[1], true);
  m_ListRandom = GameManager::RandomIndex(0, 3, 3);
  // Pairs figures with slots by position in the two lists. If m_ListRandom is 2, 0, 1, the waiting
  // character gets slot 2, the first bot slot 0 and the second bot slot 1. Without a waiting
  // character the bots move up and one slot stays empty.
  for (std::size_t i = 0; i < m_ListPimbleAndBots.size() && i < m_ListRandom.size(); ++i) {
    engine::GameObject* figure = m_ListPimbleAndBots[i].get();
    engine::GameObject* slot = At(p_Position, m_ListRandom[i]);
    if (figure == nullptr || slot == nullptr) continue;
    figure->transform()->SetParent(slot->transform(), false);
    // Zeroed after the parenting, because the local position is measured from the new parent: the
    // figure then stands exactly on its slot.
    figure->transform()->set_localPosition({});
    // Only the waiting character's slot stops the ambulance as an item.
    if (figure == m_Pimble1.get()) {
      if (auto* box = slot->GetComponent<engine::BoxCollider2D>()) box->set_enabled(true);
    }
  }
}

// Puts a figure into its injured pose relative to its current parent, so the parent has to be set
// beforehand. The animator is switched off first, as the pose and the skeleton animation take over
// from it.
void GameManagerAmbulance::SetPimble(engine::GameObject* figure, CHARACTER_ENUM character) {
  if (figure == nullptr) return;
  if (auto* animator = figure->GetComponent<engine::Animator>()) animator->set_enabled(false);
  engine::Transform* t = figure->transform();
  t->set_localPosition({});
  // For characters other than Olka the first child object is hidden as well.
  if (character != CHARACTER_ENUM::OLKA && !t->children().empty()) {
    engine::GameObject* first = t->children().front()->gameObject();
    if (first->activeSelf()) first->SetActive(false);
  }
  const InjuredPose pose = PoseOf(character);
  t->set_localPosition(pose.position);
  if (pose.rotation) t->set_localEulerAngles(*pose.rotation);
  if (pose.scale) t->set_localScale(*pose.scale);
  if (auto* box = figure->GetComponent<engine::BoxCollider2D>()) {
    if (pose.boxOffset) box->set_offset(*pose.boxOffset);
    if (pose.boxSize) box->set_size(*pose.boxSize);
  }
  // Characters without a table entry stop here: they are centred on the parent and get no
  // animation.
  if (pose.animation.empty()) return;
  auto* pimble = figure->GetComponent<Pimble_Ambulance>();
  if (pimble == nullptr) return;
  // The handler may run much later, so it holds a Ref and checks it before use.
  engine::Ref<Pimble_Ambulance> target(pimble);
  const std::string animation = pose.animation;
  const bool logged = character == CHARACTER_ENUM::TANSU || character == CHARACTER_ENUM::DREK;
  pimble->OnActionSetup.Subscribe(this, [target, animation, logged] {
    if (logged) engine::LogWarning("OnActionSetup {}", animation);
    if (target) target->ChangeAnim(animation, true);
  });
}

// Maps a character to a figure number; Olka and any character not named here give 0.
int GameManagerAmbulance::GetPimble(CHARACTER_ENUM character) {
  switch (character) {
    case CHARACTER_ENUM::TANSU:
      return 1;
    case CHARACTER_ENUM::DREK:
      return 2;
    default:
      return 0;
  }
}

// Repeated calls are harmless, as m_finish hands over just once per visit. Direct means the
// decoration scene loads without the Fade overlay.
void GameManagerAmbulance::Finish(STB_Loader* loader) { m_finish.Finish(loader, DecorLoad::Direct); }

}  // namespace game
