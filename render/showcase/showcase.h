#pragma once
// Sample frames for looking at the renderer and measuring it: a savanna with every model in a
// pose and the UI, a mission-like view through the rifle, and a small fixed test frame.

#include <cstdint>

#include "render/frame.h"

namespace veldt::render {

// Gentle rolling relief centred on the world origin.
Terrain savanna_terrain(int columns, int rows, float spacing, std::uint32_t seed);

// lineup: the animals in the savanna; panel: a result panel over the view with the rifle;
// scope: through the raised scope; gallery: one model per viewport, named.
enum class ShowcaseView { Lineup, Panel, Scope, Gallery };
Frame showcase_frame(int width, int height, ShowcaseView view);

// What a mission shows: terrain, trees, rocks and grass about the player, a few animals, the
// rifle's own camera and the touch controls.
Frame mission_frame(int width, int height, float seconds);

// Walk, trot, gallop, hit and death of one creature ("lion", "man", ...), a row of moments
// each, seen from the side over a marked ground so a sliding foot shows.
Frame gait_strip_frame(int width, int height, const char* creature);

// One creature walking broadside 100 m out, through the raised scope at `fov_deg`.
Frame species_scope_frame(int width, int height, const char* creature, float fov_deg);

// A small frame that touches every pass, for reference images.
Frame test_frame(int width, int height);

}  // namespace veldt::render
