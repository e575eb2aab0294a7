/*
 * Builds ready-made frames of demo scenes: terrain, posed models, cameras, effects and screen
 * elements are filled into a Frame and returned by value, with no drawing done here. Terrain comes
 * first, because models and eyes take their height from it. The helpers then append to the frame's
 * lists, so the order of calls is the order of cameras, models and screen elements, and some
 * scenes later look a model up by its index. Scattering and hills come from seeded arithmetic, so
 * the same arguments place the same props on the same ground.
 */
#include "render/showcase/showcase.h"

#include <cmath>
#include <string>

#include "render/lighting.h"

namespace veldt::render {

namespace {

// The light of an hour and the plants of a seed around a play area, as a mission's scenery.
void set_place(Frame& f, const char* time, float bearing, std::uint32_t seed, float play_radius) {
  // The result of hour_named is dereferenced at once, so `time` has to be an hour it knows. The
  // one seed feeds both the environment and the plants.
  f.environment = environment_of(*hour_named(time), bearing, 0.3f, 1, seed);
  f.scenery.planted = true;
  f.scenery.seed = seed;
  f.scenery.play_radius = play_radius;
}

// Used twice by add_view_rifle: as the rifle's layer and, as bit 8 (1u << 8 = 256), for the
// culling mask of its camera. The two have to agree or that camera misses the rifle.
constexpr int kRifleLayer = 8;

// A linear congruential generator, wrapping modulo 2^32 through unsigned overflow. Copying one
// repeats its sequence, so spot() in scatter_props captures it by reference.
struct Scatter {
  std::uint32_t state;
  float next() {
    state = state * 1664525u + 1013904223u;
    // Drops the low 8 bits, the least random ones of such a generator. The 24 left fit a float
    // exactly, so the result lies in 0 to just under 1. From state 0 the next state is 1013904223,
    // which gives 3960563 / 16777216, about 0.236.
    return (state >> 8) / float(1 << 24);
  }
};

// Puts the model's origin on the ground at (x, z), so `terrain` must have its heights before the
// call. A later change to the terrain does not move the model.
Model stand(const Terrain& terrain, std::string name, float x, float z, float yaw_deg,
            std::string state = "idle", float time = 0, float speed = 1) {
  Model m;
  m.name = std::move(name);
  m.position = {x, terrain.height_at(x, z), z};
  m.rotation = Quat::angle_axis(yaw_deg, Vec3::up());
  m.pose.state = std::move(state);
  m.pose.time = time;
  m.pose.speed = speed;
  return m;
}

// The rotation comes from the difference of the two points, so `target` must not equal `position`.
// Fields not set here, such as the viewport and culling mask, keep the Camera defaults.
Camera eye(Vec3 position, Vec3 target, float fov) {
  Camera c;
  c.position = position;
  c.rotation = Quat::look_rotation(target - position);
  c.fov_deg = fov;
  return c;
}

// A slab of sand for a showcase cell that has no terrain to stand on, `width` by `depth` metres.
Model sand_slab(float x, float width, float depth) {
  // Sunk by half its 0.1 m height, so that a unit box centred on its origin has its top at y = 0,
  // the height at which the cells place their animals.
  Model ground;
  ground.name = "box";
  ground.position = {x, -0.05f, 0};
  ground.scale = {width, 0.1f, depth};
  ground.tint = {0.78f, 0.68f, 0.42f, 1};
  ground.shadow = false;
  return ground;
}

// The first-person rifle, drawn by its own camera over the world.
void add_view_rifle(Frame& frame, const Camera& view, const std::string& clip, float clip_time) {
  // Starts as a copy, so the rifle's camera shares the world camera's place, direction and
  // viewport. `view` is read again after the push below, which may move the list's elements, so
  // pass a local camera and not one inside frame.cameras.
  Camera gun = view;
  gun.fov_deg = 45;
  // Keeps the colours already drawn and clears depth alone, so the world's depth cannot hide the
  // rifle. This relies on the camera coming after the world's in the list.
  gun.clear = ClearFlags::depth_only;
  gun.culling_mask = 1u << kRifleLayer;
  // The rifle's origin sits 0.56 m ahead of the eye, so the near plane is close and the far plane
  // short.
  gun.near_plane = 0.02f;
  gun.far_plane = 10;
  gun.draw_debug_lines = false;
  frame.cameras.push_back(gun);
  Model rifle;
  rifle.name = "rifle";
  rifle.layer = kRifleLayer;
  rifle.shadow = false;
  // The offset is turned by the view, so the rifle stays right of, below and ahead of the eye
  // wherever it looks. The 2 degree turn multiplies from the right and so acts about the rifle's
  // own up axis.
  rifle.position = view.position + view.rotation * Vec3{0.14f, -0.17f, 0.56f};
  rifle.rotation = view.rotation * Quat::angle_axis(-2, Vec3::up());
  rifle.pose.state = clip;
  rifle.pose.clip_time = clip_time;
  frame.models.push_back(rifle);
  // The result may be empty, and then the frame gets the rifle without a body. Both are appended
  // at the end, which leaves the indices of earlier models unchanged.
  if (auto man = shooter_under(view.position, view.rotation, frame.terrain))
    frame.models.push_back(std::move(*man));
}

// Appends trees, rocks and grass around `centre`, drawing from one generator in that order.
// Changing the number of trees therefore also moves the rocks and grass that follow. `keep_clear`
// is measured from `centre`, not from the eye.
void scatter_props(Frame& frame, Vec3 centre, float radius, int trees, int rocks, int grass,
                   std::uint32_t seed, float keep_clear) {
  Scatter r{seed};
  auto spot = [&](float min_r) {
    for (;;) {
      // The square root spreads the spots evenly by area; without it they would crowd the middle.
      // Draws nearer than `min_r` are thrown away, so `min_r` must stay below `radius` or the loop
      // does not end. With 20 of 45 m, about one draw in five is repeated.
      float a = r.next() * 2 * kPi, d = std::sqrt(r.next()) * radius;
      if (d < min_r) continue;
      return Vec3{centre.x + std::sin(a) * d, 0, centre.z + std::cos(a) * d};
    }
  };
  for (int i = 0; i < trees; ++i) {
    // Trees keep 6 m more clearance than rocks: with `keep_clear` 14 they start 20 m from the
    // centre, rocks at 14 m and grass at 4.2 m.
    Vec3 p = spot(keep_clear + 6);
    Model m = stand(frame.terrain, "tree", p.x, p.z, r.next() * 360);
    m.variant = i;
    m.scale = Vec3::one() * (0.9f + 0.5f * r.next());
    frame.models.push_back(m);
  }
  for (int i = 0; i < rocks; ++i) {
    Vec3 p = spot(keep_clear);
    Model m = stand(frame.terrain, "rock", p.x, p.z, r.next() * 360);
    m.variant = i;
    m.scale = Vec3::one() * (0.6f + 1.2f * r.next());
    frame.models.push_back(m);
  }
  for (int i = 0; i < grass; ++i) {
    Vec3 p = spot(keep_clear * 0.3f);
    Model m = stand(frame.terrain, "grass", p.x, p.z, r.next() * 360);
    m.variant = i % 12;
    m.shadow = false;
    m.scale = Vec3::one() * (0.8f + 0.8f * r.next());
    frame.models.push_back(m);
  }
}

// Elements are made in place: moving a variant of strings around trips a false warning of g++ 12.
void label(std::vector<UiElement>& list, ScreenRect rect, std::string text, float size,
           Colour colour, TextAlign align = TextAlign::middle_centre) {
  // The element was just made as a UiText, so std::get cannot throw. The reference holds until the
  // list grows again, hence it is filled before returning.
  UiText& t = std::get<UiText>(list.emplace_back(std::in_place_type<UiText>));
  t.rect = rect;
  t.text = std::move(text);
  t.size = size;
  t.colour = colour;
  t.align = align;
}

// Callers add a background before what lies on it, keeping the list in back-to-front order.
void quad(std::vector<UiElement>& list, ScreenRect rect, Colour colour, std::string image = {},
          bool pressed = false) {
  UiQuad& q = std::get<UiQuad>(list.emplace_back(std::in_place_type<UiQuad>));
  q.rect = rect;
  q.colour = colour;
  q.image = std::move(image);
  q.pressed = pressed;
}

// The touch areas: a joystick at the bottom left, fire and scope at the bottom right.
void add_touch_areas(Frame& frame, int width, int height, bool firing) {
  // Rectangles are x, y, width and height with y growing downwards, so the bottom areas are
  // measured back from `h`.
  const float h = static_cast<float>(height), w = static_cast<float>(width);
  const Colour area{1, 1, 1, 0.16f}, knob{1, 1, 1, 0.45f};
  quad(frame.overlay, {40, h - 260, 220, 220}, area, "builtin:circle");
  quad(frame.overlay, {40, h - 260, 220, 220}, {1, 1, 1, 0.35f}, "builtin:ring");
  // The knob's middle is at x = 165 while the ring's is at 150, both at h - 150: the stick is
  // shown pushed slightly to the right.
  quad(frame.overlay, {125, h - 190, 80, 80}, knob, "builtin:circle");
  float side = firing ? 150 : 130;
  // The button grows about a fixed middle: at side 130 it is inset by 10 in its 150 box, at 150 by
  // nothing, so the caption's box below fits both.
  quad(frame.overlay, {w - 60 - 150 + (150 - side) / 2, h - 220 + (150 - side) / 2, side, side},
       {1, 0.35f, 0.25f, firing ? 0.6f : 0.4f}, "builtin:circle");
  label(frame.overlay, {w - 210, h - 220, 150, 150}, "开火\nFIRE", 24, {1, 1, 1, 0.9f});
  quad(frame.overlay, {w - 300, h - 140, 90, 90}, area, "builtin:circle");
  quad(frame.overlay, {w - 300, h - 140, 90, 90}, {1, 1, 1, 0.4f}, "builtin:ring");
  label(frame.overlay, {w - 300, h - 140, 90, 90}, "瞄准", 22, {1, 1, 1, 0.9f});
}

// The raised scope over the whole screen, as the game draws it.
void add_scope(Frame& f, int width, int height) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const float side = 1.8f * h;
  // The square is 1.8 screen heights wide and runs off the top and bottom. At 1920 x 1080 it is
  // 1944 wide and covers the sides too; at 2400 x 1080 it leaves 228 on either side for the black
  // bars.
  quad(f.overlay, {w / 2 - side / 2, h / 2 - side / 2, side, side}, {1, 1, 1, 1}, "builtin:scope");
  // The scope texture is square; the screen's sides beyond it stay black.
  if (side < w) {
    quad(f.overlay, {0, 0, w / 2 - side / 2, h}, {0, 0, 0, 1});
    quad(f.overlay, {w / 2 + side / 2, 0, w / 2 - side / 2, h}, {0, 0, 0, 1});
  }
}

// The counters end in fixed totals, and the minutes are a literal 00, so `seconds_left` should lie
// from 0 to below 60. The cast drops the fraction: 27.9 shows as 00:27.
void add_hud(Frame& frame, int width, float seconds_left, int kills, int ammo) {
  const float w = static_cast<float>(width);
  quad(frame.canvas, {w / 2 - 110, 14, 220, 54}, {0.05f, 0.05f, 0.04f, 0.55f});
  char clock[32];
  std::snprintf(clock, sizeof clock, "00:%02d", static_cast<int>(seconds_left));
  label(frame.canvas, {w / 2 - 110, 14, 220, 54}, clock, 34, {1, 0.92f, 0.6f, 1});
  quad(frame.canvas, {18, 14, 200, 46}, {0.05f, 0.05f, 0.04f, 0.55f});
  label(frame.canvas, {30, 14, 190, 46}, "击杀 " + std::to_string(kills) + " / 3", 26, {1, 1, 1, 1},
        TextAlign::middle_left);
  quad(frame.canvas, {w - 218, 14, 200, 46}, {0.05f, 0.05f, 0.04f, 0.55f});
  // The text box ends 12 short of its panel's right edge, mirroring the 12 of inset on the left
  // counter.
  label(frame.canvas, {w - 218, 14, 188, 46}, "Ammo " + std::to_string(ammo) + " / 5", 26,
        {1, 1, 1, 1}, TextAlign::middle_right);
}

void add_result_panel(Frame& frame, int width, int height) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // Placed 25 above the middle of the screen: it spans h/2 - 190 to h/2 + 140. The parts below are
  // offsets from its corner and move with it.
  const ScreenRect panel{w / 2 - 260, h / 2 - 190, 520, 330};
  quad(frame.canvas, {0, 0, w, h}, {0, 0, 0, 0.25f});
  quad(frame.canvas, panel, {0.16f, 0.12f, 0.07f, 0.9f});
  quad(frame.canvas, {panel.x + 6, panel.y + 6, panel.w - 12, 70}, {0.55f, 0.36f, 0.14f, 1});
  label(frame.canvas, {panel.x, panel.y + 6, panel.w, 70}, "任务完成  Mission Complete", 34,
        {1, 0.95f, 0.8f, 1});
  label(frame.canvas, {panel.x + 30, panel.y + 96, panel.w - 60, 120},
        "你用三发子弹击倒了狮子。\nThe lion fell with three shots.\n"
        "用时 00:24   Time 00:24",
        24, {0.95f, 0.9f, 0.8f, 1}, TextAlign::upper_left);
  const char* names[] = {"重新开始\nRestart", "下一关\nNext"};
  for (int i = 0; i < 2; ++i) {
    // Two buttons of 200 with 40 before, between and after them fill the panel's 520 exactly. A
    // third would need a wider panel or narrower buttons.
    ScreenRect b{panel.x + 40 + i * 240, panel.y + 230, 200, 76};
    quad(frame.canvas, b, i == 1 ? Colour{0.3f, 0.6f, 0.25f, 1} : Colour{0.6f, 0.45f, 0.2f, 1}, {},
         i == 1);
    label(frame.canvas, b, names[i], 24, {1, 1, 1, 1});
  }
}

