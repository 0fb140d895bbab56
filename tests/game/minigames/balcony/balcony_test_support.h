#pragma once

// Shared by the balcony, fire-truck and police tests: bots and balconies
// built in code, a pool read from a small scene, and taps.

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/input/pointer_events.h"
#include "engine/render/line_renderer.h"
#include "game/foundation/anim_collection.h"
#include "game/minigames/road_rescue/balcony/balcony.h"
#include "game/minigames/road_rescue/balcony/bot.h"
#include "game/minigames/road_rescue/balcony/bot_creator.h"
#include "game/minigames/road_rescue/police/minigame_police.h"
#include "game/presentation/audio_holder.h"
#include "tests/game/minigames/kit/kit_test_support.h"
#include "tests/support/engine_fixture.h"

namespace balcony_test {

inline constexpr float kFrame = 1.0f / 60.0f;

/// Every bot animation, one second each.
inline std::vector<std::string> BotAnimations() {
  std::vector<std::string> names;
  for (const char* n :
       {"Bot_Cuoi_1", "Bot_Cuoi_3", "Bot_Cuoi_4", "Bot_Scare_1", "Bot_Scare_2", "Bot_Scare_1_loop",
        "Bot_Scare_2_loop", "Bot_ChamSai_1", "Bot_ChamSai_2", "Bot_ChamSai_3"})
    names.emplace_back(n);
  return names;
}

/// A bot of that look at `at`; it starts at the next frame.
inline game::Bot* MakeBot(engine::Vector3 at = {}, game::BOT_TYPE type = game::BOT_TYPE::TYPE_1) {
  engine::GameObject* go = kit_test::At("Bot", at);
  kit_test::AddSkeleton(go, BotAnimations());
  auto* bot = go->AddComponent<game::Bot>();
  bot->p_type = type;
  return bot;
}

/// A balcony of `car` at `at`, its aim point on its pivot, its splash hidden.
inline game::Balcony* MakeBalcony(game::CAR_TYPE car, engine::Vector3 at = {}, int id = 1) {
  engine::GameObject* go = kit_test::At("Balcony_" + std::to_string(id), at);
  auto* balcony = go->AddComponent<game::Balcony>();
  balcony->p_carType = car;
  balcony->p_balconyId = id;
  engine::GameObject* item = kit_test::At("ItemPoint", at);
  item->transform()->SetParent(go->transform());
  balcony->p_itemTrans = item->transform();
  engine::GameObject* splash = kit_test::At("CucNuoc", at);
  splash->transform()->SetParent(go->transform());
  splash->SetActive(false);
  balcony->p_cucNuoc = splash;
  return balcony;
}

/// A voice holder on `go` with clips of those names, 0.3 s each.
inline game::AudioHolder* AddVoices(engine::GameObject* go, const std::vector<std::string>& voices) {
  auto* holder = go->AddComponent<game::AudioHolder>();
  holder->p_audioSource = go->AddComponent<engine::AudioSource>();
  for (const std::string& voice : voices)
    holder->p_sounds.push_back(engine::AudioClip::Create(voice, 2400, 1, 8000));
  return holder;
}

/// The clip the holder's source is playing, or "".
inline std::string Voice(const game::AudioHolder& holder) {
  const engine::AudioSource* source = holder.p_audioSource.get();
  return source->clip() && source->isPlaying() ? source->clip()->name() : std::string();
}

inline void Tap(game::Balcony& balcony) {
  engine::PointerEventData e;
  balcony.OnPointerClick(e);
}

inline std::string Current(game::Bot& bot) { return kit_test::Current(bot.p_skeAnim.get()); }

/// Loads scene "A" of `t` holding a bot pool of `quantum` copies of a
/// template "FireBot" and returns the pool.
inline game::BotCreator* LoadPool(testing_support::TestEngine& t, int quantum) {
  t.WriteScene("A", R"({"objects": [{"name": "BotCreator", "id": "pool", "components": [
      {"type": "BotCreator", "fields": {"p_templateBot": {"ref": "bot"}, "p_quantum": )" +
                        std::to_string(quantum) + R"(}}],
      "children": [{"name": "FireBot", "id": "bot", "components": [{"type": "AudioSource", "fields": {"mute": true}},
          {"type": "AudioController", "fields": {"m_audioNameList": ["Cry"],
                                                 "m_audioSourceList": [{"ref": "bot", "component": "AudioSource"}]}},
          {"type": "Bot"}]}]}]})");
  t.engine().scenes().LoadScene("A");
  t.Frames(2);
  engine::GameObject* pool = kit_test::FindByName("BotCreator");
  return pool != nullptr ? pool->GetComponent<game::BotCreator>() : nullptr;
}

/// A police manager whose play is set by the test: NumBot preset so the
/// empty set-up does not win, the light circle at its start.
struct PoliceRig {
  game::MinigamePolice* manager = nullptr;
  engine::GameObject* circle = nullptr;
  engine::LineRenderer* beam = nullptr;
};

inline PoliceRig MakePolice(const std::vector<game::Balcony*>& balconies, bool autoRandom, int numBot) {
  PoliceRig rig;
  rig.circle = kit_test::At("LightCircle", {-90, -220, 0});
  engine::GameObject* beam = kit_test::At("PoliceLight", {});
  rig.beam = beam->AddComponent<engine::LineRenderer>();
  rig.beam->SetPositions({{-500, -300, 0}, {-90, -220, 0}});
  engine::GameObject* go = engine::GameObject::Create("MinigamePolice");
  rig.manager = go->AddComponent<game::MinigamePolice>();
  rig.manager->p_lightCircle = rig.circle;
  rig.manager->p_light = rig.beam;
  rig.manager->p_pointLight = kit_test::At("PointLight", {-500, -300, 0})->transform();
  rig.manager->p_autoRandom = autoRandom;
  rig.manager->NumBot = numBot;
  for (game::Balcony* balcony : balconies) rig.manager->p_balconys.emplace_back(balcony);
  return rig;
}

}  // namespace balcony_test
