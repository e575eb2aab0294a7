/*
 * Gathers the errors of the scenes, the mission table and the animation controllers into one list,
 * prints it with a summary, and turns it into an exit code. Type registration is checked first,
 * and a problem there ends the run before a Runtime is built.
 */
#include "app/check.h"

#include <iostream>

#include "engine/anim/anim_controller.h"
#include "engine/res/resources.h"
#include "engine/scene/scene_library.h"
#include "game/game_types.h"
#include "game/state/missions.h"

namespace veldt {

namespace {

constexpr const char* kControllers = "My/Animations/Controller";

// Every animation controller among the resources, read as a rig reads it; its errors.
std::vector<std::string> check_controllers(size_t& count) {
  std::vector<std::string> errors;
  auto files = resources().list(std::string("res/") + kControllers, ".json");
  // Counts the files found, including those that then fail to load.
  count = files.size();
  for (const auto& [name, path] : files) {
    std::string error;
    if (!load_anim_controller(std::string(kControllers) + "/" + name, error) && !error.empty())
      errors.push_back(error);
  }
  return errors;
}

}  // namespace

int run_check(const RuntimeOptions& options, std::ostream& out, std::ostream& err) {
  if (const auto& problems = game::registration_problems(); !problems.empty()) {
    for (const auto& p : problems) err << p << "\n";
    return 2;
  }
  Runtime rt(options);
  auto errors = rt.scenes().check_all();
  // The mission table is handed a lookup into this runtime's catalogue, so that it can test scene
  // names against it.
  for (auto& e : game::missions().problems([&](std::string_view s) { return rt.scenes().has(s); }))
    errors.push_back(std::move(e));
  size_t controllers = 0;
  for (auto& e : check_controllers(controllers)) errors.push_back(std::move(e));
  for (const auto& e : errors) err << e << "\n";
  out << rt.scenes().names().size() << " scenes and " << controllers << " animation controllers, "
      << errors.size() << " with errors\n";
  return errors.empty() ? 0 : 2;
}

}  // namespace veldt
