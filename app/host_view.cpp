/*
 * Appends the simulated host's overlay to frame.host and routes taps on it. Drawing and tapping
 * read the same host state and share close_button, so both must be given the same width or the
 * visible button and its hit area part. A pending video takes precedence over a notice in both.
 */
#include "app/host_view.h"

#include <cmath>
#include <string>

#include "engine/host/simulated_host.h"
#include "game/i18n/localization_manager.h"

namespace veldt {

namespace {

// A 64-pixel square, 16 in from the top and right edges: at width 1280 its left edge is at 1200.
ScreenRect close_button(int width) {
  float s = 64;
  return {float(width) - s - 16, 16, s, s};
}

ScreenRect full(int width, int height) {
  return {0, 0, float(width), float(height)};
}

void add_close(render::Frame& frame, int width) {
  ScreenRect c = close_button(width);
  frame.host.push_back(render::UiQuad{c, {0.9f, 0.9f, 0.9f, 0.95f}, "builtin:circle"});
  render::UiText x;
  x.rect = c;
  x.text = "✕";
  x.size = 36;
  x.colour = {0.1f, 0.1f, 0.1f, 1};
  x.align = render::TextAlign::middle_centre;
  frame.host.push_back(x);
}

// The host's pages speak as the game does when they open (a page opens only in the menu or a
// mission, where the language manager exists).
bool game_speaks_chinese() {
  return game::LocalizationManager::GetInstance()->language == game::LocalizationManager::chinese;
}

}  // namespace

bool host_view_covers(const SimulatedHost& host) {
  return host.video_pending() || host.notice() != SimulatedHost::Notice::None;
}

void add_host_view(const SimulatedHost& host, int width, int height, render::Frame& frame) {
  if (host.video_pending()) {
    frame.host.push_back(render::UiQuad{full(width, height), {0.05f, 0.05f, 0.08f, 0.97f}, ""});
    render::UiText t;
    t.rect = {0, float(height) * 0.35f, float(width), float(height) * 0.3f};
    // Rounded up, so 4.2 seconds left reads "5 s", and the play sign appears only once nothing
    // remains.
    float left = host.video_remaining();
    t.text = std::string(host_words(game_speaks_chinese()).video_title) + "\n\n" +
             (left > 0 ? std::to_string(int(std::ceil(left))) + " s" : std::string("▶"));
    t.size = 40;
    t.colour = {1, 1, 1, 1};
    t.align = render::TextAlign::middle_centre;
    frame.host.push_back(t);
    add_close(frame, width);
  } else if (host.notice() != SimulatedHost::Notice::None) {
    frame.host.push_back(render::UiQuad{full(width, height), {0, 0, 0, 0.6f}, ""});
    ScreenRect page{float(width) * 0.15f, float(height) * 0.15f, float(width) * 0.7f,
                    float(height) * 0.7f};
    frame.host.push_back(render::UiQuad{page, {0.97f, 0.95f, 0.9f, 1}, ""});
    render::UiText t;
    t.rect = {page.x + 32, page.y + 32, page.w - 64, page.h - 64};
    NoticeText words = notice_text(host.notice(), game_speaks_chinese());
    t.text = std::string(words.title) + "\n\n" + words.body;
    t.size = 30;
    t.colour = {0.15f, 0.12f, 0.1f, 1};
    t.wrap = true;
    frame.host.push_back(t);
    add_close(frame, width);
  }
  // Outside the branches above, so toasts are drawn last, over a video or notice too. They stack
  // upward: at height 720 the first sits at 576, the next at 512, each 56 high with a gap of 8.
  float y = float(height) * 0.8f;
  for (const auto& toast : host.toasts()) {
    ScreenRect r{float(width) * 0.25f, y, float(width) * 0.5f, 56};
    frame.host.push_back(render::UiQuad{r, {0.1f, 0.1f, 0.1f, 0.85f}, ""});
    render::UiText t;
    t.rect = r;
    t.text = toast;
    t.size = 28;
    t.colour = {1, 1, 1, 1};
    t.align = render::TextAlign::middle_centre;
    frame.host.push_back(t);
    y -= 64;
  }
}

bool host_view_tap(SimulatedHost& host, Vec2 point, int width, int height) {
  // Without a cover the tap is left to the game, even where toasts are drawn.
  if (!host_view_covers(host)) return false;
  if (close_button(width).contains(point)) {
    if (host.video_pending())
      host.close();
    else
      host.close_notice();
  }
  (void)height;
  // A tap that misses the button is still taken, since the view covers the whole screen.
  return true;
}

}  // namespace veldt
