#pragma once

// CircleMenu: beside the wheel's CircleMenuRotation, it keeps the layout
// and speed settings of the menu wheel. The layout of the buttons on the
// circle is made when the scene is authored (tools/make_menu_scenes.py
// writes it into the scene); while the game runs it hands its settings to
// the rotation at the first frame, resets the speed factors at every menu
// start and offers the small tuning panel's SaveEffect.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/enum_info.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/journey/circle_menu_rotation.h"

namespace game {

class CircleMenu : public engine::Component, public engine::IUpdate {
 public:
  enum class APPEAR : std::int32_t { NONE = 0, LEFT = 1, RIGHT = 2, UPSIDE = 3, DOWNSIDE = 4 };

  std::vector<engine::Ref<engine::RectTransform>> ListBtn;  ///< the direct child buttons, in layout order
  int TopPadding = 0;                                       ///< layout: space above each button
  int BottomPadding = 0;                                    ///< layout: space below each button
  int Space = 0;                                            ///< layout: space beside each button
  int _dfl_pdg_ = 2;                                        ///< layout: default padding
  bool isRotateChild = false;                               ///< buttons stay tilted along the circle
  bool isTargetButton = false;                              ///< the rotation scales the button at the top
  bool isLerp = false;                                      ///< forced turning (then isElastic is ignored)
  bool isElastic = false;                                   ///< snapping to equal parts
  int NumbersButton = 0;                                    ///< part count for snapping
  float m_fElasticity = 0.0f;                               ///< snapping strength
  float m_fFirstAngle = 0.0f;  ///< starting angle handed to the rotation when elastic
  APPEAR m_AppearPostion = APPEAR::NONE;
  engine::Ref<engine::Text> p_InputSpeedRoll;      ///< tuning panel: drag factor
  engine::Ref<engine::Text> p_InputSpeedRotation;  ///< tuning panel: spin factor
  engine::Ref<engine::Text> p_InputScale;          ///< tuning panel: centre button scale
  engine::Event<> EndRotateAround;                 ///< relayed from the rotation

  engine::Ref<CircleMenuRotation> m_circleRotate;  ///< the rotation of the same object
  engine::Vector2 m_anchoredPosition;              ///< the panel's anchored position at the first frame

  /// The rotation of the same object (looked up once).
  CircleMenuRotation* CircleRotate();

  /// Speed factors of a menu visit: drag 1.5, spin 0.4, centre scale 1.4.
  void SetSpeedDefault();
  /// Stores each tuning input that reads as a finite number.
  void SaveEffect();
  void RotateRound(float degree);
  /// Stores the clicked button and a snap target one part on.
  void OnClick(int n);

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<CircleMenu>& t);

 private:
  int m_nCurrentButton = 0;
};

}  // namespace game

template <>
struct engine::EnumInfo<game::CircleMenu::APPEAR> {
  using E = game::CircleMenu::APPEAR;
  static constexpr std::array<engine::EnumMember<E>, 5> members{{
      {E::NONE, "NONE"},
      {E::LEFT, "LEFT"},
      {E::RIGHT, "RIGHT"},
      {E::UPSIDE, "UPSIDE"},
      {E::DOWNSIDE, "DOWNSIDE"},
  }};
};
