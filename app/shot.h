#pragma once
// `veldt shot --scene NAME [--seconds S] [--width W --height H] [--look BEARING,TILT]
// [--shadow-map] --out FILE.png`: loads a scene headless, runs S seconds and writes what the
// player would see.

#include <iosfwd>
#include <string>

#include "app/runtime.h"

namespace veldt {

struct ShotArgs {
  RuntimeOptions options;
  std::string scene;
  double seconds = 1;
  int width = 1280, height = 720;
  // --look: the player turns to this compass bearing (degrees from +Z toward +X, as a place's
  // sun_bearing) and tilt (degrees up) before the picture, to see a place from every side.
  bool look = false;
  float bearing = 0, tilt = 0;
  // --shadow-map: the sun's shadow map even on a software rasteriser, as a GPU draws High.
  bool shadow_map = false;
  std::string out;
};

int run_shot(const ShotArgs& args, std::ostream& err);

}  // namespace veldt
