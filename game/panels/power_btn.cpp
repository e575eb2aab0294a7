#include "game/panels/power_btn.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_shapes.h"
#include "engine/ui/ui_button.h"
#include "game/bridge/constant.h"

namespace veldt::game {

void powerBtn::describe(Describe<powerBtn>& d) {
  d.field("lions", &powerBtn::lions).field("power", &powerBtn::power);
}

void powerBtn::awake() {
  power = object().get_component<UiButton>();
}

void powerBtn::start() {
  if (power) power->onClick.add_listener([this] { pressed(); });
}

// Kept: the game runs at time scale 1 afterwards, even when it was paused before the press.
void powerBtn::pressed() {
  world().time().time_scale = 0;
  if (Constant* bridge = Constant::instance) {
    bridge->openVideo(*this, [this] {
      for (BoxCollider* lion : lions)
        if (lion) lion->set_enabled(false);
    });
  }
  object().set_active(false);
  world().time().time_scale = 1;
}

}  // namespace veldt::game
