#include "engine/view/audio_listener.h"

#include "engine/core/world.h"

namespace veldt {

// After the scripts' update, so the ear follows the camera's pose of this frame.
void AudioListener::late_update() {
  const SceneObject& o = object();
  world().audio().set_listener(o.position(), o.forward(), o.up());
}

}  // namespace veldt