Frame gallery_frame(int width, int height) {
  struct Cell {
    const char* name;
    const char* state;
    float time;
  };
  // Fills the 4 by 4 grid exactly. A 17th entry would get row 4 and a viewport at y = -0.25, off
  // the screen, unless `rows` grows too.
  const Cell cells[] = {{"lion", "walk", 0.3f},        {"lion", "attack", 0.4f},
                        {"lion", "run", 0.2f},         {"lion", "hit", 0.1f},
                        {"lion", "death", 2},          {"lioness", "walk", 0.5f},
                        {"zebra", "run", 0.2f},        {"zebra", "death", 2},
                        {"wolf", "howl", 1},           {"wolf", "lunge", 0.4f},
                        {"crocodile", "attack", 0.3f}, {"man", "attack", 0.6f},
                        {"sheep", "eat", 0.5f},        {"cow", "walk", 0.6f},
                        {"goat", "hit", 0.1f},         {"man", "death", 2}};
  Frame f;
  f.terrain = savanna_terrain(2, 2, 1, 1);
  f.terrain.visible = false;
  f.environment.fog_start = 500;
  f.environment.fog_end = 900;
  const int columns = 4, rows = 4;
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  for (int i = 0; i < static_cast<int>(std::size(cells)); ++i) {
    const Cell& cell = cells[i];
    // Cells share one world, so they stand 40 m apart to keep neighbours out of each other's
    // camera.
    const float x = i * 40.0f;
    f.models.push_back(sand_slab(x, 12, 12));
    Model m;
    m.name = cell.name;
    m.position = {x, 0, 0};
    m.rotation = Quat::angle_axis(105, Vec3::up());
    m.pose.state = cell.state;
    m.pose.time = cell.time;
    m.shadow = false;
    f.models.push_back(m);
    const bool big = std::string(cell.name) == "tree";
    if (big) {
      f.models.push_back(stand(f.terrain, "rock", x + 2.2f, 1.5f, 30));
      f.models.push_back(stand(f.terrain, "grass", x - 1.6f, 1.8f, 0));
      f.models.push_back(stand(f.terrain, "grass", x + 0.8f, 2.6f, 50));
    }
    Camera c = eye({x + (big ? 6.0f : 2.4f), big ? 3.0f : 1.5f, big ? 7.5f : 2.9f},
                   {x, big ? 2.2f : 0.55f, 0}, 42);
    const int col = i % columns, row = i / columns;
    // Viewports count from the bottom as fractions, while captions count from the top in pixels.
    // Row 0 thus has viewport y = 0.75 but a caption at y = 6.
    c.viewport = {col / float(columns), 1 - (row + 1) / float(rows), 1.0f / columns, 1.0f / rows};
    f.cameras.push_back(c);
    std::string caption = std::string(cell.name) + " · " + cell.state;
    label(f.canvas, {col * w / columns + 8, row * h / rows + 6, w / columns - 16, 30}, caption, 20,
          {0.1f, 0.08f, 0.05f, 1}, TextAlign::upper_left);
  }
  return f;
}

}  // namespace

