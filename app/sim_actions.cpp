/*
 * Each action looks up what it needs first and returns a sentence naming the first thing lacking,
 * so nothing is clicked, turned or answered until those lookups have succeeded.
 */
#include "app/sim_actions.h"

#include "app/runtime.h"
#include "engine/core/world.h"
#include "engine/host/simulated_host.h"
#include "engine/ui/ui_button.h"
#include "game/shooting/fps_controller.h"

namespace veldt {

std::string sim_click(World& world, const std::string& path) {
  SceneObject* o = world.find_path(path);
  if (!o) return "no object at path \"" + path + "\"";
  auto* button = o->get_component<UiButton>();
  if (!button) return o->path() + " has no UiButton";
  button->click();
  return "";
}

std::string sim_aim_at(World& world, const std::string& path) {
  SceneObject* o = world.find_path(path);
  if (!o) return "no object at path \"" + path + "\"";
  // The target is checked before the controller, so a wrong path is reported even in a scene that
  // lacks both.
  auto* aim = world.find_component<game::FPSController>();
  if (!aim) return "no aim controller (FPSController) in the scene";
  aim->aim_at(*o);
  return "";
}

std::string sim_reward(Runtime& runtime, bool pay) {
  SimulatedHost* host = runtime.simulated_host();
  if (!host) return "the scenario has no simulated host (settings.host is not \"sim\")";
  // Only the chosen call runs, and its false result becomes the message.
  if (!(pay ? host->pay() : host->close())) return "no rewarded video is pending";
  return "";
}

}  // namespace veldt
