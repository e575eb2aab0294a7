#include "app/sim_actions.h"

#include "app/runtime.h"
#include "engine/core/world.h"

namespace veldt {

std::string sim_click(World& world, const std::string& path) {
  SceneObject* o = world.find_path(path);
  if (!o) return "no object at path \"" + path + "\"";
  Component* button = o->get_component("UiButton");
  if (!button) return o->path() + " has no UiButton";
  if (!button->is_active_and_enabled()) return "";
  if (const FieldInfo* f = button->type_info().field("interactable"))
    if (!*static_cast<bool*>(f->address(button))) return "";
  if (const FieldInfo* f = button->type_info().field("onClick"))
    static_cast<Event*>(f->address(button))->invoke();
  return "";
}

std::string sim_aim_at(World& world, const std::string& path) {
  SceneObject* o = world.find_path(path);
  if (!o) return "no object at path \"" + path + "\"";
  return "no aim controller in the scene";
}

std::string sim_reward(Runtime& runtime, bool pay) {
  (void)runtime;
  (void)pay;
  return "no simulated host";
}

}  // namespace veldt
