/*
 * Gathers the game's state into one JSON text. Buttons come from the UI draw order and each is
 * hit-tested at its own centre, so one whose centre answers to something else is still listed, but
 * as unreachable. Replay data is added last, when a replay is watched.
 */
#include "app/web_state.h"

#include <nlohmann/json.hpp>

#include "app/dump.h"
#include "app/replay_watch.h"
#include "engine/core/world.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/ui_tree.h"

namespace veldt {

namespace {

// Each parent's name goes in front on the way up, so Fire in HUD in Player gives Player/HUD/Fire.
std::string path_of(const SceneObject& object) {
  std::string path = object.name;
  for (const SceneObject* p = object.parent(); p; p = p->parent()) path = p->name + "/" + path;
  return path;
}

}  // namespace

std::string page_state_json(World& world, const ReplayWatch* watch) {
  const Input& in = world.input();
  ojson buttons = ojson::array();
  for (const UiNode& node : ui_draw_order(world, in.screen_width(), in.screen_height())) {
    auto* b = node.object->get_component<UiButton>();
    // Disabled or inactive buttons are left out, not listed as unreachable.
    if (!b || !b->is_active_and_enabled()) continue;
    const ScreenRect& r = node.rect;
    const Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    buttons.push_back({{"path", path_of(*node.object)},
                       {"rect", {r.x, r.y, r.w, r.h}},
                       {"reachable", UiEvents::button_at(world, centre) == b}});
  }
  ojson state = {{"scene", world.active_scene()},
                 {"time_scale", world.time().time_scale},
                 {"game", dump_game_data()},
                 {"prefs", dump_prefs(world)},
                 {"screen", {in.screen_width(), in.screen_height()}},
                 {"buttons", std::move(buttons)}};
  // With a null watch the key is absent, not null.
  if (watch)
    state["watch"] = {{"frame", watch->frame_shown()}, {"frames", watch->frames()},
                      {"speed", watch->speed()},       {"paused", watch->paused()},
                      {"shots", watch->shots()}};
  return state.dump();
}

}  // namespace veldt
