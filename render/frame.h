#pragma once
// One frame to draw, as plain data. The renderer reads nothing else: whoever owns the world
// (the engine glue, a test, the preview tool) fills a Frame and hands it over each frame.
//
// Coordinates follow the engine: +X right, +Y up, +Z forward, metres; rotations are
// veldt::Quat; UI rectangles are veldt::ScreenRect (pixels from the top left of the target).

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace veldt::render {

struct Colour {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Colour, Colour) = default;
};

// The part of the target a camera draws into: fractions of its size from the bottom left, as
// the engine's camera rects give it (and as GL places viewports).
struct Viewport {
  float x = 0, y = 0, w = 1, h = 1;
};

enum class ClearFlags {
  sky,           // clear to the sky and draw the sky dome behind the scene
  solid_colour,  // clear colour and depth to `Camera::background`
  depth_only,    // keep what earlier cameras drew, clear depth (the rifle's own camera)
  nothing,
};

struct Camera {
  Vec3 position;
  Quat rotation;       // looks along its +Z
  float fov_deg = 60;  // vertical
  float near_plane = 0.1f;
  float far_plane = 1000;
  Viewport viewport;
  ClearFlags clear = ClearFlags::sky;
  Colour background{0, 0, 0, 1};
  std::uint32_t culling_mask = ~0u;  // layers this camera draws (bit n = layer n)
  bool draw_debug_lines = true;
};

// What a model is doing. Looping states ("walk", "run", "idle", "eat", "howl") cycle on
// `time`; one-shot states ("hit", "death", "attack", "lunge") play from time 0 and hold.
// Clip-driven models (the rifle) use `state` as the clip name ("idle", "shoot", "bolt",
// "reload") and `clip_time` as its normalized time.
struct Pose {
  std::string state = "idle";
  float time = 0;   // seconds since the state began
  float speed = 1;  // playback speed: 2 cycles legs twice as fast
  float clip_time = 0;
  // Ground the model has covered along its facing (model units, negative when it backs off)
  // and its speed now, so stepping gaits plant their feet in time with it and nothing slides.
  // Untracked (a still frame), gaits step on `time` at their own pace.
  bool tracked = false;
  float distance = 0;
  float ground_speed = 0;
  // Where a bullet last struck the model, in its own space: it flinches from that side and
  // the blood marks the carcass there.
  bool wounded = false;
  Vec3 wound{};
};

// Model names: animals "lion", "zebra", "wolf", "crocodile", "pig", "sheep", "cow", "goat";
// "man"; props "rifle", "tree", "rock", "grass", "bullet", "case"; plants "fever_tree",
// "thorn_bush", "bush", "dead_tree", "termite_mound"; plain "box" and "sphere" (unit size). Unknown names draw a magenta box so a typo shows on screen.
struct Model {
  std::string name;
  Vec3 position;  // the model stands with its feet at this point
  Quat rotation;  // faces its +Z
  Vec3 scale{1, 1, 1};
  Colour tint{1, 1, 1, 1};  // multiplies the model's own colours
  Pose pose;
  int layer = 0;
  bool shadow = true;         // cast along the sun on High, a soft blob below on Low
  // Casts its shadow and is not drawn itself (the marksman's own body, which the eye is in).
  bool shadow_only = false;
  std::uint32_t variant = 0;  // picks among looks of the same model (trees, rocks, grass)
};

// A heightfield laid on the XZ plane: heights[z * columns + x] at origin + (x, 0, z) * spacing.
struct Terrain {
  bool visible = false;
  Vec3 origin;
  float spacing = 4;
  int columns = 0, rows = 0;
  std::vector<float> heights;
  Colour low{0.55f, 0.52f, 0.29f, 1};   // dry grass in the hollows
  Colour high{0.74f, 0.64f, 0.42f, 1};  // sun-bleached crests
  int layer = 0;
  // Metres above the plain where the ground turns to a kopje's bare rock and boulders.
  static constexpr float kRockAbove = 8;

  // Bilinear height at a world point; the origin's height outside the field.
  float height_at(float x, float z) const;
};

// The marksman whose eye is at `eye`, standing on `ground` under it and aiming where it looks:
// a shadow-only man, so that his body and rifle throw their shadow on the ground he stands on
// (the rifle in view is drawn by a camera of its own, which draws no ground). None for an eye
// that no standing man could have, high above the ground or under it.
std::optional<Model> shooter_under(Vec3 eye, Quat look, const Terrain& ground);

