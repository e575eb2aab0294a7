#pragma once
// The UI's built-in pictures drawn as triangles (no texture to sample, which a software
// rasteriser pays for per pixel): rectangles, soft discs and rings, the crosshair and the
// scope's eyepiece. They take the vertex colour alone, so all of them batch together.

#include <cstdint>
#include <string_view>
#include <vector>

#include "render/frame.h"

namespace veldt::render {

struct UiVertex {
  float x, y, u, v;
  std::uint32_t rgba;
};

class UiShapes {
 public:
  explicit UiShapes(std::vector<UiVertex>& out) : out_(out) {}

  // "builtin:circle", "builtin:ring", "builtin:crosshair", "builtin:scope".
  static bool is_builtin(std::string_view name);
  void builtin(std::string_view name, const ScreenRect& r, Colour tint, Vec2 eye_offset = {0, 0});
  void rect(const ScreenRect& r, Colour colour);
  void disc(float cx, float cy, float radius, Colour colour);
  void ring(float cx, float cy, float radius, float width, Colour colour);
  void crosshair(const ScreenRect& r, Colour tint);
  // `eye_offset`: the eye off the lens axis, in lens radii (see UiQuad::eye_offset).
  void scope(const ScreenRect& r, Colour tint, Vec2 eye_offset);

 private:
  UiVertex at(float x, float y, Colour c) const;
  // A band between two circles, each with its own colour.
  void band(float cx, float cy, float r0, Colour c0, float r1, Colour c1, int sides);

  std::vector<UiVertex>& out_;
};

}  // namespace veldt::render
