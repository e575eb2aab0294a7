#pragma once
// The ground the renderer draws: a heightfield of rolling relief with kopjes (rocky hills) and,
// where a place has one, a dry river bed, all flat near the middle where the player stands and
// the animals walk their paths (the game's ground collider is a plane).

#include <vector>

#include "engine/core/component.h"

namespace veldt {

class Terrain : public Component {
  VELDT_COMPONENT(Terrain)
 public:
  float size = 800;        // metres along each side, centred on the object
  float spacing = 8;       // metres between height samples
  float relief = 6;        // tallest rise, metres
  float flat_radius = 70;  // metres around the centre kept flat
  int seed = 1;
  int kopjes = 2;      // rocky hills beyond the flat
  bool river = false;  // a dry river bed winding past the flat
  Vec3 low_colour{0.58f, 0.55f, 0.27f};
  Vec3 high_colour{0.78f, 0.67f, 0.40f};

  static void describe(Describe<Terrain>& d) {
    d.field("size", &Terrain::size)
        .field("spacing", &Terrain::spacing)
        .field("relief", &Terrain::relief)
        .field("flat_radius", &Terrain::flat_radius)
        .field("seed", &Terrain::seed)
        .field("kopjes", &Terrain::kopjes)
        .field("river", &Terrain::river)
        .field("low_colour", &Terrain::low_colour)
        .field("high_colour", &Terrain::high_colour);
  }

  int columns() const;
  // Height samples, row by row from the object's position minus half the size.
  std::vector<float> heights() const;
  // Height at a world point (relative to the object), 0 inside the flat middle.
  float height_at(float x, float z) const;
};

}  // namespace veldt