struct Environment {
  Colour sky_zenith{0.36f, 0.58f, 0.86f, 1};
  Colour sky_horizon{0.86f, 0.86f, 0.80f, 1};
  Colour fog{0.86f, 0.84f, 0.76f, 1};
  float fog_start = 60, fog_end = 420;       // linear fog, metres from the camera
  Vec3 sun_direction{-0.5f, -0.65f, 0.55f};  // the way the light travels
  Colour sun{1.0f, 0.94f, 0.80f, 1};
  Colour ambient_sky{0.46f, 0.50f, 0.60f, 1};
  Colour ambient_ground{0.36f, 0.31f, 0.22f, 1};
  Colour sky_glow{0.95f, 0.86f, 0.70f, 1};  // the horizon toward the sun
  float sun_disc = 1;     // the disc's size, 0 hides it (a covered sky)
  float clouds = 0;       // 0 a clear sky to 1 a covered one
  Colour cloud{0.96f, 0.95f, 0.92f, 1};
  std::uint32_t seed = 1;  // where the clouds stand
};

// The plants of a place, drawn by the renderer around the terrain: acacias, bushes, dead trees,
// termite mounds, rocks and kopjes' boulders outside the play area, grass tufts near the eye.
// None of them collides with anything, so the tall ones stay out of the play area.
struct Scenery {
  bool planted = false;
  std::uint32_t seed = 1;
  float density = 1;         // 1 the usual savanna, 0 none
  float play_radius = 70;    // metres around the terrain's centre kept clear of tall plants
  float time = 0;            // seconds, for the grass's sway
};

// Low draws blob shadows, fewer plants and less grass, to keep software rendering smooth.
enum class Quality { low, high };

enum class EffectKind { muzzle_flash, muzzle_smoke, blood, spent_case, impact_dust };

struct Effect {
  EffectKind kind = EffectKind::impact_dust;
  Vec3 position;
  Vec3 direction{0, 1, 0};  // spray direction for blood and dust, ejection for cases
  float age = 0;            // seconds since it began
  float lifetime = 0.5f;    // it is gone once age reaches this
  float size = 1;
  int layer = 0;
};

struct DebugLine {
  Vec3 from, to;
  Colour colour{1, 0, 0, 1};
};

// An image on screen. `image`: empty for a plain rectangle, the path of a PNG file (resource
// names are resolved before they get here), or a built-in picture: "builtin:crosshair",
// "builtin:scope" (black with a clear round lens and reticle), "builtin:circle" (a disc),
// "builtin:ring". A picture that cannot be loaded shows magenta.
struct UiQuad {
  ScreenRect rect;
  Colour colour{1, 1, 1, 1};
  std::string image;
  bool pressed = false;  // buttons darken while held
  // "builtin:scope": where the eye sits off the lens axis, in lens radii (+x right, +y down):
  // the dark rim crowds the far side, as it does when the aim swings ahead of the eye.
  Vec2 eye_offset{0, 0};
};

enum class TextAlign {
  upper_left,
  upper_centre,
  upper_right,
  middle_left,
  middle_centre,
  middle_right,
  lower_left,
  lower_centre,
  lower_right,
};

struct UiText {
  ScreenRect rect;
  std::string text;  // UTF-8; '\n' breaks lines
  float size = 24;   // pixels per em
  Colour colour{0, 0, 0, 1};
  TextAlign align = TextAlign::upper_left;
  bool wrap = false;  // break lines that would leave the rect
};

using UiElement = std::variant<UiQuad, UiText>;

struct FrameStats {
  int draw_calls = 0;
  int triangles = 0;
};

struct Frame {
  std::vector<Camera> cameras;  // drawn in order, each over the previous
  std::vector<Model> models;
  Terrain terrain;
  Environment environment;
  Scenery scenery;
  Quality quality = Quality::high;
  std::vector<Effect> effects;
  std::vector<DebugLine> debug_lines;
  // The scripts' immediate-mode overlay (crosshair, scope), then the scene's UI panels over it
  // in draw order, so buttons and panels stay in sight with the scope up; then the host's own
  // screens over everything.
  std::vector<UiElement> overlay;
  std::vector<UiElement> canvas;
  std::vector<UiElement> host;
};

}  // namespace veldt::render
