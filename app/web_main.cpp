// veldt in a browser page (web/shell.html): plays with touch, mouse and keys, or runs a shipped
// scenario (`sim /scenarios/NAME.json`, from ?scenario=NAME) and prints its dumps to the
// console. The page hands over the arguments; the content is preloaded at /content and the
// data folder /data lives in the browser's IndexedDB.

#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "app/options.h"
#include "app/play_loop.h"
#include "app/replay_play.h"
#include "app/replay_watch.h"
#include "app/watch_view.h"
#include "render/audio/sound_set.h"
#include "app/system_language.h"
#include "app/web_canvas.h"
#include "app/web_gamepad.h"
#include "app/web_host.h"
#include "app/web_input.h"
#include "app/web_state.h"
#include "engine/core/gamepad.h"
#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/host/simulated_host.h"
#include "engine/prefs/prefs_store.h"
#include "engine/res/log.h"
#include "game/i18n/localization_manager.h"
#include "render/audio/audio_device.h"
#include "web/page.h"
#include "web/touch_feed.h"

namespace veldt {

namespace {

constexpr const char* kContent = "/content";
constexpr const char* kFont = "/content/fonts/wqy-microhei.ttf";

class WebGame {
 public:
  // Null with `error` set when the page gives no WebGL 2 or the renderer cannot start; throws
  // when the preference store cannot open.
  static std::unique_ptr<WebGame> create(const CommandLine& command, std::string* error) {
    std::unique_ptr<WebGame> game(new WebGame);
    game->canvas_ = WebCanvas::create(error);
    if (!game->canvas_) return nullptr;
    render::RendererOptions look;
    look.font_path = kFont;
    game->screen_ = Screen::create(*game->canvas_, error, look);
    if (!game->screen_) return nullptr;
    RuntimeOptions options = command.options;
    options.video_seconds = 0;  // the page's countdown pays the video (WebHostPage)
    game->runtime_ = std::make_unique<Runtime>(options);
    // Each committed write is saved to IndexedDB at once, so a reload or a closed tab keeps it.
    game->runtime_->prefs().set_after_write([] { veldt_persist_sync(); });
    World& world = game->runtime_->world();
    game->audio_ = std::make_unique<AudioDevice>();
    load_sound_set(*game->audio_);
    world.set_audio(game->audio_.get());
    world.set_vibration([](int ms) { veldt_page_vibrate(ms); });
    if (SimulatedHost* host = game->runtime_->simulated_host())
      game->host_page_ = std::make_unique<WebHostPage>(*host);
    game->loop_ = std::make_unique<PlayLoop>(*game->runtime_, *game->screen_, *game->audio_,
                                             /*host_view=*/false);
    game->loop_->offer_watching();
    game->touches_ = std::make_unique<TouchFeed>(WebCanvas::kSelector);
    game->mouse_and_keys_ = std::make_unique<WebMouseAndKeys>(
        WebCanvas::kSelector, world.input(),
        command.finger_mouse ? DesktopMouse::Mode::finger : DesktopMouse::Mode::marksman);
    game->mouse_and_keys_->set_watch_hook([loop = game->loop_.get()] { return loop->watch(); });
    game->watch_taps_.set_listener(&game->watch_bar_);
    veldt_page_on_replay_file([](const unsigned char* data, int size) {
      if (playing) playing->open_replay({reinterpret_cast<const char*>(data), size_t(size)});
    });
    // The scenes are laid out for 1280x720, and their canvases stretch to any landscape shape.
    veldt_page_set_landscape(1);
    world.load_scene(command.first_scene.empty() ? "boot" : command.first_scene,
                     World::Opening::skip);
    game->last_ms_ = emscripten_get_now();
    playing = game.get();
    veldt_page_on_hidden([](int hidden) {
      if (playing) playing->loop_->set_hidden(hidden != 0);
    });
    return game;
  }

  // The game the page plays (one a page), for the page's callbacks and its tests.
  static inline WebGame* playing = nullptr;

  World& world() { return runtime_->world(); }
  const ReplayWatch* watch() { return loop_->watch(); }
  // Runs a scenario's steps on the game before the player takes over (?stage=NAME).
  int stage(const std::filesystem::path& scenario) {
    const int code = run_stage(*runtime_, scenario, std::cout, std::cerr);
    last_ms_ = emscripten_get_now();  // the staging took no time of the player's
    return code;
  }

