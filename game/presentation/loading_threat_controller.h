#pragma once

// CLoadingThreatController: one threat of the overlay's loading scene (a
// dorsal fin, a hungry shark, a tentacle) that runs along the points of
// its holder's "Path" line in the anchored-position space of its rect. A
// fin rises when shown and only then sets off; its water chunk is moved
// out of it at creation so the chunk travels with the fin without turning.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/enum_info.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_line_renderer.h"

namespace game {

class CLoadingThreatController : public engine::Component, public engine::IUpdate {
 public:
  enum class ThreatType : std::int32_t { Dorsal_Fin = 0, Hungry_Shark = 1, Tentacle = 2 };
  /// Continuous loops over the points, Yoyo goes back and forth, Once stops
  /// at the last point.
  enum class MovementType : std::int32_t { Continuous = 0, Yoyo = 1, Once = 2 };

  MovementType m_MovementType = MovementType::Continuous;  ///< how it runs along its path
  ThreatType m_ThreatType = ThreatType::Dorsal_Fin;        ///< which threat this is
  float m_MovementSpeed = 400.0f;                          ///< anchored units per second
  float m_MovementOffsetY = 0.0f;                          ///< how far a fin rises when shown

  engine::Ref<engine::RectTransform> m_ThreatRectTrans;
  engine::Ref<engine::RectTransform> m_WaterChunkRectTrans;
  std::vector<engine::Vector2> m_PathPointList;    ///< own path, used when no line is shared
  engine::Ref<engine::UILineRenderer> m_PathLine;  ///< the line whose very point list is the path
  engine::Ref<engine::Image> m_WaterCoverImg;
  engine::Ref<engine::Image> m_WaterChunkImg;
  engine::Vector3 m_DefaultThreatAnchorPos;
  engine::Vector3 m_DefaultWaterAnchorPos;
  engine::tween::Tween m_StartMovementTweener;
  bool m_StartMovement = false;
  std::int32_t m_PathPointIndex = 0;
  std::int32_t m_MovementIndexDir = 1;

  void Init();
  /// Back to the first point, heading forwards, at the remembered places.
  void ResetData();
  /// One frame of travel along the path.
  void UpdateMovement();
  /// Shows or hides the threat and its water chunk.
  void EnableGO(bool enable);
  /// Replaces the path with a list of its own.
  void SetPathPoints(std::vector<engine::Vector2> pathPointList);
  /// Makes the line's own point list the path: later changes to the line
  /// move the threat too.
  void SetPathPoints(engine::UILineRenderer& pathLine);
  /// The points the threat runs along.
  const std::vector<engine::Vector2>& PathPoints() const;
  void SetWaterChunkColor(engine::Color newColor);

  void Awake() override { Init(); }
  void OnEnable() override;
  void Start() override;
  void Update() override { UpdateMovement(); }

  static void Reflect(engine::TypeBuilder<CLoadingThreatController>& t);

 private:
  /// The index step of the movement type; false when the threat stays put
  /// this frame.
  bool WrapIndex(std::int32_t count);
};

}  // namespace game

template <>
struct engine::EnumInfo<game::CLoadingThreatController::ThreatType> {
  using E = game::CLoadingThreatController::ThreatType;
  static constexpr std::array<engine::EnumMember<E>, 3> members{{
      {E::Dorsal_Fin, "Dorsal_Fin"},
      {E::Hungry_Shark, "Hungry_Shark"},
      {E::Tentacle, "Tentacle"},
  }};
};

template <>
struct engine::EnumInfo<game::CLoadingThreatController::MovementType> {
  using E = game::CLoadingThreatController::MovementType;
  static constexpr std::array<engine::EnumMember<E>, 3> members{{
      {E::Continuous, "Continuous"},
      {E::Yoyo, "Yoyo"},
      {E::Once, "Once"},
  }};
};
