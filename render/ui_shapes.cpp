#include "render/ui_shapes.h"

#include <algorithm>
#include <cmath>

#include "render/models/geometry.h"

namespace veldt::render {

namespace {

// Keeps the colour and scales only alpha, so a fade to 0 does not drift toward black on the way.
Colour faded(Colour c, float alpha) {
  return {c.r, c.g, c.b, c.a * alpha};
}

// Larger circles get more sides: radius 100 gives 60, while small ones stay at 16 and those from
// radius 160 up stop at 96.
int sides_for(float radius) {
  return std::clamp(static_cast<int>(radius * 0.6f), 16, 96);
}

}  // namespace

UiVertex UiShapes::at(float x, float y, Colour c) const {
  return {x, y, 0, 0, pack(c)};
}

bool UiShapes::is_builtin(std::string_view name) {
  return name == "builtin:circle" || name == "builtin:ring" || name == "builtin:crosshair" ||
         name == "builtin:scope";
}

void UiShapes::builtin(std::string_view name, const ScreenRect& r, Colour tint, Vec2 eye_offset) {
  const float cx = r.x + r.w / 2, cy = r.y + r.h / 2, radius = std::min(r.w, r.h) / 2;
  if (name == "builtin:circle") {
    disc(cx, cy, radius, tint);
  } else if (name == "builtin:ring") {
    ring(cx, cy, radius - radius * 0.05f, radius * 0.05f, tint);
  } else if (name == "builtin:crosshair") {
    crosshair(r, tint);
  } else if (name == "builtin:scope") {
    scope(r, tint, eye_offset);
  }
}

void UiShapes::rect(const ScreenRect& r, Colour colour) {
  const UiVertex a = at(r.x, r.y, colour), b = at(r.x + r.w, r.y, colour),
                 c = at(r.x, r.y + r.h, colour), d = at(r.x + r.w, r.y + r.h, colour);
  out_.insert(out_.end(), {a, b, d, a, d, c});
}

// With r0 = 0 the points p and q coincide, so the first triangle of each side has no area and the
// second forms a plain fan.
void UiShapes::band(float cx, float cy, float r0, Colour c0, float r1, Colour c1, int sides) {
  for (int i = 0; i < sides; ++i) {
    float a0 = 2 * kPi * i / sides, a1 = 2 * kPi * (i + 1) / sides;
    UiVertex p = at(cx + std::cos(a0) * r0, cy + std::sin(a0) * r0, c0);
    UiVertex q = at(cx + std::cos(a1) * r0, cy + std::sin(a1) * r0, c0);
    UiVertex s = at(cx + std::cos(a0) * r1, cy + std::sin(a0) * r1, c1);
    UiVertex t = at(cx + std::cos(a1) * r1, cy + std::sin(a1) * r1, c1);
    out_.insert(out_.end(), {p, q, t, p, t, s});
  }
}

void UiShapes::disc(float cx, float cy, float radius, Colour colour) {
  // A one-pixel fade at the rim stands in for anti-aliasing.
  const int sides = sides_for(radius);
  // The fade straddles the nominal edge: radius 10 is solid to 9.25 and gone at 10.75.
  band(cx, cy, 0, colour, radius - 0.75f, colour, sides);
  band(cx, cy, radius - 0.75f, colour, radius + 0.75f, faded(colour, 0), sides);
}

void UiShapes::ring(float cx, float cy, float radius, float width, Colour colour) {
  const int sides = sides_for(radius);
  const float h = width / 2;
  band(cx, cy, radius - h - 0.75f, faded(colour, 0), radius - h + 0.75f, colour, sides);
  band(cx, cy, radius - h + 0.75f, colour, radius + h - 0.75f, colour, sides);
  band(cx, cy, radius + h - 0.75f, colour, radius + h + 0.75f, faded(colour, 0), sides);
}

void UiShapes::crosshair(const ScreenRect& r, Colour tint) {
  // Four ticks with a dark edge leave the centre open; a dot marks the point of aim.
  const float cx = r.x + r.w / 2, cy = r.y + r.h / 2, s = std::min(r.w, r.h) / 64;
  const Colour edge{0, 0, 0, tint.a * 0.5f};
  for (int pass = 0; pass < 2; ++pass) {
    const float grow = pass == 0 ? s : 0;
    const Colour c = pass == 0 ? edge : tint;
    const float gap = 6 * s - grow, len = 20 * s + 2 * grow, w = 2 * s + 2 * grow;
    rect({cx - gap - len, cy - w / 2, len, w}, c);
    rect({cx + gap, cy - w / 2, len, w}, c);
    rect({cx - w / 2, cy - gap - len, w, len}, c);
    rect({cx - w / 2, cy + gap, w, len}, c);
  }
  disc(cx, cy, 2 * s, tint);
}

void UiShapes::scope(const ScreenRect& r, Colour tint, Vec2 eye_offset) {
  // Whole pixels for the centre, so the fine hairs fall on pixel rows at every size and zoom.
  const float cx = std::round(r.x + r.w / 2), cy = std::round(r.y + r.h / 2);
  const float lens = 0.47f * std::min(r.w, r.h), px = r.w / 512;
  const Colour black{0, 0, 0, tint.a};
  const int sides = 96;
  // The lens darkens toward its rim, as a real eyepiece does, through the cool tint of its
  // coated glass; the shading follows the eye, and its last band reaches past the lens so no
  // clear crescent opens when it shifts. The centre stays clear and undrawn: a blended disc
  // over the whole lens cost a software rasteriser some 3 ms a frame.
  const float shift = std::min(0.2f, std::sqrt(eye_offset.x * eye_offset.x +
                                                eye_offset.y * eye_offset.y));
  const float vx = cx + eye_offset.x * lens, vy = cy + eye_offset.y * lens;
  const float vignette[][2] = {{0.8f - shift, 0},
                               {0.9f - shift, 0.1f},
                               {0.96f - shift, 0.32f},
                               {1.0f - shift * 0.5f, 0.75f},
                               {1.0f + shift + 0.02f, 0.95f}};
  auto shade_at = [&](float darkness) {
    const Colour glass{0.3f, 0.48f, 0.52f, 1};
    return Colour{glass.r * (1 - darkness), glass.g * (1 - darkness), glass.b * (1 - darkness),
                  darkness * tint.a};
  };
  for (size_t b = 0; b + 1 < std::size(vignette); ++b) {
    band(vx, vy, lens * vignette[b][0], shade_at(vignette[b][1]), lens * vignette[b + 1][0],
         shade_at(vignette[b + 1][1]), sides);
  }
  band(cx, cy, lens, faded(black, 0.75f), lens + 1.5f * px, black, sides);
  // Black from the lens out to the edges of the square.
  const float outer = lens + 1.5f * px;
  for (int i = 0; i < sides; ++i) {
    auto edge = [&](int k) {
      float a = 2 * kPi * k / sides, dx = std::cos(a), dy = std::sin(a);
      float reach = 0.5f * std::min(r.w / std::max(std::fabs(dx), 1e-4f),
                                    r.h / std::max(std::fabs(dy), 1e-4f));
      return at(cx + dx * reach, cy + dy * reach, black);
    };
    auto rim = [&](int k) {
      float a = 2 * kPi * k / sides;
      return at(cx + std::cos(a) * outer, cy + std::sin(a) * outer, black);
    };
    out_.insert(out_.end(), {rim(i), rim(i + 1), edge(i + 1), rim(i), edge(i + 1), edge(i)});
  }
  // The reticle: fine cross hairs, heavy posts toward the rim and range dots.
  const float thin = std::max(1.0f, std::round(1.2f * px)), post = std::round(7 * px);
  const float dot = 5 * px, inner = 0.55f * lens;
  // Lines start on pixel edges: a hair split over two rows of half coverage would look soft.
  const float hair = std::floor(thin / 2), bar = std::floor(post / 2);
  rect({cx - lens, cy - hair, 2 * lens, thin}, black);
  rect({cx - hair, cy - lens, thin, 2 * lens}, black);
  for (float side : {-1.0f, 1.0f}) {
    float from = side < 0 ? -lens : inner;
    rect({cx + from, cy - bar, lens - inner, post}, black);
    rect({cx - bar, cy + from, post, lens - inner}, black);
    for (int k = 1; k <= 4; ++k) {
      float d = side * lens * 0.1f * k;
      disc(cx + d, cy, dot / 2, black);
      disc(cx, cy + d, dot / 2, black);
    }
  }
}

}  // namespace veldt::render
