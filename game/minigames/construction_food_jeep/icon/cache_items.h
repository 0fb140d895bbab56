#pragma once

// CacheItems: beside a mixer icon, the point inside the icon where a
// material of each kind is shown (one marker Item per kind).

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"

namespace engine {
class Transform;
}

namespace game {

class Item;

class CacheItems : public engine::Component {
 public:
  std::vector<engine::Ref<Item>> p_itemPositons;  ///< slot markers, one per kind

  /// The first slot of the item's kind, or null.
  engine::Transform* SeachItemPosition(const Item& item) const;

  static void Reflect(engine::TypeBuilder<CacheItems>& t);
};

}  // namespace game
