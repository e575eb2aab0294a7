/*
 * Runs the attack as two phases split by the flag third, all of it driven from update. In the
 * first phase des gates how far each frame goes: at 4 or more only the lion moves, below 4 the
 * first man also fires and retreats, and below 2 the phase ends. After that a frame does nothing
 * but step the lion at Human3.
 */
#include "game/missions/late/l12controll.h"

#include "engine/anim/animator_rig.h"
#include "engine/res/log.h"
#include "game/missions/late/stride.h"

namespace veldt::game {

void l12controll::describe(Describe<l12controll>& d) {
  d.field("Lion", &l12controll::Lion)
      .field("Human1", &l12controll::Human1)
      .field("Human2", &l12controll::Human2)
      .field("Human3", &l12controll::Human3)
      .field("cow", &l12controll::cow)
      .field("target1", &l12controll::target1)
      .field("target2", &l12controll::target2)
      .field("target3", &l12controll::target3)
      .field("h1", &l12controll::h1)
      .field("h2", &l12controll::h2)
      .field("h3", &l12controll::h3)
      .field("lion", &l12controll::lion)
      .field("dead", &l12controll::dead)
      .field("lionspeed", &l12controll::lionspeed)
      .field("humanspeed", &l12controll::humanspeed)
      .field("t1", &l12controll::t1)
      .field("t2", &l12controll::t2)
      .field("t3", &l12controll::t3)
      .field("des", &l12controll::des)
      .field("third", &l12controll::third)
      .method("death", &l12controll::death);
}

void l12controll::start() {
  t1 = t2 = t3 = false;
  if (h1) {
    h1->set_bool("idle", false);
    h1->set_bool("run", false);
    h1->set_bool("runback", false);
    h1->set_bool("fire", true);
  }
  third = false;
}

void l12controll::update() {
  if (!Lion || !Human1 || !Human2 || !Human3 || !lion) return;
  if (!third) {
    // Measured before anyone steps, so both limits below judge where the frame began: at des 3 the
    // lion steps, the man fires and falls back, and the phase goes on. It is taken from the rig's
    // object but the steps move Lion, so the two must travel together.
    des = distance(lion->object().position(), Human1->position());
    // Kept: nothing sets t1, t2 or t3, so the first chase always runs.
    if (!t1 && !t2 && !t3) step_towards(*Lion, Human1->position(), lionspeed, true);
    if (des >= 4) return;
    if (h1) {
      h1->set_bool("idle", false);
      h1->set_bool("run", false);
      h1->set_bool("fire", true);
    }
    // The first man falls back toward the second while he fires.
    stride(*Human1, Lion->position(), Human2->position(), lionspeed);
    if (des >= 2) return;
    Human1->set_active(false);
    Human2->set_active(false);
    Human3->look_at(Lion->position());
    // Only start clears this again. The frame carries on to the step below, so in the frame of the
    // change the lion steps twice, first at Human1 and then at Human3.
    third = true;
  }
  step_towards(*Lion, Human3->position(), lionspeed, true);
}

void l12controll::death() {
  log_line("hamdullah");
}

}  // namespace veldt::game
