/*
 * Answers the game's calls by method name from settings, and turns commands into state the app can
 * draw: a pending video, toasts and a notice page. Queries and command() both record the call
 * before acting on it. Time moves only in update(): video starts and toast expiries are stamps on
 * its clock, so both stand still between updates. A video ends through pay(), close() or the
 * countdown; pay() and the countdown meet in paid(), which messages the world.
 */
#include "engine/host/simulated_host.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/res/log.h"

namespace veldt {

// Each page's name is also the method that opens it in command(); "none" is not a method there.
const char* notice_name(SimulatedHost::Notice notice) {
  switch (notice) {
    case SimulatedHost::Notice::None:
      return "none";
    case SimulatedHost::Notice::MoreGames:
      return "moreGame";
    case SimulatedHost::Notice::Privacy:
      return "clickYS";
    case SimulatedHost::Notice::AgeRating:
      return "clickAge";
  }
  return "none";
}

// The pointers refer to string literals, so the caller may keep them and never frees them.
NoticeText notice_text(SimulatedHost::Notice notice, bool chinese) {
  switch (notice) {
    case SimulatedHost::Notice::MoreGames:
      if (chinese) return {"更多游戏", "这里会打开我们其他游戏的商店页面。"};
      return {"More games", "The store page of our other games opens here."};
    case SimulatedHost::Notice::Privacy:
      if (chinese) return {"隐私政策", "本游戏只在这台设备上保存你的进度和设置。"};
      return {"Privacy policy",
              "This game stores only your progress and settings, on this device."};
    case SimulatedHost::Notice::AgeRating:
      if (chinese) return {"适龄提示", "本游戏适合12岁及以上的玩家。"};
      return {"Age rating", "Suitable for players aged 12 and over."};
    case SimulatedHost::Notice::None:
      break;
  }
  return {"", ""};
}

HostWords host_words(bool chinese) {
  if (chinese) return {"激励视频", "倒计时结束后发放奖励。", "好"};
  return {"Rewarded video", "The reward is paid when the countdown ends.", "OK"};
}

SimulatedHost::SimulatedHost(SimulatedHostSettings settings) : settings_(std::move(settings)) {}

int SimulatedHost::call_int(std::string_view method) {
  calls_.write(std::string(method));
  if (method == "getAge") return settings_.age;
  if (method == "getStatus" || method == "getPlan") return 0;
  // An unknown query is still recorded and gets a neutral answer, so the game carries on; the log
  // line is what tells it from a real 0.
  log_line("host: no int query " + std::string(method));
  return 0;
}

bool SimulatedHost::call_bool(std::string_view method) {
  calls_.write(std::string(method));
  if (method == "getReward") return settings_.rewards;
  if (method == "getAdProj") return false;  // this host places no adverts
  log_line("host: no bool query " + std::string(method));
  return false;
}

std::string SimulatedHost::call_string(std::string_view method) {
  calls_.write(std::string(method));
  if (method == "getChannel") return settings_.channel;
  log_line("host: no string query " + std::string(method));
  return {};
}

void SimulatedHost::call(std::string_view method) {
  command(method, {});
}
void SimulatedHost::call(std::string_view method, int arg) {
  command(method, std::to_string(arg));
}
void SimulatedHost::call(std::string_view method, std::string_view arg) {
  command(method, arg);
}

// All three call() overloads end here, an int already turned into decimal text. An empty argument
// is recorded like a missing one: "showTip" with "Hi" is kept as "showTip Hi", with "" as
// "showTip".
void SimulatedHost::command(std::string_view method, std::string_view arg) {
  std::string shown(method);
  if (!arg.empty()) shown += " " + std::string(arg);
  calls_.write(std::string(shown));
  if (method == "openVideo") {
    // No fill: without rewards on offer nothing plays and the request stays unanswered.
    if (!settings_.rewards) {
      log_line("host: openVideo: no video to show");
      return;
    }
    video_pending_ = true;
    // Asking again while a video is pending starts its countdown over.
    video_started_ns_ = now_ns_;
  } else if (method == "showTip") {
    // The expiry is fixed when the toast is added: with 3 seconds, one shown at 10 s goes at 13 s.
    toasts_.push_back({std::string(arg), now_ns_ + to_ns(settings_.toast_seconds)});
  } else if (method == "exit") {
    if (world_) world_->quit();
  } else if (method == "moreGame") {
    notice_ = Notice::MoreGames;
  } else if (method == "clickYS") {
    notice_ = Notice::Privacy;
  } else if (method == "clickAge") {
    notice_ = Notice::AgeRating;
  } else if (method != "changeState" && method != "openNativeIcon" && method != "closeNativeIcon" &&
             method != "wuchu") {
    // The four names in the condition above are accepted with no effect beyond the log line below;
    // any other name is reported here.
    log_line("host: unknown method " + shown);
    return;
  }
  log_line("host: " + shown);
}

float SimulatedHost::video_elapsed() const {
  return video_pending_ ? to_seconds(now_ns_ - video_started_ns_) : 0;
}

float SimulatedHost::video_remaining() const {
  if (!video_pending_ || settings_.video_seconds <= 0) return 0;
  return std::max(0.0f, settings_.video_seconds - video_elapsed());
}

bool SimulatedHost::pay() {
  if (!video_pending_) return false;
  // The listener hears the answer while the video is still pending and before the reward is
  // posted. The countdown in update() goes straight to paid(), so the listener isn't told of it.
  if (on_answer_) on_answer_(true);
  paid();
  return true;
}

// Clearing the flag first means one video posts one reward. With no world attached the video still
// ends, but no message is sent.
void SimulatedHost::paid() {
  video_pending_ = false;
  log_line("host: video paid");
  if (world_) world_->post_message(settings_.reward_object, "RewardSuccess");
}

bool SimulatedHost::close() {
  if (!video_pending_) return false;
  if (on_answer_) on_answer_(false);
  video_pending_ = false;
  log_line("host: video closed");
  return true;
}

// Tests the expiry itself because a toast with no duration, added since the last update(), is
// still in the list.
std::vector<std::string> SimulatedHost::toasts() const {
  std::vector<std::string> out;
  for (const auto& t : toasts_)
    if (t.until_real_ns > now_ns_) out.push_back(t.text);
  return out;
}

void SimulatedHost::update(double real_dt) {
  // A negative step counts as zero, so the clock never runs backwards.
  now_ns_ += to_ns(std::max(0.0, real_dt));
  // A 30 second video started at 5 s is paid by the first update that brings the clock to 35 s or
  // beyond.
  if (video_pending_ && settings_.video_seconds > 0 &&
      now_ns_ - video_started_ns_ >= to_ns(settings_.video_seconds))
    paid();
  std::erase_if(toasts_, [&](const Toast& t) { return t.until_real_ns <= now_ns_; });
}

}  // namespace veldt
