#include "game/missions/common/defence_line.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"

namespace veldt::game {

void DefenceLine::start() {
  crossed_ = false;
  if (freezes_) world().time().time_scale = 1;
  if (failp) failp->set_active(false);
}

void DefenceLine::on_trigger_enter(Collider& other) {
  if (other.object().tag == "ins") invoke("fail", 0);
}

// A second lion entering shows the panel again, which changes nothing.
void DefenceLine::fail() {
  crossed_ = true;
  if (freezes_) world().time().time_scale = 0;
  if (failp) failp->set_active(true);
}

}  // namespace veldt::game
