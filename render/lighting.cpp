/*
 * Turns a named time of day into the light a scene is drawn with. A fixed table holds a row of
 * colours, distances and angles per hour; one function hands out a pointer into it, and the other
 * combines that row with the scene's bearing, clouds, haze and seed into an Environment. The
 * caller has to test the pointer for null between the two steps, because the second takes the row
 * by reference.
 */
#include "render/lighting.h"

#include <algorithm>
#include <cmath>

namespace veldt::render {

namespace {

constexpr Color c(float r, float g, float b) {
  return {r, g, b, 1};
}

// Low suns are warm and throw long shadows; dust and overcast flatten the light into the haze;
// a storm's sun shines in under dark clouds; evening is the blue after sunset.
const Hour kHours[] = {
    {"dawn", 7, c(1.0f, 0.66f, 0.42f), c(0.30f, 0.40f, 0.62f), c(0.88f, 0.72f, 0.62f),
     c(1.0f, 0.62f, 0.38f), c(0.78f, 0.66f, 0.60f), c(0.40f, 0.42f, 0.55f),
     c(0.30f, 0.25f, 0.22f), c(1.0f, 0.80f, 0.70f), 40, 330, 0, 1.3f},
    {"morning", 26, c(1.0f, 0.91f, 0.76f), c(0.30f, 0.52f, 0.86f), c(0.78f, 0.84f, 0.88f),
     c(0.98f, 0.90f, 0.76f), c(0.80f, 0.84f, 0.86f), c(0.44f, 0.50f, 0.62f),
     c(0.34f, 0.30f, 0.22f), c(0.98f, 0.97f, 0.95f), 70, 480, 0, 1},
    {"midday", 64, c(1.05f, 1.0f, 0.90f), c(0.18f, 0.42f, 0.84f), c(0.78f, 0.86f, 0.93f),
     c(0.90f, 0.93f, 0.95f), c(0.82f, 0.86f, 0.89f), c(0.48f, 0.52f, 0.62f),
     c(0.38f, 0.33f, 0.24f), c(1.0f, 1.0f, 1.0f), 90, 560, 0, 0.9f},
    {"afternoon", 21, c(1.05f, 0.80f, 0.54f), c(0.28f, 0.45f, 0.76f), c(0.92f, 0.82f, 0.64f),
     c(1.0f, 0.78f, 0.48f), c(0.88f, 0.79f, 0.63f), c(0.42f, 0.44f, 0.54f),
     c(0.38f, 0.30f, 0.20f), c(1.0f, 0.90f, 0.78f), 60, 420, 0, 1.1f},
    {"dusk", 3, c(1.0f, 0.46f, 0.26f), c(0.14f, 0.16f, 0.36f), c(0.86f, 0.46f, 0.34f),
     c(1.0f, 0.45f, 0.20f), c(0.52f, 0.38f, 0.38f), c(0.38f, 0.34f, 0.46f),
     c(0.28f, 0.21f, 0.18f), c(0.95f, 0.58f, 0.46f), 35, 300, 0, 1.6f},
    {"evening", 1, c(0.60f, 0.38f, 0.32f), c(0.12f, 0.14f, 0.30f), c(0.64f, 0.42f, 0.46f),
     c(0.92f, 0.48f, 0.32f), c(0.38f, 0.32f, 0.38f), c(0.34f, 0.33f, 0.48f),
     c(0.18f, 0.15f, 0.15f), c(0.72f, 0.46f, 0.46f), 40, 280, 0, 0},
    {"storm", 18, c(1.1f, 0.88f, 0.62f), c(0.22f, 0.25f, 0.32f), c(0.52f, 0.54f, 0.56f),
     c(0.85f, 0.72f, 0.55f), c(0.47f, 0.49f, 0.51f), c(0.36f, 0.38f, 0.44f),
     c(0.30f, 0.26f, 0.20f), c(0.40f, 0.42f, 0.47f), 45, 330, 0.9f, 0},
    {"overcast", 40, c(0.42f, 0.42f, 0.42f), c(0.52f, 0.55f, 0.60f), c(0.72f, 0.73f, 0.74f),
     c(0.76f, 0.76f, 0.76f), c(0.70f, 0.71f, 0.72f), c(0.64f, 0.65f, 0.68f),
     c(0.46f, 0.43f, 0.38f), c(0.80f, 0.81f, 0.83f), 50, 360, 0.85f, 0},
    {"dust", 30, c(0.92f, 0.72f, 0.48f), c(0.64f, 0.56f, 0.45f), c(0.84f, 0.70f, 0.52f),
     c(0.95f, 0.78f, 0.52f), c(0.80f, 0.67f, 0.50f), c(0.52f, 0.46f, 0.40f),
     c(0.40f, 0.32f, 0.22f), c(0.90f, 0.80f, 0.66f), 20, 220, 0, 0.7f},
};

}  // namespace

// A plain scan with an exact, case-sensitive match, so "Dusk" gives nullptr. The pointer leads
// into the table itself and stays good for the life of the program.
const Hour* hour_named(std::string_view time) {
  for (const Hour& h : kHours)
    if (h.time == time) return &h;
  return nullptr;
}

Environment environment_of(const Hour& hour, float bearing_deg, float clouds, float haze,
                           std::uint32_t seed) {
  Environment env;
  // At midday (64 degrees up) with bearing 90 the sun stands at about (0.44, 0.90, 0), so the
  // light travels along (-0.44, -0.90, 0).
  const float e = hour.sun_elevation * kDeg2Rad, b = bearing_deg * kDeg2Rad;
  // The way the light travels: from the sun's place in the sky down toward the ground.
  env.sun_direction = -Vec3{std::cos(e) * std::sin(b), std::sin(e), std::cos(e) * std::cos(b)};
  env.sun = hour.sun;
  env.sky_zenith = hour.sky_zenith;
  env.sky_horizon = hour.sky_horizon;
  env.sky_glow = hour.sky_glow;
  env.fog = hour.fog;
  // Thicker haze brings the fog nearer by dividing its distances: haze 2 turns dawn's 40 and 330
  // metres into 20 and 165. The lower bound also keeps a haze of 0 from dividing by zero.
  const float thickness = std::clamp(haze, 0.25f, 4.0f);
  env.fog_start = hour.fog_start / thickness;
  env.fog_end = hour.fog_end / thickness;
  env.ambient_sky = hour.ambient_sky;
  env.ambient_ground = hour.ambient_ground;
  env.cloud = hour.cloud;
  // The hour's minimum is applied before the clamp: overcast with a scene value of 0.2 stays at
  // 0.85, while 1.5 comes down to 1.
  env.clouds = std::clamp(std::max(clouds, hour.clouds_at_least), 0.0f, 1.0f);
  env.sun_disc = hour.sun_disc;
  env.seed = seed;
  return env;
}

}  // namespace veldt::render
