// An animation controller's text, read as a rig reads it; a controller that is read is sampled
// in every state, and its names looked up, as a running rig does.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/anim/anim_controller.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto controller = veldt::parse_anim_controller(
      std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json", error);
  if (!controller) return 0;
  for (const auto& state : controller->states) {
    for (float t : {-1.5f, 0.0f, 0.25f, 1.0f, 7.75f}) state.sample_scale(t);
    controller->state_index(state.name);
  }
  for (const auto& p : controller->parameters) controller->parameter(p.name);
  return 0;
}
