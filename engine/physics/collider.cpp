/*
 * Ties a collider's lifecycle to its body: an enable adds it if unregistered and otherwise just
 * switches it on, disabling keeps it registered, and destruction removes it.
 */
#include "engine/physics/collider.h"

#include "engine/core/world.h"
#include "engine/physics/body_registry.h"

namespace veldt {

void Collider::on_enable() {
  BodyRegistry* p = physics_ ? physics_ : BodyRegistry::of(world());
  if (!p) return;
  if (physics_) {
    p->set_enabled(*this, true);
  } else {
    p->add(*this);
  }
}

void Collider::on_disable() {
  if (physics_) physics_->set_enabled(*this, false);
}

void Collider::on_destroy() {
  if (physics_) physics_->remove(*this);
}

void Collider::refresh() {
  if (physics_ && is_active_and_enabled()) physics_->refresh(*this);
}

}  // namespace veldt
