#pragma once
// A wolf that walks straight at the player and, once close, howls in slow motion while it keeps
// creeping in. The rifle kills it through DeadWolf, which it calls on any struck object named
// with "Human": the wolf's object must carry that name.

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt {
class AnimatorRig;
}  // namespace veldt

namespace veldt::game {

class movewolftowardsplayer : public Component {
  VELDT_COMPONENT(movewolftowardsplayer)
 public:
  AnimatorRig* wolf = nullptr;
  SceneObject* blood = nullptr;
  SceneObject* player = nullptr;
  SceneObject* cam = nullptr;
  bool foranim = false;
  bool fordead = false;
  SceneObject* panel = nullptr;

  static void describe(Describe<movewolftowardsplayer>& d);

  void start() override;
  void update() override;
  void DeadWolf();
  void dead();
};

}  // namespace veldt::game
