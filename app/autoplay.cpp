#include "app/autoplay.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

#include <nlohmann/json.hpp>

#include "app/screen.h"
#include "engine/anim/animator_rig.h"
#include "engine/host/simulated_host.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "engine/view/camera.h"
#include "game/shooting/touch_screen_val.h"
#include "game/shooting/vz_bullet.h"
#include "game/state/keys.h"

namespace veldt {

namespace {

namespace fs = std::filesystem;
constexpr double kFrame = 1.0 / 60;
// The skip button every opening sequence carries.
constexpr const char* kOpeningSkip = "OpeningUI/Skip";

// What the bot must know of each mission: the scene the mission-select cell opens, and the
// tags of the colliders it shoots at (the mission's targets, never an animal it must spare).
struct MissionPlan {
  int mission;
  std::string scene;
  std::set<std::string> targets;
};
// Rows not yet tuned to their mission shoot at every animal.
const std::set<std::string> kAnyGame = {"lion", "zebra", "wolf", "crocodile", "pig", "Human"};
// clang-format off: one row per mission
const MissionPlan kPlans[] = {
    {1, game::scenes::kMission1, {"lion"}},
    {2, "level2gameplay", kAnyGame},
    {3, "level3gameplay", kAnyGame},
    {4, "level4gameplay", kAnyGame},
    {5, "level5gameplay", kAnyGame},
    {6, "level6gameplay", kAnyGame},
    {7, "level7gameplay", kAnyGame},
    {8, "level8gameplay", kAnyGame},
    {9, "level10gameplay", kAnyGame},  // the menu's cell 9 opens mission 10's scene
    {10, "level10gameplay", kAnyGame},
    {11, "level11gameplay", kAnyGame},
    {12, "level12gameplay", kAnyGame},
};
// clang-format on

const MissionPlan* plan_of(int mission) {
  for (const auto& p : kPlans)
    if (p.mission == mission) return &p;
  return nullptr;
}

// Plays like a person: taps what is on screen, drags in the aim area, taps fire.
class Bot {
 public:
  Bot(Runtime& rt, Screen* screen, render::HeadlessContext* context, std::string shots_dir)
      : rt_(rt),
        world_(rt.world()),
        screen_(screen),
        context_(context),
        shots_(std::move(shots_dir)) {
    world_.input().set_screen(kWidth, kHeight);
  }

  void frames(int n) {
    for (int i = 0; i < n && !world_.quit_requested(); ++i) {
      world_.tick(kFrame);
      count_bullets();
    }
  }

  // Skips the scene's opening on the way, as an impatient player does.
  bool wait_for_scene(const std::string& name, double seconds) {
    for (int i = 0; i < int(seconds / kFrame); ++i) {
      if (world_.active_scene() == name && !world_.load_pending()) return true;
      if (shows(kOpeningSkip)) {
        frames(30);
        tap(kOpeningSkip);
        continue;
      }
      frames(1);
    }
    return world_.active_scene() == name;
  }

  bool shows(const std::string& path) {
    SceneObject* o = world_.find_path(path);
    return o && o->active_in_hierarchy();
  }

  // A finger down and up on the middle of a button, over two frames.
  bool tap(const std::string& path) {
    SceneObject* o = world_.find_path(path);
    if (!o || !o->active_in_hierarchy()) return false;
    auto* rect = o->get_component<UiRect>();
    if (!rect) return false;
    Rect r = rect->screen_rect(kWidth, kHeight);
    Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
    world_.input().touch(kTapFinger, at, TouchPhase::Began);
    frames(1);
    world_.input().touch(kTapFinger, at, TouchPhase::Ended);
    frames(1);
    return true;
  }

  // From the menu to the mission's scene; false when the menu offers no way there.
  bool start_from_menu(int mission, const std::string& scene) {
    if (!wait_for_scene(game::scenes::kMenu, 10)) return false;
    frames(30);
    if (shows("Canvas/UnlockPanel")) tap("Canvas/UnlockPanel/Box/Close");
    if (shows("Canvas/Title")) tap("Canvas/Title/Play");
    std::string cell = "Canvas/MissionSelect/Mission" + std::to_string(mission);
    if (shows(cell + "/Lock")) {
      // A locked mission opens for a rewarded video, which the bot watches to the end.
      tap(cell + "/Lock");
      if (auto* host = rt_.simulated_host(); host && host->video_pending()) host->pay();
      frames(2);
    }
    if (!tap(cell)) return false;
    frames(2);
    if (shows("Canvas/MissionSelect/MissionInfo/Box/Start"))
      tap("Canvas/MissionSelect/MissionInfo/Box/Start");
    return wait_for_scene(scene, 15);
  }

