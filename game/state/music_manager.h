#pragma once
// The stored sound switch "music" (1 on, 0 off), applied every frame to the listener volume
// and the on and off icons.

#include "engine/core/component.h"

namespace veldt {
class SceneObject;
}

namespace veldt::game {

class MusicManager : public Component {
  VELDT_COMPONENT(MusicManager)
 public:
  SceneObject* music_on = nullptr;
  SceneObject* music_off = nullptr;

  static void describe(Describe<MusicManager>& d);
  void awake() override;
  void update() override;

  // The sound buttons' handler: 1 on, 0 off; the next frame applies it.
  void setMusic(int num);
};

}  // namespace veldt::game
