/*
 * Draws each new play from in-memory flags and shares the result through one object behind a
 * static pointer. RandomCharacter is the main path: it takes or seeds the current vehicle's
 * record, fixes the character, lets RandomGameMode choose a mode, puts the record back and marks
 * both choices as played through SaveGame. CarType must be set before that draw, because the
 * record and its keys depend on it. Progress is dropped by FreeMemory, while the album character
 * goes to the engine's preferences.
 */
#include "game/foundation/game_manager.h"

#include <array>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/static_state.h"
#include "engine/reflect/enum_info.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "game/foundation/global_define.h"
#include "game/foundation/scene_transition_seam.h"
#include "game/foundation/user_cache.h"
#include "game/foundation/utilities.h"

namespace game {
namespace {

engine::Static<GameManager*> g_instance{nullptr};
// Set by the first first-use creation and never cleared: from then on scene
// copies stay inert.
engine::Static<bool> g_isInit{false};

constexpr std::array<GAME_MODE, 2> kModes{GAME_MODE::PUZZLE, GAME_MODE::MINIGAME};

std::string ProgressKey(CHARACTER_ENUM character, CAR_TYPE car, std::string_view modeName) {
  std::string key(engine::EnumName(character));
  key += '_';
  key += engine::EnumName(car);
  key += '_';
  key += modeName;
  return key;
}

// The list must not be empty: the index is drawn from [0, size), and an empty list has no valid
// one.
template <typename T>
const T& PickRandom(const std::vector<T>& items) {
  return items[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
}

}  // namespace

PIMBLE_REGISTER_COMPONENT(GameManager);

void GameManager::Reflect(engine::TypeBuilder<GameManager>& t) {
  t.Field("CarType", &GameManager::CarType, "vehicle of the current play")
      .Field("CharacterName", &GameManager::CharacterName, "character of the current play")
      .Field("GameMode", &GameManager::GameMode, "mode of the current play")
      .Field("GameFlow", &GameManager::GameFlow, "flow step")
      .Field("p_IndexSnapshot", &GameManager::p_IndexSnapshot, "album page to open; -1 none")
      .Field("p_EffectAlbum", &GameManager::p_EffectAlbum, "the album plays its add-photo animation")
      .Field("p_IsPlayGameAlbum", &GameManager::p_IsPlayGameAlbum, "the menu visit comes from an album photo")
      .Field("p_NameCarAudio", &GameManager::p_NameCarAudio, "clip name of the vehicle-name voice");
}

GameManager* GameManager::Instance() {
  if (g_instance.get() == nullptr) Init();
  return g_instance;
}

bool GameManager::HasInstance() { return g_instance.get() != nullptr; }

// The flag is set before the component is added, so Awake on this object returns at once whenever
// it runs. The new manager therefore keeps its default CarType instead of CRANE and is not treated
// as a duplicate.
void GameManager::Init() {
  g_isInit = true;
  engine::GameObject* object = engine::GameObject::Create("~GameManager");
  auto* manager = object->AddComponent<GameManager>();
  g_instance = manager;
  manager->GameMode = GAME_MODE::MINIGAME;
  object->DontDestroyOnLoad();
}

void GameManager::Awake() {
  if (g_isInit) return;
  if (g_instance.get() != nullptr) {
    engine::Destroy(gameObject());
    return;
  }
  CarType = CAR_TYPE::CRANE;
  g_instance = this;
  gameObject()->DontDestroyOnLoad();
}

void GameManager::OnEnable() {
  if (!m_isSetup) Setup();
}

// The check matters for a duplicate that Awake destroys: its end must not clear the pointer to the
// manager still in use.
void GameManager::OnDestroy() {
  if (g_instance.get() == this) g_instance = nullptr;
}

// Runs once per object, so disabling and enabling the manager again keeps a p_IndexSnapshot that
// was set in between.
void GameManager::Setup() {
  m_isSetup = true;
  EnsurePlayProcess();
  p_IndexSnapshot = -1;
}

// Gives every vehicle an entry with a null record. An existing key thus doesn't mean that progress
// exists, and GetData returns null in both cases; RandomCharacter fills in the real record.
GameManager::Progress& GameManager::EnsurePlayProcess() {
  if (!PlayProcess) {
    PlayProcess.emplace();
    for (const auto& car : engine::EnumAscending<CAR_TYPE>())
      PlayProcess->emplace(std::string(car.name), nullptr);
  }
  return *PlayProcess;
}

GameData* GameManager::GetData(std::string_view carName) const {
  if (!PlayProcess) return nullptr;
  auto it = PlayProcess->find(carName);
  return it == PlayProcess->end() ? nullptr : it->second.get();
}

std::string GameManager::GetMinigameKey(std::string_view modeName) const {
  return ProgressKey(CharacterName, CarType, modeName);
}

void GameManager::RandomCharacter(const std::vector<CHARACTER_ENUM>& characters, bool isAlbum) {
  if (characters.empty()) return;
  Progress& progress = EnsurePlayProcess();
  const std::string carName(engine::EnumName(CarType));

  // The record is moved out, which leaves a null entry in the map. Until it is stored again below,
  // GetData finds nothing for this vehicle, so the steps in between work on the local record.
  std::unique_ptr<GameData> record;
  if (auto it = progress.find(carName); it != progress.end()) record = std::move(it->second);

  if (record) {
    std::vector<CHARACTER_ENUM> open;
    // Draws only among characters that the record knows and has not marked. With three characters
    // and the first one played, the choice is between the other two. A character that is new to
    // the list waits until the round resets, which adds its flag.
    for (CHARACTER_ENUM c : characters) {
      if (record->IsContainsCharacter(engine::EnumName(c)) && !record->IsPlayedCharacter(c))
        open.push_back(c);
    }
    if (!open.empty()) {
      CharacterName = PickRandom(open);
    } else {
      // Everyone played: a new round, which may start with the last one.
      CharacterName = PickRandom(characters);
      for (CHARACTER_ENUM c : characters) record->SaveProcess(engine::EnumName(c), false);
    }
  } else {
    CharacterName = PickRandom(characters);
    record = std::make_unique<GameData>();
    for (CHARACTER_ENUM c : characters) record->SaveProcess(engine::EnumName(c), false);
    // These keys contain CharacterName, so the character has to be drawn first. Keys for other
    // characters are not seeded; they read as unplayed until SaveProcess adds them.
    for (GAME_MODE mode : kModes) record->SaveProcess(GetMinigameKey(engine::EnumName(mode)), false);
  }

  // The album rule overrides the turn-taking above: it draws from all characters except the one in
  // the latest photo, played or not. If that one is the sole candidate, the earlier pick stands.
  if (isAlbum) {
    const std::string lastPhoto = engine::Engine::current().preferences().GetString(AlbumKey(CarType));
    if (!lastPhoto.empty()) {
      std::vector<CHARACTER_ENUM> others;
      for (CHARACTER_ENUM c : characters) {
        if (engine::EnumName(c) != lastPhoto) others.push_back(c);
      }
      if (!others.empty()) CharacterName = PickRandom(others);
    }
  }

  // The order counts here. The mode draw needs the final character for its keys, and SaveGame
  // finds the record through the map, so it would mark nothing if it ran before the record is
  // stored.
  RandomGameMode(*record);
  progress[carName] = std::move(record);
  SaveGame();
}

// Chooses between the modes for the current character and vehicle. A single unplayed mode is taken
// even if it repeats the last one; otherwise the last mode drawn is avoided, whichever vehicle it
// was drawn for. Once both are played their flags are reset, and the caller's SaveGame then marks
// the new pick.
void GameManager::RandomGameMode(GameData& record) {
  std::vector<GAME_MODE> open;
  for (GAME_MODE mode : kModes) {
    if (!record.IsPlayedMode(GetMinigameKey(engine::EnumName(mode)))) open.push_back(mode);
  }
  GAME_MODE picked{};
  if (!open.empty()) {
    // With both modes open and PUZZLE drawn last, only MINIGAME remains. Requiring the full set
    // guarantees that the removal leaves one entry for PickRandom.
    if (open.size() == kModes.size() && !m_previousGameMode.empty()) {
      std::erase_if(open, [this](GAME_MODE m) { return engine::EnumName(m) == m_previousGameMode; });
    }
    picked = PickRandom(open);
  } else {
    std::vector<GAME_MODE> others;
    for (GAME_MODE mode : kModes) {
      if (engine::EnumName(mode) != m_previousGameMode) others.push_back(mode);
    }
    picked = PickRandom(others);
    for (GAME_MODE mode : kModes) record.SaveProcess(GetMinigameKey(engine::EnumName(mode)), false);
  }
  GameMode = picked;
  m_previousGameMode = engine::EnumName(picked);
}

// RandomCharacter calls this right after the draw, so a play counts as played from the moment it
// is chosen, not when it is finished.
void GameManager::SaveGame() {
  EnsurePlayProcess();
  GameData* record = GetData(engine::EnumName(CarType));
  if (record == nullptr) return;
  record->SaveProcess(engine::EnumName(CharacterName), true);
  record->SaveProcess(GetMinigameKey(engine::EnumName(GameMode)), true);
}

void GameManager::SaveCharacter() {
  EnsurePlayProcess();
  GameData* record = GetData(engine::EnumName(CarType));
  if (record == nullptr) return;
  record->SaveProcess(engine::EnumName(CharacterName), true);
}

bool GameManager::IsWatched_STB(std::string_view key) { return UserCache::GetBool(key); }
void GameManager::SetWatched_STB(std::string_view key) { UserCache::SetBool(key, true); }

std::string GameManager::AlbumKey(CAR_TYPE car) { return std::string(engine::EnumName(car)) + "Album"; }

void GameManager::SaveGamePlay(CAR_TYPE car, CHARACTER_ENUM character) {
  engine::Engine::current().preferences().SetString(AlbumKey(car), engine::EnumName(character));
}

void GameManager::LoadStoryboard() {
  if (CharacterName == CHARACTER_ENUM::NONE) return;
  LoadStoryboardCar(CarType);
}

void GameManager::LoadStoryboardCar(CAR_TYPE car) {
  const std::string_view scene = GlobalDefine::ChooseScene(car);
  if (scene.empty()) return;
  LoadScene(std::string(scene));
}

void GameManager::LoadScene(const std::string& sceneName) {
  // The name is captured by copy, so the callback stays valid even if it runs after this call has
  // returned and the caller's string is gone.
  auto load = [sceneName] { Utilities::LoadSceneByName(sceneName); };
  // Without an overlay the scene still has to change.
  if (!SceneTransitionSeam::Deploy(load, ENumCollection::SceneTransitionType::Fade)) load();
}

// Removes each drawn value from the pool, so none can repeat. RandomIndex(2, 5, 9) starts with 2,
// 3, 4 and returns those three in random order; an empty range or a count of zero or less gives an
// empty list.
std::vector<int> GameManager::RandomIndex(int min, int max, int count) {
  std::vector<int> pool;
  for (int v = min; v < max; ++v) pool.push_back(v);
  std::vector<int> drawn;
  while (count-- > 0 && !pool.empty()) {
    const auto at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
    drawn.push_back(pool[at]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return drawn;
}

// Clears the pointer itself instead of relying on OnDestroy, so an Instance call right afterwards
// can't return the object being destroyed. The progress is released before unused assets are
// unloaded.
void GameManager::FreeMemory() {
  PlayProcess.reset();
  if (g_instance.get() == this) g_instance = nullptr;
  engine::Destroy(gameObject());
  engine::Engine::current().resources().UnloadUnusedAssets();
}

}  // namespace game
