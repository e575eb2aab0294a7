/*
 * Shows the button only where the app answers the replay request, and turns a click into that
 * request.
 */
#include "game/panels/watch_replay_button.h"

#include "engine/core/reflect.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_button.h"

namespace veldt::game {

void WatchReplayButton::describe(Describe<WatchReplayButton>& d) {
  d.method("Watch", &WatchReplayButton::Watch);
}

void WatchReplayButton::start() {
  // The early return leaves a hidden button without a listener.
  if (!world().app_answers(kRequest)) return object().set_active(false);
  if (auto* b = object().get_component<UiButton>()) b->onClick.add_listener([this] { Watch(); });
}

void WatchReplayButton::Watch() {
  world().ask_app(kRequest);
}

}  // namespace veldt::game
