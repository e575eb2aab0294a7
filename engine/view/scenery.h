#pragma once
// How a place looks: the hour and its light, the sky and haze, how thick the bush grows and
// where it stands (a seed). The renderer turns it into the sun, the sky dome and the plants;
// nothing here touches the rules: plants are drawn, not collided with.

#include <string>

#include "engine/core/component.h"

namespace veldt {

class Scenery : public Component {
  VELDT_COMPONENT(Scenery)
 public:
  // "dawn", "morning", "midday", "afternoon", "dusk", "evening", "overcast", "storm" or "dust".
  std::string time = "midday";
  float sun_bearing = 220;  // compass degrees of the sun, 0 toward +Z, 90 toward +X
  float clouds = 0.3f;      // 0 a clear sky to 1 a covered one
  float haze = 1;           // the haze's thickness, 1 as the hour has it
  float vegetation = 1;     // how many plants, 1 as the hour's savanna has them
  int seed = 1;             // where the plants and the clouds stand

  static void describe(Describe<Scenery>& d) {
    d.field("time", &Scenery::time)
        .field("sun_bearing", &Scenery::sun_bearing)
        .field("clouds", &Scenery::clouds)
        .field("haze", &Scenery::haze)
        .field("vegetation", &Scenery::vegetation)
        .field("seed", &Scenery::seed);
  }
};

}  // namespace veldt
