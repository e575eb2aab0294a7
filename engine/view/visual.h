#pragma once
// What the renderer draws for an object: a procedural model by name ("lion", "zebra",
// "rifle", "box", ...), tinted. An AnimatorRig or ClipPlayer on the object or a parent poses
// it.

#include <optional>
#include <string>

#include "engine/core/component.h"

namespace veldt {

// The pose of a model, as the renderer wants it.
struct VisualPose {
  std::string state = "idle";  // rig state or clip name
  float time = 0;              // playback seconds in the state, speeds applied
  float clip_time = 0;         // normalized phase of the clip or state, 0 to 1
};

class Visual : public Component {
  VELDT_COMPONENT(Visual)
 public:
  std::string model;
  Vec3 colour{1, 1, 1};  // multiplies the model's own colours
  float alpha = 1;
  bool visible = true;
  bool shadow = true;  // a shadow on the ground (along the sun on High, a blob on Low)
  int variant = 0;     // picks among looks of one model (trees, rocks)

  static void describe(Describe<Visual>& d);

  Color rgba() const { return {colour.x, colour.y, colour.z, alpha}; }
  // Drawn at all: visible, enabled, active and with a model.
  bool drawn() const { return visible && !model.empty() && is_active_and_enabled(); }
  // From the nearest AnimatorRig (with a controller) or ClipPlayer on the object or a parent;
  // "idle" at rest without one.
  VisualPose pose() const;

  // How far its object has moved along its facing since first asked (metres, backing off
  // counts down) and how fast, smoothed over a few frames. For gaits that step in time with
  // the ground; presentation only, no rule reads it.
  struct GroundTrack {
    float distance = 0, speed = 0;
  };
  GroundTrack ground_track();

  // Where a bullet last struck the model, in its object's own space, once one has; kept for
  // the flinch and the blood mark on the carcass. Presentation only.
  void mark_struck(Vec3 local) { struck_ = local; }
  const std::optional<Vec3>& struck() const { return struck_; }

  // Where and how the model is drawn in place of its object's pose, rig and ground track,
  // while set: a replay shows recorded frames this way and leaves the objects untouched.
  struct Shown {
    Vec3 position;
    Quat rotation;
    VisualPose pose;
    GroundTrack track;
  };
  std::optional<Shown> shown;

 private:
  std::optional<Vec3> struck_;
  bool track_started_ = false;
  Vec3 track_position_;
  float track_time_ = 0;
  GroundTrack track_;
};

}  // namespace veldt
