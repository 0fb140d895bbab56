#include "game/journey/stb_loader.h"

#include <string>

#include "engine/core/transform.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/game_utils.h"
#include "game/foundation/global_define.h"
#include "game/foundation/utilities.h"
#include "game/journey/stb_data.h"
#include "game/journey/stb_final.h"
#include "game/presentation/scene_transition_manager.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(STB_Loader);

void STB_Loader::Reflect(engine::TypeBuilder<STB_Loader>& t) {
  t.Field("P_final", &STB_Loader::P_final, "the closing storyboard; picked at the first frame when unset")
      .Field("p_minigame", &STB_Loader::p_minigame, "root of the minigame, hidden while the storyboard plays")
      .Field("p_stbTemplates", &STB_Loader::p_stbTemplates, "the scene's closing storyboards, inactive")
      .Field("p_autoPlay", &STB_Loader::p_autoPlay, "play at the first frame, then fade to the decoration")
      .Method("LoadSTB", &STB_Loader::LoadSTB)
      .Method("LoadSceneDecor", &STB_Loader::LoadSceneDecor);
}

void STB_Loader::Start() {
  if (!P_final) LoadSTB();
  // Uncover first: the storyboard plays in view, and a fade asked for at
  // once (no storyboard) must not be closed again by this scene's uncover.
  CSceneTransitionManager::SafeCloseAllTransitions(0.0f);
  if (p_autoPlay) {
    engine::Ref<STB_Loader> self(this);
    PlayFinal(
        [self] {
          if (self) self->LoadSceneDecor();
        },
        true);
  }
}

void STB_Loader::LoadSTB() {
  GameManager* game = GameManager::Instance();
  const CAR_TYPE car = game->CarType;
  const CHARACTER_ENUM character = game->CharacterName;
  std::vector<STB_Data*> collected;
  for (const auto& stb : p_stbTemplates) {
    if (!stb) continue;
    STB_Data* data = stb->GetComponent<STB_Data>();
    if (data != nullptr && data->p_carType == car) collected.push_back(data);
  }
  STB_Data* taken = nullptr;
  if (collected.size() == 1) {
    taken = collected.front();
  } else {
    for (STB_Data* data : collected) {
      if (data->p_character == character) {
        taken = data;
        break;
      }
    }
  }
  if (taken != nullptr) P_final = taken->gameObject()->GetComponent<STB_Final>();
}

void STB_Loader::PlayFinal(std::function<void()> OnPlayFinish, bool /*showSkipBtn*/) {
  transform()->set_position({0.0f, 0.0f, 0.0f});
  if (p_minigame) p_minigame->SetActive(false);
  if (!P_final) {
    if (OnPlayFinish) OnPlayFinish();
    return;
  }
  P_final->gameObject()->SetActive(true);
  P_final->SetOnAnimFinish(std::move(OnPlayFinish));
  const std::string key = P_final->p_data ? P_final->p_data->p_stbName : std::string();
  if (!GameManager::IsWatched_STB(key)) GameManager::SetWatched_STB(key);
}

void STB_Loader::PlayFinal(float delayTime, std::function<void()> OnPlayFinish) {
  engine::Ref<STB_Loader> self(this);
  GameUtils::DelayCallBack(*this, delayTime, [self, action = std::move(OnPlayFinish)] {
    if (self) self->PlayFinal(action, true);
  });
}

void STB_Loader::LoadSceneDecor() { StartRoutine(FadeAfterUncover()); }

engine::Routine STB_Loader::FadeAfterUncover() {
  // The uncover of this scene closes the overlay's current kind one frame
  // after it is asked for; a fade asked for before then would be closed
  // half-way and never report its end, locking the overlay. Two frames
  // put the request after it.
  co_await engine::WaitNextFrame{};
  co_await engine::WaitNextFrame{};
  CSceneTransitionManager::SafeDeloyTransition(
      [] { Utilities::LoadSceneByName(GlobalDefine::PIMBLECAR_SCENE_DECOR); },
      ENumCollection::SceneTransitionType::Fade);
}

}  // namespace game
