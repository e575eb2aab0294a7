// The scene switch of World (world.h): a load requested now is entered at the start of the next
// frame, built beside the current scene so that one that fails leaves the current one in place.

#include <algorithm>
#include <utility>

#include "engine/core/world.h"
#include "engine/res/log.h"

namespace veldt {

void World::finish_scene_load() {
  if (pending_scene_.empty()) return;
  std::string name = std::exchange(pending_scene_, {});
  auto async = std::exchange(pending_async_, {});
  bool play_opening = std::exchange(pending_opening_, Opening::Play) == Opening::Play;
  if (play_opening && entry_gate_) {
    std::string first = entry_gate_(*this, name);
    if (!first.empty() && scenes_ && scenes_->has(first)) {
      name = std::move(first);
      play_opening = false;
    }
  }
  // Which scene a load enters (a mission's opening first) is the scene source's rule.
  if (play_opening && scenes_) name = scenes_->entered_for(name, active_scene_);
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

void World::load_scene(std::string name, Opening opening) {
  pending_scene_ = std::move(name);
  pending_opening_ = opening;
}

std::shared_ptr<World::AsyncLoad> World::load_scene_async(std::string name) {
  auto handle = std::make_shared<AsyncLoad>();
  handle->scene = name;
  pending_scene_ = std::move(name);
  pending_opening_ = Opening::Play;
  pending_async_ = handle;
  return handle;
}

void World::add_startup_hook(std::function<void(World&)> hook) {
  startup_hooks_.push_back(std::move(hook));
}

}  // namespace veldt
