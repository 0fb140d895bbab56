/*
 * Collects the five circle images of the flash overlay and tints them together. Init here hides
 * the non-virtual base Init: Awake runs this one for the images, while the manager, through a base
 * pointer, runs the base one, which sets m_TransitionManager. SetTransitionColor needs the results
 * of both.
 */
#include "game/presentation/scene_transition_flash.h"

#include "engine/core/game_object.h"
#include "game/foundation/utilities.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(CSceneTransitionFlash);

void CSceneTransitionFlash::Init() {
  engine::GameObject* layers = Utilities::FindObjectChild(gameObject(), "Layers");
  if (layers == nullptr) return;
  engine::GameObject* follower = Utilities::FindObjectChild(layers, "Circle Follower");
  engine::GameObject* followerFade = Utilities::FindObjectChild(layers, "Circle Follower Fade");
  engine::GameObject* fullCircle = Utilities::FindObjectChild(layers, "Full Circle");
  engine::GameObject* start = Utilities::FindObject(layers, "Circle Start");
  engine::GameObject* fade = Utilities::FindObject(layers, "Circle Fade");
  // All five objects are checked before the first assignment, so a renamed layer cannot leave a
  // partly new set.
  if (follower == nullptr || followerFade == nullptr || fullCircle == nullptr || start == nullptr ||
      fade == nullptr)
    return;
  m_CircleFollowerImg = follower->GetComponent<engine::Image>();
  m_CircleFollowerFadeImg = followerFade->GetComponent<engine::Image>();
  m_FullCircleImg = fullCircle->GetComponent<engine::Image>();
  m_CircleStartImg = start->GetComponent<engine::Image>();
  m_CircleFadeImg = fade->GetComponent<engine::Image>();
}

void CSceneTransitionFlash::SetTransitionColor(engine::Color transitionColor) {
  // Tested one by one, because an object can be found and still carry no Image.
  if (!m_TransitionManager || !m_CircleFollowerImg || !m_CircleFollowerFadeImg || !m_CircleStartImg ||
      !m_CircleFadeImg || !m_FullCircleImg)
    return;
  for (const auto* image : {&m_CircleFollowerImg, &m_CircleFollowerFadeImg, &m_CircleStartImg,
                            &m_CircleFadeImg, &m_FullCircleImg})
    (*image)->set_color(transitionColor);
}

}  // namespace game
