#pragma once

// UserCache: the game's flags in the persistent preferences. Stateless; every
// set is written through by the engine's preference store at once.

#include <string_view>

namespace game {

class UserCache {
 public:
  static constexpr std::string_view FIRST_TIME_PLAY_INTRO = "FIRST_TIME_PLAY_INTRO";
  static constexpr std::string_view FIRST_TIME_PLAYING = "FIRST_TIME_PLAYING";
  static constexpr std::string_view SOUND_TOGGLE_SETTINGS = "SOUND_TOGGLE_SETTINGS";
  static constexpr std::string_view NEWS_TOGGLE_SETTINGS = "NEWS_TOGGLE_SETTINGS";
  static constexpr std::string_view NOTIFICATION_TOGGLE_SETTINGS = "NOTIFICATION_TOGGLE_SETTINGS";
  static constexpr std::string_view POWER_SAVING_TOGGLE_SETTINGS = "POWER_SAVING_TOGGLE_SETTINGS";
  static constexpr std::string_view INTERNET_CONNECTION_STATUS = "INTERNET_CONNECTION_STATUS";

  /// Stores 1 for true, 0 for false.
  static void SetBool(std::string_view key, bool value);
  /// Whether the stored integer is 1; an absent key counts as 0.
  static bool GetBool(std::string_view key);

  static bool FirstTimePlayIntro();
  static void PlayedIntro();
  static void ResetFirstTimePlayIntro();
  /// True unless 0 is stored.
  static bool GetFirstTimePlayingStatus();
  static void SetFirstTimePlayingStatus(bool value);
  static bool GetSoundSettings();
  static void SetSoundSettings(bool value);
  static bool GetNewsSettings();
  static void SetNewsSettings(bool value);
  static bool GetNotificationSettings();
  static void SetNotificationSettings(bool value);
  static bool GetPowerSavingSettings();
  static void SetPowerSavingSettings(bool value);
  static bool GetInternetConnectionStatus();
  static void SetInternetConnectionStatus(bool value);

  static void ClearSpecificSave(std::string_view key);
  /// Deletes every stored preference.
  static void ClearSaves();

 private:
  /// Whether the stored integer (or `fallback` when absent) is 1.
  static bool IsOne(std::string_view key, int fallback);
};

}  // namespace game
