#pragma once
// A view into the scene. Cameras draw in order of depth, each over the previous; switching
// one off is switching the component off (set_enabled).

#include <vector>

#include "engine/core/component.h"

namespace veldt {

class World;

class Camera : public Component {
  VELDT_COMPONENT(Camera)
 public:
  float field_of_view = 60;  // vertical, degrees
  float near_clip = 0.3f;
  float far_clip = 1000;
  float depth = 0;                // higher draws later, on top
  bool clear_depth_only = false;  // keep what earlier cameras drew (the rifle's own camera)
  int culling_mask = -1;          // layers drawn, bit n for layer n; -1 draws all
  Vec2 viewport_position{0, 0};   // normalized, bottom-left origin
  Vec2 viewport_size{1, 1};

  static void describe(Describe<Camera>& d);

  bool draws_layer(int layer) const {
    return layer >= 0 && layer < 32 && ((unsigned(culling_mask) >> layer) & 1u);
  }
  // The screen point of a world point (pixels from the top left) and the depth along the view
  // axis (negative behind the camera), on a screen of `width` x `height`.
  Vec3 world_to_screen(Vec3 point, int width, int height) const;

  // How fast the view turns: degrees per second of yaw (+ to the right) and pitch (+ up),
  // smoothed over a few frames, since first asked. For the eyepiece's shading that lags the
  // aim; presentation only, no rule reads it.
  Vec2 turn_rate();

  // Active, enabled cameras in draw order (depth, ties in creation order).
  static std::vector<Camera*> drawn_in_order(const World& world);
  // The first active, enabled camera on an object tagged "MainCamera", or null.
  static Camera* main(const World& world);

 private:
  bool turn_started_ = false;
  Vec3 turn_forward_;
  float turn_time_ = 0;
  Vec2 turn_rate_;
};

}  // namespace veldt
