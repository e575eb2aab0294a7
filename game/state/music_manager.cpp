/*
 * Polls the stored sound switch and drives the listener volume and two icons from it. setMusic
 * writes only to the store, so update() is what makes a change heard.
 */
#include "game/state/music_manager.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs_store.h"
#include "game/state/keys.h"

namespace veldt::game {

void MusicManager::describe(Describe<MusicManager>& d) {
  d.field("music_on", &MusicManager::music_on)
      .field("music_off", &MusicManager::music_off)
      .method("setMusic", &MusicManager::setMusic);
}

void MusicManager::awake() {
  // Written only when the key is absent, so a stored 0 survives the next start.
  if (!world().prefs().has_key(keys::kMusic))
    world().prefs().set_int(keys::kMusic, 1);
}

void MusicManager::update() {
  if (!world().has_prefs()) return;
  int music = world().prefs().get_int(keys::kMusic);
  // Any value other than 1 and 0 changes nothing.
  if (music != 1 && music != 0) return;
  bool on = music == 1;
  world().audio().set_listener_volume(on ? 1.0f : 0.0f);
  // Either icon may be left unset.
  if (music_on) music_on->set_active(on);
  if (music_off) music_off->set_active(!on);
}

void MusicManager::setMusic(int num) {
  world().prefs().set_int(keys::kMusic, num);
}

}  // namespace veldt::game
