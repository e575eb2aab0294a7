#pragma once
// Steps the player toward the left or the right mark, one step per call; bound to controls.

#include "engine/core/component.h"

namespace veldt::game {

class moveplayer : public Component {
  VELDT_COMPONENT(moveplayer)
 public:
  SceneObject* player = nullptr;
  SceneObject* leftside = nullptr;
  SceneObject* rightside = nullptr;

  static void describe(Describe<moveplayer>& d) {
    d.field("player", &moveplayer::player)
        .field("leftside", &moveplayer::leftside)
        .field("rightside", &moveplayer::rightside)
        .method("left", &moveplayer::left)
        .method("right", &moveplayer::right);
  }

  void left();
  void right();
};

}  // namespace veldt::game
