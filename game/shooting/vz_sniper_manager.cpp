#include "game/shooting/vz_sniper_manager.h"

#include "engine/core/world.h"
#include "game/shooting/vz_sniper_kit.h"
#include "game/state/vz_environment.h"

namespace veldt::game {

void Vz_SniperManager::awake() {
  Vz_SniperKit::Environment = world().find_component<Vz_Environment>(true);
}

// The slot must not outlive the scene whose environment it names, nor the world.
void Vz_SniperManager::on_destroy() {
  Vz_SniperKit::Environment = nullptr;
}
Vz_SniperManager::~Vz_SniperManager() {
  Vz_SniperKit::Environment = nullptr;
}

}  // namespace veldt::game
