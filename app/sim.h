#pragma once
// `veldt sim SCENARIO.json`: runs a scenario headless and prints one JSON line per dump step.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace veldt {

struct SimArgs {
  std::filesystem::path scenario;
  std::filesystem::path data_dir;  // empty: the default data folder
  std::vector<std::filesystem::path> content;
};

// Returns the exit code: 0 done, 2 bad scenario (message on `err` naming the step).
int run_sim(const SimArgs& args, std::ostream& out, std::ostream& err);
// The same, for a scenario already in memory (the web page runs shipped scenarios this way).
int run_sim_text(const std::string& scenario_text, const std::string& label, const SimArgs& args,
                 std::ostream& out, std::ostream& err);

}  // namespace veldt
