#pragma once

// SceneBuilder: turns scene and template files into live objects. An
// object is written as
//
//   {"name": "Wheel", "id": "wheel", "active": true, "tag": "Untagged",
//    "layer": 0,
//    "transform": {"position": [0, 0, 0], "rotation": 0, "scale": [1, 1, 1]},
//    "components": [{"type": "CircleMenu", "enabled": true, "fields": {...}}],
//    "children": [...]}
//
// A scene file is {"objects": [...]}; a template file is one object.
// References ({"ref": "wheel"}) are resolved once every object of the file
// exists; then creation and enable callbacks run in scene order. A scene
// can also be built apart from the world and added later, so that its
// building can be done ahead of the frame that needs it. An unknown key,
// component type or field is logged as an error naming the file and the
// object, and skipped.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace engine {

class GameObject;
class Transform;
struct BuiltFrom;
struct Prefab;
struct ReadContext;

/// A scene's objects, fields read and references resolved, waiting apart
/// from the world for their creation callbacks.
struct BuiltScene {
  World::Detached objects;
  std::vector<GameObject*> roots;
};

class SceneBuilder {
 public:
  /// Builds every object of a scene file; false when the file is missing or
  /// not a scene (nothing is created then).
  static bool LoadSceneFile(const std::filesystem::path& file);
  /// Builds a scene from an already parsed document.
  static bool BuildScene(const nlohmann::json& doc, const std::string& sourceName);
  /// The same, keeping the shared document for the objects' copies instead
  /// of copying it.
  static bool BuildScene(std::shared_ptr<const nlohmann::json> doc, const std::string& sourceName);
  /// Builds a scene's objects apart from the world; nothing (and an error
  /// logged) when the document is not a scene.
  static std::optional<BuiltScene> BuildApart(std::shared_ptr<const nlohmann::json> doc,
                                              const std::string& sourceName);
  /// Adds a scene built apart to the world, then runs its creation and
  /// enable callbacks in scene order.
  static void AddToWorld(BuiltScene& scene);
  /// Builds a copy of a template under `parent` (a root when null).
  static GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
  /// Builds a copy of a live object that came from data: its subtree is
  /// rebuilt from that data, references inside it point into the copy and
  /// references outside it keep their targets. The copy takes the
  /// original's current activity and local placement.
  static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

 private:
  /// Builds `node`, which lies inside the build's document; `active`, when
  /// given, takes the place of the node's own flag.
  static GameObject* BuildObject(const nlohmann::json& node, const std::shared_ptr<BuiltFrom>& build,
                                 Transform* parent, ReadContext& ctx,
                                 std::optional<bool> active = std::nullopt);
  static void ReadTransform(GameObject& go, const nlohmann::json& node, ReadContext& ctx);
  static void ReadComponent(GameObject& go, const nlohmann::json& node, ReadContext& ctx);
};

/// Shorthands for the running engine.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

}  // namespace engine
