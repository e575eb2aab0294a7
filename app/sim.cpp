/*
 * Plays a JSON scenario against the game, step by step. run_sim reads the file; run_sim_text
 * checks the document, turns its settings into runtime options and starts a Runtime; run_steps
 * then hands the steps in order to a Runner, which acts on the world, ticks the runtime or prints
 * a dump line. run_stage joins in at the steps, with a runtime its caller already has. Bad input
 * is thrown as StepError and ends as a message on `err` and exit code 2, while a runtime that
 * cannot start gives 1.
 */
#include "app/sim.h"

#include <cmath>
#include <iostream>
#include <stdexcept>
#include <string>

#include "app/dump.h"
#include "app/runtime.h"
#include "app/sim_actions.h"
#include "engine/host/simulated_host.h"
#include "engine/prefs/prefs_store.h"
#include "engine/res/log.h"
#include "engine/res/resources.h"
#include "engine/scene/json_parse.h"
#include "engine/scene/json_values.h"
#include "engine/scene/scene_library.h"
#include "game/state/game_data_manager.h"

namespace veldt {

namespace {

using json = nlohmann::json;

// A step or setting the scenario got wrong. The text names the step kind or the setting; run_steps
// puts the label and the step's index before it, run_sim_text just the label.
struct StepError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The shared record of the run as a scenario sets it: a state later in a run of the game.
void set_game_data(const nlohmann::json& v) {
  // Fields are written as they are reached, so when one is refused those before it keep their new
  // values.
  if (!v.is_object()) throw StepError("set_game_data: expected an object of fields");
  auto& g = *game::GameDataManager::Instance();
  for (auto& [key, value] : v.items()) {
    const std::string where = "set_game_data." + key;
    int32_t* whole = key == "index"       ? &g.index
                     : key == "namber"    ? &g.namber
                     : key == "value"     ? &g.value
                     : key == "killIndex" ? &g.killIndex
                                          : nullptr;
    bool* flag = key == "istrue"     ? &g.istrue
                 : key == "isUnlock" ? &g.isUnlock
                 : key == "isZoom"   ? &g.isZoom
                 : key == "isShow"   ? &g.isShow
                                     : nullptr;
    if (whole) {
      // The range is checked on the 64-bit value, before narrowing: 3000000000 is refused rather
      // than wrapped.
      if (!value.is_number_integer() || value.get<int64_t>() < INT32_MIN ||
          value.get<int64_t>() > INT32_MAX)
        throw StepError(where + ": expected a 32-bit integer");
      *whole = value.get<int32_t>();
    } else if (flag) {
      if (!value.is_boolean()) throw StepError(where + ": expected true or false");
      *flag = value.get<bool>();
    } else if (key == "time") {
      // Written as a negated <= so that a NaN would be refused too.
      if (!value.is_number() || !(std::fabs(value.get<double>()) <= 1e9))
        throw StepError(where + ": expected a number");
      g.time = value.get<float>();
    } else {
      throw StepError(where + ": the shared record has no such field");
    }
  }
}

// What a scenario's settings decide: frame_dt goes to the Runner as the real seconds of each tick,
// the options to the Runtime's constructor.
struct Settings {
  double frame_dt = 1.0 / 60;
  RuntimeOptions options;
};

// Starts from the command's folders and the defaults, then lets each key replace one value. Unlike
// in RuntimeOptions the host starts as "none", so a scenario that wants the simulated host's
// rewarded videos has to ask for "sim".
Settings read_settings(const json& s, const SimArgs& args) {
  Settings out;
  out.options.extra_content = args.content;
  out.options.data_dir = args.data_dir;
  out.options.host = "none";
  if (!s.is_object()) throw StepError("settings: expected an object");
  for (auto& [key, v] : s.items()) {
    if (key == "frame_dt") {
      // Zero has to be refused, since the seconds step divides by frame_dt.
      if (!v.is_number() || !(v.get<double>() > 0) || v.get<double>() > 10)
        throw StepError("settings.frame_dt: expected a number of seconds above 0 and up to 10");
      out.frame_dt = v.get<double>();
    } else if (key == "host") {
      if (!v.is_string() || (v != "none" && v != "sim"))
        throw StepError("settings.host: expected \"none\" or \"sim\"");
      out.options.host = v.get<std::string>();
    } else if (key == "test_mode" || key == "rewards" || key == "boot") {
      if (!v.is_boolean()) throw StepError("settings." + key + ": expected true or false");
      bool on = v.get<bool>();
      if (key == "test_mode") {
        // This one is an optional: left out, it stays unset and the boot scene's isTest counts,
        // which is not the same as false.
        out.options.test_mode = on;
      } else {
        (key == "rewards" ? out.options.rewards : out.options.boot) = on;
      }
    } else if (key == "channel") {
      if (!v.is_string() || v.get<std::string>().size() > 64)
        throw StepError("settings.channel: expected a channel name");
      out.options.channel = v.get<std::string>();
    } else if (key == "age") {
      if (!v.is_number_integer() || v.get<int64_t>() < 0 ||
          v.get<int64_t>() > SimulatedHostSettings::kMaxAge)
        throw StepError("settings.age: expected a whole number of years from 0 to " +
                        std::to_string(SimulatedHostSettings::kMaxAge));
      out.options.age = v.get<int>();
    } else {
      throw StepError("settings." + key + ": unknown setting");
    }
  }
  return out;
}

// The most frames one frames or seconds step may ask for: at 1/60 s, about 46 hours of play.
constexpr int64_t kMaxFrames = 10'000'000;

// Carries out steps on a runtime it does not own; the Runtime and the output stream have to
// outlive it. Between steps it remembers how far the last dump got in the platform log and whether
// a load is still to be checked, so one Runner has to serve a whole scenario.
class Runner {
 public:
  Runner(Runtime& rt, double frame_dt, std::ostream& out)
      : rt_(rt), world_(rt.world()), frame_dt_(frame_dt), out_(out) {}

