#include "app/autoplay.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

#include <nlohmann/json.hpp>

#include "app/autoplay_plans.h"
#include "app/dump.h"
#include "app/screen.h"
#include "engine/anim/animator_rig.h"
#include "engine/host/simulated_host.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "engine/view/camera.h"
#include "game/shooting/gun.h"
#include "game/shooting/shot_replay.h"
#include "game/shooting/touch_screen_val.h"
#include "game/shooting/vz_bullet.h"
#include "game/state/keys.h"
#include "game/state/missions.h"

namespace veldt {

namespace {

namespace fs = std::filesystem;
constexpr double kFrame = 1.0 / 60;
// The skip button every opening sequence carries.
constexpr const char* kOpeningSkip = "OpeningUI/Skip";
// The success panel's "watch the shot" and the film's skip.
constexpr const char* kWatch = "UI/SuccessPanel/Box/Watch";
constexpr const char* kSkip = "Replay/Skip";
// The briefing before a mission entered by next: a tap anywhere on it goes on.
constexpr const char* kBriefingTap = "BriefingUI/Tap";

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
      rt_.tick(kFrame);
      count_bullets();
    }
  }

  // Reads the briefing (a snapshot of it for `mission`) and skips the scene's opening on the
  // way, as an impatient player does.
  bool wait_for_scene(const std::string& name, double seconds, int mission = 0) {
    for (int i = 0; i < int(seconds / kFrame); ++i) {
      if (world_.active_scene() == name && !world_.load_pending()) return true;
      if (!world_.load_pending() && shows(kBriefingTap)) {
        frames(30);
        snapshot(mission, "briefing");
        tap(kBriefingTap);
        continue;
      }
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
    return o && tap_object(*o);
  }
  bool tap_object(SceneObject& button) {
    SceneObject* o = &button;
    if (!o->active_in_hierarchy()) return false;
    auto* rect = o->get_component<UiRect>();
    if (!rect) return false;
    ScreenRect r = rect->screen_rect(kWidth, kHeight);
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
    nlohmann::ordered_json attempt;  // the mission's own statistics, as its panels show them
  };

  // Plays the mission to its end, by `plan`; with `hold_fire` it never fires.
  Result play_mission(const MissionPlan& plan, bool hold_fire, double limit_seconds) {
    const int mission = plan.mission;
    Result result;
    bullets_.clear();
    std::set<uint64_t> dead, seen;
    gain_ = {1, 1};
    frames(60);  // the opening moments: the director starts its animals
    snapshot(mission, "start");
    // Up with the scope, as a marksman would.
    if (tap("Player/HUD/Scope")) {
      frames(30);
      snapshot(mission, "scope");
    }
    float started = world_.time().real();
    bool first_shot_taken = false;
    double walked = 0;
    while (world_.time().real() - started < limit_seconds && !world_.quit_requested()) {
      if (shows_any(plan.won_views)) {
        result.outcome = "won";
        break;
      }
      if (shows_any(plan.lost_views)) {
        result.outcome = "lost";
        break;
      }
      for (SceneObject* t : targets(plan)) {
        seen.insert(t->id());
        if (!alive(*t)) dead.insert(t->id());
      }
      if (world_.time().real() - started > walked + 4) {
        walked = world_.time().real() - started;
        snapshot(mission, "play_" + std::to_string(int(walked)));
      }
      SceneObject* target = hold_fire ? nullptr : next_target(plan);
      if (!target || !clear_shot(plan, *target)) {
        frames(1);
        continue;
      }
      if (aim(*target)) {
        // A tap during the bolt cycle fires nothing: wait for the rifle, keeping the aim.
        if (!rifle_ready()) {
          frames(1);
          continue;
        }
        tap("Player/HUD/Fire");
        if (!first_shot_taken) {
          frames(20);
          snapshot(mission, "first_shot");
          first_shot_taken = true;
        }
        frames(20);
      }
    }
    // A target that has gone from the scene (a carcass removed) died too; one only switched
    // off (a lion that has mauled the player) did not.
    for (SceneObject* t : targets(plan))
      if (!alive(*t)) dead.insert(t->id());
    std::set<uint64_t> present;
    for (SceneObject* o : world_.all_objects()) present.insert(o->id());
    for (uint64_t id : seen)
      if (!present.count(id)) dead.insert(id);
    frames(30);
    snapshot(mission, result.outcome);
    result.attempt = dump_attempt(world_);
    result.seconds = world_.time().real() - started;
    result.shots = int(bullets_.size());
    result.kills = int(dead.size());
    if (result.outcome == "won") watch_the_shot(mission);
    return result;
  }

  // With screenshots, the winning shot is watched again: frames of the film, then skip.
  void watch_the_shot(int mission) {
    if (!screen_ || shots_.empty() || !tap(kWatch)) return;
    const game::ShotReplay* replay = game::ShotReplay::of(world_);
    const int film = replay ? int(replay->film_seconds() / kFrame) : 0;
    // In flight, at the strike and in the fall.
    int at = 0;
    for (int percent : {30, 62, 90}) {
      frames(film * percent / 100 - at);
      at = film * percent / 100;
      if (!shows(kSkip)) return;
      snapshot(mission, "watch_" + std::to_string(percent));
    }
    tap(kSkip);
  }

  // On to the following mission through the success panel; false when it does not get there.
  bool next_mission(const MissionPlan& plan, const std::string& scene) {
    return tap(plan.next_button) && wait_for_scene(scene, 15, plan.mission + 1);
  }

  // Back to the menu through the result panel's button.
  void back_to_menu() {
    for (const char* p : {"UI/SuccessPanel/Box/Menu", "UI/FailPanel/Box/Menu", "UI/Mauled/Menu"})
      if (tap(p)) break;
    wait_for_scene(game::scenes::kMenu, 10);
  }

 private:
  static constexpr int kWidth = 1280, kHeight = 720;
  static constexpr int kAimFinger = 1, kTapFinger = 2;
  // Degrees off the aim point still inside the animal: a third of its half-width (0.6 units)
  // as seen from the view, and never finer than a marksman's hand.
  static float aim_tolerance(const SceneObject& view, Vec3 target) {
    float d = std::max(distance(view.position(), target), 1.0f);
    return std::max(0.3f, std::atan(0.2f / d) * kRad2Deg);
  }
  static constexpr int kSettleFrames = 10;

  bool shows_any(const std::vector<std::string>& paths) {
    return std::any_of(paths.begin(), paths.end(), [this](const auto& p) { return shows(p); });
  }

  // The animals of the mission: every active one with a collider and a rig.
  std::vector<SceneObject*> animals() const {
    std::vector<SceneObject*> out;
    for (SceneObject* o : world_.all_objects())
      if (o->active_in_hierarchy() && o->get_component<Collider>() &&
          o->get_component_in_children<AnimatorRig>(true))
        out.push_back(o);
    return out;
  }

  std::vector<SceneObject*> targets(const MissionPlan& plan) const {
    std::vector<SceneObject*> out;
    for (SceneObject* o : animals())
      if (std::find(plan.targets.begin(), plan.targets.end(), o->tag) != plan.targets.end())
        out.push_back(o);
    return out;
  }

  bool rifle_ready() const {
    auto* gun = world_.find_component<game::Gun>();
    return !gun || gun->gunState == 0;  // ready: neither cooling down, nor bolting, nor reloading
  }

  static bool alive(const SceneObject& o) {
    auto* rig = o.get_component_in_children<AnimatorRig>(true);
    return !rig || !(rig->get_bool("death") || rig->in_state("death"));
  }

  // The nearest live animal of the most urgent tag that has one.
  SceneObject* next_target(const MissionPlan& plan) const {
    Camera* cam = Camera::main(world_);
    if (!cam) return nullptr;
    for (const std::string& tag : plan.targets) {
      SceneObject* best = nullptr;
      float best_d = 1e30f;
      for (SceneObject* t : targets(plan)) {
        if (t->tag != tag || !alive(*t)) continue;
        float d = distance(cam->object().position(), t->position());
        if (d < best_d) best = t, best_d = d;
      }
      if (best) return best;
    }
    return nullptr;
  }

  // No animal that is not a live target stands near the line of fire before the target.
  bool clear_shot(const MissionPlan& plan, const SceneObject& target) const {
    Camera* cam = Camera::main(world_);
    if (!cam) return false;
    Vec3 from = cam->object().position(), to = aim_point(target);
    float length = distance(from, to);
    Vec3 dir = (to - from) * (1 / std::max(length, 1e-3f));
    for (SceneObject* o : animals()) {
      bool target_tag =
          std::find(plan.targets.begin(), plan.targets.end(), o->tag) != plan.targets.end();
      if (o == &target || (target_tag && alive(*o))) continue;
      Vec3 p = aim_point(*o) - from;
      float along = dot(p, dir);
      if (along <= 0 || along >= length) continue;
      if (distance(p, dir * along) < 2.0f) return false;
    }
    return true;
  }

  static Vec3 aim_point(const SceneObject& t) {
    auto* c = t.get_component<Collider>();
    return c ? t.transform_point(c->center) : t.position();
  }

  // Yaw and pitch, in degrees, from the view's forward axis to the target, measured about
  // world up: the rifle's bolt cycle rolls the view, and a rolled frame would mix the two.
  static Vec2 aim_error(const SceneObject& view, Vec3 target) {
    auto yaw_pitch = [](Vec3 d) {
      return Vec2{std::atan2(d.x, d.z) * kRad2Deg,
                  std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * kRad2Deg};
    };
    Vec2 want = yaw_pitch(target - view.position()), have = yaw_pitch(view.forward());
    float yaw = want.x - have.x;
    if (yaw > 180) yaw -= 360;
    if (yaw < -180) yaw += 360;
    return {yaw, want.y - have.y};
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
    const ScreenRect r = area->AreaTouch;
    const Vec2 middle{r.x + r.w / 2, r.y + r.h / 2};
    float& gain_x = gain_.x;  // pixels per degree, refined as the view answers
    float& gain_y = gain_.y;
    // Where the target will be once the view has settled, from how it moved over the last step,
    // as a marksman leads a running animal.
    Vec3 last = aim_point(target);
    Vec3 lead{};
    for (int step = 0; step < 40 && world_.time().time_scale > 0; ++step) {
      Vec3 now = aim_point(target);
      if (step > 0) lead = now - last;
      last = now;
      Vec2 before = aim_error(cam->object(), now + lead);
      float tolerance = aim_tolerance(cam->object(), aim_point(target));
      if (std::fabs(before.x) < tolerance && std::fabs(before.y) < tolerance) return true;
      // A drag of a pixel or two is lost in the touch smoothing: push at least a few pixels
      // along an axis that is still off.
      auto push_for = [tolerance](float error, float gain, float limit) {
        if (std::fabs(error) < tolerance) return 0.0f;
        float px = std::clamp(error * gain, -limit, limit);
        return std::fabs(px) < 1.5f ? std::copysign(1.5f, error) : px;
      };
      // `push` counts y up, as the view turns: a finger drawn up the screen raises it.
      Vec2 push{push_for(before.x, gain_x, r.w / 3), push_for(before.y, gain_y, r.h / 3)};
      const Vec2 to{middle.x + push.x, middle.y - push.y};
      world_.input().touch(kAimFinger, middle, TouchPhase::Began);
      frames(1);
      world_.input().touch(kAimFinger, to, TouchPhase::Moved);
      frames(1);
      world_.input().touch(kAimFinger, to, TouchPhase::Ended);
      frames(kSettleFrames);
      Vec2 after = aim_error(cam->object(), now + lead);
      auto learn = [](float& gain, float pushed, float turned) {
        if (std::fabs(pushed) > 1.2f && std::fabs(turned) > 0.05f && (pushed > 0) == (turned > 0))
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
  Vec2 gain_{1, 1};  // what the aim loop has learnt of the view's answer, kept for a mission
};

// Missions first to last of `command`, on by each success panel's next, else through the menu,
// and back to the menu at the end; each mission's entry goes to `missions`.
AutoplayLap play_lap(Bot& bot, Runtime& rt, const CommandLine& command, int last,
                     std::ostream& out, nlohmann::ordered_json& missions) {
  AutoplayLap lap;
  bool arrived_by_next = false;  // the previous mission's next button brought the bot here
  for (int m = command.first_mission; m <= last; ++m) {
    const std::optional<MissionPlan> plan = plan_of(m);
    std::string scene = plan ? plan->scene : "";
    nlohmann::ordered_json entry = {{"mission", m}, {"scene", scene}};
    if (!plan || !rt.scenes().has(scene)) {
      entry["outcome"] = "no scene";
      missions.push_back(entry);
      arrived_by_next = false;
      continue;
    }
    entry["started_by"] = arrived_by_next ? "next" : "menu";
    if (!arrived_by_next && !bot.start_from_menu(m, scene)) {
      entry["outcome"] = "not reached";
      missions.push_back(entry);
      continue;
    }
    Bot::Result r = bot.play_mission(*plan, command.hold_fire, 180);
    ++lap.played;
    lap.won += r.outcome == "won";
    lap.lost += r.outcome == "lost";
    entry["outcome"] = r.outcome;
    entry["seconds"] = std::round(r.seconds * 100) / 100;
    entry["shots"] = r.shots;
    entry["kills"] = r.kills;
    if (!r.attempt.is_null()) entry["attempt"] = r.attempt;
    missions.push_back(entry);
    out << "mission " << m << ": " << r.outcome << " in " << entry["seconds"] << " s, " << r.shots
        << " shots, " << r.kills << " kills";
    if (entry.contains("attempt") && entry["attempt"].contains("stars"))
      out << ", " << entry["attempt"]["stars"] << " stars";
    out << "\n";
    const std::optional<MissionPlan> following = plan_of(m + 1);
    arrived_by_next = r.outcome == "won" && m < last && following &&
                      rt.scenes().has(following->scene) &&
                      bot.next_mission(*plan, following->scene);
    if (!arrived_by_next) bot.back_to_menu();
  }
  return lap;
}

}  // namespace

AutoplayLap autoplay_lap(Runtime& rt, const CommandLine& command, std::ostream& out) {
  Bot bot(rt, nullptr, nullptr, {});
  nlohmann::ordered_json missions = nlohmann::ordered_json::array();
  const int last = command.last_mission ? command.last_mission : game::missions().size();
  return play_lap(bot, rt, command, last, out, missions);
}

int run_autoplay(const CommandLine& command, std::ostream& out, std::ostream& err) {
  RuntimeOptions options = command.options;
  // A demo run never touches a player's progress unless a folder is named.
  if (options.data_dir.empty()) options.in_memory_prefs = true;
  options.boot = true;

  ScreenshotScreen shots;
  if (!command.screenshots.empty())
    shots = open_screenshot_screen(command.screenshots, "autoplay", err);
  std::unique_ptr<render::HeadlessContext>& context = shots.context;
  std::unique_ptr<Screen>& screen = shots.screen;

  Runtime rt(options);
  const game::MissionTable& chain = game::missions();
  if (!chain.error().empty()) {
    err << "autoplay: " << chain.error() << "\n";
    return 2;
  }
  const int last = command.last_mission ? command.last_mission : chain.size();
  if (command.first_mission > last || last > chain.size()) {
    err << "autoplay: --missions needs A-B with 1 <= A <= B <= " << chain.size() << "\n";
    return 2;
  }
  Bot bot(rt, screen.get(), context.get(), command.screenshots);
  rt.world().load_scene(game::scenes::kBoot);
  bot.frames(1);

  nlohmann::ordered_json report = {{"missions", nlohmann::ordered_json::array()}};
  const AutoplayLap lap = play_lap(bot, rt, command, last, out, report["missions"]);
  const int played = lap.played, won = lap.won, lost = lap.lost;
  report["played"] = played;
  report["won"] = won;
  report["lost"] = lost;
  if (!command.report.empty()) {
    std::ofstream f(command.report);
    f << report.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    if (!f) {
      err << "autoplay: cannot write " << command.report << "\n";
      return 1;
    }
  }
  if (!command.screenshots.empty()) out << "screenshots in " << command.screenshots << "\n";
  if (!command.report.empty()) out << "report in " << command.report << "\n";
  // Holding fire, every mission played must be lost; otherwise every one won.
  return played > 0 && (command.hold_fire ? lost : won) == played ? 0 : 1;
}

}  // namespace veldt
