#include "game/host/showads.h"

#include "engine/core/world.h"
#include "game/host/admobdemo.h"
#include "game/state/game_data_manager.h"

namespace veldt::game {

void showads::describe(Describe<showads>& d) {
  d.schedules({"asshole"});
  d.method("asshole", &showads::asshole);
}

void showads::on_enable() {
  // The rifle drops its scope while the advert covers the screen.
  GameDataManager::Instance()->isShow = true;
  invoke("asshole", 1);
}

void showads::asshole() {
  if (auto* ads = world().find_component<admobdemo>()) ads->ShowInterstitial();
}

}  // namespace veldt::game
