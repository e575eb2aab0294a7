#pragma once
// The kill counter: starts GameDataManager.value at the number of targets and shows it every
// frame. The animals' death handlers count it down.

#include <vector>

#include "engine/core/component.h"

namespace veldt {
class SceneObject;
class UiText;
}  // namespace veldt

namespace veldt::game {

class KillAllPanel : public Component {
  VELDT_COMPONENT(KillAllPanel)
 public:
  std::vector<SceneObject*> lions;  // the mission's targets
  UiText* text = nullptr;           // the counter label
  int namber = 0;                   // set in scenes, unused

  static void describe(Describe<KillAllPanel>& d);
  void start() override;
  void update() override;
};

}  // namespace veldt::game
