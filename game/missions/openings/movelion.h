#pragma once
// A lion that walks to its target once shown, facing it, and is removed on landing there.

#include "engine/core/component.h"

namespace veldt::game {

class movelion : public Component {
  VELDT_COMPONENT(movelion)
 public:
  SceneObject* target = nullptr;

  static void describe(Describe<movelion>& d) {
  d.schedules({"move"});
    d.field("target", &movelion::target).method("move", &movelion::move);
  }

  void on_enable() override;
  void move();
};

}  // namespace veldt::game
