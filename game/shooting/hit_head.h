#pragma once
// The head: a body zone with the head's suffix and a triple multiplier.

#include "game/shooting/hit_body.h"

namespace veldt::game {

class Hit_Head : public Hit_Body {
  VELDT_COMPONENT(Hit_Head)
 public:
  Hit_Head() {
    Suffix = 2;
    DamageMult = 3;
  }
  static void describe(Describe<Hit_Head>& d) { describe_body(d); }
};

}  // namespace veldt::game
