#pragma once
// One result view at a time: while its object shows, the listed views (another script's view
// of the same loss, with buttons of its own) stay hidden, also when a script shows one later.

#include <vector>

#include "engine/core/component.h"

namespace veldt::game {

class ExclusiveView : public Component {
  VELDT_COMPONENT(ExclusiveView)
 public:
  std::vector<SceneObject*> views;

  static void describe(Describe<ExclusiveView>& d);
  void on_enable() override;
  void late_update() override;

 private:
  void hide_others();
};

}  // namespace veldt::game
