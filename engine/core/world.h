#pragma once
// The world: the objects of the loaded scene (and those kept across loads), the clocks, the
// delayed calls and sequences, and the frame loop. tick() runs one frame in a fixed order
// written in world.cpp.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/delayed_calls.h"
#include "engine/core/input.h"
#include "engine/core/object_host.h"
#include "engine/core/overlay.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/services.h"
#include "engine/core/time.h"

namespace veldt {

class PrefsStore;
class HostActivity;

class World : public ObjectHost {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world of the process (the last one constructed and still alive).
  static World* current();

  // Services; the app wires them before the first frame. Missing ones are skipped, except the
  // preference store: a script that writes a preference without one is an error (prefs()
  // throws), since the write would be lost.
  void set_physics(PhysicsBackend* p) { physics_ = p; }
  void set_scene_source(SceneSource* s) { scenes_ = s; }
  void set_audio(AudioOut* a);
  void set_prefs(PrefsStore* p) { prefs_ = p; }
  void set_host(HostActivity* h) { host_ = h; }
  // The vibration of the device in hand (a phone's motor), where the app has one.
  void set_vibration(std::function<void(int milliseconds)> vibrate) {
    vibrate_ = std::move(vibrate);
  }
  void vibrate(int milliseconds) const {
    if (vibrate_) vibrate_(milliseconds);
  }
  // Pointer routing to the UI, run each frame before the scripts' update.
  void set_pointer_phase(std::function<void(World&)> phase) { pointer_phase_ = std::move(phase); }
  // The game's say on where a load leads: given the scene asked for (the old scene is still
  // in), it names a scene to enter first, or nothing. Loads that skip the opening skip it too.
  using EntryGate = std::function<std::string(World&, const std::string& scene)>;
  void set_entry_gate(EntryGate gate) { entry_gate_ = std::move(gate); }
  PhysicsBackend* physics() const { return physics_; }
  SceneSource* scene_source() const { return scenes_; }
  AudioOut& audio() const { return *audio_; }
  PrefsStore& prefs() const;
  bool has_prefs() const { return prefs_ != nullptr; }
  HostActivity* host() const { return host_; }  // null when not on the phone host

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Input& input() { return input_; }
  const Input& input() const { return input_; }
  Overlay& overlay() { return overlay_; }

  // One frame of `real_dt` seconds.
  void tick(double real_dt);

  // Objects.
  SceneObject* create_object(std::string name, SceneObject* parent = nullptr);
  // A copy of `original` and its subtree with the components' described fields; references
  // inside the subtree point to the copy's own parts. The copy is active when the original is.
  SceneObject* instantiate(const SceneObject& original, Vec3 position, Quat rotation,
                           SceneObject* parent = nullptr);
  SceneObject* instantiate(const SceneObject& original);
  // Removal at the end of this frame, or after `delay` game seconds.
  void destroy(SceneObject* object, float delay = 0);
  const std::vector<SceneObject*>& roots() const { return roots_; }
  // Objects by name or tag, active ones only (as scripts find them).
  SceneObject* find(std::string_view name) const;
  SceneObject* find_with_tag(std::string_view tag) const;
  // A '/'-separated path from a root; a single name finds the first object of that name
  // anywhere, active or not.
  SceneObject* find_path(std::string_view path) const;
  template <class T>
  T* find_component(bool include_inactive = false) const;
  template <class T>
  std::vector<T*> find_components(bool include_inactive = false) const;
  std::vector<Component*> find_components_of(std::string_view type_name,
                                             bool include_inactive) const;
  // Every object in hierarchy order (depth first, roots in order).
  std::vector<SceneObject*> all_objects() const;

  // Scenes: a load takes effect at the start of the next frame. A scene that names an opening
  // (docs/scene-format.md) is entered through it, unless the load comes from that opening;
  // tools that show a scene as it is (shot, sim, a named first scene) skip the opening.
  enum class Opening { play, skip };
  void load_scene(std::string name, Opening opening = Opening::play);
  // The loading sequence's load: reports done once the scene is in.
  struct AsyncLoad {
    std::string scene;
    bool is_done = false;
    float progress = 0;
  };
  std::shared_ptr<AsyncLoad> load_scene_async(std::string name);
  const std::string& active_scene() const { return active_scene_; }
  bool load_pending() const { return !pending_scene_.empty(); }
  // The scene the next frame loads ("" when none) and whether it plays its opening.
  const std::string& pending_scene() const { return pending_scene_; }
  Opening pending_opening() const { return pending_opening_; }
  // Game nanoseconds not yet stepped by physics; a replay starts where its attempt found it.
  int64_t physics_accumulator() const { return accumulator_ns_; }
  void set_physics_accumulator(int64_t ns) { accumulator_ns_ = ns; }
  // Runs once per process, right after the first scene has loaded.
  void add_startup_hook(std::function<void(World&)> hook);
  // The error of the last scene load that failed (also logged); empty when none.
  const std::string& last_load_error() const { return last_load_error_; }

