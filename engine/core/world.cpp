#include "engine/core/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/recording_audio.h"
#include "engine/res/log.h"

namespace veldt {

// Live worlds in construction order: a scratch world (a scene check) that comes and goes
// leaves the real one current.
std::vector<World*>& World::live() {
  static std::vector<World*> worlds;
  return worlds;
}

World::World() : recorded_audio_(std::make_unique<RecordingAudio>()) {
  audio_ = recorded_audio_.get();
  live().push_back(this);
}

World::~World() {
  sequences_.clear();
  std::erase(live(), this);
}

World* World::current() {
  return live().empty() ? nullptr : live().back();
}

void World::set_audio(AudioOut* a) {
  audio_ = a ? a : recorded_audio_.get();
}

PrefsStore& World::prefs() const {
  if (!prefs_) throw std::logic_error("the world has no preference store to read or write");
  return *prefs_;
}

// One frame. The order of the phases is the engine's contract with the scripts.
void World::tick(double real_dt) {
  // A long frame (a stall, a tab in the background) counts as max_delta on every clock.
  const double real = std::clamp(real_dt, 0.0, double(time_.max_delta));
  int64_t game_step = to_ns(real * time_.applied_scale());
  ++time_.frame;
  time_.real_ns += to_ns(real);
  time_.unscaled_delta = float(real);
  time_.delta = to_seconds(game_step);
  time_.game_ns += game_step;
  time_.scene_ns += game_step;
  input_.begin_frame(float(real));

  // 0. The host's callbacks, between frames.
  deliver_messages();
  // 1. A scene load requested during the previous frame.
  finish_scene_load();
  // 2. Start of every script that has not started yet.
  start_pending();
  // 3. Physics steps from the accumulator: FixedUpdate, the step, its trigger events.
  accumulator_ns_ += game_step;
  fixed_steps();
  // 4. Touches and clicks reach the UI, then Update and LateUpdate of every active, enabled
  //    script in creation order.
  if (pointer_phase_) pointer_phase_(*this);
  update_scripts();
  // 5. Delayed calls that are due (never in the frame that scheduled them).
  delayed_.run_due(time_.game_ns, time_.frame);
  // 6. Timed sequences whose wait is over.
  run_sequences();
  // 7. The overlay pass: scripts draw into the recording canvas.
  overlay_pass();
  // 8. Removals that are due; destroyed objects are gone before the next frame.
  run_removals();

  input_.end_frame();
}

void World::deliver_messages() {
  auto messages = std::move(messages_);
  messages_.clear();
  for (auto& m : messages) {
    SceneObject* target = nullptr;
    for (auto* o : all_objects())
      if (o->name == m.object && o->active_in_hierarchy()) {
        target = o;
        break;
      }
    if (!target) {
      log_line("host message: no active object named " + m.object);
      continue;
    }
    if (!target->send_message(m.method, m.arg))
      log_line("host message: " + m.object + " has no method " + m.method);
  }
}

void World::start_pending() {
  // Most of the waiting components sit on hidden objects: look only after one came alive.
  if (!startable_) return;
  startable_ = false;
  // Index loop: a start may create objects whose scripts start next frame.
  const size_t n = unstarted_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = unstarted_[i];
    if (!c->started_ && c->is_active_and_enabled()) {
      c->started_ = true;
      if (c->entries() & kEntryStart) c->start();
    }
  }
  std::erase_if(unstarted_, [](Component* c) { return c->started_ || c->destroyed_; });
}

void World::fixed_steps() {
  int64_t step = to_ns(time_.fixed_delta);
  if (step <= 0) return;
  // A frame never runs more physics steps than its clamped length allows.
  int guard = 0;
  while (accumulator_ns_ >= step && guard++ < 1000) {
    accumulator_ns_ -= step;
    time_.in_fixed_step = true;
    const size_t n = fixed_updaters_.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = fixed_updaters_[i];
      if (c->started_ && c->is_active_and_enabled()) c->fixed_update();
    }
    if (physics_) physics_->step(time_.fixed_delta);
    time_.in_fixed_step = false;
    step = to_ns(time_.fixed_delta);  // a script may have changed the step length
    if (step <= 0) break;
  }
}

void World::update_scripts() {
  // Index loops over the lists as they were when the pass began: a script created meanwhile
  // has not started.
  const size_t updaters = updaters_.size();
  for (size_t i = 0; i < updaters; ++i) {
    Component* c = updaters_[i];
    if (c->started_ && c->is_active_and_enabled()) c->update();
  }
  const size_t late = late_updaters_.size();
  for (size_t i = 0; i < late; ++i) {
    Component* c = late_updaters_[i];
    if (c->started_ && c->is_active_and_enabled()) c->late_update();
  }
}

bool World::resume_due(Sequence::promise_type& p) const {
  using Clock = Sequence::promise_type::Clock;
  switch (p.clock) {
    case Clock::Frame:
      return time_.frame > p.after_frame;
    case Clock::Real:
      return time_.real_ns >= p.until_ns;
    case Clock::Game:
      return time_.game_ns >= p.until_ns;
  }
  return true;
}

void World::resume(Running& r) {
  using Clock = Sequence::promise_type::Clock;
  auto h = r.sequence.handle();
  r.resuming = true;
  h.resume();
  r.resuming = false;
  if (r.stopped) r.sequence.reset();
  if (r.sequence.done()) return;
  auto& p = h.promise();
  p.after_frame = time_.frame;
  p.until_ns = (p.clock == Clock::Real ? time_.real_ns : time_.game_ns) + to_ns(p.seconds);
}

void World::start_sequence(Component& owner, Sequence sequence) {
  if (sequence.done()) return;
  if (!owner.object().active_in_hierarchy() || owner.object().destroyed()) return;
  sequences_.push_back(std::make_unique<Running>(Running{&owner, std::move(sequence)}));
  // Runs at once up to its first wait.
  resume(*sequences_.back());
}

void World::stop_sequences(const Component& owner) {
  for (auto& r : sequences_) {
    if (r->owner != &owner) continue;
    // A sequence stopping itself is still on the stack: destroyed when its step returns.
    if (r->resuming) {
      r->stopped = true;
    } else {
      r->sequence.reset();
    }
  }
}

void World::run_sequences() {
  // Index loop: resuming may start more sequences; one already due runs in this pass too.
  for (size_t i = 0; i < sequences_.size(); ++i) {
    Running& r = *sequences_[i];
    if (r.sequence.done() || !resume_due(r.sequence.handle().promise())) continue;
    resume(r);
  }
  std::erase_if(sequences_, [](const auto& r) { return r->sequence.done(); });
}

void World::overlay_pass() {
  overlay_.clear();
  overlay_.width = input_.screen_width();
  overlay_.height = input_.screen_height();
  const size_t n = overlay_drawers_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = overlay_drawers_[i];
    if (c->started_ && c->is_active_and_enabled()) c->on_overlay(overlay_);
  }
}

void World::run_removals() {
  for (auto& r : removals_) {
    if (r.object->destroyed_ || r.due_game_ns > time_.game_ns) continue;
    destroy_now_.push_back(r.object);
  }
  std::erase_if(removals_, [&](const Removal& r) {
    return r.object->destroyed_ || r.due_game_ns <= time_.game_ns;
  });
  auto now = std::move(destroy_now_);
  destroy_now_.clear();
  for (auto* o : now) remove_now(o);
  if (components_dirty_) forget_destroyed_components();
}

void World::post_message(std::string object_name, std::string method, Arg arg) {
  messages_.push_back({std::move(object_name), std::move(method), std::move(arg)});
}

}  // namespace veldt
