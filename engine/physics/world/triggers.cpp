// Trigger events. Bullet has none: after each step the contact manifolds are scanned for pairs
// with a trigger that really touch (a contact at distance <= 0; bounding boxes alone would give
// false enters at corners), and the set is compared with the previous step's. A body that
// moved farther than its own size in the step (a bullet crosses a wolf in a fraction of one)
// also touches every trigger on the straight path it swept.

#include <algorithm>
#include <iterator>

#include "engine/physics/world/world_impl.h"

namespace veldt::physics {

namespace {

std::uint64_t pair_key(const Body& trigger, const Body& other) {
  return std::uint64_t(trigger.id.slot) << 32 | other.id.slot;
}

bool touches(const btPersistentManifold& manifold) {
  for (int i = 0; i < manifold.getNumContacts(); ++i)
    if (manifold.getContactPoint(i).getDistance() <= 0) return true;
  return false;
}

}  // namespace

void PhysicsWorld::Impl::sweep_fast_bodies(const PhysicsWorld& rays,
                                           std::vector<std::uint64_t>& now) const {
  for (const auto& mover : slots) {
    if (!mover || !mover->in_world || mover->kind != BodyKind::Dynamic) continue;
    btVector3 to = mover->rigid->getWorldTransform().getOrigin();
    btVector3 path = to - mover->step_start;
    btVector3 centre;
    btScalar radius;
    mover->rigid->getCollisionShape()->getBoundingSphere(centre, radius);
    if (path.length() <= 2 * radius) continue;  // the contacts of the step see it
    Ray ray{from_bt(mover->step_start), from_bt(path), float(path.length()),
            layer_masks[mover->layer], true};
    for (const BodyHit& hit : rays.raycast_all(ray)) {
      const Body* trigger = find(hit.body);
      if (trigger && trigger->trigger && trigger != mover.get())
        now.push_back(pair_key(*trigger, *mover));
    }
  }
}

void PhysicsWorld::Impl::scan_triggers(const PhysicsWorld& rays) {
  std::vector<std::uint64_t>& now = touching_scratch;
  now.clear();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    const Body* a = body_of(manifold.getBody0());
    const Body* b = body_of(manifold.getBody1());
    if (!a->trigger && !b->trigger) continue;
    if (!touches(manifold)) continue;
    if (!a->trigger || (b->trigger && b->id.slot < a->id.slot)) std::swap(a, b);
    now.push_back(pair_key(*a, *b));
  }
  sweep_fast_bodies(rays, now);
  // A character's ghost keeps its own manifolds beside the world's, and a swept body may touch
  // a trigger it also has contacts with: one pair may show twice.
  std::sort(now.begin(), now.end());
  now.erase(std::unique(now.begin(), now.end()), now.end());

  auto to_pairs = [&](const std::vector<std::uint64_t>& keys, std::vector<TriggerPair>& out) {
    out.clear();
    for (std::uint64_t key : keys) {
      const Body& trigger = *slots[key >> 32];
      const Body& other = *slots[std::uint32_t(key)];
      out.push_back({trigger.id, other.id, trigger.user, other.user});
    }
  };
  std::vector<std::uint64_t> diff;
  std::set_difference(now.begin(), now.end(), touching.begin(), touching.end(),
                      std::back_inserter(diff));
  to_pairs(diff, enters);
  diff.clear();
  std::set_difference(touching.begin(), touching.end(), now.begin(), now.end(),
                      std::back_inserter(diff));
  to_pairs(diff, exits);
  touching.swap(now);
}

}  // namespace veldt::physics
