/*
 * Plays a timed chase in three camera steps driven by delayed calls. start copies cast() into
 * cast_, then start, cam2 and cam3 each set what is visible and schedule what follows. From cam3
 * on, each lion has its own call that repeats every frame through run_lion, while update slides
 * the script's own object from the beginning. The later steps read only cast_, so start must fill
 * it first.
 */
#include "game/missions/openings/chase_opening.h"

#include "engine/anim/animator_rig.h"
#include "engine/core/world.h"
#include "game/missions/openings/opening_steps.h"

namespace veldt::game {

namespace {
// invoke takes these names, so they must match the entries in describe_steps; their order is the
// lion index.
constexpr const char* kMovers[] = {"lionmover", "lionmover2", "lionmover3"};
}

void ChaseOpening::start() {
  cast_ = cast();
  const Cast& c = cast_;
  if (resets_time_scale()) world().time().time_scale = 1;
  show(c.prey_sound, true);
  show(c.prey1, true);
  show(c.prey2, false);
  for (const Lion& lion : c.lions) show(lion.object, false);
  show(c.target, false);
  make_active(c.cameras, 0);
  invoke("cam2", 5);
}

void ChaseOpening::cam2() {
  const Cast& c = cast_;
  for (const Lion& lion : c.lions) show(lion.object, true);
  show(c.prey_sound, false);
  show(c.prey1, false);
  show(c.prey2, false);
  show(c.target, false);
  make_active(c.cameras, 1);
  invoke("cam3", 2);
}

void ChaseOpening::cam3() {
  const Cast& c = cast_;
  show(c.prey2, true);
  for (const Lion& lion : c.lions) show(lion.object, true);
  show(c.target, true);
  show(c.prey1, false);
  make_active(c.cameras, 2);
  if (c.prey_rig) {
    c.prey_rig->set_bool("idle", false);
    c.prey_rig->set_bool("run", true);
  }
  // One repeating call per lion; kMovers has three names, so cast() may give at most three lions.
  for (size_t i = 0; i < c.lions.size(); ++i) invoke(kMovers[i], 0);
}

void ChaseOpening::update() {
  const Cast& c = cast_;
  if (c.target) slide(object(), *c.target, c.speed);
}

void ChaseOpening::lionmover() {
  run_lion(0, kMovers[0]);
}
void ChaseOpening::lionmover2() {
  run_lion(1, kMovers[1]);
}
void ChaseOpening::lionmover3() {
  run_lion(2, kMovers[2]);
}

// Never stops on its own: a lion that has arrived stays on the target in its run pose.
void ChaseOpening::run_lion(size_t index, const char* method) {
  const Cast& c = cast_;
  // Returning before the invoke below also ends the repetition.
  if (index >= c.lions.size()) return;
  const Lion& lion = c.lions[index];
  if (lion.rig) {
    lion.rig->set_bool(lion.pose, false);
    lion.rig->set_bool(lion.run, true);
  }
  if (lion.object && c.target) slide(*lion.object, *c.target, 1);
  invoke(method, 0);
}

}  // namespace veldt::game
