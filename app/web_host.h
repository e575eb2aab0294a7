#pragma once
// The simulated host's visible parts shown by the page (web/page.h) instead of drawn in GL:
// the rewarded-video stand-in with its countdown, toasts and notice pages. The page's countdown
// pays the video through the host, so the reward reaches the game by the usual callback path.

#include <cstddef>

namespace veldt {

class SimulatedHost;

class WebHostPage {
 public:
  // Seconds the page's video stand-in counts down before it pays.
  static constexpr int kVideoSeconds = 5;

  explicit WebHostPage(SimulatedHost& host);
  ~WebHostPage();
  WebHostPage(const WebHostPage&) = delete;
  WebHostPage& operator=(const WebHostPage&) = delete;

  // Once per frame, after the host's own update: shows what the host was asked for since.
  void update();

 private:
  static void video_done(int paid);

  SimulatedHost& host_;
  size_t calls_seen_ = 0;
  bool video_showing_ = false;
};

}  // namespace veldt
