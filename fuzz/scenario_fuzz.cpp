// A scenario run as `veldt sim` runs it, against the shipped content, in a game of its own with
// a store of its own. Scenarios asking for more than a few seconds of play are left out: they
// are slow, not wrong.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/sim.h"
#include "engine/scene/json_parse.h"

namespace fs = std::filesystem;

namespace {

bool short_enough(const nlohmann::json& doc) {
  if (!doc.is_object() || !doc.contains("steps") || !doc["steps"].is_array()) return true;
  for (const auto& step : doc["steps"]) {
    if (!step.is_object()) continue;
    for (auto& [kind, v] : step.items())
      if ((kind == "frames" || kind == "seconds") && v.is_number() && v.get<double>() > 300)
        return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path store =
      fs::temp_directory_path() / ("veldt-fuzz-scenario-" + std::to_string(getpid()));
  std::string text(reinterpret_cast<const char*>(data), size);
  if (!short_enough(veldt::parse_json(text).value)) return -1;
  fs::remove_all(store);
  veldt::SimArgs args;
  args.data_dir = store;
  std::ostringstream out, err;
  veldt::run_sim_text(text, "fuzz.json", args, out, err);
  return 0;
}
