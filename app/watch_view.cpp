/*
 * Draws a watched replay's control bar into a frame and tells which control a tap falls on.
 * Drawing and tapping both take their rectangles from button_rect over kBar, so a button is hit
 * where it is seen as long as both get the same width and height. Nothing is kept between calls:
 * pause and speed are read from the ReplayWatch each time, and a tap is only reported, for the
 * caller to act on.
 */
#include "app/watch_view.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "game/i18n/localization_manager.h"

namespace veldt {

namespace {

using Control = ReplayWatch::Control;
constexpr std::array<Control, 6> kBar = {Control::pause, Control::slow,      Control::normal,
                                         Control::fast,  Control::next_shot, Control::back};

// Square buttons along the bottom, a finger wide at any size (a phone on its side is ~390 high).
float button_size(int height) {
  // The floor of 56 holds up to a height of about 509: 390 gives 56 (0.11 of it is 42.9), 720
  // gives 79.2.
  return std::max(56.0f, float(height) * 0.11f);
}

ScreenRect button_rect(size_t i, int width, int height) {
  const float s = button_size(height), gap = s * 0.2f;
  const float wide = s * 1.8f;  // the words are wider than the marks
  // Six buttons and five gaps come to 11.8 s: 660.8 at s = 56, which leaves 91.6 on each side of a
  // view 844 wide.
  const float total = kBar.size() * wide + (kBar.size() - 1) * gap;
  return {(float(width) - total) / 2 + float(i) * (wide + gap), float(height) - s - gap, wide, s};
}

bool chinese() {
  return game::LocalizationManager::GetInstance()->language ==
         game::LocalizationManager::chinese;
}

std::string label(Control c, const ReplayWatch& watch) {
  switch (c) {
    case Control::pause:
      return watch.paused() ? "▶" : "II";
    case Control::slow:
      return "0.25x";
    case Control::normal:
      return "1x";
    case Control::fast:
      return "4x";
    case Control::next_shot:
      return chinese() ? "下一枪" : "Next shot";
    case Control::back:
      return chinese() ? "返回" : "Back";
  }
  return "";
}

bool lit(Control c, const ReplayWatch& watch) {
  switch (c) {
    case Control::pause:
      return watch.paused();
    case Control::slow:
    case Control::normal:
    case Control::fast:
      // The index is the distance from slow, so slow, normal and fast must stay consecutive in
      // Control and in the order of kSpeeds.
      return watch.speed() == ReplayWatch::kSpeeds[int(c) - int(Control::slow)];
    default:
      return false;
  }
}

}  // namespace

void add_watch_view(const ReplayWatch& watch, int width, int height, render::Frame& frame) {
  const float s = button_size(height);
  render::UiText caption;
  char at[64];
  // Sixty frames count as one second: frame 90 reads 1.5.
  std::snprintf(at, sizeof at, "  %.1f / %.1f s", watch.frame_shown() / 60.0,
                watch.frames() / 60.0);
  // Above the bar, in a band of its own: the game's HUD keeps the corners.
  const float top = float(height) - s * 1.9f;
  // Of the band's 1.9 s the caption takes the top 0.6 s; the buttons start 1.2 s above the bottom
  // edge.
  frame.host.push_back(
      render::UiQuad{{0, top, float(width), float(height) - top}, {0, 0, 0, 0.45f}, ""});
  caption.rect = {0, top, float(width), s * 0.6f};
  caption.text = std::string(chinese() ? "回放本局" : "Watch replay") + at;
  caption.size = s * 0.4f;
  caption.colour = {1, 1, 1, 1};
  caption.align = render::TextAlign::middle_centre;
  frame.host.push_back(caption);
  for (size_t i = 0; i < kBar.size(); ++i) {
    const ScreenRect r = button_rect(i, width, height);
    const bool on = lit(kBar[i], watch);
    frame.host.push_back(render::UiQuad{
        r, on ? render::Colour{0.86f, 0.72f, 0.45f, 0.95f} : render::Colour{0.12f, 0.14f, 0.1f, 0.85f},
        ""});
    render::UiText t;
    t.rect = r;
    t.text = label(kBar[i], watch);
    t.size = s * 0.36f;
    t.colour = on ? render::Colour{0.1f, 0.1f, 0.1f, 1} : render::Colour{1, 1, 1, 1};
    t.align = render::TextAlign::middle_centre;
    frame.host.push_back(t);
  }
}

std::optional<Control> watch_view_tap(Vec2 point, int width, int height) {
  // A point in a gap between buttons matches none of them.
  for (size_t i = 0; i < kBar.size(); ++i)
    if (button_rect(i, width, height).contains(point)) return kBar[i];
  return std::nullopt;
}

}  // namespace veldt
