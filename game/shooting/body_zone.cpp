#include "game/shooting/body_zone.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/physics/collider_shapes.h"

namespace veldt::game {

const char* zone_name(BodyZone zone) {
  switch (zone) {
    case BodyZone::head:
      return "head";
    case BodyZone::heart_lungs:
      return "heart_lungs";
    case BodyZone::body:
      return "body";
    case BodyZone::leg:
      return "leg";
  }
  return "body";
}

BodyZone zone_in_box(Vec3 f, bool upright) {
  if (upright) {
    // A person: the head is the top eighth, the legs below the hips, the chest above the belly.
    if (f.y > 0.86f) return BodyZone::head;
    if (f.y < 0.48f) return BodyZone::leg;
    if (f.y > 0.64f) return BodyZone::heart_lungs;
    return BodyZone::body;
  }
  // Four legs: the legs fill the lower two fifths; the head stands high in the front fifth,
  // over the chest; the heart and lungs lie in the chest, from the breast to just behind the
  // forelegs.
  if (f.y < 0.4f) return BodyZone::leg;
  if (f.z > 0.8f) return f.y > 0.62f ? BodyZone::head : BodyZone::heart_lungs;
  if (f.z > 0.55f && f.y < 0.8f) return BodyZone::heart_lungs;
  return BodyZone::body;
}

namespace {

// The collider's box in the object's own (unscaled) frame: its centre and size.
bool collider_box(const SceneObject& o, Vec3& center, Vec3& size) {
  if (auto* box = o.get_component<BoxCollider>()) {
    center = box->center, size = box->size;
    return true;
  }
  if (auto* capsule = o.get_component<CapsuleCollider>()) {
    center = capsule->center;
    size = {2 * capsule->radius, std::max(capsule->height, 2 * capsule->radius),
            2 * capsule->radius};
    return true;
  }
  if (auto* sphere = o.get_component<SphereCollider>()) {
    center = sphere->center, size = Vec3::one() * (2 * sphere->radius);
    return true;
  }
  return false;
}

}  // namespace

BodyZone body_zone(const SceneObject& creature, Vec3 world_point) {
  Vec3 center, size;
  if (!collider_box(creature, center, size)) return BodyZone::body;
  Vec3 local = creature.inverse_transform_point(world_point) - center;
  auto fraction = [](float v, float extent) {
    return extent > 0 ? std::clamp(v / extent + 0.5f, 0.0f, 1.0f) : 0.5f;
  };
  Vec3 f{fraction(local.x, size.x), fraction(local.y, size.y), fraction(local.z, size.z)};
  return zone_in_box(f, size.y > size.z);
}

}  // namespace veldt::game
