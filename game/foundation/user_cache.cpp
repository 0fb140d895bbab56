/*
 * Stores each flag as an integer in the engine's preferences, fetched anew for each call. Most
 * getters go through IsOne, whose fallback sets the value before anything is saved: sound, news
 * and notifications start on, power saving and connection status start off.
 */
#include "game/foundation/user_cache.h"

#include "engine/core/engine.h"
#include "engine/storage/preferences.h"

namespace game {
namespace {
engine::Preferences& Store() { return engine::Engine::current().preferences(); }
}  // namespace

bool UserCache::IsOne(std::string_view key, int fallback) { return Store().GetInt(key, fallback) == 1; }

void UserCache::SetBool(std::string_view key, bool value) { Store().SetInt(key, value ? 1 : 0); }
bool UserCache::GetBool(std::string_view key) { return IsOne(key, 0); }

// The fallback of 1 makes a fresh install count as first time; PlayedIntro stores 0 to end that,
// and ResetFirstTimePlayIntro stores 1 to bring it back.
bool UserCache::FirstTimePlayIntro() { return IsOne(FIRST_TIME_PLAY_INTRO, 1); }
void UserCache::PlayedIntro() { Store().SetInt(FIRST_TIME_PLAY_INTRO, 0); }
void UserCache::ResetFirstTimePlayIntro() { Store().SetInt(FIRST_TIME_PLAY_INTRO, 1); }

// Compares with 0 rather than 1, so a stored 2 reads as true here but as false through IsOne.
bool UserCache::GetFirstTimePlayingStatus() { return Store().GetInt(FIRST_TIME_PLAYING, 1) != 0; }
void UserCache::SetFirstTimePlayingStatus(bool value) { SetBool(FIRST_TIME_PLAYING, value); }

bool UserCache::GetSoundSettings() { return IsOne(SOUND_TOGGLE_SETTINGS, 1); }
void UserCache::SetSoundSettings(bool value) { SetBool(SOUND_TOGGLE_SETTINGS, value); }
bool UserCache::GetNewsSettings() { return IsOne(NEWS_TOGGLE_SETTINGS, 1); }
void UserCache::SetNewsSettings(bool value) { SetBool(NEWS_TOGGLE_SETTINGS, value); }
bool UserCache::GetNotificationSettings() { return IsOne(NOTIFICATION_TOGGLE_SETTINGS, 1); }
void UserCache::SetNotificationSettings(bool value) { SetBool(NOTIFICATION_TOGGLE_SETTINGS, value); }
bool UserCache::GetPowerSavingSettings() { return IsOne(POWER_SAVING_TOGGLE_SETTINGS, 0); }
void UserCache::SetPowerSavingSettings(bool value) { SetBool(POWER_SAVING_TOGGLE_SETTINGS, value); }
bool UserCache::GetInternetConnectionStatus() { return IsOne(INTERNET_CONNECTION_STATUS, 0); }
void UserCache::SetInternetConnectionStatus(bool value) { SetBool(INTERNET_CONNECTION_STATUS, value); }

void UserCache::ClearSpecificSave(std::string_view key) { Store().DeleteKey(key); }

// Reaches beyond the keys named in this class; afterwards the getters answer with their fallbacks.
void UserCache::ClearSaves() { Store().DeleteAll(); }

}  // namespace game
