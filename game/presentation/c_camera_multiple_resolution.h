#pragma once

// CCameraMultipleResolution: sets its camera's orthographic size from the
// screen's aspect ratio, so that a scene laid out for one ratio shows the
// same width of the world on others, and can then shift the camera to keep
// an edge in place or place it at an authored position per ratio.

#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/camera.h"

namespace game {

class CCameraMultipleResolution : public engine::Component {
 public:
  enum class MoveDirection : std::int32_t {
    NONE = 0,
    UP = 1,
    DOWN = 2,
    LEFT = 3,
    RIGHT = 4,
    LEFT_UP = 5,
    LEFT_DOWN = 6,
    RIGHT_UP = 7,
    RIGHT_DOWN = 8
  };
  enum class ScreenRatioType : std::int32_t { R_4_3 = 0, R_16_9 = 1, R_39_18 = 2, Others = 3 };

  engine::Vector2 p_OrthographicSizeRangeV2{576.0f, 768.0f};  ///< lower and upper limit of the size
  engine::Vector2 p_TargetAspectRatioV2{4.0f, 3.0f};          ///< reference ratio, width and height
  float p_TargetOrthographicSize = 768.0f;                    ///< size at the reference ratio
  MoveDirection p_MoveDirection = MoveDirection::NONE;        ///< how to shift after resizing
  bool p_IsCustomPos = false;                                 ///< with NONE: authored position per ratio
  engine::Vector3 p_Ratio_4_3_CustomPos;
  engine::Vector3 p_Ratio_16_9_CustomPos;
  engine::Vector3 p_Ratio_39_18_CustomPos;

  /// Classifies the screen within ±0.01 of its ratio (Others: narrower
  /// than 4:3 or wider than 39:18).
  static ScreenRatioType GetCurrentRatioType();
  /// Screen width / height.
  static float GetCurrentAspectRatio();
  /// The reference ratio; 0 when a side is not above 0.
  float GetTargetAspectRatio() const;
  static bool IsEqualFloat(float a, float b, float epsilon) { return a - epsilon <= b && b <= a + epsilon; }
  static bool IsGreaterFloat(float a, float b, float epsilon) { return b <= a - epsilon; }
  static bool IsLesserFloat(float a, float b, float epsilon) { return b >= a + epsilon; }

  /// |reference size − size set|.
  float OrthographicDiff() const { return m_OrthographicDiff; }
  ScreenRatioType ScreenRatio_Type() const { return m_CurScreenRatioType; }
  /// |(1 − a) × screen width| in pixels, a = reference ratio / screen ratio.
  float WidthSizeDiff() const { return m_WidthSizeDiff; }
  /// World units the camera's half-width grew by against the reference.
  float HalfWidthDiff() const { return m_HalfWidthDiff; }

  void Awake() override;

  static void Reflect(engine::TypeBuilder<CCameraMultipleResolution>& t);

 private:
  void Shift();

  engine::Ref<engine::Camera> m_MainCamera;
  ScreenRatioType m_CurScreenRatioType = ScreenRatioType::Others;
  float m_OrthographicDiff = 0.0f;
  float m_WidthSizeDiff = 0.0f;
  float m_HalfWidthDiff = 0.0f;
};

}  // namespace game

template <>
struct engine::EnumInfo<game::CCameraMultipleResolution::MoveDirection> {
  using T = game::CCameraMultipleResolution::MoveDirection;
  static constexpr auto members = std::to_array<engine::EnumMember<T>>({{T::NONE, "NONE"},
                                                                        {T::UP, "UP"},
                                                                        {T::DOWN, "DOWN"},
                                                                        {T::LEFT, "LEFT"},
                                                                        {T::RIGHT, "RIGHT"},
                                                                        {T::LEFT_UP, "LEFT_UP"},
                                                                        {T::LEFT_DOWN, "LEFT_DOWN"},
                                                                        {T::RIGHT_UP, "RIGHT_UP"},
                                                                        {T::RIGHT_DOWN, "RIGHT_DOWN"}});
};

template <>
struct engine::EnumInfo<game::CCameraMultipleResolution::ScreenRatioType> {
  using T = game::CCameraMultipleResolution::ScreenRatioType;
  static constexpr auto members = std::to_array<engine::EnumMember<T>>(
      {{T::R_4_3, "R_4_3"}, {T::R_16_9, "R_16_9"}, {T::R_39_18, "R_39_18"}, {T::Others, "Others"}});
};