  // The host's callbacks: a named method on a named object, delivered between frames.
  void post_message(std::string object_name, std::string method, Arg arg = {});

  void quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }
  // A request to the app around the game (the window, the page), such as "watch_replay":
  // kept until the app takes it.
  void ask_app(std::string request) { app_request_ = std::move(request); }
  std::string take_app_request() { return std::exchange(app_request_, {}); }
  // The requests the app answers: a panel hides a button whose request would go unheard.
  void answer_app_request(std::string request) { app_answers_.push_back(std::move(request)); }
  bool app_answers(std::string_view request) const {
    return std::find(app_answers_.begin(), app_answers_.end(), request) != app_answers_.end();
  }

  // Used by components.
  DelayedCalls& delayed_calls() { return delayed_; }
  void start_sequence(Component& owner, Sequence sequence) override;
  void stop_sequences(const Component& owner) override;
  void component_added(Component& c) override;
  // The rest of what objects and components ask of their world (object_host.h).
  void schedule_call(Component& c, const MethodInfo& m, float delay_seconds) override;
  void cancel_calls(const Component& c) override { delayed_.cancel(c); }
  void cancel_call(const Component& c, std::string_view method) override {
    delayed_.cancel(c, method);
  }
  bool call_pending(const Component& c, std::string_view method) const override {
    return delayed_.pending(c, method);
  }
  void startable() override { startable_ = true; }
  void root_added(SceneObject& o) override { roots_.push_back(&o); }
  void root_removed(SceneObject& o) override { std::erase(roots_, &o); }
  // Loaders build dormant objects, then wake them in file order.
  SceneObject* create_dormant(std::string name, SceneObject* parent);
  void wake(const std::vector<SceneObject*>& roots);
  // Drops a dormant subtree at once (a load that failed half way).
  void discard_dormant(SceneObject* root) { remove_now(root); }

 private:
  // A started sequence. Its slot stays put while it runs (resuming may start more sequences),
  // so a stop from inside its own step finds it; that stop only marks it, and the world
  // destroys it once the step has returned.
  struct Running {
    Component* owner;
    Sequence sequence;
    bool resuming = false;
    bool stopped = false;
  };
  struct Removal {
    SceneObject* object;
    int64_t due_game_ns;
  };

  void finish_scene_load();
  void start_pending();
  void fixed_steps();
  void update_scripts();
  void run_sequences();
  void overlay_pass();
  void run_removals();
  void deliver_messages();
  void remove_now(SceneObject* object);
  void forget_destroyed_components();
  bool resume_due(Sequence::promise_type& p) const;
  void resume(Running& r);

  static std::vector<World*>& live();

  PhysicsBackend* physics_ = nullptr;
  std::function<void(World&)> pointer_phase_;
  EntryGate entry_gate_;
  SceneSource* scenes_ = nullptr;
  std::unique_ptr<AudioOut> recorded_audio_;
  AudioOut* audio_ = nullptr;
  std::function<void(int)> vibrate_;
  PrefsStore* prefs_ = nullptr;
  HostActivity* host_ = nullptr;

  Time time_;
  Input input_;
  Overlay overlay_;
  DelayedCalls delayed_;
  int64_t accumulator_ns_ = 0;

  std::vector<std::unique_ptr<SceneObject>> objects_;  // owns live and destroyed objects
  std::vector<SceneObject*> roots_;
  std::vector<Component*> components_;  // creation order: the stable update order
  // The same order, each phase's list holding only the components whose type writes its entry.
  std::vector<Component*> unstarted_;
  bool startable_ = false;  // one of them became active and enabled since the last start pass
  std::vector<Component*> updaters_, late_updaters_, fixed_updaters_, overlay_drawers_;
  bool components_dirty_ = false;
  std::vector<std::unique_ptr<Running>> sequences_;
  std::vector<Removal> removals_;
  std::vector<SceneObject*> destroy_now_;

  std::string active_scene_;
  std::string pending_scene_;
  Opening pending_opening_ = Opening::play;
  std::shared_ptr<AsyncLoad> pending_async_;
  std::string last_load_error_;
  std::vector<std::function<void(World&)>> startup_hooks_;
  bool first_scene_done_ = false;
  struct Message {
    std::string object, method;
    Arg arg;
  };
  std::vector<Message> messages_;
  bool quit_requested_ = false;
  std::string app_request_;
  std::vector<std::string> app_answers_;
  uint64_t next_object_id_ = 1;
  friend class SceneObject;
  friend class Component;
};

template <class T>
T* World::find_component(bool include_inactive) const {
  for (auto* c : components_) {
    if (c->destroyed_) continue;
    auto* t = dynamic_cast<T*>(c);
    if (t && (include_inactive || c->object().active_in_hierarchy())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> World::find_components(bool include_inactive) const {
  std::vector<T*> out;
  for (auto* c : components_) {
    if (c->destroyed_) continue;
    auto* t = dynamic_cast<T*>(c);
    if (t && (include_inactive || c->object().active_in_hierarchy())) out.push_back(t);
  }
  return out;
}

}  // namespace veldt
