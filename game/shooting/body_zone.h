#pragma once
// Where a shot struck a creature, for the player's statistics: head, heart and lungs, body or
// leg, from the hit point against the creature's collider box as the models are built (four
// legs under a long body with the head in front, or a person standing upright). Presentation
// only: no rule of the game reads it.

#include <array>

#include "engine/core/math.h"

namespace veldt {
class SceneObject;
}

namespace veldt::game {

enum class BodyZone { head, heart_lungs, body, leg };
constexpr std::array<BodyZone, 4> kBodyZones{BodyZone::head, BodyZone::heart_lungs,
                                             BodyZone::body, BodyZone::leg};

// The name in dumps and the key of the zone's label in the language table.
const char* zone_name(BodyZone zone);

// A point given in fractions of the collider box (0 to 1 on each axis, z from tail to nose).
BodyZone zone_in_box(Vec3 fraction, bool upright);

// The zone of a world point on `creature`; body when it has no collider to measure against.
BodyZone body_zone(const SceneObject& creature, Vec3 world_point);

}  // namespace veldt::game
