/*
 * Keeps a playback time and a blend weight for each named clip and tells which one to pose. awake
 * fills states_ from the parallel lists; play, cross_fade and stop change the flags, weights and
 * fade rates in it, and late_update moves time and weight on. A once clip that ends is rewound,
 * and when nothing is playing the next name in queue_ starts. The pointers from find and dominant
 * point into states_, so adding a clip can invalidate them.
 */
#include "engine/anim/clip_player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/res/log.h"

namespace veldt {

// out is written only on a match, which lets awake set Once beforehand and keep it for an unknown
// name.
bool parse_wrap_mode(std::string_view name, WrapMode& out) {
  static const std::pair<const char*, WrapMode> kModes[] = {
      {"once", WrapMode::Once},
      {"loop", WrapMode::Loop},
      {"ping_pong", WrapMode::PingPong},
      {"clamp_forever", WrapMode::ClampForever}};
  for (auto [n, m] : kModes)
    if (name == n) return out = m, true;
  return false;
}

void ClipPlayer::describe(Describe<ClipPlayer>& d) {
  d.field("clips", &ClipPlayer::clips)
      .field("clip_lengths", &ClipPlayer::clip_lengths)
      .field("clip_wrap_modes", &ClipPlayer::clip_wrap_modes)
      .field("clip", &ClipPlayer::clip)
      .field("play_automatically", &ClipPlayer::play_automatically)
      .field("animate_off_screen", &ClipPlayer::animate_off_screen)
      .method("play", static_cast<bool (ClipPlayer::*)(std::string_view)>(&ClipPlayer::play))
      .method("stop", static_cast<void (ClipPlayer::*)()>(&ClipPlayer::stop));
}

void ClipPlayer::add_clip(std::string name, float length, WrapMode wrap) {
  // A known name gets the new length and wrap mode but keeps its time, weight and playing state,
  // so a name listed twice in clips makes one entry.
  if (ClipState* s = find(name)) {
    s->length = length;
    s->wrap = wrap;
    return;
  }
  ClipState s;
  s.name = std::move(name);
  s.length = length > 0 ? length : 1;
  s.wrap = wrap;
  states_.push_back(std::move(s));
}

void ClipPlayer::awake() {
  for (size_t i = 0; i < clips.size(); ++i) {
    float length = i < clip_lengths.size() ? clip_lengths[i] : 1;
    WrapMode wrap = WrapMode::Once;
    if (i < clip_wrap_modes.size() && !parse_wrap_mode(clip_wrap_modes[i], wrap))
      log_line("ClipPlayer on " + object().path() + ": clip \"" + clips[i] + "\" has wrap mode \"" +
               clip_wrap_modes[i] + "\" (once, loop, ping_pong or clamp_forever); playing it once");
    add_clip(clips[i], length, wrap);
  }
}

void ClipPlayer::on_enable() {
  // A clip that is still playing goes on instead of being replaced by the default one.
  if (play_automatically && !clip.empty() && !is_playing()) play();
}

ClipPlayer::ClipState* ClipPlayer::find(std::string_view name) {
  for (auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

const ClipPlayer::ClipState* ClipPlayer::find(std::string_view name) const {
  for (const auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

// Leaves speed alone, so a speed set by a script outlasts a stop.
void ClipPlayer::rewind(ClipState& s) {
  s.playing = false;
  s.time = 0;
  s.weight = 0;
  s.fade_target = 0;
  s.fade_rate = 0;
}

bool ClipPlayer::play(std::string_view name) {
  ClipState* target = find(name);
  if (!target) return false;
  for (auto& s : states_)
    if (&s != target && s.playing) rewind(s);
  target->playing = true;
  target->weight = target->fade_target = 1;
  target->fade_rate = 0;
  return true;
}

bool ClipPlayer::play() {
  return play(clip);
}

bool ClipPlayer::cross_fade(std::string_view name, float fade_length) {
  if (fade_length <= 0) return play(name);
  ClipState* target = find(name);
  if (!target) return false;
  // The rate is for a full change of weight from 0 to 1: with a fade_length of 0.5 it is 2 per
  // second, and a clip already at weight 0.5 arrives after 0.25 seconds.
  float rate = 1 / fade_length;
  for (auto& s : states_) {
    if (&s == target) {
      s.playing = true;
      s.fade_target = 1;
    } else if (s.playing) {
      s.fade_target = 0;
    } else {
      continue;
    }
    s.fade_rate = s.weight == s.fade_target ? 0 : rate;
  }
  return true;
}

bool ClipPlayer::play_queued(std::string_view name) {
  if (!find(name)) return false;
  queue_.emplace_back(name);
  start_queued();
  return true;
}

void ClipPlayer::start_queued() {
  if (queue_.empty() || is_playing()) return;
  // Moved out before erase destroys the entry, as play needs the name afterwards.
  std::string next = std::move(queue_.front());
  queue_.erase(queue_.begin());
  play(next);
}

void ClipPlayer::stop() {
  // queue_ is kept, so a clip waiting there starts at the next late_update.
  for (auto& s : states_) rewind(s);
}

void ClipPlayer::stop(std::string_view name) {
  if (ClipState* s = find(name)) rewind(*s);
}

bool ClipPlayer::is_playing() const {
  return std::any_of(states_.begin(), states_.end(), [](const ClipState& s) { return s.playing; });
}

bool ClipPlayer::is_playing(std::string_view name) const {
  const ClipState* s = find(name);
  return s && s->playing;
}

float ClipPlayer::normalized_time(std::string_view name) const {
  const ClipState* s = find(name);
  return s ? s->time / s->length : 0;
}

void ClipPlayer::set_normalized_time(std::string_view name, float t) {
  if (ClipState* s = find(name)) s->time = t * s->length;
}

float ClipPlayer::clip_speed(std::string_view name) const {
  const ClipState* s = find(name);
  return s ? s->speed : 0;
}

void ClipPlayer::set_clip_speed(std::string_view name, float speed) {
  if (ClipState* s = find(name)) s->speed = speed;
}

const ClipPlayer::ClipState* ClipPlayer::dominant() const {
  const ClipState* best = nullptr;
  // The strict comparison gives a tie to the clip that comes first in states_.
  for (const auto& s : states_)
    if (s.playing && (!best || s.weight > best->weight)) best = &s;
  return best;
}

float ClipPlayer::phase(const ClipState& s) {
  float t = s.time / s.length;
  switch (s.wrap) {
    case WrapMode::Loop:
      return t - std::floor(t);
    case WrapMode::PingPong: {
      // f runs from 0 to 2 over one trip there and back: t = 1.25 gives f = 1.25 and phase 0.75,
      // while t = 2.25 gives 0.25 for both.
      float f = t - 2 * std::floor(t / 2);
      return f > 1 ? 2 - f : f;
    }
    case WrapMode::Once:
    case WrapMode::ClampForever:
      return clamp(t, 0, 1);
  }
  return 0;
}

// After every script's update, so a clip started or stopped this frame is advanced the same
// way whatever the order of the components.
void ClipPlayer::late_update() {
  float dt = world().time().delta_time();
  for (auto& s : states_) {
    if (!s.playing) continue;
    s.time += dt * s.speed;
    if (s.fade_rate > 0) {
      s.weight = move_towards(s.weight, s.fade_target, s.fade_rate * dt);
      if (s.weight == s.fade_target) {
        s.fade_rate = 0;
        if (s.fade_target == 0) {
          rewind(s);
          continue;
        }
      }
    }
    // A negative speed ends a once clip too, by taking its time below 0.
    if (s.wrap == WrapMode::Once && (s.time >= s.length || s.time < 0)) rewind(s);
  }
  // Runs after the loop, so a queued clip starts in the frame the last one stops and is first
  // advanced in the next.
  start_queued();
}

}  // namespace veldt