  // A replay file the player opened: checked, played through once to say whether it plays as
  // recorded ("veldt: replay ..." for the tests, a toast for the player), then watched.
  void open_replay(const std::string& bytes) {
    std::string problem;
    auto replay = playable_replay(bytes, runtime_->options(), problem);
    const Words words = replay_words();
    if (!replay) {
      std::printf("veldt: replay refused: %s\n", problem.c_str());
      veldt_page_toast(fill(words.refused, problem).c_str(), 1);
      return;
    }
    const ReplayVerdict v = play_replay(*replay, runtime_->options());
    std::printf("veldt: replay %s: %s after %d frames, digest %016llx, %s\n",
                replay->start.scene.c_str(), v.outcome.c_str(), v.frames,
                static_cast<unsigned long long>(v.digest), v.matches ? "as recorded" : "diverged");
    veldt_page_toast(v.matches ? words.as_recorded.c_str() : words.diverged.c_str(), 1);
    loop_->watch(std::move(*replay));
  }

  // The page's "Save replay": the watched replay as a file download.
  void save_replay() {
    const ReplayWatch* watch = loop_->watch();
    if (!watch) return;
    const std::string bytes = encode_replay(watch->replay());
    const std::string name = "veldt-" + watch->replay().start.scene + "-" +
                             watch->replay().outcome + ".veldtreplay";
    veldt_page_download(name.c_str(), reinterpret_cast<const unsigned char*>(bytes.data()),
                        int(bytes.size()));
    std::printf("veldt: replay saved as %s (%zu bytes)\n", name.c_str(), bytes.size());
  }

  // One frame of the page's animation loop. False when the game has ended. Prints
  // "veldt: scene NAME" for each scene entered: the browser tests wait for these lines.
  bool frame() {
    World& world = runtime_->world();
    const double now_ms = emscripten_get_now();
    const double dt = (now_ms - last_ms_) / 1000.0;
    last_ms_ = now_ms;
    // A watched replay takes the fingers for its bar; the waiting game gets no input.
    watch_bar_.watch = loop_->watch();
    if (watch_bar_.watch) {
      watch_bar_.width = screen_->width(), watch_bar_.height = screen_->height();
      touches_->deliver(watch_taps_);
      watch_taps_.end_frame();  // the bar took what it needs; lifted fingers are dropped
    } else {
      touches_->deliver(world.input());
      gamepad_.deliver(sample_page_gamepad(), world.input(), float(dt));
    }
    float insets[4];
    veldt_page_safe_insets(insets);
    world.input().set_safe_insets({insets[0], insets[1], insets[2], insets[3]});
    // A phone held upright shows the page's prompt to turn it; the game waits under it.
    loop_->set_paused(veldt_page_upright() != 0);
    const bool loading = world.load_pending();
    loop_->frame(dt);
    mouse_and_keys_->follow(world);
    // A scene entered (or entered again) this frame; a failed load leaves its error, and a
    // paused game leaves the load pending.
    const bool entered = loading && !world.load_pending() && world.last_load_error().empty();
    if (entered) {
      std::printf("veldt: scene %s\n", world.active_scene().c_str());
      veldt_page_entered_scene(world.active_scene().c_str());
    }
    const bool watching = loop_->watch() != nullptr;
    if (entered || watching != was_watching_) {
      const Words words = replay_words();  // in the language of the moment
      veldt_page_replay_words(words.save.c_str(), words.open.c_str());
    }
    if (watching != was_watching_) {
      was_watching_ = watching;
      std::printf("veldt: watching %s\n", watching ? "on" : "off");
      veldt_page_watching(watching);
    }
    if (host_page_) host_page_->update();
    return !world.quit_requested();
  }

 private:
  WebGame() = default;

  // The watch bar's taps, from the fingers the touch feed hands over while a replay is watched.
  struct WatchBar : InputListener {
    void fed(const InputEvent& event) override {
      if (!watch || event.kind != InputEvent::Kind::Touch || event.phase != TouchPhase::Began)
        return;
      const Vec2 at{event.value.x, event.value.y};
      if (auto control = watch_view_tap(at, width, height)) watch->control(*control);
    }
    ReplayWatch* watch = nullptr;
    int width = 0, height = 0;
  };

