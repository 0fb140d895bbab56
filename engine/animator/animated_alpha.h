#pragma once

// IAnimatedAlpha: a component whose opacity an animator clip can drive
// (images, sprites, canvas groups implement it).

namespace engine {

class IAnimatedAlpha {
 public:
  virtual ~IAnimatedAlpha() = default;
  /// Sets the opacity, 0 transparent to 1 opaque.
  virtual void SetAnimatedAlpha(float alpha) = 0;
};

}  // namespace engine
