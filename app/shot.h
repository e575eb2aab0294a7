#pragma once
// `veldt shot --scene NAME [--seconds S] [--width W --height H] --out FILE.png`: loads a scene
// headless, runs S seconds and writes what the player would see.

#include <iosfwd>
#include <string>

#include "app/runtime.h"

namespace veldt {

struct ShotArgs {
  RuntimeOptions options;
  std::string scene;
  double seconds = 1;
  int width = 1280, height = 720;
  std::string out;
};

int run_shot(const ShotArgs& args, std::ostream& err);

}  // namespace veldt
