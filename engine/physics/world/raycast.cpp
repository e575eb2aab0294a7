// Rays. The fast path walks a bounding-volume tree (Bullet's) of the bounded bodies and tests
// the primitive shapes exactly with our own code; meshes go through Bullet's triangle ray test.
// The reference path is Bullet's stock rayTest. Its general convex cast costs several times
// more per shape, stops within 0.01 of a surface, and now and then settles on a degenerate
// simplex and reports a box the ray misses; apart from those cases both find the same bodies.

#include <algorithm>
#include <cmath>

#include "engine/physics/world/ray_shapes.h"
#include "engine/physics/world/world_impl.h"

namespace veldt::physics {

namespace {

struct Segment {
  btVector3 from;
  btVector3 dir;  // unit length
  float length = 0;
  btVector3 to() const { return from + dir * length; }
};

std::optional<Segment> segment_of(const Ray& ray) {
  float length = std::min(ray.max_distance, kMaxRayDistance);
  Vec3 dir = normalized(ray.direction);
  if (!(length > 0) || dir == Vec3{}) return std::nullopt;
  return Segment{to_bt(ray.origin), to_bt(dir), length};
}

bool wanted(const Body& body, const Ray& ray) {
  return (layer_bit(body.layer) & ray.layers) && (ray.hit_triggers || !body.trigger);
}

BodyHit make_hit(const Body& body, const Segment& s, float distance, const btVector3& normal) {
  return {body.user, body.id, from_bt(s.from + s.dir * distance), from_bt(normal), distance};
}

// Nearest hit on one body closer than `limit`.
std::optional<BodyHit> test_body(const Body& body, const Segment& s, float limit) {
  const btTransform& t = body.object()->getWorldTransform();
  const btMatrix3x3& basis = t.getBasis();
  Vec3 origin = from_bt(t.invXform(s.from));
  Vec3 dir = from_bt(s.dir * basis);  // the basis transposed times dir
  std::optional<ShapeHit> hit;
  if (auto* box = std::get_if<BoxShape>(&body.shape)) {
    hit = ray_box(origin, dir, limit, box->half_extents);
  } else if (auto* sphere = std::get_if<SphereShape>(&body.shape)) {
    hit = ray_sphere(origin, dir, limit, sphere->radius);
  } else if (auto* capsule = std::get_if<CapsuleShape>(&body.shape)) {
    float half_segment = std::max(0.0f, capsule->height * 0.5f - capsule->radius);
    hit = ray_capsule(origin, dir, limit, capsule->radius, half_segment);
  } else if (auto* plane = std::get_if<PlaneShape>(&body.shape)) {
    hit = ray_plane(origin, dir, limit, plane->normal, plane->offset);
  } else {
    btVector3 to = s.from + s.dir * limit;
    btCollisionWorld::ClosestRayResultCallback closest(s.from, to);
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), s.from),
                                    btTransform(btQuaternion::getIdentity(), to), body.object(),
                                    body.object()->getCollisionShape(), t, closest);
    if (!closest.hasHit()) return std::nullopt;
    return make_hit(body, s, closest.m_closestHitFraction * limit, closest.m_hitNormalWorld);
  }
  if (!hit) return std::nullopt;
  return make_hit(body, s, hit->distance, basis * to_bt(hit->normal));
}

// Collects the hits of the bodies whose bounds the ray crosses, one per body. With
// `nearest_only`, bodies farther than the best hit so far are not tested.
struct FastRayCallback : btDbvt::ICollide {
  FastRayCallback(const Ray& ray, const Segment& s, bool nearest_only)
      : ray(ray), segment(s), nearest_only(nearest_only) {}

  void Process(const btDbvtNode* leaf) override { test(*static_cast<const Body*>(leaf->data)); }

  void test(const Body& body) {
    if (!wanted(body, ray)) return;
    std::optional<BodyHit> hit =
        test_body(body, segment, nearest ? nearest->distance : segment.length);
    if (!hit) return;
    if (nearest_only)
      nearest = hit;
    else
      hits.push_back(*hit);
  }

  const Ray& ray;
  Segment segment;
  bool nearest_only;
  std::optional<BodyHit> nearest;  // with nearest_only
  std::vector<BodyHit> hits;       // otherwise
};

btDbvtVolume bounds_of(const Body& body) {
  btVector3 min, max;
  const btCollisionObject& object = *body.object();
  object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
  return btDbvtVolume::FromMM(min, max);
}