  // A step's single key names its kind and the value is its argument, as in {"frames": 30}. A bad
  // value throws StepError. For click, aim_at and reward the sim action returns the problem as
  // text, which is thrown from here.
  void step(const json& s) {
    if (!s.is_object() || s.empty()) throw StepError("expected an object with one step key");
    if (s.contains("dump")) return dump(s);  // the one step with more than one key
    std::string kind = s.begin().key();
    const json& v = s.begin().value();
    if (s.size() != 1) throw StepError(kind + ": a step has one key");
    if (kind == "load") {
      if (!v.is_string()) throw StepError("load: expected a scene name");
      if (!rt_.scenes().has(v.get<std::string>()))
        throw StepError("load: no scene \"" + v.get<std::string>() + "\" in the catalogue");
      // This only asks for the scene, which comes in while a frame runs, so steps that need its
      // objects belong after a frames or seconds step. The flag has failed_load watch the outcome.
      world_.load_scene(v.get<std::string>(), World::Opening::Skip);
      load_waiting_ = true;
    } else if (kind == "frames") {
      if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > kMaxFrames)
        throw StepError("frames: expected a whole number from 0 to 10000000");
      run(v.get<int64_t>());
    } else if (kind == "seconds") {
      if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 1e6)
        throw StepError("seconds: expected a number of seconds from 0 to 1000000");
      // Rounds up to whole frames, less 1e-9 so that noise in the division adds none: at 1/60,
      // 0.51 s is 30.6 and runs 31 frames. The limit is compared as a double, before the cast,
      // because a tiny frame_dt can give a count too large for int64_t.
      double frames = std::ceil(v.get<double>() / frame_dt_ - 1e-9);
      if (frames > kMaxFrames)
        throw StepError("seconds: more than 10000000 frames at settings.frame_dt");
      run(static_cast<int64_t>(frames));
    } else if (kind == "click") {
      if (!v.is_string()) throw StepError("click: expected an object path");
      std::string problem = sim_click(world_, v.get<std::string>());
      if (!problem.empty()) throw StepError("click: " + problem);
    } else if (kind == "call") {
      call(v);
    } else if (kind == "key") {
      if (!v.is_string() || v.get<std::string>().empty() || v.get<std::string>().size() > 32)
        throw StepError("key: expected a key name");
      world_.input().press_key(v.get<std::string>());
    } else if (kind == "aim_at") {
      if (!v.is_string()) throw StepError("aim_at: expected an object path");
      std::string problem = sim_aim_at(world_, v.get<std::string>());
      if (!problem.empty()) throw StepError("aim_at: " + problem);
    } else if (kind == "touch") {
      touch(v);
    } else if (kind == "reward") {
      if (!v.is_string() || (v != "pay" && v != "close"))
        throw StepError("reward: expected \"pay\" or \"close\"");
      std::string problem = sim_reward(rt_, v == "pay");
      if (!problem.empty()) throw StepError("reward: " + problem);
    } else if (kind == "set_prefs") {
      if (!v.is_object()) throw StepError("set_prefs: expected an object of keys");
      // Each value is stored under its own type; a fraction, a boolean or an integer outside 32
      // bits is refused, and keys already handled stay set.
      for (auto& [key, value] : v.items()) {
        if (value.is_number_integer() && value.get<int64_t>() >= INT32_MIN &&
            value.get<int64_t>() <= INT32_MAX)
          rt_.prefs().set_int(key, value.get<int32_t>());
        else if (value.is_string())
          rt_.prefs().set_string(key, value.get<std::string>());
        else
          throw StepError("set_prefs." + key + ": expected a 32-bit integer or a string");
      }
    } else if (kind == "set_game_data") {
      set_game_data(v);
    } else if (kind == "time_scale") {
      if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 100)
        throw StepError("time_scale: expected a number from 0 to 100");
      world_.time().time_scale = v.get<float>();
    } else {
      throw StepError(kind + ": unknown step");
    }
  }

  // The problem of the scenario's last load once it has been tried and failed; empty otherwise.
  std::string failed_load() {
    // While the load is pending the answer is empty, and run_steps asks again after the next step.
    // The first real answer clears the flag, so a failure is reported once. Loads the game starts
    // itself while the flag is down are not checked.
    if (!load_waiting_ || world_.load_pending()) return {};
    load_waiting_ = false;
    return world_.last_load_error();
  }

 private:
  void run(int64_t frames) {
    // Ends early once a quit is requested. A tick counts even while a rewarded video suspends the
    // game, so a frames step does not wait for the video to end.
    for (int64_t i = 0; i < frames && !world_.quit_requested(); ++i) rt_.tick(frame_dt_);
  }

  // Calls a method by name on one component: the one on `object` when a path is given, else the
  // first of that type the world lists. The target and method are found before the argument is
  // read, because the method's description tells json_to_arg what to expect.
  void call(const json& v) {
    if (!v.is_object() || !v.contains("component") || !v["component"].is_string() ||
        !v.contains("method") || !v["method"].is_string())
      throw StepError("call: expected {\"component\", \"method\"[, \"object\", \"arg\"]}");
    for (auto& [key, value] : v.items())
      if (key != "component" && key != "object" && key != "method" && key != "arg")
        throw StepError("call." + key + ": unknown key");
    std::string type = v["component"];
    Component* target = nullptr;
    if (v.contains("object")) {
      if (!v["object"].is_string()) throw StepError("call.object: expected an object path");
      SceneObject* o = world_.find_path(v["object"].get<std::string>());
      if (!o) throw StepError("call: no object at path \"" + v["object"].get<std::string>() + "\"");
      target = o->get_component(type);
      if (!target) throw StepError("call: " + o->path() + " has no component " + type);
    } else {
      auto all = world_.find_components_of(type, true);
      if (all.empty()) throw StepError("call: no component " + type + " in the scene");
      target = all.front();
    }
    std::string method = v["method"];
    const MethodInfo* m = target->type_info().method(method);
    if (!m) throw StepError("call: " + type + " has no method " + method);
    Arg arg;
    if (v.contains("arg"))
      arg = json_to_arg(
          v["arg"], *m, "call.arg",
          [&](const std::string& path) {
            SceneObject* o = world_.find_path(path);
            if (!o) throw StepError("call.arg: no object at path \"" + path + "\"");
            return o;
          },
          [](const std::string& where, const std::string& problem) {
            throw StepError(where + ": " + problem);
          });
    if (!target->call_method(method, arg))
      throw StepError("call: " + type + "." + method + " takes a " + arg_kind_name(m->arg) +
                      " argument");
  }

  // Feeds in one finger event. The phase defaults to began and the id to finger 0, so a tap is one
  // step with just x and y and a later one with "phase": "ended".
  void touch(const json& v) {
    if (!v.is_object() || !v.contains("x") || !v.contains("y") || !v["x"].is_number() ||
        !v["y"].is_number())
      throw StepError("touch: expected {\"x\", \"y\", \"phase\"[, \"id\"]}");
    TouchPhase phase = TouchPhase::Began;
    if (v.contains("phase") &&
        (!v["phase"].is_string() || !parse_touch_phase(v["phase"].get<std::string>(), phase)))
      throw StepError("touch.phase: expected began, moved, stationary, ended or canceled");
    int id = 0;
    if (v.contains("id")) {
      if (!v["id"].is_number_integer() || v["id"].get<int64_t>() < 0 || v["id"].get<int64_t>() > 9)
        throw StepError("touch.id: expected a finger number from 0 to 9");
      id = v["id"].get<int>();
    }
    float x = v["x"].get<float>(), y = v["y"].get<float>();
    // Checked after narrowing: 1e39 is finite as a double but infinite as a float.
    if (!std::isfinite(x) || !std::isfinite(y))
      throw StepError("touch: coordinates must be finite");
    world_.input().touch(id, {x, y}, phase);
  }

  // Gathers the state into one JSON object and prints it at the very end, so a dump refused for a
  // bad path or name prints nothing. `objects` and `components` are present, if empty, even when
  // the step names none.
  void dump(const json& s) {
    if (!s["dump"].is_string()) throw StepError("dump: expected a label");
    for (auto& [key, value] : s.items())
      if (key != "dump" && key != "objects" && key != "components")
        throw StepError("dump." + key + ": unknown key");
    ojson line = ojson::object();
    line["label"] = s["dump"].get<std::string>();
    line["scene"] = world_.active_scene();
    line["time_scale"] = dump_number(world_.time().time_scale);
    line["clocks"] = {{"game", dump_number(world_.time().game())},
                      {"scene", dump_number(world_.time().scene())},
                      {"real", dump_number(world_.time().real())}};
    line["game_data"] = dump_game_data();
    line["prefs"] = dump_prefs(world_);
    ojson objects = ojson::object();
    if (s.contains("objects")) {
      if (!s["objects"].is_array()) throw StepError("dump.objects: expected a list of paths");
      for (const auto& p : s["objects"]) {
        if (!p.is_string()) throw StepError("dump.objects: expected a list of paths");
        SceneObject* o = world_.find_path(p.get<std::string>());
        if (!o) throw StepError("dump: no object at path \"" + p.get<std::string>() + "\"");
        objects[p.get<std::string>()] = dump_object(*o);
      }
    }
    line["objects"] = objects;
    ojson components = ojson::object();
    if (s.contains("components")) {
      if (!s["components"].is_array()) throw StepError("dump.components: expected a list");
      for (const auto& c : s["components"]) {
        if (!c.is_string()) throw StepError("dump.components: expected a list of names");
        std::string wanted = c.get<std::string>();
        // "A/B#Camera" asks for the Camera on the object at A/B, which has to exist. The split is
        // at the first '#', so a path containing one cannot be asked for this way.
        size_t hash = wanted.find('#');
        if (hash != std::string::npos) {
          std::string path = wanted.substr(0, hash), type = wanted.substr(hash + 1);
          SceneObject* o = world_.find_path(path);
          if (!o) throw StepError("dump: no object at path \"" + path + "\"");
          Component* comp = o->get_component(type);
          if (!comp) throw StepError("dump: " + o->path() + " has no component " + type);
          components[wanted] = dump_component(*comp);
        } else {
          // A bare type name collects that type's components by object path. With none in the
          // scene the result is an empty object, so this check is what tells a misspelt type from
          // an absent one.
          if (!Registry::global().find(wanted))
            throw StepError("dump: unknown component type " + wanted);
          ojson by_path = ojson::object();
          for (Component* comp : world_.find_components_of(wanted, true))
            by_path[comp->object().path()] = dump_component(*comp);
          components[wanted] = by_path;
        }
      }
    }
    line["components"] = components;
    // Each dump carries the log since the one before: with 5 entries at the first dump the mark
    // becomes 5, and the next starts at the sixth. As the mark begins at 0, the first dump also
    // takes in what was logged before this Runner existed.
    line["log"] = platform_log().since(log_mark_);
    log_mark_ = platform_log().size();
    if (ojson attempt = dump_attempt(world_); !attempt.is_null()) line["attempt"] = attempt;
    // Stored strings are bytes a player or a store may have damaged: shown, never fatal.
    out_ << line.dump(-1, ' ', false, ojson::error_handler_t::replace) << "\n" << std::flush;
  }

  Runtime& rt_;
  World& world_;
  double frame_dt_;
  std::ostream& out_;
  size_t log_mark_ = 0;
  bool load_waiting_ = false;
};

