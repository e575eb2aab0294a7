#pragma once
// Lets scene buttons show and hide objects (opening the settings or the mission description,
// closing a panel): bind a click to Show or Hide with the object as the argument.

#include "engine/core/component.h"

namespace veldt {
class SceneObject;
}

namespace veldt::game {

class ObjectSwitch : public Component {
  VELDT_COMPONENT(ObjectSwitch)
 public:
  static void describe(Describe<ObjectSwitch>& d);

  void Show(SceneObject* target);
  void Hide(SceneObject* target);
};

}  // namespace veldt::game