// Bullet's stock all-hits callback filters on its own group bits too, and so misses bodies whose
// mask lacks bit 0: filter on the ray's layer mask alone.
struct ReferenceRayCallback : btCollisionWorld::AllHitsRayResultCallback {
  ReferenceRayCallback(const Ray& ray, const Segment& s)
      : AllHitsRayResultCallback(s.from, s.to()), ray(ray) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return wanted(*body_of(static_cast<const btCollisionObject*>(proxy->m_clientObject)), ray);
  }

  const Ray& ray;
};

void sort_nearest_first(std::vector<BodyHit>& hits) {
  std::sort(hits.begin(), hits.end(), [](const BodyHit& a, const BodyHit& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.body.slot < b.body.slot;
  });
}

void cast(const PhysicsWorld::Impl& w, FastRayCallback& callback) {
  // Planes and meshes first: a hit there bounds the tree walk of a nearest-only ray.
  for (const Body* body : w.unbounded) callback.test(*body);
  const Segment& s = callback.segment;
  btVector3 inverse;
  unsigned signs[3];
  for (int i = 0; i < 3; ++i) {
    inverse[i] = s.dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / s.dir[i];
    signs[i] = inverse[i] < 0;
  }
  float reach = callback.nearest ? callback.nearest->distance : s.length;
  btVector3 zero(0, 0, 0);
  w.ray_tree.rayTestInternal(w.ray_tree.m_root, s.from, s.to(), inverse, signs, reach, zero, zero,
                             w.ray_stack, callback);
}

}  // namespace

void PhysicsWorld::Impl::ray_tree_add(Body& body) {
  if (is_always_static(body.shape))
    unbounded.push_back(&body);
  else
    body.ray_leaf = ray_tree.insert(bounds_of(body), &body);
}

void PhysicsWorld::Impl::ray_tree_remove(Body& body) {
  if (body.ray_leaf) {
    ray_tree.remove(body.ray_leaf);
    body.ray_leaf = nullptr;
  } else {
    std::erase(unbounded, &body);
  }
}

void PhysicsWorld::Impl::ray_tree_update(Body& body, const btVector3& moved) {
  if (!body.ray_leaf) return;
  // A body that walks on keeps its leaf for several steps: the leaf reaches a few steps ahead
  // along the last one, with a little slack around it. A jump further than a step can go is a
  // teleport and gets a tight leaf.
  constexpr btScalar kSlack = 0.05f, kStepsAhead = 8, kLongestStep = 1;
  btDbvtVolume volume = bounds_of(body);
  const btVector3 ahead = moved.length2() <= kLongestStep * kLongestStep
                              ? moved * kStepsAhead
                              : btVector3(0, 0, 0);
  ray_tree.update(body.ray_leaf, volume, ahead, kSlack);
}

std::optional<BodyHit> PhysicsWorld::raycast(const Ray& ray) const {
  std::optional<Segment> s = segment_of(ray);
  if (!s) return std::nullopt;
  FastRayCallback callback(ray, *s, true);
  cast(*impl_, callback);
  return callback.nearest;
}

std::vector<BodyHit> PhysicsWorld::raycast_all(const Ray& ray) const {
  std::optional<Segment> s = segment_of(ray);
  if (!s) return {};
  FastRayCallback callback(ray, *s, false);
  cast(*impl_, callback);
  sort_nearest_first(callback.hits);
  return std::move(callback.hits);
}

