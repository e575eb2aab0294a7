#include "game/state/health.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs_store.h"
#include "game/bridge/constant.h"
#include "game/state/keys.h"

namespace veldt::game {

void Health::describe(Describe<Health>& d) {
  d.schedules({"DownHealth"});
  d.field("health", &Health::health).method("DownHealth", &Health::DownHealth);
}

// The language follows the channel at every launch; a choice made in the menu lasts one run.
// Written on waking, before any label of the screen starts and fixes the manager's language.
void Health::awake() {
  channel_ = Constant::instance ? Constant::instance->getChannel() : std::string();
  world().prefs().set_string(keys::kLang, channel_ == "overseas" ? "en" : "zh");
}

void Health::start() {
  if (channel_ == "none" || channel_ == "overseas" || channel_ == "hwedu") {
    if (health) health->set_active(false);
    DownHealth();
  } else {
    if (health) health->set_active(true);
    invoke("DownHealth", 3);
  }
}

void Health::DownHealth() {
  world().load_scene(scenes::kMenu);
}

void Health::Initialize(World& world) {
  if (world.active_scene() != scenes::kHealth) world.load_scene(scenes::kHealth);
}

void install_startup_hooks(World& world) {
  world.add_startup_hook(&Health::Initialize);
}

}  // namespace veldt::game
