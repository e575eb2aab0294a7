#include "engine/core/world.h"

#include <algorithm>
#include <cmath>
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
  if (!prefs_) throw std::logic_error("the world has no preference store");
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

void World::finish_scene_load() {
  if (pending_scene_.empty()) return;
  std::string name = std::exchange(pending_scene_, {});
  auto async = std::exchange(pending_async_, {});
  bool play_opening = std::exchange(pending_opening_, Opening::play) == Opening::play;
  if (play_opening && entry_gate_) {
    std::string first = entry_gate_(*this, name);
    if (!first.empty() && scenes_ && scenes_->has(first)) {
      name = std::move(first);
      play_opening = false;
    }
  }
  if (play_opening && scenes_) {
    std::string opening = scenes_->opening(name);
    if (!opening.empty() && opening != active_scene_) {
      // A missing or chained opening must not cost the player his mission.
      if (!scenes_->has(opening))
        log_line("load scene: " + name + ": no opening scene \"" + opening +
                 "\", entering the scene");
      else if (!scenes_->opening(opening).empty())
        log_line("load scene: " + name + ": the opening \"" + opening +
                 "\" has an opening of its own, entering the scene");
      else
        name = opening;
    }
  }
  if (!scenes_ || !scenes_->has(name)) {
    last_load_error_ = "scene \"" + name + "\" is not in the catalogue";
    log_line("load scene: " + last_load_error_);
    return;
  }
  // Build into a fresh world slice first, so a scene that fails to load is not entered.
  std::vector<SceneObject*> old_roots = roots_;
  size_t first_new = objects_.size();
  std::string error = scenes_->build(name, *this);
  if (!error.empty()) {
    last_load_error_ = error;
    log_line("load scene: " + error);
    return;
  }
  std::vector<SceneObject*> new_roots;
  for (auto* r : roots_)
    if (std::find(old_roots.begin(), old_roots.end(), r) == old_roots.end()) new_roots.push_back(r);
  // Drop the old scene: every root not kept across loads, and the memory of destroyed ones.
  for (auto* r : old_roots)
    if (!r->keep_across_loads_) remove_now(r);
  // Forget every pointer into the old scene before its memory goes.
  std::erase_if(removals_, [](const Removal& r) { return r.object->destroyed_; });
  std::erase_if(destroy_now_, [](SceneObject* o) { return o->destroyed_; });
  forget_destroyed_components();
  std::vector<std::unique_ptr<SceneObject>> kept;
  for (size_t i = 0; i < objects_.size(); ++i) {
    if (i >= first_new || !objects_[i]->destroyed_) kept.push_back(std::move(objects_[i]));
  }
  objects_ = std::move(kept);

  active_scene_ = name;
  time_.scene_ns = 0;
  last_load_error_.clear();
  wake(new_roots);
  if (async) {
    async->is_done = true;
    async->progress = 1;
  }
  if (!first_scene_done_) {
    first_scene_done_ = true;
    for (auto& hook : startup_hooks_) hook(*this);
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

void World::remove_now(SceneObject* object) {
  if (!object->in_world_) return;
  std::vector<SceneObject*> subtree;
  object->collect_subtree(subtree);
  for (auto* o : subtree) {
    for (auto& c : o->components_) {
      if (c->destroyed_) continue;
      if (c->enable_sent_) {
        c->enable_sent_ = false;
        c->on_disable();
      }
      if (c->awoken_) c->on_destroy();
      c->destroyed_ = true;
      c->refresh_live();
      delayed_.cancel(*c);
      stop_sequences(*c);
    }
    o->destroyed_ = true;
    o->active_in_hierarchy_ = false;
    for (auto& c : o->components_) c->refresh_live();
    o->in_world_ = false;
  }
  if (object->parent_) {
    std::erase(object->parent_->children_, object);
  } else {
    std::erase(roots_, object);
  }
  components_dirty_ = true;
}

SceneObject* World::create_dormant(std::string name, SceneObject* parent) {
  objects_.push_back(
      std::make_unique<SceneObject>(*this, *this, next_object_id_++, std::move(name)));
  SceneObject* o = objects_.back().get();
  o->in_world_ = true;
  o->dormant_ = true;
  o->parent_ = parent;
  if (parent) {
    parent->children_.push_back(o);
  } else {
    roots_.push_back(o);
  }
  return o;
}

void World::wake(const std::vector<SceneObject*>& roots) {
  for (auto* r : roots) {
    std::vector<SceneObject*> subtree;
    r->collect_subtree(subtree);
    for (auto* o : subtree) o->dormant_ = false;
  }
  for (auto* r : roots)
    if (!r->destroyed_) r->update_activity(r->parent_ ? r->parent_->active_in_hierarchy_ : true);
}

SceneObject* World::create_object(std::string name, SceneObject* parent) {
  SceneObject* o = create_dormant(std::move(name), parent);
  wake({o});
  return o;
}

void World::schedule_call(Component& c, const MethodInfo& m, float delay_seconds) {
  int64_t delay = to_ns(delay_seconds < 0 ? 0 : delay_seconds);
  delayed_.schedule(c, m, time_.game_ns + delay, time_.frame);
}

void World::component_added(Component& c) {
  components_.push_back(&c);
  unstarted_.push_back(&c);
  startable_ = true;
  const std::uint8_t entries = c.entries();
  if (entries & kEntryUpdate) updaters_.push_back(&c);
  if (entries & kEntryLateUpdate) late_updaters_.push_back(&c);
  if (entries & kEntryFixedUpdate) fixed_updaters_.push_back(&c);
  if (entries & kEntryOverlay) overlay_drawers_.push_back(&c);
}

void World::forget_destroyed_components() {
  auto destroyed = [](Component* c) { return c->destroyed_; };
  for (auto* list : {&components_, &unstarted_, &updaters_, &late_updaters_, &fixed_updaters_,
                     &overlay_drawers_})
    std::erase_if(*list, destroyed);
  components_dirty_ = false;
}

void World::destroy(SceneObject* object, float delay) {
  if (!object || object->destroyed_) return;
  if (delay <= 0) {
    if (std::find(destroy_now_.begin(), destroy_now_.end(), object) == destroy_now_.end())
      destroy_now_.push_back(object);
  } else {
    removals_.push_back({object, time_.game_ns + to_ns(delay)});
  }
}

SceneObject* World::find(std::string_view name) const {
  for (auto* o : all_objects())
    if (o->active_in_hierarchy() && o->name == name) return o;
  return nullptr;
}

SceneObject* World::find_with_tag(std::string_view tag) const {
  for (auto* o : all_objects())
    if (o->active_in_hierarchy() && o->tag == tag) return o;
  return nullptr;
}

SceneObject* World::find_path(std::string_view path) const {
  if (path.empty()) return nullptr;
  size_t slash = path.find('/');
  if (slash == std::string_view::npos) {
    for (auto* o : all_objects())
      if (o->name == path) return o;
    return nullptr;
  }
  std::string_view first = path.substr(0, slash);
  for (auto* r : roots_)
    if (!r->destroyed_ && r->name == first)
      if (auto* found = r->find_child(path.substr(slash + 1))) return found;
  return nullptr;
}

std::vector<Component*> World::find_components_of(std::string_view type_name,
                                                  bool include_inactive) const {
  std::vector<Component*> out;
  for (auto* o : all_objects()) {
    if (!include_inactive && !o->active_in_hierarchy()) continue;
    for (auto& c : o->components_)
      if (!c->destroyed_ && c->type_info().is(type_name)) out.push_back(c.get());
  }
  return out;
}

std::vector<SceneObject*> World::all_objects() const {
  std::vector<SceneObject*> out;
  for (auto* r : roots_)
    if (!r->destroyed_) r->collect_subtree(out);
  return out;
}

void World::load_scene(std::string name, Opening opening) {
  pending_scene_ = std::move(name);
  pending_opening_ = opening;
}

std::shared_ptr<World::AsyncLoad> World::load_scene_async(std::string name) {
  auto handle = std::make_shared<AsyncLoad>();
  handle->scene = name;
  pending_scene_ = std::move(name);
  pending_opening_ = Opening::play;
  pending_async_ = handle;
  return handle;
}

void World::add_startup_hook(std::function<void(World&)> hook) {
  startup_hooks_.push_back(std::move(hook));
}

void World::post_message(std::string object_name, std::string method, Arg arg) {
  messages_.push_back({std::move(object_name), std::move(method), std::move(arg)});
}

}  // namespace veldt
