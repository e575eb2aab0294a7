/*
 * Copies the state an attempt depends on into a ReplayStart, puts it back into another runtime,
 * and reduces a game's state to hashes and an outcome word. capture_start runs before the frame
 * that loads the mission and note_entry after it; restore_start needs the results of both. Part of
 * the state is reached through globals such as the shared record, the shot generator and the run
 * numbers, not through the Runtime passed in. A field added to the capture needs its counterpart
 * in the restore, or the replay starts from a different state.
 */
#include "app/replay_state.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/bit_copy.h"
#include "app/runtime.h"
#include "engine/anim/animator_rig.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs_store.h"
#include "game/frontend/briefing.h"
#include "game/shooting/shot_random.h"
#include "game/state/game_data_manager.h"
#include "game/state/keys.h"
#include "game/state/missions.h"

namespace veldt {

namespace {

namespace fs = std::filesystem;

// Mixes in one byte at a time by xor and multiply, so the order of the bytes counts. The results
// are stored in replay files: a changed constant, or a changed order of the values hashed, makes
// earlier recordings stop matching.
struct Fnv64 {
  uint64_t h = 1469598103934665603ull;
  void bytes(const void* p, size_t n) {
    auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  template <class T>
  void value(T v) {
    // Hashes the bytes as they lie in memory, so the width of the type is part of the result.
    // Callers pass types of fixed width for that reason.
    bytes(&v, sizeof v);
  }
  void text(const std::string& s) {
    // The length goes first so that neighbouring texts cannot run together: "ab", "c" hashes
    // differently from "a", "bc".
    value(uint64_t(s.size()));
    bytes(s.data(), s.size());
  }
};

void hash_record(Fnv64& f) {
  auto* g = game::GameDataManager::Instance();
  for (int32_t v : {g->index, g->namber, g->value, g->killIndex}) f.value(v);
  for (bool b : {g->istrue, g->isUnlock, g->isZoom, g->isShow}) f.value(uint8_t(b));
  // The float is hashed by its bits, so even the smallest difference in the time shows.
  f.value(bit_copy<uint32_t>(g->time));
}

// An object that does not exist counts as not shown, as does one under an inactive parent.
bool shows(World& world, const std::string& path) {
  SceneObject* o = world.find_path(path);
  return o && o->active_in_hierarchy();
}

}  // namespace

ReplayStart capture_start(Runtime& rt, const std::string& scene) {
  ReplayStart s;
  World& world = rt.world();
  const RuntimeOptions& o = rt.options();
  s.content = content_digest(rt);
  s.scene = scene;
  s.channel = o.channel;
  s.age = o.age;
  s.rewards = o.rewards;
  s.video_seconds = o.video_seconds;
  // -1 marks an option that was not set.
  s.test_mode = o.test_mode ? int(*o.test_mode) : -1;
  s.prefs = rt.prefs().entries();
  auto* g = game::GameDataManager::Instance();
  s.index = g->index, s.namber = g->namber, s.value = g->value, s.kill_index = g->killIndex;
  s.istrue = g->istrue, s.is_unlock = g->isUnlock, s.is_zoom = g->isZoom, s.is_show = g->isShow;
  s.record_time = g->time;
  // The generator is kept as a count of draws, which restart_at takes to bring it back to the same
  // point.
  s.draws = game::shot_random().draws();
  for (const auto& n : RunState::numbers()) s.numbers.emplace_back(n.name, n.get());
  // Sorted, so that the stored list does not depend on the order in which the numbers are
  // registered.
  std::sort(s.numbers.begin(), s.numbers.end());
  const Time& t = world.time();
  s.game_ns = t.game_ns, s.real_ns = t.real_ns, s.frame = t.frame;
  s.accumulator_ns = world.physics_accumulator();
  s.time_scale = t.time_scale, s.fixed_delta = t.fixed_delta, s.max_delta = t.max_delta;
  const Input& in = world.input();
  s.width = in.screen_width(), s.height = in.screen_height();
  s.aim_sensitivity = in.aim_sensitivity();
  s.has_mouse = in.has_mouse();
  s.desktop_controls = rt.desktop_controls();
  s.pointer_locked = in.pointer_locked();
  s.has_gamepad = in.has_gamepad();
  const ScreenRect safe = in.safe_area(s.width, s.height);
  // The safe area is a rectangle, while the start keeps margins. On a screen 1000 wide, a safe
  // area at x 40 with width 920 gives 40 on the left and 1000 - 40 - 920 = 40 on the right.
  s.insets[0] = int(safe.x), s.insets[1] = int(float(s.width) - safe.x - safe.w);
  s.insets[2] = int(safe.y), s.insets[3] = int(float(s.height) - safe.y - safe.h);
  return s;
}

void note_entry(Runtime& rt, ReplayStart& start) {
  start.entered = rt.world().active_scene();
  start.briefed = game::Briefing::front_end_run;
}

void restore_start(Runtime& rt, const ReplayStart& s) {
  World& world = rt.world();
  PrefsStore& prefs = rt.prefs();
  // Emptied first, so that no key stays behind that the attempt did not have.
  prefs.delete_all();
  for (const auto& [key, value] : s.prefs) {
    if (auto* i = std::get_if<int32_t>(&value))
      prefs.set_int(key, *i);
    else
      prefs.set_string(key, std::get<std::string>(value));
  }
  auto* g = game::GameDataManager::Instance();
  g->index = s.index, g->namber = s.namber, g->value = s.value, g->killIndex = s.kill_index;
  g->istrue = s.istrue, g->isUnlock = s.is_unlock, g->isZoom = s.is_zoom, g->isShow = s.is_show;
  g->time = s.record_time;
  game::shot_random().restart_at(s.draws);
  for (const auto& [name, value] : s.numbers)  // load_replay refused a name the game lacks
    if (const RunState::Number* n = RunState::number(name)) n->set(value);
  Time& t = world.time();
  t.game_ns = s.game_ns, t.real_ns = s.real_ns, t.frame = s.frame;
  t.time_scale = s.time_scale, t.fixed_delta = s.fixed_delta, t.max_delta = s.max_delta;
  world.set_physics_accumulator(s.accumulator_ns);
  Input& in = world.input();
  in.set_screen(s.width, s.height);
  in.set_aim_sensitivity(s.aim_sensitivity);
  // The mouse, like the gamepad below, can only be switched on here; a recorded false relies on
  // the runtime being fresh.
  if (s.has_mouse) in.note_mouse();
  rt.set_desktop_controls(s.desktop_controls);
  in.set_pointer_locked(s.pointer_locked);
  if (s.has_gamepad) in.note_gamepad();
  in.set_safe_insets({float(s.insets[0]), float(s.insets[1]), float(s.insets[2]),
                      float(s.insets[3])});
  // Entered as the attempt was, without asking the entry gate or the opening again: where
  // they lead depends on the scene the attempt came from.
  game::Briefing::front_end_run = s.briefed;
  // An attempt that began in the briefing scene also needs the mission which that scene leads to.
  if (s.entered == game::kBriefingScene) game::Briefing::target = s.scene;
  world.load_scene(s.entered, World::Opening::Skip);
}

uint32_t shared_record_hash() {
  Fnv64 f;
  hash_record(f);
  // Folds the upper half into the lower, so all 64 bits have a say in the 32 kept.
  return uint32_t(f.h ^ (f.h >> 32));
}

uint64_t final_digest(Runtime& rt) {
  Fnv64 f;
  hash_record(f);
  // Only active objects with a collider and an animator rig at or below them count. Positions are
  // compared bit for bit, without tolerance, and the order of the objects matters too.
  for (SceneObject* o : rt.world().all_objects()) {
    if (!o->active_in_hierarchy() || !o->get_component<Collider>() ||
        !o->get_component_in_children<AnimatorRig>(true))
      continue;
    Vec3 p = o->position();
    f.text(o->name);
    for (float c : {p.x, p.y, p.z}) f.value(bit_copy<uint32_t>(c));
  }
  for (const auto& [key, value] : rt.prefs().entries()) {
    // The picture's quality is the app's choice on a first start, stored between frames, and
    // changes nothing a replay plays: a first attempt that saw it stored still matches.
    if (key == game::keys::kQuality) continue;
    f.text(key);
    if (auto* i = std::get_if<int32_t>(&value))
      f.value(*i);
    else
      f.text(std::get<std::string>(value));
  }
  return f.h;
}

std::string attempt_outcome(Runtime& rt) {
  World& world = rt.world();
  // The win is asked first, so it takes precedence if a losing view shows as well. A scene that
  // belongs to no mission can only be "won" or "left".
  if (shows(world, "UI/SuccessPanel")) return "won";
  const game::MissionRecord* mission = game::missions().by_scene(world.active_scene());
  if (mission)
    for (const std::string& view : mission->autoplay.lost_views)
      if (shows(world, view)) return "lost";
  return "left";
}

uint64_t content_digest(const Runtime& rt) {
  std::vector<fs::path> roots{Runtime::shipped_content()};
  for (const auto& extra : rt.options().extra_content) roots.push_back(extra);
  Fnv64 f;
  for (const fs::path& root : roots) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
         it.increment(ec))
      if (it->is_regular_file()) files.push_back(it->path());
    // Directory iteration has no fixed order, so the files are sorted to give the same digest on
    // each run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      // The name is taken relative to its root, so the digest does not change with the place where
      // the content is installed.
      const std::string name = fs::relative(file, root).generic_string();
      // The fonts only draw the texts, and the page ships its font cut to the characters it
      // shows: a replay plays the same with either.
      if (name.starts_with("fonts/")) continue;
      f.text(name);
      std::ifstream in(file, std::ios::binary);
      std::string bytes{std::istreambuf_iterator<char>(in), {}};
      f.text(bytes);
    }
  }
  return f.h;
}

}  // namespace veldt
