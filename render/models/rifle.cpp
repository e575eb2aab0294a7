/*
 * Draws the rifle and, for the first-person view, the hands and arms holding it. The view builder
 * turns the pose's state and clip time into one frame for the whole rifle plus offsets for the
 * bolt and magazine, and passes both to the rifle builder. It then places the hands from points in
 * that same frame, so the frame must be final before either is drawn.
 */
#include "render/models/rifle.h"

#include <cmath>

#include "render/models/motion.h"

namespace veldt::render {

namespace {

// Rises over [a, b], falls over [c, d].
float window(float t, float a, float b, float c, float d) {
  // Smoothed and clamped at both ends: 0 before a and after d, 1 from b to c. Needs a < b <= c <
  // d, as the widths are divisors.
  return smooth01((t - a) / (b - a)) * (1 - smooth01((t - c) / (d - c)));
}

}  // namespace

void build_rifle(const Affine& m, const RifleParts& parts, MeshBuilder& out) {
  const Color wood = rgb(0x70462a), wood_dark = rgb(0x553420), metal = rgb(0x2a2c30);
  const Color blued = rgb(0x1b1d21), glass = rgb(0x3a5a9a);
  out.part(m);
  out.loft(m, 6,
           {{-0.44f, 0.022f, 0.085f, -0.06f},
            {-0.3f, 0.024f, 0.07f, -0.045f},
            {-0.1f, 0.02f, 0.04f, -0.012f},
            {0.0f, 0.018f, 0.035f, -0.01f}},
           {wood_dark, wood, wood});
  out.loft(m, 6, {{0.0f, 0.022f, 0.032f, -0.005f}, {0.5f, 0.02f, 0.026f, 0.0f}}, wood);
  out.box(m.t(0, 0.028f, 0.12f), {0.04f, 0.04f, 0.28f}, metal);
  out.box(m.t(0, -0.035f, 0.02f), {0.012f, 0.04f, 0.07f}, metal);

  Affine scope = m.t(0, 0.1f, 0);
  out.loft(scope, 8,
           {{-0.1f, 0.026f, 0.026f},
            {-0.05f, 0.026f, 0.026f},
            {-0.03f, 0.017f, 0.017f},
            {0.2f, 0.017f, 0.017f},
            {0.25f, 0.03f, 0.03f},
            {0.3f, 0.03f, 0.03f}},
           {blued, blued, blued, blued, blued});
  // Sits 0.001 past the tube's last ring at 0.3, so the glass does not share a plane with its end.
  out.box(scope.t(0, 0, 0.301f), {0.036f, 0.036f, 0.004f}, glass);
  out.box(scope.t(0, 0.03f, 0.06f), {0.014f, 0.016f, 0.02f}, metal);
  for (float z : {0.02f, 0.18f}) out.box(m.t(0, 0.065f, z), {0.03f, 0.05f, 0.025f}, metal);
  out.tube(m.point({0, 0.03f, 0.2f}), m.point({0, 0.03f, 0.86f}), 0.014f, 0.011f, 6, blued);
  // Starts at 0.83, inside the barrel that ends at 0.86, and is wider, so the joint is covered.
  out.tube(m.point({0, 0.03f, 0.83f}), m.point({0, 0.03f, 0.9f}), 0.017f, 0.017f, 6, metal);
  // The drop is applied in the rifle's own frame, so the magazine slides straight out even while
  // the rifle is tilted.
  out.box(m.t(0, -0.035f, 0.1f).t(0, -parts.magazine_drop, 0), {0.03f, 0.05f, 0.08f}, metal);

  // Shift first, then turn: the handle swings about the bolt's own axis, not the rifle's.
  Affine bolt = m.t(0.0f, 0.035f, -0.02f - parts.bolt_pull).rz(parts.bolt_turn);
  // The bolt body shows bright behind the receiver as it is drawn back; the handle and its
  // knob are large enough to follow through the cycle.
  out.tube(bolt.point({0, 0, -0.06f}), bolt.point({0, 0, 0.02f}), 0.011f, 0.011f, 6,
           rgb(0xa8a8a0));
  out.tube(bolt.point({0.02f, 0, 0}), bolt.point({0.075f, -0.03f, -0.01f}), 0.008f, 0.007f, 5,
           metal);
  out.ellipsoid(bolt.t(0.08f, -0.034f, -0.012f), {0.016f, 0.016f, 0.016f}, 6, 3, metal);
}

void build_view_rifle(const Pose& pose, MeshBuilder& out) {
  const Color glove = rgb(0x3b3228), sleeve = rgb(0x6e6244);
  const float t = pose.clip_time;
  RifleParts parts;
  Affine m;
  if (pose.state == "shoot") {
    // Linear rise to 1 at t = 0.12, then a squared decay: t = 0.56 gives 0.5 squared, 0.25. Clip
    // time must stay within 0 to 1, since past 1 the square grows again.
    float kick = t < 0.12f ? t / 0.12f : std::pow(1 - (t - 0.12f) / 0.88f, 2.0f);
    m = m.t(0, 0.015f * kick, -0.09f * kick).rx(-9 * kick);
  } else if (pose.state == "bolt") {
    float e = window(t, 0.05f, 0.2f, 0.8f, 0.95f);
    // Canted toward the shooter so the bolt's lift and pull are in sight.
    m = m.t(-0.03f * e, -0.03f * e, 0).rz(-24 * e).rx(4 * e);
    parts.bolt_turn = 65 * window(t, 0.15f, 0.3f, 0.7f, 0.82f);
    // Nested inside the turn's window: the bolt is fully turned at 0.3 before it moves back, and
    // home at 0.7 before it turns down. At t = 0.39 it is half drawn, 0.045, with the turn held at
    // 65.
    parts.bolt_pull = 0.09f * window(t, 0.3f, 0.48f, 0.52f, 0.7f);
  } else if (pose.state == "reload") {
    float e = window(t, 0.05f, 0.25f, 0.75f, 0.95f);
    m = m.t(0, -0.12f * e, -0.04f * e).rz(-30 * e).rx(12 * e);
    // Moves only between 0.25 and 0.7, while the rifle is held fully tilted.
    parts.magazine_drop = 0.12f * window(t, 0.25f, 0.4f, 0.55f, 0.7f);
  } else {
    float a = cycle(pose, 0.3f);
    // Doubling the angle for height bobs the rifle twice per sideways sway, tracing a figure of
    // eight.
    m = m.t(0.002f * std::sin(a), 0.003f * std::sin(a * 2), 0);
  }
  build_rifle(m, parts, out);

  // Hands on the grip and the fore-end, arms reaching back out of view.
  Vec3 grip = m.point({0, -0.04f, 0.0f}), fore = m.point({0, -0.03f, 0.34f});
  // Only the position comes from the rifle; the hands' tilt is fixed, so they do not roll with it.
  out.ellipsoid(Affine::translate(grip).rx(20), {0.045f, 0.06f, 0.05f}, 5, 3, glove);
  out.ellipsoid(Affine::translate(fore).rx(-10), {0.05f, 0.045f, 0.06f}, 5, 3, glove);
  Vec3 right_elbow = grip + Vec3{0.14f, -0.16f, -0.3f};
  Vec3 left_elbow = fore + Vec3{-0.2f, -0.22f, -0.25f};
  out.tube(grip + Vec3{0, -0.01f, -0.03f}, right_elbow, 0.04f, 0.055f, 6, sleeve);
  out.tube(right_elbow, right_elbow + Vec3{0.05f, -0.2f, -0.3f}, 0.055f, 0.06f, 6, sleeve);
  out.tube(fore + Vec3{0, -0.01f, -0.02f}, left_elbow, 0.04f, 0.055f, 6, sleeve);
  out.tube(left_elbow, left_elbow + Vec3{-0.05f, -0.2f, -0.3f}, 0.055f, 0.06f, 6, sleeve);
}

}  // namespace veldt::render
