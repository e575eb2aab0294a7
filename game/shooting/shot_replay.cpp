/*
 * Films shots while the game runs and plays the best one back on demand. shot_fired() opens a
 * film, late_update() adds a sample to it each running frame, and the strike and death calls raise
 * its worth. Watch() copies the chosen film into film_, update() moves play_t_ through it and
 * show() poses the models, bullet and camera, until finish() gives the scene back. Recording
 * stands still during playback. Films hold raw pointers to bullets and models, so the owners must
 * report a removal before the next sample is taken.
 */
#include "game/shooting/shot_replay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "game/shooting/vz_bullet.h"

namespace veldt::game {

namespace {

Visual::Shown live_pose(const Visual& v) {
  return {v.object().position(), v.object().rotation(), v.pose(), {}};
}

// The ground a filmed animal covers, as Visual::ground_track measures the live one (its own
// tracker is left to the live drawing).
Visual::GroundTrack track_from(const Visual::Shown& before, float before_t, const Visual::Shown& now,
                               float now_t) {
  Vec3 moved = now.position - before.position;
  moved.y = 0;
  Vec3 facing = now.rotation * Vec3::forward();
  facing.y = 0;
  // Only movement along the facing counts: a sideways slide adds nothing and a step backwards
  // shortens the distance. A model facing straight up or down has no level facing and adds nothing
  // either.
  const float along = length(facing) > 1e-6f ? dot(moved, normalized(facing)) : 0.0f;
  Visual::GroundTrack track = before.track;
  track.distance += along;
  const float elapsed = now_t - before_t;
  // Speed eases toward the measured one over about 0.15 s: from rest, 0.1 m in 0.05 s measures 2
  // m/s, k is 1/3, and the speed becomes 0.67. Elapsed can be zero because record() may rewrite
  // its last frame at an unchanged time; the speed is then kept.
  if (elapsed > 0) {
    const float k = std::min(1.0f, elapsed / 0.15f);
    track.speed += (std::fabs(along) / elapsed - track.speed) * k;
  }
  return track;
}

// Lets Watch() switch off whole UI trees by their top canvas, leaving the enabled flags of nested
// canvases as they were.
bool is_root_canvas(const Canvas& c) {
  for (const SceneObject* o = c.object().parent(); o; o = o->parent())
    if (o->get_component<Canvas>()) return false;
  return true;
}

Visual::Shown between(const Visual::Shown& a, const Visual::Shown& b, float f) {
  Visual::Shown out{lerp(a.position, b.position, f), slerp(a.rotation, b.rotation, f), a.pose,
                    {lerp(a.track.distance, b.track.distance, f), lerp(a.track.speed, b.track.speed, f)}};
  // Animation times are blended only within one state. Across a change of state a's pose is held
  // as it is until the later sample is reached, as times from two different states have no
  // meaningful middle.
  if (a.pose.state == b.pose.state) {
    out.pose.time = lerp(a.pose.time, b.pose.time, f);
    out.pose.clip_time = lerp(a.pose.clip_time, b.pose.clip_time, f);
  }
  return out;
}

}  // namespace

void ShotReplay::describe(Describe<ShotReplay>& d) {
  d.field("panel", &ShotReplay::panel)
      .field("FlightSpeed", &ShotReplay::FlightSpeed)
      .field("MaxFlightSeconds", &ShotReplay::MaxFlightSeconds)
      .field("FallSpeed", &ShotReplay::FallSpeed)
      .field("HoldSeconds", &ShotReplay::HoldSeconds)
      .field("FallSeconds", &ShotReplay::FallSeconds)
      .field("MaxSamples", &ShotReplay::MaxSamples)
      .method("Watch", &ShotReplay::Watch)
      .method("Skip", &ShotReplay::Skip);
}

ShotReplay* ShotReplay::of(const World& world) {
  ShotReplay* current = current_;
  // An instance from another world is not handed out, so callers must expect null.
  return current && &current->world() == &world ? current : nullptr;
}

void ShotReplay::awake() {
  current_ = this;
}

void ShotReplay::on_destroy() {
  // A newer instance may have taken the place already; it must not be cleared by the older one's
  // end.
  if (current_ == this) current_ = nullptr;
}

SceneObject* ShotReplay::part(const char* path) const {
  // After start() the "Replay" object no longer hangs under the panel, so these paths are looked
  // up from replay_ with the 7 characters of the prefix cut off: "Replay/Skip" becomes "Skip".
  if (std::string_view(path).rfind("Replay/", 0) == 0)
    return replay_ ? replay_->find_child(path + 7) : nullptr;
  return panel ? panel->find_child(path) : nullptr;
}

void ShotReplay::start() {
  // The film is drawn over every other UI: its own root canvas.
  replay_ = panel ? panel->find_child("Replay") : nullptr;
  // The object must be found under the panel before it is moved, and replay_ must be set before
  // part() can reach the Skip button.
  if (replay_) replay_->set_parent(nullptr);
  if (SceneObject* watch = part("Box/Watch"))
    if (auto* b = watch->get_component<UiButton>()) b->onClick.add_listener([this] { Watch(); });
  if (SceneObject* skip = part("Replay/Skip"))
    if (auto* b = skip->get_component<UiButton>()) b->onClick.add_listener([this] { Skip(); });
}

bool ShotReplay::has_shot() const {
  return chosen() != nullptr;
}

const ShotReplay::Film* ShotReplay::chosen() const {
  // A tie goes to the latest shot. A kept kill (2) beats a latest strike (1), but two strikes give
  // the latest.
  if (kept_ && (!latest_ || kept_->worth() > latest_->worth())) return kept_.get();
  return latest_.get();
}

void ShotReplay::shot_fired(SceneObject& bullet) {
  if (playing_) return;
  // The outgoing film is kept only if it struck something and is worth at least as much as the one
  // already kept. With a kill kept, a film that merely struck is dropped here, as is any miss.
  if (latest_ && latest_->worth() > 0 && (!kept_ || latest_->worth() >= kept_->worth()))
    kept_ = std::move(latest_);
  latest_ = std::make_unique<Film>();
  latest_->bullet = bullet.id();
  latest_->bullet_object = &bullet;
  latest_->direction = bullet.forward();
  // Taken after the bullet pointer is set, since sample_now() reads it. This sample at time 0 also
  // means record() can rely on a last sample.
  latest_->samples.push_back(sample_now(*latest_, 0));
}

void ShotReplay::animal_struck(SceneObject& bullet, SceneObject& animal, Vec3 point) {
  // Both films are tried because another shot may have been fired while this bullet was still in
  // the air.
  for (Film* film : {latest_.get(), kept_.get()}) {
    if (!film || film->bullet != bullet.id()) continue;
    if (std::find(film->owners.begin(), film->owners.end(), animal.id()) == film->owners.end()) {
      // The model on the struck object itself, which lives exactly as long as the animal's
      // DeathWatch that tells of its removal.
      if (Visual* v = animal.get_component<Visual>()) {
        // These three lists grow together, so one index names an animal's owner id, model and
        // look, and its pose in each later sample.
        film->owners.push_back(animal.id());
        film->visuals.push_back(v);
        film->looks.push_back({v->model, v->colour, v->alpha, v->shadow, v->variant,
                               v->object().lossy_scale()});
      }
    }
    // Only the first strike sets the time and place; further animals hit by the same bullet are
    // just tracked.
    if (film->strike_t < 0 && !film->samples.empty()) {
      // The bullet reaches the animal between two frames: a frame of its own, at the strike.
      film->strike_t = film->samples.back().t + 1e-4f;
      film->strike_point = point;
      Sample s = sample_now(*film, film->strike_t);
      s.bullet = point;
      // Set by hand because the bullet may already count as destroyed at this moment, while the
      // film should still show it arriving.
      s.flying = true;
      film->samples.push_back(std::move(s));
    }
  }
}

void ShotReplay::bullet_gone(const SceneObject& bullet) {
  for (Film* film : {latest_.get(), kept_.get(), &film_})
    if (film && film->bullet == bullet.id()) film->bullet_object = nullptr;
}

void ShotReplay::animal_died(const SceneObject& animal) {
  // The kept film is marked too, so an animal that dies after a later shot still turns the earlier
  // film into a kill.
  for (Film* film : {latest_.get(), kept_.get()})
    if (film && std::find(film->owners.begin(), film->owners.end(), animal.id()) != film->owners.end())
      film->killed = true;
}

void ShotReplay::animal_gone(const SceneObject& animal) {
  for (Film* film : {latest_.get(), kept_.get(), &film_}) {
    if (!film) continue;
    for (size_t i = 0; i < film->owners.size(); ++i)
      if (film->owners[i] == animal.id()) film->visuals[i] = nullptr;
  }
}

ShotReplay::Sample ShotReplay::sample_now(const Film& film, float t) const {
  Sample s;
  s.t = t;
  if (film.bullet_object) {
    auto* b = film.bullet_object->get_component<Vz_Bullet>();
    s.flying = b && !b->destroyed;
    s.bullet = film.bullet_object->position();
  }
  const Sample* last = film.samples.empty() ? nullptr : &film.samples.back();
  // One pose is added per tracked visual, even for a missing one, so the indices of poses and
  // visuals match. The ground track carries on from the last sample; an animal new to the film has
  // no earlier pose and starts from an empty track.
  for (size_t i = 0; i < film.visuals.size(); ++i) {
    if (film.visuals[i]) {
      Visual::Shown pose = live_pose(*film.visuals[i]);
      if (last && i < last->poses.size()) pose.track = track_from(last->poses[i], last->t, pose, t);
      s.poses.push_back(pose);
    } else if (last && i < last->poses.size()) {
      s.poses.push_back(last->poses[i]);  // gone: as it was last seen
    } else {
      s.poses.push_back({});
    }
  }
  return s;
}

void ShotReplay::record(Film& film, float dt) {
  std::vector<Sample>& s = film.samples;
  // A shot is filmed until FallSeconds after its flight ended; a bullet still flying after a
  // second has missed into the distance.
  const bool full = int(s.size()) >= MaxSamples ||
                    (film.landed_t >= 0 ? s.back().t > film.landed_t + FallSeconds
                                        : s.back().t > 1);
  // With fewer than two samples the cut below would have no earlier frame to count from, so the
  // film grows regardless.
  if (!full || s.size() < 2) {
    Sample next = sample_now(film, s.back().t + dt);
    // The first sample without a flying bullet ends the flight. A strike supplies its own time and
    // point; a miss uses the previous sample, because the new one may have no bullet left to give
    // a position.
    if (film.landed_t < 0 && !next.flying) {
      film.landed_t = film.strike_t >= 0 ? film.strike_t : s.back().t;
      film.landed_at = film.strike_t >= 0 ? film.strike_point : s.back().bullet;
    }
    s.push_back(std::move(next));
    return;
  }
  // The film has shown what it is for: its last frame keeps up with the game, a cut away.
  s.back() = sample_now(film, s[s.size() - 2].t + 1.0f / 60);
}

float ShotReplay::flight_end(const Film& film) const {
  return film.landed_t >= 0 ? std::min(film.landed_t, film.samples.back().t)
                            : film.samples.back().t;
}

float ShotReplay::flight_speed(const Film& film) const {
  // A flight of 0.08 s needs only 0.016, so the default 0.02 holds and it takes 4 s; one of 0.5 s
  // is raised to 0.1 and takes 5 s.
  return std::max(FlightSpeed, flight_end(film) / MaxFlightSeconds);
}

void ShotReplay::late_update() {
  const float dt = world().time().delta;
  // Frozen game time adds no frames, so a paused game does not fill the film with copies of one
  // moment.
  if (playing_ || dt <= 0) return;
  for (Film* film : {latest_.get(), kept_.get()})
    if (film && !film->samples.empty()) record(*film, dt);
}

void ShotReplay::update() {
  // The success panel offers the film once there is a shot to show.
  if (panel && panel->active_in_hierarchy() != watch_offered_) {
    watch_offered_ = panel->active_in_hierarchy();
    if (SceneObject* watch = part("Box/Watch")) watch->set_active(watch_offered_ && has_shot());
  }
  if (!playing_) return;
  const float end = film_.samples.back().t;
  // Playback runs on unscaled time, as game time may be frozen. The last frame is shown again each
  // update while held_ counts up to HoldSeconds.
  if (play_t_ >= end) {
    show(end);
    held_ += world().time().unscaled_delta;
    if (held_ >= HoldSeconds) finish();
    return;
  }
  show(play_t_);
  const bool flying = play_t_ < flight_end(film_);
  // The step is game time per real time: a 1/60 s frame advances the film by 0.005 s at the
  // default FallSpeed of 0.3. Clamping to the end makes the final frame show exactly.
  play_t_ = std::min(end, play_t_ + world().time().unscaled_delta *
                                        (flying ? flight_speed(film_) : FallSpeed));
}

float ShotReplay::film_seconds() const {
  const Film* film = playing_ ? &film_ : chosen();
  if (!film || film->samples.empty()) return 0;
  const float flight = flight_end(*film);
  // A flight of 0.08 s in a film of 2.58 s takes 0.08 / 0.02 = 4 s, plus 2.5 / 0.3 = 8.3 s for the
  // fall.
  return flight / flight_speed(*film) + (film->samples.back().t - flight) / FallSpeed;
}

void ShotReplay::Watch() {
  const Film* film = chosen();
  if (playing_ || !film) return;
  film_ = *film;
  // The film ends in the frame the game stands in now.
  Sample live = sample_now(film_, film_.samples.back().t + 1.0f / 60);
  live.flying = false;
  film_.samples.push_back(std::move(live));
  playing_ = true;
  play_t_ = 0;
  held_ = 0;
  Canvas* own = replay_ ? replay_->get_component<Canvas>() : nullptr;
  hidden_canvases_.clear();
  // Every other UI tree (the mission's panels, the player's buttons) steps aside, drawn and
  // touched no more until the film ends.
  for (Canvas* c : world().find_components<Canvas>())
    if (c != own && c->enabled() && is_root_canvas(*c)) {
      c->set_enabled(false);
      // Only canvases that were enabled are remembered, so finish() does not switch on one that
      // was already off.
      hidden_canvases_.push_back(c);
    }
  if (replay_) replay_->set_active(true);
  if (SceneObject* camera = part("Replay/Camera")) camera->set_active(true);
  for (size_t i = 0; i < film_.visuals.size(); ++i) {
    if (film_.visuals[i] || !replay_) continue;
    SceneObject* stand_in = world().create_object("StandIn", replay_);
    auto* v = stand_in->add_component<Visual>();
    const Look& look = film_.looks[i];
    v->model = look.model, v->colour = look.colour, v->alpha = look.alpha;
    v->shadow = look.shadow, v->variant = look.variant;
    stand_in->set_local_scale(look.scale);
    film_.visuals[i] = v;
    stand_ins_.push_back(stand_in);
  }
  // Puts the first frame in place at once, without waiting for the next update().
  show(0);
}

void ShotReplay::Skip() {
  if (playing_) finish();
}

void ShotReplay::finish() {
  playing_ = false;
  for (Visual* v : film_.visuals)
    if (v) v->shown.reset();
  for (SceneObject* o : stand_ins_) world().destroy(o);
  stand_ins_.clear();
  film_.visuals.clear();
  for (Canvas* c : hidden_canvases_) c->set_enabled(true);
  hidden_canvases_.clear();
  if (replay_) replay_->set_active(false);
}

Visual::Shown ShotReplay::pose_at(size_t i, float t) const {
  const std::vector<Sample>& s = film_.samples;
  // Before the animal was tracked (the bullet in flight), it stands as at the strike.
  size_t first = 0;
  while (first < s.size() && s[first].poses.size() <= i) ++first;
  if (first == s.size()) return {};
  size_t k = first;
  while (k + 1 < s.size() && s[k + 1].t <= t) ++k;
  // Covers times before the first pose and after the last. An animal struck at 0.08 s and asked
  // for at 0.03 s gets its pose from the strike.
  if (k + 1 >= s.size() || s[k].t >= t) return s[k].poses[i];
  // Between samples at 0.10 and 0.12, a time of 0.115 gives f = 0.75. The floor on the divisor
  // guards against two samples at nearly the same time.
  const float f = (t - s[k].t) / std::max(s[k + 1].t - s[k].t, 1e-6f);
  return between(s[k].poses[i], s[k + 1].poses[i], f);
}

void ShotReplay::show(float t) {
  for (size_t i = 0; i < film_.visuals.size(); ++i)
    if (film_.visuals[i]) film_.visuals[i]->shown = pose_at(i, t);
  const std::vector<Sample>& s = film_.samples;
  size_t k = 0;
  while (k + 1 < s.size() && s[k + 1].t <= t) ++k;
  Vec3 bullet = s[k].bullet;
  bool flying = s[k].flying;
  // The bullet glides only between two flying samples. Next to one that is not flying it stays at
  // the earlier position, since the later one may hold no real bullet position.
  if (k + 1 < s.size() && s[k + 1].flying && flying) {
    const float f = (t - s[k].t) / std::max(s[k + 1].t - s[k].t, 1e-6f);
    bullet = lerp(s[k].bullet, s[k + 1].bullet, std::clamp(f, 0.0f, 1.0f));
  }
  const Vec3 dir = film_.direction;
  const Vec3 right = normalized(cross(Vec3::up(), dir));
  if (SceneObject* b = part("Replay/Bullet")) {
    b->set_active(flying);
    b->set_position(bullet);
    b->set_rotation(Quat::look_rotation(dir));
  }
  SceneObject* camera = part("Replay/Camera");
  if (!camera) return;
  // The last metres before the strike are seen from the side, not from behind the bullet
  // (which would put the camera in the animal).
  const bool after = film_.landed_t >= 0 &&
                     (t >= film_.landed_t || distance(bullet, film_.landed_at) < 4.0f);
  // Beside the bullet and a little behind it; once it has struck, off to the side of the
  // animal, watching it fall.
  const Vec3 at = after ? film_.landed_at : bullet;
  // For a shot along +z the camera stands 4 m before the landing point, 2.2 m to the right and 0.6
  // m up, looking at it. In flight it follows at 0.8 m and looks 4 m ahead of the bullet.
  const Vec3 eye = after ? at - dir * 4.0f + right * 2.2f + Vec3::up() * 0.6f
                         : at - dir * 0.8f + right * 0.25f + Vec3::up() * 0.08f;
  const Vec3 look = after ? at : at + dir * 4.0f;
  camera->set_position(eye);
  camera->set_rotation(Quat::look_rotation(look - eye));
}

}  // namespace veldt::game
