#pragma once

// Shader: a named record of the properties a material of it carries and
// its default render queue. Headless nothing is compiled; Find makes a
// record for any name, and the shaders the game names carry their own
// property lists ("Sprites/Default", "SpriteMask/Mask",
// "SpriteMask/Default"). Property names map to process-wide ids.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Render queues: lower draws first.
inline constexpr int kRenderQueueGeometry = 2000;
inline constexpr int kRenderQueueTransparent = 3000;

class Shader {
 public:
  /// The shader of that name (the same record each time); null for "".
  static std::shared_ptr<const Shader> Find(std::string_view name);
  /// The id of a property name; the same name always gives the same id.
  static int PropertyToID(std::string_view name);

  Shader(std::string name, std::vector<int> properties, int renderQueue);

  const std::string& name() const { return name_; }
  /// Queue of materials that do not set their own; default 3000.
  int renderQueue() const { return renderQueue_; }
  /// Whether the shader declares the property.
  bool HasProperty(int id) const;

 private:
  std::string name_;
  std::vector<int> properties_;
  int renderQueue_;
};

}  // namespace engine