namespace {

// The bounded bodies whose bounds meet a volume, with their bounds.
struct Gather : btDbvt::ICollide {
  void Process(const btDbvtNode* leaf) override { found.push_back(leaf); }
  std::vector<const btDbvtNode*> found;
};

// Whether a segment's own box meets a leaf's: a run's box holds many rays, and most of the bodies
// it meets lie beside any one of them. The leaf's box holds the body's shape (with a margin), so
// a ray this rejects cannot hit it.
bool may_meet(const Segment& s, const btDbvtNode& leaf) {
  const btVector3 to = s.to();
  const btVector3& lo = leaf.volume.Mins();
  const btVector3& hi = leaf.volume.Maxs();
  for (int i = 0; i < 3; ++i)
    if (std::max(s.from[i], to[i]) < lo[i] || std::min(s.from[i], to[i]) > hi[i]) return false;
  return true;
}

// Consecutive rays that share one tree query: short enough that the run's box stays small.
constexpr size_t kPathRun = 32;

// Whether a plane body may cross a box: false only when the whole box lies clearly on one side
// (a margin well above float rounding), so no ray inside it can cross the plane.
bool plane_may_cross(const Body& body, const btVector3& lo, const btVector3& hi) {
  const auto* plane = std::get_if<PlaneShape>(&body.shape);
  if (!plane) return true;
  const btTransform& t = body.object()->getWorldTransform();
  constexpr float kMargin = 0.01f;
  bool above = true, below = true;
  for (int i = 0; i < 8; ++i) {
    btVector3 corner(i & 1 ? hi.x() : lo.x(), i & 2 ? hi.y() : lo.y(), i & 4 ? hi.z() : lo.z());
    float side = dot(plane->normal, from_bt(t.invXform(corner))) - plane->offset;
    above &= side > kMargin;
    below &= side < -kMargin;
  }
  return !above && !below;
}

// Grows a box to hold the segment a ray from `from` along `d` reaches within `length`, without
// the square root of its normalisation: its end lies on the way to from + d * (length / m), m
// being d's largest component, since |d| >= m.
void hold_ray(const Vec3& from, const Vec3& d, float length, btVector3& lo, btVector3& hi) {
  const float m = std::max({std::abs(d.x), std::abs(d.y), std::abs(d.z)});
  if (!std::isfinite(m) || !std::isfinite(from.x + from.y + from.z)) return;  // no segment
  const btVector3 a = to_bt(from);
  const btVector3 b = m > 0 ? to_bt(from + d * (length / m)) : a;
  lo.setMin(a);
  lo.setMin(b);
  hi.setMax(a);
  hi.setMax(b);
}

}  // namespace

void PhysicsWorld::raycast_path(std::span<const Vec3> points, float max_distance, LayerMask layers,
                                const std::function<bool(size_t, const BodyHit&)>& visit) const {
  const float length = std::min(max_distance, kMaxRayDistance);
  if (!(length > 0) || points.size() < 2) return;
  const size_t rays = points.size() - 1;
  Gather near;
  std::vector<const Body*> unbounded;
  for (size_t start = 0; start < rays; start += kPathRun) {
    const size_t end = std::min(rays, start + kPathRun);
    btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
    for (size_t i = start; i < end; ++i)
      hold_ray(points[i], points[i + 1] - points[i], length, lo, hi);
    if (!(lo.x() <= hi.x())) continue;  // no ray of the run has a length
    near.found.clear();
    // On the rays' own stack: Bullet's collideTV allocates one at each call.
    impl_->ray_tree.collideTVNoStackAlloc(impl_->ray_tree.m_root, btDbvtVolume::FromMM(lo, hi),
                                          impl_->ray_stack, near);
    unbounded.clear();
    for (const Body* body : impl_->unbounded)
      if (plane_may_cross(*body, lo, hi)) unbounded.push_back(body);
    if (near.found.empty() && unbounded.empty()) continue;  // open sky: nothing to test
    for (size_t i = start; i < end; ++i) {
      Ray ray;
      ray.origin = points[i];
      ray.direction = points[i + 1] - points[i];
      ray.max_distance = max_distance;
      ray.layers = layers;
      const std::optional<Segment> s = segment_of(ray);
      if (!s) continue;
      // The bodies raycast_all would reach, tested the same way: the same hits, in its order.
      FastRayCallback callback(ray, *s, false);
      for (const Body* body : unbounded) callback.test(*body);
      for (const btDbvtNode* leaf : near.found)
        if (may_meet(*s, *leaf)) callback.test(*static_cast<const Body*>(leaf->data));
      sort_nearest_first(callback.hits);
      for (const BodyHit& hit : callback.hits)
        if (!visit(i, hit)) return;
    }
  }
}

std::vector<BodyHit> PhysicsWorld::raycast_all_reference(const Ray& ray) const {
  std::optional<Segment> s = segment_of(ray);
  if (!s) return {};
  ReferenceRayCallback callback(ray, *s);
  impl_->world.rayTest(s->from, s->to(), callback);
  std::vector<BodyHit> hits;
  for (int i = 0; i < callback.m_collisionObjects.size(); ++i) {
    const Body& body = *body_of(callback.m_collisionObjects[i]);
    BodyHit hit =
        make_hit(body, *s, callback.m_hitFractions[i] * s->length, callback.m_hitNormalWorld[i]);
    // A mesh reports every face it crosses: keep the body's nearest.
    auto same = std::find_if(hits.begin(), hits.end(),
                             [&](const BodyHit& h) { return h.body == hit.body; });
    if (same == hits.end())
      hits.push_back(hit);
    else if (hit.distance < same->distance)
      *same = hit;
  }
  sort_nearest_first(hits);
  return hits;
}

}  // namespace veldt::physics
