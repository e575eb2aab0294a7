#pragma once
// A lion that runs to one point and stays there, still running on the spot.

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt {
class AnimatorRig;
}  // namespace veldt

namespace veldt::game {

class l12move : public Component {
  VELDT_COMPONENT(l12move)
 public:
  SceneObject* target = nullptr;
  bool reach = false;
  AnimatorRig* lion = nullptr;
  float mag = 0;

  static void describe(Describe<l12move>& d);

  void start() override;
  void update() override;
};

}  // namespace veldt::game
