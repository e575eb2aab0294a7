#pragma once
// The immediate-mode screen overlay: scripts draw into it from on_overlay every frame. It is a
// recording canvas: the renderer draws the commands, and headless runs keep them for tests.

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace veldt {

class Overlay {
 public:
  struct Command {
    enum class Kind { Texture, Label, Box, Circle };
    Kind kind;
    ScreenRect rect;
    std::string texture;  // resource name of the image (Texture)
    std::string text;     // UTF-8 (Label)
    Color colour;
    int font_size = 16;
  };

  void draw_texture(ScreenRect r, std::string texture, Color c = {}) {
    commands_.push_back({Command::Kind::Texture, r, std::move(texture), {}, c});
  }
  void label(ScreenRect r, std::string text, int font_size = 16, Color c = {}) {
    commands_.push_back({Command::Kind::Label, r, {}, std::move(text), c, font_size});
  }
  void box(ScreenRect r, Color c) { commands_.push_back({Command::Kind::Box, r, {}, {}, c}); }
  // A filled circle inscribed in `r` (touch areas and their knobs).
  void circle(ScreenRect r, Color c) { commands_.push_back({Command::Kind::Circle, r, {}, {}, c}); }

  const std::vector<Command>& commands() const { return commands_; }
  void clear() { commands_.clear(); }
  int width = 1280, height = 720;

 private:
  std::vector<Command> commands_;
};

}  // namespace veldt