// The scenario document, checked for its two keys; null with a message on `err` otherwise.
const json* scenario_doc(const JsonParse& parsed, const std::string& label, std::ostream& err) {
  if (!parsed.error.empty()) {
    err << label << ": " << parsed.error << "\n";
    return nullptr;
  }
  // The result points into `parsed`, so the caller has to keep that alive while the steps run.
  const json& doc = parsed.value;
  if (!doc.is_object() || !doc.contains("steps") || !doc["steps"].is_array()) {
    err << label << ": expected {\"settings\": {...}, \"steps\": [...]}\n";
    return nullptr;
  }
  for (auto& [key, value] : doc.items())
    if (key != "settings" && key != "steps" && key != "comment") {
      err << label << ": unknown key \"" << key << "\"\n";
      return nullptr;
    }
  return &doc;
}

// Stops at the first step that fails; messages count steps from 0. A load can fail some steps
// after it was asked for, so last_load keeps its index: asked for at step 2 and failing during the
// frames of step 3, it is reported as step 2.
int run_steps(Runner& runner, Runtime& rt, const json& steps, const std::string& label,
              std::ostream& err) {
  size_t last_load = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    try {
      runner.step(steps[i]);
    } catch (const StepError& e) {
      err << label << ": step " << i << " " << e.what() << "\n";
      return 2;
    } catch (const json::exception& e) {
      err << label << ": step " << i << ": " << e.what() << "\n";
      return 2;
    }
    if (steps[i].is_object() && steps[i].contains("load")) last_load = i;
    std::string failed = runner.failed_load();
    if (!failed.empty()) {
      err << label << ": step " << last_load << " load: " << failed << "\n";
      return 2;
    }
    // A requested quit ends the scenario as a success and leaves out the remaining steps. It is
    // tested after the load check, so a failed load still gives 2.
    if (rt.world().quit_requested()) break;
  }
  return 0;
}

}  // namespace

