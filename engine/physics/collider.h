#pragma once
// Colliders: a shape on a scene object, simulated and queried by the scene's BulletPhysics.
// A collider takes part in rays, contacts and triggers while it is enabled on an active object;
// its pose, layer, trigger flag and size follow the object and its fields at every physics step
// (and before queries), so scripts resize or move it by writing plain fields.

#include <array>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/physics/world/physics_types.h"

namespace veldt {

class BodyRegistry;
class BulletPhysics;
class Rigidbody;

class Collider : public Component {
  VELDT_COMPONENT(Collider)
 public:
  Vec3 center;  // the shape's centre in the object's frame
  bool isTrigger = false;

  // The rigid body that moves this collider (one on the same object), or none.
  Rigidbody* attached_rigidbody() const { return rigidbody_; }
  physics::BodyId body() const { return body_; }
  // Pushes a changed size or flag at once, so a ray in the same frame sees it.
  void refresh();

  // The shape at world size, in the object's frame.
  virtual physics::Shape shape() const = 0;
  virtual physics::BodyKind natural_kind() const { return physics::BodyKind::Static; }

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 protected:
  // Every collider type describes the base fields with this.
  template <class D>
  static void describe_collider(Describe<D>& d) {
    d.template field<Vec3>("center", &D::center).template field<bool>("isTrigger", &D::isTrigger);
  }
  // What the shape depends on besides the scale, for change detection.
  virtual std::array<float, 5> shape_params() const = 0;

 private:
  friend class BulletPhysics;
  friend class Rigidbody;
  BodyRegistry* physics_ = nullptr;  // set while registered
  physics::BodyId body_;
  Rigidbody* rigidbody_ = nullptr;
  // What the physics world was last given.
  physics::Pose pose_;
  int layer_ = 0;
  bool trigger_ = false;
  bool moved_ = false;  // posed by the scene at least once since it was added: kinematic
  std::array<float, 11> shape_key_{};  // center, shape_params, scale
};

}  // namespace veldt