Frame gait_strip_frame(int width, int height, const char* creature) {
  struct Row {
    const char* caption;
    const char* state;
    float speed;  // ground speed, m/s; 0 for a move on the spot
  };
  // Compared as a std::string because == on two char pointers would compare addresses.
  const bool man = std::string(creature) == "man";
  // Trot and gallop use the same "run" state and differ in ground speed alone, 2.2 against 8 m/s,
  // which the pose receives further down. A negative speed moves the body backwards.
  const Row rows[] = {{"walk", "walk", man ? 1.4f : 1.2f},
                      {man ? "run" : "trot", "run", man ? 4.0f : 2.2f},
                      {man ? "run back" : "gallop", man ? "runback" : "run", man ? -3.0f : 8.0f},
                      {"hit", "hit", 0},
                      {"death", "death", 0}};
  const int columns = 8, row_count = static_cast<int>(std::size(rows));
  Frame f;
  f.terrain.visible = false;
  f.environment.fog_start = 500;
  f.environment.fog_end = 900;
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  for (int r = 0; r < row_count; ++r) {
    for (int col = 0; col < columns; ++col) {
      const int cell = r * columns + col;
      // Gaits a moment apart, so a stride spans the row; one-shot moves over their length.
      const float step = rows[r].speed != 0 ? 0.06f : 0.16f;
      // Gaits cover 0 to 0.42 s over the eight columns, one-shot moves 0 to 1.12 s. At 8 m/s the
      // last gallop cell has travelled 3.36 m, well within the slab's 10 m on either side.
      const float x = cell * 40.0f, time = col * step;
      const float travelled = rows[r].speed * time;
      const Model ground = sand_slab(x, 20, 4);
      f.models.push_back(ground);
      // Dark marks every half metre along the way, so a foot that slides shows against them.
      for (int mark = -18; mark <= 18; ++mark) {
        // Copied from the slab to keep its model and lack of shadow. Raising the middle to y = 0
        // lets half of the 1 cm thickness stand above the sand, so the two surfaces do not
        // coincide.
        Model tick = ground;
        tick.position = {x + mark * 0.5f, 0.0f, 0.9f};
        tick.scale = {0.03f, 0.01f, 0.6f};
        tick.tint = {0.35f, 0.28f, 0.16f, 1};
        f.models.push_back(tick);
      }
      Model m;
      m.name = creature;
      m.position = {x - 1.2f + travelled, 0, 0};
      m.rotation = Quat::angle_axis(-90, Vec3::up());
      m.pose.state = rows[r].state;
      m.pose.time = time;
      // Struck on the near hind quarter, the hit shows its flinch from that side; the death
      // was a shot behind the shoulder.
      if (std::string(rows[r].state) == "hit") {
        m.pose.wounded = true;
        m.pose.wound = {-0.2f, 0.7f, -0.5f};
      } else if (std::string(rows[r].state) == "death") {
        m.pose.wounded = true;
        m.pose.wound = {0.2f, 0.7f, 0.4f};
      }
      // The pose gets the same distance the body was moved by, so stride and ground can agree.
      // Distance keeps its sign when running back, while the ground speed is a magnitude: -3 m/s
      // gives 3.
      if (rows[r].speed != 0) {
        m.pose.tracked = true;
        m.pose.distance = travelled;
        m.pose.ground_speed = std::fabs(rows[r].speed);
      }
      m.shadow = false;
      f.models.push_back(m);
      const float reach = man ? 1.0f : 1.3f;
      // The eye keeps pace with the body; the ground's marks pass under it. The crocodile's
      // length needs it further back.
      const float body = x - 1.2f + travelled;
      const float back = std::string(creature) == "crocodile" ? 8.5f : 5.6f;
      Camera c = eye({body, reach, back}, {body, reach * 0.45f, 0}, 27);
      c.viewport = {col / float(columns), 1 - (r + 1) / float(row_count), 1.0f / columns,
                    1.0f / row_count};
      f.cameras.push_back(c);
      // One caption serves the whole row, so its box may run over several cells.
      if (col == 0) {
        label(f.canvas, {8, r * h / row_count + 4, w / 2, 24},
              std::string(creature) + " · " + rows[r].caption, 18, {0.1f, 0.08f, 0.05f, 1},
              TextAlign::upper_left);
      }
    }
  }
  return f;
}

