#pragma once

// GameManager: the game state that outlives scene changes. It carries the
// vehicle, character, mode and flow step of the current play and the
// in-memory play progress (one GameData per vehicle), picks each play's
// character so that a vehicle's characters take turns, and loads the
// vehicle's choice scene behind the transition overlay.
//
// Created on first use as "~GameManager" and kept across loads. A copy
// placed in a scene registers itself (with CRANE) only while no instance
// exists and no first-use creation has ever run; otherwise it destroys
// itself, or, once first-use creation ran, stays inert.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/reflect/type_registry.h"
#include "game/foundation/enum_collection.h"
#include "game/foundation/game_data.h"

namespace game {

class GameManager : public engine::Component {
 public:
  using Progress = std::map<std::string, std::unique_ptr<GameData>, std::less<>>;

  /// The game-state object; creates it on first use.
  static GameManager* Instance();
  /// Whether an instance exists, without creating one.
  static bool HasInstance();

  CAR_TYPE CarType = CAR_TYPE::POLICE_CAR;              ///< vehicle of the current play
  CHARACTER_ENUM CharacterName = CHARACTER_ENUM::OLKA;  ///< written by RandomCharacter only
  GAME_MODE GameMode{};                                 ///< forms progress keys; MINIGAME on first use
  GAME_FLOW GameFlow = GAME_FLOW::INTRO;                ///< flow step; nothing branches on it
  /// Play progress by vehicle name; absent until first enabled.
  std::optional<Progress> PlayProcess;
  int p_IndexSnapshot = -1;                      ///< album page to open; -1 none
  bool p_EffectAlbum = true;                     ///< the album plays its add-photo animation
  bool p_IsPlayGameAlbum = false;                ///< this menu visit comes from an album photo
  std::string p_NameCarAudio = "NameCarChoose";  ///< clip name of the vehicle-name voice

  /// Picks and records the character and mode of a new play of CarType from
  /// the vehicle's playable characters; in album mode avoids the character
  /// of the vehicle's latest photo. An empty list changes nothing.
  void RandomCharacter(const std::vector<CHARACTER_ENUM>& characters, bool isAlbum);
  /// Marks the current character and its progress key as played in the
  /// current vehicle's record; nothing without a record.
  void SaveGame();
  /// Marks only the current character as played; nothing without a record.
  void SaveCharacter();
  /// The vehicle's record; null when there is none.
  GameData* GetData(std::string_view carName) const;
  /// "{character}_{vehicle}_{mode}" of the current play.
  std::string GetMinigameKey(std::string_view modeName) const;
  const std::string& PreviousGameMode() const { return m_previousGameMode; }

  static bool IsWatched_STB(std::string_view key);
  static void SetWatched_STB(std::string_view key);
  /// Remembers the character of the vehicle's latest album photo.
  static void SaveGamePlay(CAR_TYPE car, CHARACTER_ENUM character);
  /// The preference key of a vehicle's album character (POLICE_CARAlbum).
  static std::string AlbumKey(CAR_TYPE car);

  /// Loads the current vehicle's choice scene; nothing for NONE.
  void LoadStoryboard();
  /// Loads `car`'s choice scene; nothing for a value that names no vehicle.
  void LoadStoryboardCar(CAR_TYPE car);
  /// Loads a scene under the Fade overlay, or directly when no overlay can
  /// be built.
  void LoadScene(const std::string& sceneName);

  /// `count` distinct integers of [min, max) in draw order; the count is
  /// clamped to the range, so a too large count yields a permutation.
  static std::vector<int> RandomIndex(int min, int max, int count);

  /// Ends the game state: drops the progress and the object; the next
  /// Instance call builds a fresh one.
  void FreeMemory();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<GameManager>& t);

 private:
  static void Init();
  void Setup();
  Progress& EnsurePlayProcess();
  void RandomGameMode(GameData& record);

  std::string m_previousGameMode;  ///< name of the last mode drawn, game-wide
  bool m_isSetup = false;
};

}  // namespace game
