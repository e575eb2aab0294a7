/*
 * Works out how a model is posed and how far and fast it travels along its facing. pose searches
 * the object and its parents afresh on each call. ground_track adds up movement between calls, so
 * its callers all share and advance one stored track.
 */
#include "engine/view/visual.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator_rig.h"
#include "engine/anim/clip_player.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace veldt {

void Visual::describe(Describe<Visual>& d) {
  d.field("model", &Visual::model)
      .field("colour", &Visual::colour)
      .field("alpha", &Visual::alpha)
      .field("visible", &Visual::visible)
      .field("shadow", &Visual::shadow)
      .field("variant", &Visual::variant);
}

VisualPose Visual::pose() const {
  VisualPose p;
  for (const SceneObject* o = &object(); o; o = o->parent()) {
    // A rig with no state does not end the search; a ClipPlayer beside it, then the parents, are
    // tried.
    if (auto* rig = o->get_component<AnimatorRig>(); rig && !rig->state().empty()) {
      p.state = rig->state();
      p.time = rig->state_time();
      p.clip_time = rig->phase();
      return p;
    }
    if (auto* clips = o->get_component<ClipPlayer>()) {
      if (const ClipPlayer::ClipState* s = clips->dominant()) {
        p.state = s->name;
        p.time = s->time;
        p.clip_time = ClipPlayer::phase(*s);
      }
      // The nearest ClipPlayer ends the search even with no dominant clip, leaving the idle
      // default.
      return p;
    }
  }
  return p;
}

Visual::GroundTrack Visual::ground_track() {
  const Vec3 now = object().position();
  const float clock = world().time().game();
  if (!track_started_) {
    track_started_ = true;
    track_position_ = now;
    track_time_ = clock;
    return track_;
  }
  Vec3 moved = now - track_position_;
  moved.y = 0;
  Vec3 facing = object().forward();
  facing.y = 0;
  const float along = length(facing) > 1e-6f ? dot(moved, normalized(facing)) : 0.0f;
  track_.distance += along;
  const float elapsed = clock - track_time_;
  if (elapsed > 0) {
    // A few frames' memory keeps one uneven step from switching the gait back and forth.
    const float k = std::min(1.0f, elapsed / 0.15f);
    // From rest, 0.3 m in 0.05 s is 6 m/s at weight 1/3, so speed becomes 2.
    track_.speed += (std::fabs(along) / elapsed - track_.speed) * k;
  }
  track_position_ = now;
  track_time_ = clock;
  return track_;
}

}  // namespace veldt
