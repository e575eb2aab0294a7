#include "app/check.h"

#include <iostream>

#include "engine/scene/scene_library.h"
#include "game/state/missions.h"

namespace veldt {

int run_check(const RuntimeOptions& options, std::ostream& out, std::ostream& err) {
  Runtime rt(options);
  auto errors = rt.scenes().check_all();
  for (auto& e : game::missions().problems([&](std::string_view s) { return rt.scenes().has(s); }))
    errors.push_back(std::move(e));
  for (const auto& e : errors) err << e << "\n";
  out << rt.scenes().names().size() << " scenes, " << errors.size() << " with errors\n";
  return errors.empty() ? 0 : 2;
}

}  // namespace veldt
