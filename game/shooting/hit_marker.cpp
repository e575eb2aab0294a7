/*
 * Draws four corner marks around the screen centre for a short time after a hit or a kill. It
 * keeps no state: each overlay pass compares the times in AttemptStats with the real clock, so
 * slow motion does not stretch the mark, and nothing is drawn during a replay.
 */
#include "game/shooting/hit_marker.h"

#include <algorithm>

#include "engine/core/overlay.h"
#include "engine/core/world.h"
#include "game/shooting/attempt_stats.h"
#include "game/shooting/shot_replay.h"

namespace veldt::game {

void HitMarker::describe(Describe<HitMarker>& d) {
  d.field("HitSeconds", &HitMarker::HitSeconds).field("KillSeconds", &HitMarker::KillSeconds);
}

void HitMarker::on_overlay(Overlay& overlay) {
  const AttemptStats* stats = AttemptStats::of(world());
  const ShotReplay* replay = ShotReplay::of(world());
  if (!stats || (replay && replay->playing())) return;
  const float now = world().time().real();
  // A negative time means no such event yet. A kill takes precedence while both are recent.
  const bool kill = stats->last_kill() >= 0 && now - stats->last_kill() < KillSeconds;
  const bool hit = stats->last_hit() >= 0 && now - stats->last_hit() < HitSeconds;
  if (!kill && !hit) return;
  const float age = kill ? (now - stats->last_kill()) / KillSeconds
                         : (now - stats->last_hit()) / HitSeconds;
  // Opacity falls from 1 to 0.4 as age runs from 0 to 1, then the mark vanishes.
  const Color colour = kill ? Color{0.95f, 0.15f, 0.1f, 1 - 0.6f * age}
                            : Color{1, 1, 1, 1 - 0.6f * age};
  // Sized by the screen's height, so it reads the same on a phone and a window; clear of the
  // aim point itself.
  const float unit = float(overlay.height) / 720;
  const float gap = (kill ? 30 : 22) * unit, arm = (kill ? 16 : 12) * unit;
  const float thick = std::max(2.0f, 3 * unit);
  const float cx = float(overlay.width) / 2, cy = float(overlay.height) / 2;
  for (float sx : {-1.0f, 1.0f}) {
    for (float sy : {-1.0f, 1.0f}) {
      const float x = cx + sx * gap, y = cy + sy * gap;  // the corner's point
      // Both arms run from the corner back towards the centre; at height 720 a kill's span 30 to
      // 14 pixels out.
      overlay.box({sx < 0 ? x : x - arm, sy < 0 ? y : y - thick, arm, thick}, colour);
      overlay.box({sx < 0 ? x : x - thick, sy < 0 ? y : y - arm, thick, arm}, colour);
    }
  }
}

}  // namespace veldt::game
