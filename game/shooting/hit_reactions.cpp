/*
 * Matches struck objects against declared rows and calls the named script method on them. Scripts
 * and methods are only strings here, so declare checks them against the registry up front, while
 * call still copes with an object that lacks the script.
 */
#include "game/shooting/hit_reactions.h"

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/scene_object.h"
#include "engine/res/log.h"
#include "game/settings/player_settings.h"

namespace veldt::game {

// The tag must be equal; the name need only contain the text, with case counting: "LION" fits
// "LION_2" but not "Lion".
bool HitReaction::matches(const SceneObject& struck) const {
  return test == Test::Tag ? struck.tag == text : struck.name.find(text) != std::string::npos;
}

void HitReaction::call(SceneObject& struck) const {
  Component* c = struck.get_component(script);
  if (!c) {
    log_line("hit " + struck.name + ": no " + script + ", " + method + " skipped");
    return;
  }
  c->call_method(method);
  buzz(struck.world(), kHitBuzzMs);
}

// The checks run in this order because each lookup needs the result of the one before.
std::string check_hit_reaction(const Registry& registry, const HitReaction& row) {
  const std::string which = std::string("hit reaction (") +
                            (row.test == HitReaction::Test::Tag ? "tag" : "name containing") +
                            " \"" + row.text + "\"): ";
  if (row.text.empty()) return which + "matches nothing: its text is empty";
  const TypeInfo* type = registry.find(row.script);
  if (!type) return which + "no component type \"" + row.script + "\"";
  const MethodInfo* method = type->method(row.method);
  if (!method) return which + row.script + " has no method \"" + row.method + "\"";
  if (method->arg != ArgKind::None)
    return which + row.script + "." + row.method + " takes an argument; a bullet passes none";
  return "";
}

std::vector<std::string> HitReactions::declare(const Registry& registry,
                                               std::vector<HitReaction> rows) {
  std::vector<std::string> problems;
  for (const HitReaction& row : rows)
    if (std::string p = check_hit_reaction(registry, row); !p.empty()) problems.push_back(p);
  // All or nothing: one bad row among three leaves the previously declared rows in force, and
  // every problem is reported together.
  if (problems.empty()) rows_ = std::move(rows);
  return problems;
}

}  // namespace veldt::game
