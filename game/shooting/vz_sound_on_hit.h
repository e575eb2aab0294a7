#pragma once
// Plays one of its sounds at random when it starts, on its object's audio source, pitched
// down with slow motion (never below half).

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt::game {

class Vz_SoundOnHit : public Component {
  VELDT_COMPONENT(Vz_SoundOnHit)
 public:
  std::vector<std::string> Sounds;

  static void describe(Describe<Vz_SoundOnHit>& d) { d.field("Sounds", &Vz_SoundOnHit::Sounds); }

  void start() override;
  void update() override;
};

}  // namespace veldt::game
