#pragma once
// A figure that wanders at random on a character motor: every few hundred frames it picks a
// new goal in the square from -200 to 199 on x and z, and either runs toward it or stands
// turning to it. It falls while it has no ground under it.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt {
class CharacterMotor;
class ClipPlayer;
}  // namespace veldt

namespace veldt::game {

class Enemy : public Component {
  VELDT_COMPONENT(Enemy)
 public:
  float GravityMult = 1;
  float Slip = 10;
  float fallvelocity = 0;
  Vec3 moveDirection;
  SceneObject* Myself = nullptr;
  float Speed = 3;
  std::vector<std::string> footstepSound;
  Vec3 targetPosition;
  int timethink = 0;
  std::string RunPose = "Run";
  std::string IdlePose = "Idle";
  int state = 0;
  CharacterMotor* characterController = nullptr;
  float DistanceToGround = 0.1f;
  bool isGrounded = false;

  static void describe(Describe<Enemy>& d);

  void start() override;
  void update() override;
  bool GroundChecking();

 private:
  ClipPlayer* clips_ = nullptr;  // Myself's, found once at start
};

}  // namespace veldt::game
