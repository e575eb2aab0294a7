#pragma once
// The interstitial trigger: a screen shows this object when it wants an interstitial advert.

#include "engine/core/component.h"

namespace veldt::game {

class showads : public Component {
  VELDT_COMPONENT(showads)
 public:
  static void describe(Describe<showads>& d);
  void on_enable() override;

  // One second after the object shows: asks the advert stub for the interstitial.
  void asshole();
};

}  // namespace veldt::game
