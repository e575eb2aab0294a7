#pragma once
// A pulsing-size effect for buttons. While the game runs at normal speed the pulse is driven
// by code, one 0.01 step every `scaleCD` game seconds; a step that finds the game frozen or
// slowed hands over to the prepared animation, which runs on unscaled time.

#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace veldt {
class AnimatorRig;
}

namespace veldt::game {

class ButtonScaleEff : public Component {
  VELDT_COMPONENT(ButtonScaleEff)
 public:
  float scaleStartValue = 1.0f;
  float scaleEndValue = 1.4f;
  float scaleCD = 0.015f;
  AnimatorRig* animator = nullptr;  // the object's own, filled in on activation
  bool isAdd = true;                // true grows, false shrinks

  static constexpr const char* kController = "My/Animations/Controller/ButtonScale";

  static void describe(Describe<ButtonScaleEff>& d);
  void on_enable() override;
  void fixed_update() override;

 private:
  void prepare_animator();
  Sequence pulse();
};

}  // namespace veldt::game