  struct Result {
    std::string outcome = "timeout";
    double seconds = 0;
    int shots = 0;
    int kills = 0;
  };

  Result play_mission(const MissionPlan& plan, double limit_seconds) {
    Result result;
    target_tags_ = &plan.targets;
    int mission = plan.mission;
    bullets_.clear();
    std::set<uint64_t> dead;
    frames(60);  // the opening moments: the director starts its animals
    snapshot(mission, "start");
    // Up with the scope, as a marksman would.
    if (tap("Player/HUD/Scope")) {
      frames(30);
      snapshot(mission, "scope");
    }
    float started = world_.time().real();
    bool first_shot_taken = false;
    while (world_.time().real() - started < limit_seconds && !world_.quit_requested()) {
      if (shows("UI/SuccessPanel")) {
        result.outcome = "won";
        break;
      }
      if (shows("UI/FailPanel")) {
        result.outcome = "lost";
        break;
      }
      for (SceneObject* t : targets())
        if (!alive(*t)) dead.insert(t->id());
      SceneObject* target = nearest_live_target();
      if (!target) {
        frames(1);
        continue;
      }
      if (aim(*target)) {
        tap("Player/HUD/Fire");
        if (!first_shot_taken) {
          frames(20);
          snapshot(mission, "first_shot");
          first_shot_taken = true;
        }
        frames(20);
      }
    }
    for (SceneObject* t : targets())
      if (!alive(*t)) dead.insert(t->id());
    frames(30);
    snapshot(mission, result.outcome);
    result.seconds = world_.time().real() - started;
    result.shots = int(bullets_.size());
    result.kills = int(dead.size());
    return result;
  }

  // Back to the menu through the result panel's button.
  void back_to_menu() {
    for (const char* p : {"UI/SuccessPanel/Box/Menu", "UI/FailPanel/Box/Menu"})
      if (tap(p)) break;
    wait_for_scene(game::scenes::kMenu, 10);
  }

 private:
  static constexpr int kWidth = 1280, kHeight = 720;
  static constexpr int kAimFinger = 1, kTapFinger = 2;
  static constexpr float kAimTolerance = 0.3f;  // degrees: well inside an animal at range
  static constexpr int kSettleFrames = 10;

  std::vector<SceneObject*> targets() const {
    std::vector<SceneObject*> out;
    for (SceneObject* o : world_.all_objects())
      if (target_tags_->count(o->tag) && o->active_in_hierarchy() && o->get_component<Collider>())
        out.push_back(o);
    return out;
  }

  static bool alive(const SceneObject& o) {
    auto* rig = o.get_component_in_children<AnimatorRig>(true);
    return !rig || !(rig->get_bool("death") || rig->in_state("death"));
  }

  SceneObject* nearest_live_target() const {
    Camera* cam = Camera::main(world_);
    if (!cam) return nullptr;
    SceneObject* best = nullptr;
    float best_d = 1e30f;
    for (SceneObject* t : targets()) {
      if (!alive(*t)) continue;
      float d = distance(cam->object().position(), t->position());
      if (d < best_d) best = t, best_d = d;
    }
    return best;
  }

  static Vec3 aim_point(const SceneObject& t) {
    auto* c = t.get_component<Collider>();
    return c ? t.transform_point(c->center) : t.position();
  }

  // Yaw and pitch, in degrees, from the view's forward axis to the target.
  static Vec2 aim_error(const SceneObject& view, Vec3 target) {
    Vec3 local = view.rotation().inverse() * (target - view.position());
    float yaw = std::atan2(local.x, local.z) * kRad2Deg;
    float pitch = std::atan2(local.y, std::sqrt(local.x * local.x + local.z * local.z)) * kRad2Deg;
    return {yaw, pitch};
  }

