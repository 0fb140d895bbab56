/*
 * Finds overlapping trigger pairs by asking the tree for candidates around each trigger, filtering
 * them by body and testing their shapes. Run gathers the pairs in scratch_, compares them with
 * pairs_ from the pass before and then reports the differences; Forget takes a collider's pairs
 * out of pairs_ between passes. Shapes and poses come from each collider's state, which must be up
 * to date before Run.
 */
#include "engine/physics/trigger_pass.h"

#include <box2d/b2_collision.h>

#include "engine/physics/collider_2d.h"
#include "engine/physics/collider_state.h"
#include "engine/physics/collider_tree.h"
#include "engine/physics/contact_delivery.h"

namespace engine {
namespace {

bool MayPair(Collider2D& a, Collider2D& b) {
  Rigidbody2D* ba = a.state().body.get();
  Rigidbody2D* bb = b.state().body.get();
  if (ba == nullptr && bb == nullptr) return false;
  // One side may lack a body here: null differs from any body, so a bodiless collider can pair
  // with one that has a body.
  return ba != bb;
}

bool Overlap(Collider2D& a, Collider2D& b) {
  const ColliderState& sa = a.state();
  const ColliderState& sb = b.state();
  for (const auto& shapeA : sa.shapes) {
    for (const auto& shapeB : sb.shapes) {
      if (b2TestOverlap(shapeA.get(), 0, shapeB.get(), 0, sa.xf, sb.xf)) return true;
    }
  }
  return false;
}

}  // namespace

void TriggerPass::Run(const std::vector<Collider2D*>& colliders, const ColliderTree& tree) {
  scratch_.clear();
  for (Collider2D* c : colliders) {
    if (!c->isTrigger()) continue;
    const ColliderState& s = c->state();
    candidates_.clear();
    for (const auto& shape : s.shapes) {
      b2AABB box;
      shape->ComputeAABB(&box, s.xf, 0);
      tree.Query(box, c, candidates_);
    }
    for (Collider2D* o : candidates_) {
      // Two triggers meet twice; the earlier-registered one keeps the pair.
      if (o->isTrigger() && o->state().order < s.order) continue;
      if (!MayPair(*c, *o) || !Overlap(*c, *o)) continue;
      // Lower id first gives a pair the same key whichever side was the trigger: ids 7 and 3 are
      // stored as (3, 7).
      const bool cFirst = c->instance_id() < o->instance_id();
      Collider2D* first = cFirst ? c : o;
      Collider2D* second = cFirst ? o : c;
      scratch_.try_emplace({first->instance_id(), second->instance_id()}, Pair{first, second});
    }
  }
  std::vector<Pair> exits;
  std::vector<Pair> enters;
  for (const auto& [key, pair] : pairs_) {
    if (!scratch_.contains(key)) exits.push_back(pair);
  }
  for (const auto& [key, pair] : scratch_) {
    if (!pairs_.contains(key)) enters.push_back(pair);
  }
  // Swapped before delivery, so a Forget during a handler works on the new pairs while the loops
  // below run over their own lists.
  pairs_.swap(scratch_);
  for (const Pair& p : exits) DeliverContact(p.first, p.second, ContactKind::TriggerExit);
  for (const Pair& p : enters) DeliverContact(p.first, p.second, ContactKind::TriggerEnter);
}

void TriggerPass::Forget(Collider2D& collider) {
  std::vector<Pair> exits;
  const std::int64_t id = collider.instance_id();
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->first.first == id || it->first.second == id) {
      exits.push_back(it->second);
      // Erased before delivery, so the next pass has no record of the pair and doesn't report its
      // exit again.
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
  for (const Pair& p : exits) DeliverContact(p.first, p.second, ContactKind::TriggerExit);
}

}  // namespace engine
