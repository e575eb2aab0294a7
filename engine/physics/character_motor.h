#pragma once
// The first-person character motor: an upright capsule that walks with ground contact. Scripts
// set a move direction (world space, length up to 1), a jump flag and a speed multiplier; the
// motor walks at maxSpeed × multiplier and reports its velocity. A script may instead move it
// by a displacement (move), swept with collision at the next physics step. Being a collider,
// rays and triggers see it like any other.

#include "engine/physics/collider.h"

namespace veldt {

class CharacterMotor : public Collider {
  VELDT_COMPONENT(CharacterMotor)
 public:
  float radius = 0.4f;
  float height = 1.8f;
  float maxSpeed = 6;
  float jumpSpeed = 5;  // read when the motor is added
  Vec3 inputMoveDirection;
  bool inputJump = false;
  float speedMultiplier = 1;

  static void describe(Describe<CharacterMotor>& d) {
    describe_collider(d);
    d.field("radius", &CharacterMotor::radius)
        .field("height", &CharacterMotor::height)
        .field("maxSpeed", &CharacterMotor::maxSpeed)
        .field("jumpSpeed", &CharacterMotor::jumpSpeed)
        .field("inputMoveDirection", &CharacterMotor::inputMoveDirection)
        .field("inputJump", &CharacterMotor::inputJump)
        .field("speedMultiplier", &CharacterMotor::speedMultiplier);
  }

  Vec3 velocity() const;
  bool grounded() const;
  // Moves the capsule by `displacement` with collision at the next physics step; the moves of
  // the frames between two steps add up.
  void move(Vec3 displacement) { pending_move_ += displacement; }
  // The displacement of the next step: the walk input's and the moves', which it consumes.
  Vec3 take_step(float dt);

  physics::Shape shape() const override;
  physics::BodyKind natural_kind() const override { return physics::BodyKind::Character; }

 protected:
  std::array<float, 5> shape_params() const override { return {radius, height, 0, 0, 0}; }

 private:
  Vec3 pending_move_;
};

}  // namespace veldt