  // Drags a finger in the aim area until the view looks at the target: a feedback loop that
  // learns how far the view turns per pixel of drag (after the view has settled), so it needs
  // no knowledge of the sensitivity or the drag smoothing.
  bool aim(SceneObject& target) {
    Camera* cam = Camera::main(world_);
    game::TouchScreenVal* area = nullptr;
    for (auto* a : world_.find_components<game::TouchScreenVal>())
      if (a->object().name == "TouchAim") area = a;
    if (!cam || !area) return false;
    Rect r = area->AreaTouch;  // top-left origin
    const Vec2 middle{r.x + r.w / 2, float(kHeight) - (r.y + r.h / 2)};
    float gain_x = 1, gain_y = 1;  // pixels per degree, refined as the view answers
    for (int step = 0; step < 40; ++step) {
      Vec2 before = aim_error(cam->object(), aim_point(target));
      if (std::fabs(before.x) < kAimTolerance && std::fabs(before.y) < kAimTolerance) return true;
      Vec2 push{std::clamp(before.x * gain_x, -r.w / 3, r.w / 3),
                std::clamp(before.y * gain_y, -r.h / 3, r.h / 3)};
      world_.input().touch(kAimFinger, middle, TouchPhase::Began);
      frames(1);
      world_.input().touch(kAimFinger, middle + push, TouchPhase::Moved);
      frames(1);
      world_.input().touch(kAimFinger, middle + push, TouchPhase::Ended);
      frames(kSettleFrames);
      Vec2 after = aim_error(cam->object(), aim_point(target));
      auto learn = [](float& gain, float pushed, float turned) {
        if (std::fabs(pushed) > 0.5f && std::fabs(turned) > 1e-3f && (pushed > 0) == (turned > 0))
          gain = std::clamp(0.8f * std::fabs(pushed / turned), 0.02f, 500.0f);
      };
      learn(gain_x, push.x, before.x - after.x);
      learn(gain_y, push.y, before.y - after.y);
    }
    return false;
  }

  void count_bullets() {
    for (auto* b : world_.find_components<game::Vz_Bullet>()) bullets_.insert(b->object().id());
  }

  void snapshot(int mission, const std::string& moment) {
    if (!screen_ || shots_.empty()) return;
    screen_->draw(world_, rt_.simulated_host());
    std::string error;
    std::string file =
        (fs::path(shots_) / ("mission" + std::to_string(mission) + "_" + moment + ".png")).string();
    if (!context_->write_png(file, &error)) std::cerr << "autoplay: " << error << "\n";
  }

  Runtime& rt_;
  World& world_;
  Screen* screen_;
  render::HeadlessContext* context_;
  std::string shots_;
  std::set<uint64_t> bullets_;
  const std::set<std::string>* target_tags_ = &kAnyGame;
};

}  // namespace

int run_autoplay(const CommandLine& command, std::ostream& out, std::ostream& err) {
  RuntimeOptions options = command.options;
  // A demo run never touches a player's progress unless a folder is named.
  if (options.data_dir.empty()) options.in_memory_prefs = true;
  options.boot = true;

  std::unique_ptr<render::HeadlessContext> context;
  std::unique_ptr<Screen> screen;
  if (!command.screenshots.empty()) {
    std::error_code ec;
    fs::create_directories(command.screenshots, ec);
    std::string error;
    context = render::HeadlessContext::create(1280, 720, render::GlApi::desktop_gl, &error);
    if (context) screen = Screen::create(*context, &error);
    if (!screen) {
      err << "autoplay: no screenshots: " << error << "\n";
      context.reset();
    }
  }

  Runtime rt(options);
  Bot bot(rt, screen.get(), context.get(), command.screenshots);
  rt.world().load_scene(game::scenes::kBoot);
  bot.frames(1);

  nlohmann::ordered_json report = {{"missions", nlohmann::ordered_json::array()}};
  int won = 0, played = 0;
  for (int m = command.first_mission; m <= command.last_mission; ++m) {
    const MissionPlan* plan = plan_of(m);
    std::string scene = plan ? plan->scene : "";
    nlohmann::ordered_json entry = {{"mission", m}, {"scene", scene}};
    if (!plan || !rt.scenes().has(scene)) {
      entry["outcome"] = "no scene";
      report["missions"].push_back(entry);
      continue;
    }
    if (!bot.start_from_menu(m, scene)) {
      entry["outcome"] = "not reached";
      report["missions"].push_back(entry);
      continue;
    }
    Bot::Result r = bot.play_mission(*plan, 180);
    ++played;
    won += r.outcome == "won";
    entry["outcome"] = r.outcome;
    entry["seconds"] = std::round(r.seconds * 100) / 100;
    entry["shots"] = r.shots;
    entry["kills"] = r.kills;
    report["missions"].push_back(entry);
    out << "mission " << m << ": " << r.outcome << " in " << entry["seconds"] << " s, " << r.shots
        << " shots, " << r.kills << " kills\n";
    bot.back_to_menu();
  }
  report["played"] = played;
  report["won"] = won;
  if (!command.report.empty()) {
    std::ofstream f(command.report);
    f << report.dump(2) << "\n";
    if (!f) {
      err << "autoplay: cannot write " << command.report << "\n";
      return 1;
    }
  }
  if (!command.screenshots.empty()) out << "screenshots in " << command.screenshots << "\n";
  if (!command.report.empty()) out << "report in " << command.report << "\n";
  return played > 0 && won == played ? 0 : 1;
}

}  // namespace veldt
