// veldt: the game's one executable. Commands: play (default), sim, check.

#include <iostream>
#include <string>
#include <vector>

#include "app/check.h"
#include "app/sim.h"

namespace {

int usage(const std::string& problem) {
  std::cerr << "veldt: " << problem << "\n"
            << "usage:\n"
            << "  veldt sim SCENARIO.json [--data-dir DIR] [--content DIR]\n"
            << "  veldt check [--content DIR]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usage("no command given");
  std::string command = args[0];
  veldt::SimArgs sim;
  veldt::RuntimeOptions options;
  options.in_memory_prefs = true;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* name) -> const std::string* {
      if (i + 1 >= args.size()) return nullptr;
      (void)name;
      return &args[++i];
    };
    if (a == "--data-dir") {
      auto* v = value("--data-dir");
      if (!v) return usage("--data-dir needs a folder");
      sim.data_dir = *v;
    } else if (a == "--content") {
      auto* v = value("--content");
      if (!v) return usage("--content needs a folder");
      sim.content.push_back(*v);
      options.extra_content.push_back(*v);
    } else if (command == "sim" && sim.scenario.empty() && !a.starts_with("--")) {
      sim.scenario = a;
    } else {
      return usage("unknown argument " + a);
    }
  }
  try {
    if (command == "sim") {
      if (sim.scenario.empty()) return usage("sim needs a scenario file");
      return veldt::run_sim(sim, std::cout, std::cerr);
    }
    if (command == "check") return veldt::run_check(options, std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "veldt: " << e.what() << "\n";
    return 1;
  }
  return usage("unknown command " + command);
}
