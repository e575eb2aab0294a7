#include "game/missions/common/survival_director.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/ui_text.h"
#include "game/missions/common/defence_line.h"

namespace veldt::game {

void SurvivalDirector::start() {
  world().time().time_scale = 1;
  show(pauseb, true);
  show(pausep, false);
  begin_spawning(1);
  tim = seconds_;
  show(sucs, false);
  once = false;
}

void SurvivalDirector::update() {
  tim = seconds_ - int(world().time().scene());
  // The label counts down to 2 and then keeps showing 2.
  if (tim > 1 && txt) txt->text = std::to_string(tim);
  // Repeated every frame until the success has run.
  if (!once && tim <= 0 && !DefenceLine::crossed()) invoke(success_name_, 1);
}

bool SurvivalDirector::may_succeed() const {
  return !DefenceLine::crossed();
}

void SurvivalDirector::pause() {
  pause_play(world(), Player, pausep, pauseb);
}

void SurvivalDirector::resume() {
  resume_play(world(), Player, pausep, pauseb);
}

}  // namespace veldt::game
