/*
 * Finds candidate colliders by bounding box. Update keeps one tree proxy per shape, with the
 * collider as user data, and queries collect those pointers through Collector. Hits are by box
 * only, so callers must test the exact shapes.
 */
#include "engine/physics/collider_tree.h"

#include <algorithm>

#include "engine/physics/collider_2d.h"
#include "engine/physics/collider_state.h"

namespace engine {
namespace {

struct Collector {
  const b2DynamicTree* tree;
  const Collider2D* exclude;
  std::vector<Collider2D*>* out;
  bool QueryCallback(int32 proxy) {
    auto* c = static_cast<Collider2D*>(tree->GetUserData(proxy));
    if (c != exclude) out->push_back(c);
    return true;
  }
  // Returning the unchanged fraction leaves the ray at full length, so boxes further along are
  // reported too.
  float RayCastCallback(const b2RayCastInput& input, int32 proxy) {
    out->push_back(static_cast<Collider2D*>(tree->GetUserData(proxy)));
    return input.maxFraction;
  }
};

// Sorts by address, and only from `from` on, so entries the caller already had stay put. Callers
// that need a stable order must sort again.
void Unique(std::vector<Collider2D*>& v, std::size_t from) {
  std::sort(v.begin() + static_cast<std::ptrdiff_t>(from), v.end());
  v.erase(std::unique(v.begin() + static_cast<std::ptrdiff_t>(from), v.end()), v.end());
}

}  // namespace

void ColliderTree::Update(Collider2D& collider) {
  ColliderState& s = collider.state();
  // With 3 proxies but 2 shapes, the old proxies go and the loop below creates 2 new ones.
  if (s.proxies.size() != s.shapes.size()) Remove(collider);
  for (std::size_t i = 0; i < s.shapes.size(); ++i) {
    b2AABB box;
    s.shapes[i]->ComputeAABB(&box, s.xf, 0);
    if (i < s.proxies.size()) {
      tree_.MoveProxy(s.proxies[i], box, b2Vec2_zero);
    } else {
      s.proxies.push_back(tree_.CreateProxy(box, &collider));
    }
  }
}

void ColliderTree::Remove(Collider2D& collider) {
  for (std::int32_t id : collider.state().proxies) tree_.DestroyProxy(id);
  collider.state().proxies.clear();
}

void ColliderTree::Query(const b2AABB& box, const Collider2D* exclude, std::vector<Collider2D*>& out) const {
  const std::size_t from = out.size();
  Collector collector{&tree_, exclude, &out};
  tree_.Query(&collector, box);
  Unique(out, from);
}

void ColliderTree::QuerySegment(b2Vec2 from, b2Vec2 to, std::vector<Collider2D*>& out) const {
  const std::size_t start = out.size();
  Collector collector{&tree_, nullptr, &out};
  b2RayCastInput input{from, to, 1.0f};
  tree_.RayCast(&collector, input);
  Unique(out, start);
}

}  // namespace engine
