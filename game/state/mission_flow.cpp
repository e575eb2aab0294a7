/*
 * Turns a director's button handlers into preference writes and scene loads, driven by the record
 * looked up from the active scene at construction. Moves pass through known() first, so a scene
 * without a record only logs. Unlocks are written before the load is requested.
 */
#include "game/state/mission_flow.h"

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs_store.h"
#include "engine/res/log.h"
#include "game/bridge/constant.h"
#include "game/state/game_data_manager.h"
#include "game/state/keys.h"
#include "game/state/missions.h"

namespace veldt::game {

namespace {

// The next handler's unlock, through the shared record's index where the record says so.
void unlock(World& world, const MissionRecord::Next& next) {
  // Tests presence, not value: lock index 0 still passes and writes "Selection0", which is mission
  // 2.
  if (!next.unlock) return;
  if (next.sets_index) GameDataManager::Instance()->index = *next.unlock;
  world.prefs().set_int(keys::Selection(*next.unlock), 1);
}

}  // namespace

MissionFlow::MissionFlow(const Component& director)
    : director_(director),
      world_(director.world()),
      record_(missions().by_scene(director.world().active_scene())) {}

bool MissionFlow::known(const char* handler) const {
  if (record_) return true;
  log_line(std::string(handler) + ": no mission record for the scene \"" + world_.active_scene() +
           "\"");
  return false;
}

void MissionFlow::next() {
  if (!known("next")) return;
  unlock(world_, record_->next);
  world_.load_scene(record_->next.scene);
}

// The paid part runs later, from the host's callback: it holds copies of the targets.
void MissionFlow::next_rewarded() {
  // Without a host bridge the move is dropped silently, with neither unlock nor load.
  if (!known("next") || !Constant::instance) return;
  // Capturing `this` would dangle, since callers use a temporary MissionFlow; the world is held by
  // reference and must outlive the callback.
  Constant::instance->openVideo(director_, [&world = world_, next = record_->next] {
    GameDataManager::Instance()->istrue = true;
    unlock(world, next);
    world.load_scene(next.scene);
  });
}

void MissionFlow::restart() {
  if (known("restart")) world_.load_scene(record_->restart);
}

void MissionFlow::restart_rewarded() {
  if (!known("restart") || !Constant::instance) return;
  Constant::instance->openVideo(director_, [&world = world_, scene = record_->restart] {
    GameDataManager::Instance()->istrue = true;
    world.load_scene(scene);
  });
}

void MissionFlow::main() {
  if (known("main")) world_.load_scene(record_->main);
}

void MissionFlow::home() {
  if (!known("home")) return;
  // Takes the unlock from `next` but not its scene.
  unlock(world_, record_->next);
  world_.load_scene(record_->main);
}

void MissionFlow::mark_success() {
  // This bare key is distinct from the numbered "Selection0" flags, so the marker unlocks nothing
  // by itself.
  if (known("success")) world_.prefs().set_int(keys::kSuccessMarker, record_->success_marker);
}

}  // namespace veldt::game
