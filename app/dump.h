#pragma once
// JSON views of the world for the sim's dumps: described fields, references, objects.

#include <nlohmann/json.hpp>

namespace veldt {

class Component;
class SceneObject;
class World;

using ojson = nlohmann::ordered_json;

ojson dump_number(float f);
ojson dump_object_ref(const SceneObject* o);
ojson dump_component_ref(Component* c);
// Every described field of `c`, plus "_object".
ojson dump_component(Component& c);
// "active", "position" and, with a rig, "animator".
ojson dump_object(const SceneObject& o);
ojson dump_game_data();
ojson dump_prefs(World& world);
// The statistics of the attempt at the scene's mission; null outside a mission.
ojson dump_attempt(World& world);

}  // namespace veldt
