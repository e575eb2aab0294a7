/*
 * Keeps the living run states in a list whose back is the one in use: construction and
 * make_current put a state there, and destruction removes it, so the state before it takes over
 * again.
 */
#include "engine/core/run_state.h"

#include <algorithm>
#include <stdexcept>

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
  // The constructor enters it in live(), so later calls find it there whenever no newer state is
  // ahead of it.
  if (!process) process = new RunState();
  return *process;
}

const RunState::Number* RunState::number(const std::string& name) {
  for (const Number& n : all_numbers())
    if (n.name == name) return &n;
  return nullptr;
}

void RunState::declare(Number number) {
  if (RunState::number(number.name))
    throw std::logic_error("class-wide value \"" + number.name + "\" is declared twice");
  all_numbers().push_back(std::move(number));
}

}  // namespace veldt