// The document and settings are checked before the game is built; a missing settings key counts as
// an empty object. The order of the locals matters: the Runner refers to the Runtime and the steps
// lie in `parsed`, so both are declared before it and destroyed after it.
int run_sim_text(const std::string& text, const std::string& label, const SimArgs& args,
                 std::ostream& out, std::ostream& err) {
  JsonParse parsed = parse_json(text);
  const json* doc = scenario_doc(parsed, label, err);
  if (!doc) return 2;
  Settings settings;
  try {
    settings = read_settings(doc->value("settings", json::object()), args);
  } catch (const StepError& e) {
    err << label << ": " << e.what() << "\n";
    return 2;
  }
  std::unique_ptr<Runtime> rt;
  try {
    rt = std::make_unique<Runtime>(settings.options);
  } catch (const std::exception& e) {
    err << label << ": cannot start: " << e.what() << "\n";
    return 1;
  }
  Runner runner(*rt, settings.frame_dt, out);
  return run_steps(runner, *rt, (*doc)["steps"], label, err);
}

// Runs the steps on the caller's runtime, which keeps whatever they did, even when a later step
// fails. With no settings applied a tick is 1/60 s, which the seconds step also uses to count its
// frames.
int run_stage(Runtime& rt, const std::filesystem::path& scenario, std::ostream& out,
              std::ostream& err) {
  const std::string label = scenario.string();
  auto text = read_file(scenario);
  if (!text) {
    err << label << ": cannot read the file\n";
    return 2;
  }
  JsonParse parsed = parse_json(*text);
  const json* doc = scenario_doc(parsed, label, err);
  if (!doc) return 2;
  Runner runner(rt, 1.0 / 60, out);
  return run_steps(runner, rt, (*doc)["steps"], label, err);
}

int run_sim(const SimArgs& args, std::ostream& out, std::ostream& err) {
  auto text = read_file(args.scenario);
  if (!text) {
    err << args.scenario.string() << ": cannot read the file\n";
    return 2;
  }
  return run_sim_text(*text, args.scenario.string(), args, out, err);
}

}  // namespace veldt
