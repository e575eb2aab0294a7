/*
 * Lets a figure wander by drawing a random goal, state and duration, then steering by them until
 * the duration runs out. Each update() repeats the ground test, turns toward the goal, sets the
 * horizontal direction from the state and hands the motor a single move. fallvelocity is the
 * vertical part of that move and builds up from frame to frame while there is no ground.
 */
#include "game/missions/late/enemy.h"

#include "engine/anim/clip_player.h"
#include "engine/core/world.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/physics.h"
#include "game/shooting/shot_random.h"

namespace veldt::game {

void Enemy::describe(Describe<Enemy>& d) {
  d.field("GravityMult", &Enemy::GravityMult)
      .field("Slip", &Enemy::Slip)
      .field("fallvelocity", &Enemy::fallvelocity)
      .field("moveDirection", &Enemy::moveDirection)
      .field("Myself", &Enemy::Myself)
      .field("Speed", &Enemy::Speed)
      .field("footstepSound", &Enemy::footstepSound)
      .field("targetPosition", &Enemy::targetPosition)
      .field("timethink", &Enemy::timethink)
      .field("RunPose", &Enemy::RunPose)
      .field("IdlePose", &Enemy::IdlePose)
      .field("state", &Enemy::state)
      .field("characterController", &Enemy::characterController)
      .field("DistanceToGround", &Enemy::DistanceToGround)
      .field("isGrounded", &Enemy::isGrounded)
      .method("GroundChecking", &Enemy::GroundChecking);
}

void Enemy::start() {
  // Myself may name another object that carries the clips; the motor and the movement stay with
  // this component's own object.
  if (!Myself) Myself = &object();
  characterController = object().get_component<CharacterMotor>();
  clips_ = Myself->get_component<ClipPlayer>();
  if (clips_) clips_->play_queued(IdlePose);
}

void Enemy::update() {
  SceneObject& self = object();
  float dt = world().time().delta_time();
  // Counted in frames, not seconds.
  if (timethink <= 0) {
    targetPosition = {float(random_range(-200, 200)), 0, float(random_range(-200, 200))};
    // The upper bound is exclusive, so this gives 100 to 499 frames and the next line gives state
    // 0 or 1. A draw of 300 lasts 5 s at 60 frames per second but 10 s at 30.
    timethink = random_range(100, 500);
    state = random_range(0, 2);
  } else {
    --timethink;
  }
  isGrounded = GroundChecking();
  // Levels the goal with the figure, so the turn and the run stay horizontal on uneven ground.
  targetPosition.y = self.position().y;
  Vec3 to_goal = normalized(targetPosition - self.position());
  // On the goal itself there is no direction to face, so the rotation is left alone.
  if (length_squared(to_goal) > 0)
    self.set_rotation(slerp(self.rotation(), Quat::look_rotation(to_goal), 5 * dt));
  if (state == 0) {
    if (clips_) clips_->cross_fade(RunPose, 0.3f);
    // Closes part of the gap each frame: with Slip 10 and dt 0.02 it is a fifth. The idle state
    // below stops at once instead.
    moveDirection = lerp(moveDirection, to_goal, dt * Slip);
  } else if (state == 1) {
    if (clips_) clips_->cross_fade(IdlePose, 0.3f);
    moveDirection = {};
  }
  moveDirection.y = fallvelocity;
  // Speed scales the fall as well as the run: fallvelocity -1.8 with Speed 3 and dt 0.02 moves the
  // figure down by 0.108.
  if (characterController)
    characterController->move(Vec3{moveDirection.x, fallvelocity, moveDirection.z} * Speed * dt);
  // Kept: once grounded the fall speed keeps its value, so the motor keeps pressing down.
  if (!isGrounded) fallvelocity += GravityMult * -90 * dt;
}

bool Enemy::GroundChecking() {
  // The character motor is the figure's collider.
  if (!characterController) return false;
  // The motor's own flag settles it first; the ray from the motor's centre is only the second
  // chance, 0.2 units long with the default DistanceToGround.
  if (characterController->grounded()) return true;
  SceneObject& self = object();
  Vec3 centre = self.position() + self.rotation() * characterController->center;
  return Physics::raycast(world(), centre, -Vec3::up(), DistanceToGround + 0.1f).has_value();
}

}  // namespace veldt::game
