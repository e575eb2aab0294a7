#pragma once
// The plain types of the physics world: body definitions with their defaults, shapes, rays, hits
// and trigger events. No Bullet here; the world keeps it inside its own .cpp files.

#include <cstdint>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace veldt::physics {

using LayerMask = std::uint32_t;
constexpr int kLayerCount = 32;
constexpr LayerMask kAllLayers = 0xffffffffu;
constexpr LayerMask layer_bit(int layer) {
  return LayerMask{1} << layer;
}

// Longest ray the world casts; "unlimited" rays are cut here (far beyond any scene).
constexpr float kMaxRayDistance = 100000.0f;

// Names a body of one world. Ids of removed bodies go stale and are recognised as such:
// setters ignore them and getters answer defaults.
struct BodyId {
  std::uint32_t slot = UINT32_MAX;
  std::uint32_t generation = 0;

  bool valid() const { return slot != UINT32_MAX; }
  friend bool operator==(BodyId a, BodyId b) = default;
};

struct Pose {
  Vec3 position;
  Quat rotation;
};

// Shapes are described in the body's own frame, already scaled to world size.
struct BoxShape {
  Vec3 half_extents{0.5f, 0.5f, 0.5f};
  Vec3 center;

  BoxShape() = default;
  explicit BoxShape(Vec3 half_extents, Vec3 center = {})
      : half_extents(half_extents), center(center) {}
};
struct SphereShape {
  float radius = 0.5f;
  Vec3 center;

  SphereShape() = default;
  explicit SphereShape(float radius, Vec3 center = {}) : radius(radius), center(center) {}
};
// Along the body's Y axis; `height` runs end to end, caps included (at least 2 × radius).
struct CapsuleShape {
  float radius = 0.5f;
  float height = 2;
  Vec3 center;

  CapsuleShape() = default;
  CapsuleShape(float radius, float height, Vec3 center = {})
      : radius(radius), height(height), center(center) {}
};
// The points p with dot(normal, p) == offset. Always static.
struct PlaneShape {
  Vec3 normal = Vec3::up();
  float offset = 0;

  PlaneShape() = default;
  PlaneShape(Vec3 normal, float offset) : normal(normal), offset(offset) {}
};
// Triangles, three vertex indices each, for terrain. Always static. Rays hit both faces.
struct MeshShape {
  std::vector<Vec3> vertices;
  std::vector<std::uint32_t> indices;
};
using Shape = std::variant<BoxShape, SphereShape, CapsuleShape, PlaneShape, MeshShape>;

enum class BodyKind {
  Static,     // never moves by itself; the scene may still set its pose
  Kinematic,  // posed by the scene every step; its velocity is derived from the motion
  Dynamic,    // moved by the simulation: gravity, forces, contacts
  Character,  // an upright capsule walked by the character motor
};

// Settings of a dynamic body. Drags act per step as v *= 1 - drag × dt.
struct RigidBodyDef {
  float mass = 1;
  float drag = 0;
  float angular_drag = 0.05f;
  bool use_gravity = true;
  bool freeze_rotation = false;
  Vec3 velocity;
  Vec3 angular_velocity;
};

// Settings of a character motor. It falls with the world's gravity.
struct CharacterDef {
  float step_height = 0.3f;
  float max_slope_deg = 45;
  float jump_speed = 5;
  float fall_speed = 55;
};

struct BodyDef {
  Shape shape = BoxShape{};
  Pose pose;
  BodyKind kind = BodyKind::Static;
  int layer = 0;
  bool trigger = false;
  // A switched-off body takes no part in contacts, rays or triggers.
  bool enabled = true;
  void* user = nullptr;
  RigidBodyDef rigid;      // read for Dynamic
  CharacterDef character;  // read for Character
};

struct Ray {
  Vec3 origin;
  Vec3 direction = Vec3::forward();  // need not be unit length
  float max_distance = kMaxRayDistance;
  LayerMask layers = kAllLayers;
  bool hit_triggers = true;
};

struct BodyHit {
  void* user = nullptr;
  BodyId body;
  Vec3 point;
  Vec3 normal;  // faces the ray's origin
  float distance = 0;
};

// A trigger and another body that began (or stopped) overlapping in the last step. When both are
// triggers, either may be named `trigger` (always the same one for a given pair).
struct TriggerPair {
  BodyId trigger;
  BodyId other;
  void* trigger_user = nullptr;
  void* other_user = nullptr;
};

struct PhysicsSettings {
  Vec3 gravity{0, -9.81f, 0};
};

}  // namespace veldt::physics
