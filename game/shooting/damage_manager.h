#pragma once
// An animal's damage record: hit points, the score it is worth and the distance of the last
// damaging shot. At 0 hit points it is replaced by a dead body and reports to the score keeper.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt::game {

class DamageManager : public Component {
  VELDT_COMPONENT(DamageManager)
 public:
  std::vector<SceneObject*> deadbody;
  std::vector<std::string> hitsound;
  int hp = 100;
  int Score = 10;
  float distancedamage = 0;

  static void describe(Describe<DamageManager>& d);

  // Spawns dead body `suffix` in this object's pose, removes this object and scores.
  void Dead(int suffix);
  // The damage of a hit zone: a record at 0 hit points ignores further damage.
  void ApplyDamage(int damage, float distance, int suffix);
  // Only subtracts and stores the distance; the death is left to the per-frame check.
  void ApplyDamage(int damage, float distance);

  void update() override;
};

}  // namespace veldt::game
