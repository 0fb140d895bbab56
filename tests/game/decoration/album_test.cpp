/*
 * Tests the album icon in the game's menu scene, on shipped content. A small wrapper loads the
 * menu and finds or taps the icon; the tests then step the engine and watch the icon's animation
 * name or the active scene. One test follows the animation cycle, the other the way from a tap to
 * the open album, which works only after the menu's textures have loaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_component.h"
#include "game/decoration/album.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "game/presentation/loading_texture.h"
#include "tests/game/decoration/album_test_support.h"

namespace {

using album_test::kStep;

/// The game's menu scene on the shipped content with a fresh writable folder.
class Menu {
 public:
  Menu()
      : engine_(
            std::make_unique<engine::Engine>(engine::EngineOptions{PIMBLE_CONTENT_DIR, data_.path(), 1})) {
    engine_->scenes().LoadScene(game::GlobalDefine::PIMBLECAR_SCENE_MENU);
    // Gives the requested scene some steps to come up, so the tests can look for the icon straight
    // away.
    Steps(0.1f);
  }
  engine::Engine& engine() { return *engine_; }
  void Steps(float seconds) {
    for (float t = 0; t < seconds; t += kStep) engine_->Step(kStep);
  }
  // Looks the icon up afresh on each call and gives null if the object or its component is absent.
  // TapIcon() does not check for that, so assert on Icon() first.
  game::Album* Icon() {
    engine::GameObject* go = album_test::Find(*engine_, "Album");
    return go != nullptr ? go->GetComponent<game::Album>() : nullptr;
  }
  void TapIcon() { album_test::Input().Tap(Icon()->transform()->position().xy()); }

 private:
  // Comes before the engine so that the folder is there for the engine's constructor and outlives
  // the engine at the end.
  testing_support::TempFolder data_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace

TEST(decoration, AlbumIconLoopsAndPlaysItsFlourishEveryFifthPass) {
  engine::LogCapture log;
  Menu menu;
  game::Album* icon = menu.Icon();
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(icon->m_Skeleton, nullptr);
  // "Album_1" lasts 1 s: four passes stay on it, the fifth plays "Album_2"
  // once, then "Album_1" loops again.
  std::vector<std::string> seen;
  for (int i = 0; i < 7 * 50; ++i) {
    menu.engine().Step(kStep);
    const std::string name = icon->m_Skeleton->AnimationName();
    // Only a change of name is recorded, so repeated passes of one animation leave a single entry.
    if (seen.empty() || seen.back() != name) seen.push_back(name);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Album_1", "Album_2", "Album_1"}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST(decoration, AlbumIconOpensTheAlbumWithoutTheFlightOnceTheMenuTexturesAreLoaded) {
  engine::LogCapture log;
  Menu menu;
  // Set to true so that the check at the end can tell that opening the album from the icon cleared
  // it.
  game::GameManager::Instance()->p_EffectAlbum = true;
  ASSERT_NE(menu.Icon(), nullptr);
  game::LoadingTexture* pack = game::LoadingTexture::Instance();
  ASSERT_NE(pack, nullptr);
  // The textures may already be complete after the menu's first steps, in which case the early tap
  // is not tried.
  if (!pack->IsLoadingComplete()) {
    // Too early: nothing happens.
    menu.TapIcon();
    menu.Steps(0.1f);
    // The flag still being set shows that the early tap did not start opening the album.
    EXPECT_TRUE(game::GameManager::Instance()->p_EffectAlbum);
  }
  // The step limit turns a load that never finishes into a failed assertion instead of an endless
  // loop.
  for (int i = 0; i < 200 && !pack->IsLoadingComplete(); ++i) menu.engine().Step(kStep);
  ASSERT_TRUE(pack->IsLoadingComplete());
  menu.TapIcon();
  bool opened = false;
  for (int i = 0; i < 300 && !opened; ++i) {
    menu.engine().Step(kStep);
    // Waits for the album to be the active scene, so a mere request for it is not enough.
    opened = menu.engine().scenes().activeSceneName() == game::GlobalDefine::PIMBLECAR_SCENE_SNAPSHOT;
  }
  EXPECT_TRUE(opened);
  EXPECT_FALSE(game::GameManager::Instance()->p_EffectAlbum);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}
