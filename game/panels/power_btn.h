#pragma once
// A one-use power button: for a rewarded video it switches off the listed animals' colliders.
// It hides itself on the first press, watched or not.

#include <vector>

#include "engine/core/component.h"

namespace veldt {
class BoxCollider;
class UiButton;
}  // namespace veldt

namespace veldt::game {

class powerBtn : public Component {
  VELDT_COMPONENT(powerBtn)
 public:
  std::vector<BoxCollider*> lions;  // switched off by the power
  UiButton* power = nullptr;        // the object's own button, filled in on wake

  static void describe(Describe<powerBtn>& d);
  void awake() override;
  void start() override;

 private:
  void pressed();
};

}  // namespace veldt::game