Frame species_scope_frame(int width, int height, const char* creature, float fov_deg) {
  Frame f;
  f.terrain = savanna_terrain(72, 72, 7, 3);
  const Terrain& t = f.terrain;
  // Centred 150 m out with a radius of 45, so the props begin 105 m away in depth and stay behind
  // the animal at 100 m.
  scatter_props(f, {0, 0, 150}, 45, 10, 10, 120, 5, 14);
  // Broadside, walking across the view 100 m out, as a target usually shows itself.
  Model m = stand(t, creature, 0, 100, 90, "walk", 0.4f);
  f.models.push_back(m);
  Vec3 me{0, t.height_at(0, 0) + 1.7f, 0};
  // Aimed just off it, so the reticle does not cover what tells it apart.
  f.cameras.push_back(eye(me, m.position + Vec3{-2.2f, 1.6f, 0}, fov_deg));
  add_scope(f, width, height);
  return f;
}

Terrain savanna_terrain(int columns, int rows, float spacing, std::uint32_t seed) {
  Terrain t;
  t.visible = true;
  t.columns = columns;
  t.rows = rows;
  t.spacing = spacing;
  // Centres the grid on the world's origin: 72 columns 7 m apart span 497 m, from -248.5 to 248.5.
  t.origin = {-(columns - 1) * spacing * 0.5f, 0, -(rows - 1) * spacing * 0.5f};
  t.heights.resize(static_cast<size_t>(columns) * rows);
  // Shifts the phase of the two larger waves; the smallest ignores it. Seeds that differ by a
  // multiple of 1000 give the same ground.
  const float s = static_cast<float>(seed % 1000) * 0.37f;
  for (int z = 0; z < rows; ++z) {
    for (int x = 0; x < columns; ++x) {
      float wx = t.origin.x + x * spacing, wz = t.origin.z + z * spacing;
      // Three waves, roughly 570, 130 and 55 m long, whose heights add up to at most 3.45 m either
      // way.
      float h = 2.2f * std::sin(wx * 0.011f + s) * std::cos(wz * 0.009f - s) +
                0.9f * std::sin(wx * 0.037f + wz * 0.029f + s * 2) +
                0.35f * std::sin(wx * 0.09f - wz * 0.07f);
      // Flatter near the middle, where the player stands and the animals walk.
      float d = std::sqrt(wx * wx + wz * wz);
      // Rows of x follow one another along z. The factor grows from 0.25 at the middle to 1 at 90
      // m, so heights there stay within about 0.86 m.
      t.heights[static_cast<size_t>(z) * columns + x] = h * std::min(1.0f, 0.25f + d / 120);
    }
  }
  return t;
}

