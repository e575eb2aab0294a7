#include "game/shooting/vz_bullet_hiter.h"

#include "engine/core/world.h"
#include "engine/view/audio_source.h"
#include "game/shooting/vz_sound_on_hit.h"

namespace veldt::game {

void Vz_BulletHiter::awake() {
  if (!RootObject) RootObject = object().root();
}

void Vz_BulletHiter::AddAudio(Vec3 point) {
  // One short-lived sound object at the point (no template left behind per hit).
  SceneObject* sound = world().create_object("SoundHit");
  sound->set_position(point);
  sound->add_component<AudioSource>()->play_on_awake = false;
  // Sounds is filled after the component is added, which works because Vz_SoundOnHit reads it in
  // start.
  sound->add_component<Vz_SoundOnHit>()->Sounds = Sounds;
  world().destroy(sound, 3);
}

}  // namespace veldt::game
