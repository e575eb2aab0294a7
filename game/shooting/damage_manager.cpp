/*
 * Takes damage and turns the loss of the last hit point into a body and a score. Two paths lead to
 * Dead: the overload with a suffix kills at once and chooses the body, while the other only
 * subtracts and leaves update to find hp at 0 or below and pick a body at random.
 */
#include "game/shooting/damage_manager.h"

#include "engine/core/world.h"
#include "game/shooting/score_manager.h"
#include "game/shooting/shot_random.h"
#include "game/shooting/spawn.h"

namespace veldt::game {

namespace {

// Poses each part of `copy` like the same-named part of `original`, all the way down.
void copy_pose(const SceneObject& original, SceneObject& copy) {
  for (SceneObject* part : original.children()) {
    SceneObject* twin = copy.find_child(part->name);
    // A part without a namesake is skipped together with everything below it.
    if (!twin) continue;
    twin->set_local_position(part->local_position());
    twin->set_local_rotation(part->local_rotation());
    copy_pose(*part, *twin);
  }
}

}  // namespace

void DamageManager::describe(Describe<DamageManager>& d) {
  d.field("deadbody", &DamageManager::deadbody)
      .field("hitsound", &DamageManager::hitsound)
      .field("hp", &DamageManager::hp)
      .field("Score", &DamageManager::Score)
      .field("distancedamage", &DamageManager::distancedamage)
      .method("Dead", &DamageManager::Dead);
}

void DamageManager::Dead(int suffix) {
  SceneObject& self = object();
  // A suffix outside the list, or a null entry, leaves no body, but the animal is still removed
  // and scored.
  if (suffix >= 0 && size_t(suffix) < deadbody.size() && deadbody[size_t(suffix)]) {
    SceneObject* body = spawn(*deadbody[size_t(suffix)], self.position(), self.rotation());
    copy_pose(self, *body);
    world().destroy(body, 5);
  }
  world().destroy(&self, 1);
  self.set_active(false);
  // Suffix 2 pays fivefold, so a Score of 10 becomes 50.
  if (auto* keeper = world().find_component<ScoreManager>())
    keeper->AddScore(suffix == 2 ? Score * 5 : Score, distancedamage);
}

void DamageManager::ApplyDamage(int damage, float distance, int suffix) {
  if (hp < 1) return;
  distancedamage = distance;
  hp -= damage;
  if (hp <= 0) Dead(suffix);
}

void DamageManager::ApplyDamage(int damage, float distance) {
  hp -= damage;
  distancedamage = distance;
}

void DamageManager::update() {
  if (hp <= 0) Dead(random_range(0, int(deadbody.size())));
}

}  // namespace veldt::game