Frame showcase_frame(int width, int height, ShowcaseView view) {
  if (view == ShowcaseView::gallery) return gallery_frame(width, height);
  Frame f;
  f.terrain = savanna_terrain(72, 72, 7, 3);
  set_place(f, "morning", 100, 3, 40);
  const Terrain& t = f.terrain;
  struct Pick {
    const char* name;
    float x, z, yaw;
    const char* state;
    float time;
  };
  // Order matters: the scenes below take the lion as models[0] and the man as models[5]. These are
  // pushed before the scattered props for the same reason.
  const Pick lineup[] = {
      {"lion", -9.5f, 13, 120, "walk", 0.3f},    {"zebra", -5.5f, 16, 70, "run", 0.2f},
      {"wolf", -2.5f, 11.5f, 150, "howl", 1.0f}, {"crocodile", 1.5f, 12, 200, "attack", 0.4f},
      {"pig", 4.6f, 10.5f, 220, "idle", 0},      {"man", 7.5f, 12.5f, 210, "attack", 0.8f},
      {"sheep", -7.5f, 20, 60, "eat", 0.5f},     {"cow", -1.5f, 21, 100, "walk", 0.7f},
      {"goat", 4.5f, 18.5f, 240, "idle", 0},     {"lion", 10, 19, 260, "death", 2},
      {"zebra", -12.5f, 22.5f, 30, "hit", 0.1f}, {"wolf", 8.5f, 7.5f, 230, "lunge", 0.3f},
  };
  for (const Pick& p : lineup) {
    f.models.push_back(stand(t, p.name, p.x, p.z, p.yaw, p.state, p.time));
  }
  // Trees keep 20 m from (0, 14), which leaves both eyes, 16 and 11 m from that point, clear of
  // them.
  scatter_props(f, {0, 0, 14}, 90, 26, 24, 260, 7, 14);

  Vec3 me{0, t.height_at(0, -2) + 1.7f, -2};
  if (view == ShowcaseView::lineup) {
    Vec3 close{0, t.height_at(0, 3) + 2.0f, 3};
    f.cameras.push_back(eye(close, {0, t.height_at(0, 14) + 0.4f, 14}, 60));
  } else if (view == ShowcaseView::panel) {
    Camera c = eye(me, {0, t.height_at(0, 15) + 0.6f, 15}, 55);
    f.cameras.push_back(c);
    Vec3 lion = f.models[0].position + Vec3{0, 0.9f, 0};
    f.effects.push_back(
        {EffectKind::blood, lion + Vec3{0.3f, 0, -0.2f}, {0.3f, 0.4f, -1}, 0.12f, 0.8f, 1});
    f.effects.push_back(
        {EffectKind::impact_dust, {-3.8f, t.height_at(-3.8f, 8), 8}, {0, 1, 0}, 0.2f, 1.2f, 1});
    // The offset is in the man's own axes and is turned with him, so the flash stays ahead of him
    // if his yaw in the lineup changes.
    Vec3 muzzle = f.models[5].position + f.models[5].rotation * Vec3{0.1f, 1.5f, 1.35f};
    f.effects.push_back({EffectKind::muzzle_flash, muzzle, f.models[5].rotation * Vec3::forward(),
                         0.02f, 0.12f, 1});
    f.debug_lines.push_back({me + Vec3{0.2f, -0.25f, 0.5f}, lion, {1, 0.2f, 0.1f, 1}});
    add_view_rifle(f, c, "bolt", 0.35f);
    add_hud(f, width, 27, 1, 4);
    add_result_panel(f, width, height);
  } else {
    // Reached by any view other than the gallery, lineup and panel: a 9 degree view aimed 0.8 m
    // above the lion's feet.
    Vec3 target = f.models[0].position + Vec3{0, 0.8f, 0};
    Camera c = eye(me, target, 9);
    f.cameras.push_back(c);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    add_scope(f, width, height);
    label(f.overlay, {w / 2 + 30, h / 2 + 40, 200, 30}, "H 0 : V 2", 24, {0, 0, 0, 1},
          TextAlign::upper_left);
    add_hud(f, width, 19, 0, 5);
    add_touch_areas(f, width, height, false);
  }
  return f;
}

