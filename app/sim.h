#pragma once
// `veldt sim SCENARIO.json`: runs a scenario headless and prints one JSON line per dump step.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace veldt {

class Runtime;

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
// Runs a scenario's steps on a runtime that plays on afterwards (the page starts from a
// staged moment this way: a mission won, the scope up); its settings are not applied.
int run_stage(Runtime& rt, const std::filesystem::path& scenario, std::ostream& out,
              std::ostream& err);

}  // namespace veldt