  // The texts of the page's replay controls and messages, in the game's language.
  struct Words {
    std::string save, open, as_recorded, diverged, refused;
  };
  static Words replay_words() {
    auto* words = game::LocalizationManager::GetInstance();
    auto text = [&](const char* key) { return words->GetValue(key).value_or(key); };
    return {text("replay_save"), text("replay_open"), text("replay_as_recorded"),
            text("replay_diverged"), text("replay_refused")};
  }
  static std::string fill(std::string text, const std::string& why) {
    if (auto at = text.find("{why}"); at != std::string::npos) text.replace(at, 5, why);
    return text;
  }

  std::unique_ptr<WebCanvas> canvas_;
  std::unique_ptr<Screen> screen_;
  std::unique_ptr<AudioDevice> audio_;  // outlives the world, whose scripts play sounds
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<PlayLoop> loop_;
  std::unique_ptr<WebHostPage> host_page_;
  std::unique_ptr<TouchFeed> touches_;
  std::unique_ptr<WebMouseAndKeys> mouse_and_keys_;
  GamepadFeed gamepad_;
  Input watch_taps_;  // takes the fingers while a replay is watched, and tells watch_bar_
  WatchBar watch_bar_;
  bool was_watching_ = false;
  double last_ms_ = 0;
};

void run_frame(void* game) {
  try {
    if (static_cast<WebGame*>(game)->frame()) return;
    std::printf("veldt: the game has ended\n");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "veldt: %s\n", e.what());
  }
  emscripten_cancel_main_loop();
}

int run(const CommandLine& command) {
  if (command.command == "help") {
    std::cout << usage_text();
    return 0;
  }
  if (command.command == "sim") {
    const int code = run_sim(command.sim, std::cout, std::cerr);
    veldt_persist_sync();  // what the scenario wrote stays for the next page
    std::printf("veldt: sim exit %d\n", code);
    return code;
  }
  if (command.command == "replay") {
    if (!command.screenshots.empty()) {
      std::cerr << "veldt: replay --screenshots is for the desktop\n";
      return 2;
    }
    const int code = verify_replay(command, std::cout, std::cerr);
    std::printf("veldt: replay exit %d\n", code);
    return code;
  }
  if (command.command != "play" || command.headless) {
    std::cerr << "veldt: a page plays, runs a scenario (sim) or checks a replay; \""
              << command.command << "\" is for the desktop\n";
    return 2;
  }
  if (!veldt_page_in_browser()) {
    std::cerr << "veldt: play needs a browser page; under node, run a scenario with sim\n";
    return 2;
  }
  // The player is greeted in the browser's language unless the address names a channel.
  CommandLine play = command;
  if (!play.channel_given) play.options.channel = channel_for_language(play.system_language);
  // While playing, the platform log goes to the page console (a scenario's dumps carry it).
  platform_log().add_sink([](std::string_view line) {
    std::printf("log: %.*s\n", static_cast<int>(line.size()), line.data());
  });
  std::string error;
  std::unique_ptr<WebGame> game = WebGame::create(play, &error);
  if (!game) {
    std::cerr << "veldt: " << error << "\n";
    return 1;
  }
  if (!command.stage.empty()) {
    if (int code = game->stage(command.stage); code != 0) return code;
    std::printf("veldt: staged\n");
  }
  // The game lives as long as the page; the browser calls each frame.
  emscripten_set_main_loop_arg(run_frame, game.release(), 0, false);
  return 0;
}

}  // namespace

}  // namespace veldt

// The page's "Save replay" button.
extern "C" EMSCRIPTEN_KEEPALIVE void veldt_page_save_replay() {
  if (veldt::WebGame::playing) veldt::WebGame::playing->save_replay();
}

// What the page's tests read (Module.veldtState()); "{}" before the game plays.
extern "C" EMSCRIPTEN_KEEPALIVE const char* veldt_page_state() {
  static std::string state;
  veldt::WebGame* game = veldt::WebGame::playing;
  state = game ? veldt::page_state_json(game->world(), game->watch()) : "{}";
  return state.c_str();
}

int main(int argc, char** argv) {
  using namespace veldt;
  setenv("VELDT_CONTENT", kContent, 0);
  CommandLine command;
  if (std::string problem = parse_command_line({argv + 1, argv + argc}, command);
      !problem.empty()) {
    std::cerr << "veldt: " << problem << "\n" << usage_text();
    return 2;
  }
  try {
    return run(command);
  } catch (const std::exception& e) {
    std::cerr << "veldt: " << e.what() << "\n";
    return 1;
  }
}
