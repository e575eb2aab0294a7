#include "game/panels/sensor.h"

#include <cstdio>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/res/log.h"

namespace veldt::game {

// Kept: the turn is per frame, not per second, so it accumulates while the phone stays tilted.
void sensor::update() {
  float x = world().input().acceleration().x;
  char number[32];
  std::snprintf(number, sizeof number, "%.7g", x);
  log_line(std::string("value") + number);
  object().rotate({0, 0, 20 * x});
}

}  // namespace veldt::game
