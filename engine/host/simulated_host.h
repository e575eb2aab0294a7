#pragma once
// The host of the desktop, the web build and the tests: it answers the bridge from settings
// and plays the parts of the phone host that the player sees. A rewarded video stays pending
// until pay() (watched to the end: the reward reaches the game through the world's message
// delivery, between frames) or close() (closed early: nothing is paid); while it plays the app
// runs no game frames (Runtime::tick), as a phone suspends the game under the video. Toasts and
// notice pages are kept here for the app to draw; everything else the host is told goes to the
// platform log. Videos and toasts run on the host's own real clock, which update() advances, so
// they go on while the game is suspended.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/host_activity.h"
#include "engine/res/log.h"

namespace veldt {

class World;

struct SimulatedHostSettings {
  std::string channel = "none";  // the store channel "getChannel" reports
  int age = 12;                  // the age rating "getAge" reports, 0 to kMaxAge
  // Age ratings end at the adult 18; the game ships a badge for every age up to it.
  static constexpr int kMaxAge = 18;
  bool rewards = true;  // "getReward": rewarded videos are offered
  // The object whose "RewardSuccess" a paid video invokes.
  std::string reward_object = "RewardNode";
  // Real seconds a video plays before update() pays it; 0: only pay() or close() end it.
  float video_seconds = 0;
  float toast_seconds = 3;  // real seconds a toast stays on screen
};

class SimulatedHost : public HostActivity {
 public:
  // A notice page the host opens over the game.
  enum class Notice { None, MoreGames, Privacy, AgeRating };

  explicit SimulatedHost(SimulatedHostSettings settings = {});

  // The world the host calls back into.
  void attach(World& world) { world_ = &world; }
  const SimulatedHostSettings& settings() const { return settings_; }

  int call_int(std::string_view method) override;
  bool call_bool(std::string_view method) override;
  std::string call_string(std::string_view method) override;
  void call(std::string_view method) override;
  void call(std::string_view method, int arg) override;
  void call(std::string_view method, std::string_view arg) override;

  // Rewarded video.
  bool video_pending() const { return video_pending_; }
  float video_elapsed() const;    // real seconds since the pending video started
  float video_remaining() const;  // of its countdown (0 when video_seconds is 0)
  // Watched to the end: posts RewardSuccess to the reward object. False when none is pending.
  bool pay();
  // Closed early: nothing is paid. False when none is pending.
  bool close();
  // Told of each answer given through pay() (true) or close() (false): the replay recorder.
  void set_answer_listener(std::function<void(bool paid)> listener) {
    on_answer_ = std::move(listener);
  }

  // Toasts on screen now, oldest first.
  std::vector<std::string> toasts() const;

  Notice notice() const { return notice_; }
  void close_notice() { notice_ = Notice::None; }

  // Once per frame of the app, game frame or not: the host's clock moves on by `real_dt`
  // seconds, a video whose countdown has run out is paid, old toasts go.
  void update(double real_dt);

  // The calls the host received, as "method" or "method arg", oldest first: the latest
  // Log::kKept of them, as the platform log keeps its lines, so a long game stays in bounds.
  const Log& calls() const { return calls_; }

 private:
  struct Toast {
    std::string text;
    int64_t until_real_ns;
  };
  void command(std::string_view method, std::string_view shown);
  void paid();

  SimulatedHostSettings settings_;
  World* world_ = nullptr;
  int64_t now_ns_ = 0;  // the host's real clock
  bool video_pending_ = false;
  int64_t video_started_ns_ = 0;
  std::vector<Toast> toasts_;
  Notice notice_ = Notice::None;
  Log calls_;
  std::function<void(bool)> on_answer_;
};

const char* notice_name(SimulatedHost::Notice notice);

// What a notice page says: a title and a body (empty for None), in Chinese or in English, as
// the game speaks at the time.
struct NoticeText {
  const char* title;
  const char* body;
};
NoticeText notice_text(SimulatedHost::Notice notice, bool chinese);

// The words of the rewarded-video stand-in and of the button that closes a host page.
struct HostWords {
  const char* video_title;
  const char* video_note;
  const char* close;
};
HostWords host_words(bool chinese);

}  // namespace veldt
