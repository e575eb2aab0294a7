#include "engine/core/run_state.h"

#include <algorithm>

namespace veldt {

namespace {

std::vector<RunState*>& live() {
  static auto* states = new std::vector<RunState*>();  // outlives every run state
  return *states;
}

}  // namespace

RunState::RunState() {
  live().push_back(this);
}

RunState::~RunState() {
  std::erase(live(), this);
}

void RunState::make_current() {
  auto& states = live();
  if (!states.empty() && states.back() == this) return;
  std::erase(states, this);
  states.push_back(this);
}

RunState& RunState::current() {
  if (!live().empty()) return *live().back();
  static RunState* process = nullptr;  // lives until the process ends
  if (!process) process = new RunState();
  return *process;
}

}  // namespace veldt
