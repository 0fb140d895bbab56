#pragma once

// Subsystem: an engine service with its own place in the frame (physics,
// input, tweens, animation, rendering). Modules register their subsystem
// type once; every Engine creates one instance of each, in `order`.

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace engine {

class Subsystem {
 public:
  virtual ~Subsystem() = default;
  /// Frame step 3, after the fixed updates of one 0.02 s step.
  virtual void FixedStep(float /*dt*/) {}
  /// Frame step 4: pointer state, then pointer callbacks.
  virtual void Input() {}
  /// Frame step 7.
  virtual void Tweens(float /*dt*/) {}
  /// Frame step 8: animators and skeletons.
  virtual void Animate(float /*dt*/) {}
  /// Frame step 10.
  virtual void Render() {}
  /// After a scene load, once the new scene's objects exist.
  virtual void SceneLoaded() {}
  /// Once, when every subsystem of the engine exists: the place to reach
  /// another subsystem (a raycaster registering with the event system).
  virtual void Connect() {}
};

struct SubsystemFactory {
  int order;                                      ///< lower runs first in each step
  std::type_index type;                           ///< the subsystem's class
  std::function<std::unique_ptr<Subsystem>()> create;  ///< makes one instance
};

std::vector<SubsystemFactory>& SubsystemFactories();

/// Place one at namespace scope in a module's source:
///   static const engine::SubsystemRegistration<TweenManager> kTweens{70};
template <typename T>
struct SubsystemRegistration {
  explicit SubsystemRegistration(int order) {
    SubsystemFactories().push_back(
        {order, typeid(T), [] { return std::unique_ptr<Subsystem>(std::make_unique<T>()); }});
  }
};

}  // namespace engine
