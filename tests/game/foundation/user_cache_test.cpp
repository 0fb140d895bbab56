/*
 * Checks saved yes/no settings through their getters, their setters and the preference store
 * beneath them. One table-driven test takes each flag from its default through a write, a restart
 * and a clearing. The other test sets out which stored integers count as true.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "engine/storage/preferences.h"
#include "game/foundation/user_cache.h"
#include "tests/game/foundation/foundation_fixture.h"

namespace {

using game::UserCache;

// Ties a stored key to its getter and setter, so one loop can put all flags through the same
// steps.
struct FlagKey {
  std::string_view key;
  std::function<bool()> get;
  std::function<void(bool)> set;
  bool absent;  ///< what the getter answers before anything is stored
};

}  // namespace

TEST(foundation, UserCacheFlagsDefaultAndRoundTrip) {
  FoundationEngine env;
  const FlagKey keys[] = {
      {UserCache::FIRST_TIME_PLAYING, UserCache::GetFirstTimePlayingStatus,
       UserCache::SetFirstTimePlayingStatus, true},
      {UserCache::SOUND_TOGGLE_SETTINGS, UserCache::GetSoundSettings, UserCache::SetSoundSettings, true},
      {UserCache::NEWS_TOGGLE_SETTINGS, UserCache::GetNewsSettings, UserCache::SetNewsSettings, true},
      {UserCache::NOTIFICATION_TOGGLE_SETTINGS, UserCache::GetNotificationSettings,
       UserCache::SetNotificationSettings, true},
      {UserCache::POWER_SAVING_TOGGLE_SETTINGS, UserCache::GetPowerSavingSettings,
       UserCache::SetPowerSavingSettings, false},
      {UserCache::INTERNET_CONNECTION_STATUS, UserCache::GetInternetConnectionStatus,
       UserCache::SetInternetConnectionStatus, false},
  };
  for (const FlagKey& k : keys) {
    SCOPED_TRACE(std::string(k.key));
    EXPECT_EQ(k.get(), k.absent);
    // Writes the opposite of the default, since storing the default could not be told from storing
    // nothing.
    k.set(!k.absent);
    // The fallback of -1 separates a missing key from a stored 0.
    EXPECT_EQ(env.engine().preferences().GetInt(k.key, -1), k.absent ? 0 : 1);
    // After the restart the answer has to come from what was saved.
    env.Restart();
    EXPECT_EQ(k.get(), !k.absent);
    // Clearing removes the stored value, so the getter falls back to its default.
    UserCache::ClearSpecificSave(k.key);
    EXPECT_EQ(k.get(), k.absent);
  }
}

TEST(foundation, UserCacheBoolsAnswerTrueOnlyForOne) {
  FoundationEngine env;
  EXPECT_FALSE(UserCache::GetBool("STB_Jeep_End"));
  // Only a stored 1 is true for GetBool, so 2 reads as false.
  env.engine().preferences().SetInt("STB_Jeep_End", 2);
  EXPECT_FALSE(UserCache::GetBool("STB_Jeep_End"));
  UserCache::SetBool("STB_Jeep_End", true);
  EXPECT_TRUE(UserCache::GetBool("STB_Jeep_End"));
  // The first-playing status alone counts any non-zero value.
  env.engine().preferences().SetInt(UserCache::FIRST_TIME_PLAYING, 2);
  EXPECT_TRUE(UserCache::GetFirstTimePlayingStatus());

  EXPECT_TRUE(UserCache::FirstTimePlayIntro());
  UserCache::PlayedIntro();
  EXPECT_FALSE(UserCache::FirstTimePlayIntro());
  UserCache::ResetFirstTimePlayIntro();
  EXPECT_TRUE(UserCache::FirstTimePlayIntro());
}