Frame mission_frame(int width, int height, float seconds) {
  Frame f;
  f.terrain = savanna_terrain(64, 64, 8, 11);
  set_place(f, "afternoon", 250, 11, 70);
  const Terrain& t = f.terrain;
  scatter_props(f, {0, 0, 40}, 160, 40, 30, 300, 21, 20);
  // Positions use the 20 s lap while poses use the full `seconds`, so the animation clock does not
  // restart when the lions jump back. At 25 s the lap is 5: the first lion is at x = -8, the
  // second at z = 41, and the clock shows 00:25.
  const float lap = std::fmod(seconds, 20.0f);
  f.models.push_back(stand(t, "lion", -14 + lap * 1.2f, 38, 90, "walk", seconds));
  f.models.push_back(stand(t, "lion", 12, 46 - lap, 180, "run", seconds));
  f.models.push_back(stand(t, "zebra", -6, 60, 60, "eat", seconds));
  f.models.push_back(stand(t, "zebra", -2, 63, 80, "walk", seconds));
  f.models.push_back(stand(t, "zebra", 3, 58, 100, "run", seconds));
  f.models.push_back(stand(t, "wolf", 20, 30, 200, "walk", seconds));
  f.models.push_back(stand(t, "man", -20, 55, 120, "walk", seconds));
  Vec3 me{0, t.height_at(0, 0) + 1.7f, 0};
  Camera c = eye(me, {0, t.height_at(0, 40) + 1.0f, 40}, 60);
  f.cameras.push_back(c);
  add_view_rifle(f, c, "idle", 0);
  f.effects.push_back(
      {EffectKind::impact_dust, {4, t.height_at(4, 35), 35}, {0, 1, 0}, 0.3f, 1.2f, 1});
  quad(f.canvas, {static_cast<float>(width) / 2 - 32, static_cast<float>(height) / 2 - 32, 64, 64},
       {1, 1, 1, 0.8f}, "builtin:crosshair");
  add_hud(f, width, 30 - lap, 0, 5);
  add_touch_areas(f, width, height, false);
  return f;
}

