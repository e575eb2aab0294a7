#pragma once
// The light of an hour on the savanna: sun, sky, haze and ambient colours by the name a scene
// gives its time of day, turned toward the sun's bearing.

#include <string_view>

#include "render/frame.h"

namespace veldt::render {

struct Hour {
  std::string_view time;  // as scenes name it
  float sun_elevation;    // degrees above the horizon
  Color sun, sky_zenith, sky_horizon, sky_glow, fog, ambient_sky, ambient_ground, cloud;
  float fog_start, fog_end;  // metres, at haze 1
  float clouds_at_least;     // a covered hour keeps its clouds whatever the scene says
  float sun_disc;
};

// The hour named `time`, or nullptr for a name no scene should use.
const Hour* hour_named(std::string_view time);

// The environment of `hour` with the sun at compass `bearing_deg` (0 toward +Z, 90 toward
// +X), `clouds` from 0 to 1 and the haze `haze` times as thick as the hour's own.
Environment environment_of(const Hour& hour, float bearing_deg, float clouds, float haze,
                           std::uint32_t seed);

}  // namespace veldt::render
