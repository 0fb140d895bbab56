/*
 * Fits an orthographic camera to the screen's aspect ratio, with all the work done in Awake. It
 * classifies the screen, scales the reference size by reference ratio over screen ratio, clamps
 * the result and sets it on the camera. The differences from the reference are stored before Shift
 * runs, because Shift moves the camera by two of them or, with no direction chosen, may place it
 * at the position authored for the ratio class.
 */
#include "game/presentation/c_camera_multiple_resolution.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/screen.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(CCameraMultipleResolution);

void CCameraMultipleResolution::Reflect(engine::TypeBuilder<CCameraMultipleResolution>& t) {
  t.Field("p_OrthographicSizeRangeV2", &CCameraMultipleResolution::p_OrthographicSizeRangeV2,
          "lower and upper limit of the orthographic size; default (576, 768)")
      .Field("p_TargetAspectRatioV2", &CCameraMultipleResolution::p_TargetAspectRatioV2,
             "reference aspect ratio, width and height; default (4, 3)")
      .Field("p_TargetOrthographicSize", &CCameraMultipleResolution::p_TargetOrthographicSize,
             "orthographic size at the reference ratio; default 768")
      .Field("p_MoveDirection", &CCameraMultipleResolution::p_MoveDirection,
             "how to shift the camera after resizing; default NONE")
      .Field("p_IsCustomPos", &CCameraMultipleResolution::p_IsCustomPos,
             "with NONE: place the camera at the position of its ratio; default false")
      .Field("p_Ratio_4_3_CustomPos", &CCameraMultipleResolution::p_Ratio_4_3_CustomPos, "position at 4:3")
      .Field("p_Ratio_16_9_CustomPos", &CCameraMultipleResolution::p_Ratio_16_9_CustomPos, "position at 16:9")
      .Field("p_Ratio_39_18_CustomPos", &CCameraMultipleResolution::p_Ratio_39_18_CustomPos,
             "position at 39:18");
}

float CCameraMultipleResolution::GetCurrentAspectRatio() {
  return engine::Screen::width() / engine::Screen::height();
}

CCameraMultipleResolution::ScreenRatioType CCameraMultipleResolution::GetCurrentRatioType() {
  constexpr float kBand = 0.01f;
  constexpr float k4By3 = 4.0f / 3.0f;
  constexpr float k16By9 = 16.0f / 9.0f;
  constexpr float k39By18 = 39.0f / 18.0f;
  const float r = GetCurrentAspectRatio();
  const float lo = r - kBand;
  const float hi = r + kBand;
  const auto inBand = [&](float ratio) { return lo <= ratio && ratio <= hi; };
  if (inBand(k4By3)) return ScreenRatioType::R_4_3;
  if (inBand(k16By9) || (lo > k4By3 && hi < k16By9)) return ScreenRatioType::R_16_9;
  if (inBand(k39By18) || (lo > k16By9 && hi < k39By18)) return ScreenRatioType::R_39_18;
  return ScreenRatioType::Others;
}

float CCameraMultipleResolution::GetTargetAspectRatio() const {
  // The negated comparisons also reject NaN, which a plain test for <= 0 would let through to the
  // division.
  if (!(p_TargetAspectRatioV2.x > 0.0f) || !(p_TargetAspectRatioV2.y > 0.0f)) return 0.0f;
  return p_TargetAspectRatioV2.x / p_TargetAspectRatioV2.y;
}

void CCameraMultipleResolution::Awake() {
  m_MainCamera = gameObject()->GetComponent<engine::Camera>();
  // Done before the early return, so the ratio type is known even without a camera or a valid
  // reference.
  m_CurScreenRatioType = GetCurrentRatioType();
  const float reference = GetTargetAspectRatio();
  if (!m_MainCamera || reference <= 0.0f) return;  // nothing to measure against

  const float screen = GetCurrentAspectRatio();
  // One division of whole products, so that a 16:9 screen against 4:3 gives
  // exactly 0.75 and the size set is exactly the one authored.
  const double w = engine::Screen::width();
  const double h = engine::Screen::height();
  const auto a = static_cast<float>((static_cast<double>(p_TargetAspectRatioV2.x) * h) /
                                    (static_cast<double>(p_TargetAspectRatioV2.y) * w));
  // Limits authored the wrong way round still bound the size.
  const float lower = std::min(p_OrthographicSizeRangeV2.x, p_OrthographicSizeRangeV2.y);
  const float upper = std::max(p_OrthographicSizeRangeV2.x, p_OrthographicSizeRangeV2.y);
  // std::clamp needs lower <= upper, which the min and max above ensure. With the defaults, 16:9
  // gives 768 * 0.75 = 576, 39:18 gives about 473 and is raised to 576, and 5:4 gives about 819
  // and is cut to 768.
  const float size = std::clamp(p_TargetOrthographicSize * a, lower, upper);
  m_MainCamera->set_orthographicSize(size);
  m_OrthographicDiff = std::fabs(p_TargetOrthographicSize - size);
  // On a 1920 pixel wide 16:9 screen against 4:3 this is 0.25 * 1920 = 480; Shift does not use it.
  m_WidthSizeDiff = std::fabs((1.0f - a) * engine::Screen::width());
  // Signed, unlike the other two. At 16:9 the default sizes give 1024 - 1024 = 0; at 39:18 the
  // clamped size gives 576 * 39 / 18 - 1024 = 224; at 5:4 it is 960 - 1024 = -64, which reverses
  // the horizontal shift.
  m_HalfWidthDiff = size * screen - p_TargetOrthographicSize * reference;
  Shift();
}

void CCameraMultipleResolution::Shift() {
  engine::Vector3 position = transform()->position();
  // The horizontal shift is in world units: how much wider than the
  // reference the camera's half-width now is, so an edge stays in place.
  const float dx = m_HalfWidthDiff;
  const float dy = m_OrthographicDiff;
  switch (p_MoveDirection) {
    case MoveDirection::NONE:
      // The authored position replaces all three coordinates; without the flag, or for Others, the
      // camera stays where it is.
      if (p_IsCustomPos) {
        switch (m_CurScreenRatioType) {
          case ScreenRatioType::R_4_3:
            transform()->set_position(p_Ratio_4_3_CustomPos);
            break;
          case ScreenRatioType::R_16_9:
            transform()->set_position(p_Ratio_16_9_CustomPos);
            break;
          case ScreenRatioType::R_39_18:
            transform()->set_position(p_Ratio_39_18_CustomPos);
            break;
          case ScreenRatioType::Others:
            break;
        }
      }
      return;
    // When the size shrank from 768 to 576, dy is 192 and the top edge stays in place: 192 + 576 =
    // 768. DOWN does the same for the bottom edge.
    case MoveDirection::UP:
      position.y += dy;
      break;
    case MoveDirection::DOWN:
      position.y -= dy;
      break;
    case MoveDirection::LEFT:
      position.x -= dx;
      break;
    // Moving right holds the left edge: at 39:18, 224 - 1248 = -1024, the reference edge. LEFT
    // holds the right one.
    case MoveDirection::RIGHT:
      position.x += dx;
      break;
    // The diagonal cases combine both shifts and so hold a corner.
    case MoveDirection::LEFT_UP:
      position.x -= dx;
      position.y += dy;
      break;
    case MoveDirection::LEFT_DOWN:
      position.x -= dx;
      position.y -= dy;
      break;
    case MoveDirection::RIGHT_UP:
      position.x += dx;
      position.y += dy;
      break;
    case MoveDirection::RIGHT_DOWN:
      position.x += dx;
      position.y -= dy;
      break;
  }
  transform()->set_position(position);
}

}  // namespace game
