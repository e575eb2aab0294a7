#pragma once
// A gate that lets out a copy of its template lion at a steady rate, at its own position. It
// never stops by itself: only frozen game time holds it back, so it goes on behind a failure
// panel that leaves time running.

#include "engine/core/scene_object.h"
#include "game/missions/common/mission_steps.h"

namespace veldt::game {

class LionSpawner : public Component {
 public:
  SceneObject* lion = nullptr;  // the template, kept switched off in the scene

  void ins();

 protected:
  explicit LionSpawner(float cadence) : cadence_(cadence) {}
  void begin_spawning(float first_delay) { invoke("ins", first_delay); }

 private:
  float cadence_;
};

}  // namespace veldt::game
