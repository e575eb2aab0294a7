#pragma once
// The small moves every mission script repeats: showing a panel, freezing the game, writing
// the success marker or an unlock, posing an animal, switching its path mover and stepping it
// toward a point.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/anim/animator_rig.h"
#include "engine/anim/path_mover.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/bridge/constant.h"

namespace veldt::game {

// Missing optional references skip the step.
inline void show(SceneObject* o, bool on) {
  if (o) o->set_active(on);
}

// The pause button of every mission: freeze game time, show the pause panel, and hide the
// player's rig and the pause button itself. resume_play undoes it. Missing objects are skipped.
inline void pause_play(World& world, SceneObject* player, SceneObject* panel, SceneObject* button) {
  world.time().time_scale = 0;
  show(panel, true);
  show(player, false);
  show(button, false);
}

inline void resume_play(World& world, SceneObject* player, SceneObject* panel,
                        SceneObject* button) {
  world.time().time_scale = 1;
  show(panel, false);
  show(player, true);
  show(button, true);
}

// Sets the rig's bool parameters in the order given; a missing rig skips the step.
inline void apply_pose(AnimatorRig* rig,
                       std::initializer_list<std::pair<std::string_view, bool>> flags) {
  if (!rig) return;
  for (const auto& [name, on] : flags) rig->set_bool(name, on);
}

// An object without a path mover skips the step.
inline void enable_path_mover(SceneObject& o, bool on) {
  if (auto* mover = o.get_component<PathMover>()) mover->set_enabled(on);
}

// Moves `self` toward `point` at `pace` units per game second, turning to face it first when
// `face` is set; lands exactly on the point when it is closer than one step.
inline void step_towards(SceneObject& self, Vec3 point, float pace, bool face) {
  if (face) self.look_at(point);
  self.set_position(move_towards(self.position(), point, pace * self.world().time().delta_time()));
}

// A rewarded video through the bridge; `paid` runs once the player has watched it. Without a
// bridge (no host at all) nothing is offered.
inline void play_rewarded(const Component& requester, std::function<void()> paid) {
  if (Constant::instance) Constant::instance->openVideo(requester, std::move(paid));
}

inline bool stands_on(const SceneObject& self, const SceneObject* point) {
  return point && coincide(self.position(), point->position());
}

}  // namespace veldt::game
