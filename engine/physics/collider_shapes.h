#pragma once
// The collider shapes scenes use: box, sphere, capsule (upright) and the infinite ground plane.
// Sizes are in the object's frame and scale with it.

#include "engine/physics/collider.h"

namespace veldt {

class BoxCollider : public Collider {
  VELDT_COMPONENT(BoxCollider)
 public:
  Vec3 size = Vec3::one();

  static void describe(Describe<BoxCollider>& d) {
    describe_collider(d);
    d.field("size", &BoxCollider::size);
  }
  physics::Shape shape() const override;

 protected:
  std::array<float, 5> shape_params() const override { return {size.x, size.y, size.z, 0, 0}; }
};

class SphereCollider : public Collider {
  VELDT_COMPONENT(SphereCollider)
 public:
  float radius = 0.5f;

  static void describe(Describe<SphereCollider>& d) {
    describe_collider(d);
    d.field("radius", &SphereCollider::radius);
  }
  physics::Shape shape() const override;

 protected:
  std::array<float, 5> shape_params() const override { return {radius, 0, 0, 0, 0}; }
};

// Upright along the object's Y axis; `height` runs end to end, caps included.
class CapsuleCollider : public Collider {
  VELDT_COMPONENT(CapsuleCollider)
 public:
  float radius = 0.5f;
  float height = 2;

  static void describe(Describe<CapsuleCollider>& d) {
    describe_collider(d);
    d.field("radius", &CapsuleCollider::radius).field("height", &CapsuleCollider::height);
  }
  physics::Shape shape() const override;

 protected:
  std::array<float, 5> shape_params() const override { return {radius, height, 0, 0, 0}; }
};

// The plane through the object's origin (shifted by center.y) facing the object's up axis:
// flat terrain. Always static.
class PlaneCollider : public Collider {
  VELDT_COMPONENT(PlaneCollider)
 public:
  static void describe(Describe<PlaneCollider>& d) { describe_collider(d); }
  physics::Shape shape() const override;

 protected:
  std::array<float, 5> shape_params() const override { return {}; }
};

}  // namespace veldt
