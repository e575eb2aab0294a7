/*
 * Projects world points to screen pixels, picks the cameras to draw and measures how fast the view
 * turns. Projection and picking work from current state alone. turn_rate keeps the last facing,
 * its time and the smoothed rate between calls, so its result depends on when it was called
 * before.
 */
#include "engine/view/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"

namespace veldt {

void Camera::describe(Describe<Camera>& d) {
  d.field("field_of_view", &Camera::field_of_view)
      .field("near_clip", &Camera::near_clip)
      .field("far_clip", &Camera::far_clip)
      .field("depth", &Camera::depth)
      .field("clear_depth_only", &Camera::clear_depth_only)
      .field("culling_mask", &Camera::culling_mask)
      .field("viewport_position", &Camera::viewport_position)
      .field("viewport_size", &Camera::viewport_size);
}

// With a 60 degree field and a full 1920 x 1080 viewport, a point 10 straight ahead lands at (960,
// 540) with depth 10.
Vec3 Camera::world_to_screen(Vec3 point, int width, int height) const {
  Vec3 local = object().rotation().inverse() * (point - object().position());
  float vw = viewport_size.x * float(width), vh = viewport_size.y * float(height);
  float half_h = std::tan(field_of_view * 0.5f * kDeg2Rad);
  float half_w = half_h * (vh > 0 ? vw / vh : 1);
  // Keeps the divisions finite for a point level with the camera. Points behind come out mirrored,
  // so check the returned z, which stays unadjusted.
  float z = local.z != 0 ? local.z : 1e-6f;
  float nx = local.x / (z * half_w), ny = local.y / (z * half_h);  // -1..1 across the view, y up
  // The viewport counts from the bottom, the screen's points from the top.
  const float top = (1 - viewport_position.y - viewport_size.y) * float(height);
  return {viewport_position.x * float(width) + (nx + 1) * 0.5f * vw, top + (1 - ny) * 0.5f * vh,
          local.z};
}

std::vector<Camera*> Camera::drawn_in_order(const World& world) {
  std::vector<Camera*> out;
  for (Camera* c : world.find_components<Camera>())
    if (c->enabled()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

Camera* Camera::main(const World& world) {
  for (Camera* c : world.find_components<Camera>())
    if (c->enabled() && c->object().tag == "MainCamera") return c;
  return nullptr;
}

Vec2 Camera::turn_rate() {
  const Vec3 forward = object().forward();
  const float clock = world().time().game();
  if (!turn_started_) {
    turn_started_ = true;
    turn_forward_ = forward;
    turn_time_ = clock;
    return turn_rate_;
  }
  const float elapsed = clock - turn_time_;
  // A second call at the same clock changes nothing; the turn so far is counted once time moves
  // on.
  if (elapsed > 0) {
    auto yaw = [](Vec3 f) { return std::atan2(f.x, f.z); };
    auto pitch = [](Vec3 f) { return std::asin(std::clamp(f.y, -1.0f, 1.0f)); };
    float dyaw = yaw(forward) - yaw(turn_forward_);
    // Takes the short way round: yaw going from 179 to -179 degrees differs by -358, which becomes
    // +2.
    if (dyaw > kPi) dyaw -= 2 * kPi;
    if (dyaw < -kPi) dyaw += 2 * kPi;
    const Vec2 now{dyaw / kDeg2Rad / elapsed, (pitch(forward) - pitch(turn_forward_)) / kDeg2Rad /
                                                  elapsed};
    // A 0.03 s step moves the rate a quarter of the way to the new one; 0.12 s or more replaces
    // it.
    const float k = std::min(1.0f, elapsed / 0.12f);
    turn_rate_ = turn_rate_ + (now - turn_rate_) * k;
    turn_forward_ = forward;
    turn_time_ = clock;
  }
  return turn_rate_;
}

}  // namespace veldt