// A small scene, 92 m across, that touches many kinds of content with each model placed by hand,
// so nothing depends on the scatter sequence.
Frame test_frame(int width, int height) {
  Frame f;
  f.terrain = savanna_terrain(24, 24, 4, 5);
  set_place(f, "afternoon", 240, 5, 20);
  const Terrain& t = f.terrain;
  f.models.push_back(stand(t, "lion", -1.6f, 6, 140, "walk", 0.25f));
  f.models.push_back(stand(t, "zebra", 1.8f, 8, 220, "idle", 0));
  f.models.push_back(stand(t, "tree", -4, 14, 0));
  f.models.push_back(stand(t, "rock", 2.5f, 4.5f, 30));
  f.models.push_back(stand(t, "grass", 0.3f, 3.5f, 0));
  Vec3 me{0, t.height_at(0, 0) + 1.6f, 0};
  Camera c = eye(me, {0, t.height_at(0, 8) + 0.8f, 8}, 60);
  f.cameras.push_back(c);
  add_view_rifle(f, c, "idle", 0);
  f.effects.push_back(
      {EffectKind::impact_dust, {0.8f, t.height_at(0.8f, 5), 5}, {0, 1, 0}, 0.25f, 1, 1});
  f.debug_lines.push_back(
      {me + Vec3{0.2f, -0.3f, 0.5f}, {1.8f, t.height_at(1.8f, 8) + 1, 8}, {1, 0, 0, 1}});
  const float w = static_cast<float>(width);
  quad(f.canvas, {8, 8, w - 16, 40}, {0.1f, 0.08f, 0.05f, 0.7f});
  label(f.canvas, {8, 8, w - 16, 40}, "狮子 Lion 3", 22, {1, 1, 0.8f, 1});
  // The 2.0f keeps the half pixel of an odd height, which integer division would drop.
  quad(f.overlay, {w / 2 - 24, height / 2.0f - 24, 48, 48}, {1, 1, 1, 0.8f}, "builtin:crosshair");
  return f;
}

}  // namespace veldt::render
