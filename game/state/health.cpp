#include "game/state/health.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs_store.h"
#include "game/bridge/constant.h"
#include "game/state/keys.h"

namespace veldt::game {

void Health::describe(Describe<Health>& d) {
  d.field("health", &Health::health).method("DownHealth", &Health::DownHealth);
}

void Health::start() {
  std::string channel = Constant::instance ? Constant::instance->getChannel() : std::string();
  if (channel == "none" || channel == "overseas" || channel == "hwedu") {
    if (health) health->set_active(false);
    DownHealth();
  } else {
    if (health) health->set_active(true);
    invoke("DownHealth", 3);
  }
  // The language follows the channel at every launch; a choice made in the menu lasts one run.
  if (world().has_prefs())
    world().prefs().set_string(keys::kLang, channel == "overseas" ? "en" : "zh");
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
