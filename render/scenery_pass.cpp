/*
 * Plants are baked into one static vertex buffer, grouped in square tiles, and rebuilt only when a
 * hash of their inputs changes; the draws then pick tiles by a bounding sphere. Grass is gathered
 * afresh for each draw around the eye and drawn as instances of a single tuft mesh. prepare must
 * run before the plant draws, because it fills the tiles and the buffer they read. Shadows reach
 * the grass either through the shadow map or, without one, through a mask made from the flattened
 * shadows.
 */
#include "render/scenery_pass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>

#include "render/models/models.h"
#include "render/planting.h"
#include "render/world_geometry.h"

namespace veldt::render {

namespace {

// Larger tiles mean fewer draw calls but coarser culling, as a tile is drawn whole or not at all.
constexpr float kTile = 100;  // metres along a tile's side

// Folds the inputs byte by byte into a 64-bit hash, field by field so that struct padding stays
// out. The scenery's time is left out, since it would force a rebuild whenever it moved. An input
// that newly affects the baked plants must be mixed in here, or prepare will keep the old ones.
std::uint64_t key_of(const Frame& f, std::uint64_t terrain) {
  std::uint64_t h = terrain * 1099511628211ull;
  auto mix_in = [&](const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
  };
  mix_in(&f.scenery.seed, sizeof f.scenery.seed);
  mix_in(&f.scenery.density, sizeof f.scenery.density);
  mix_in(&f.scenery.play_radius, sizeof f.scenery.play_radius);
  mix_in(&f.quality, sizeof f.quality);
  mix_in(&f.environment.sun_direction, sizeof f.environment.sun_direction);
  mix_in(&f.environment.sun, sizeof f.environment.sun);
  // Setting the low bit keeps the key from being 0, the value that stands for nothing planted.
  return h | 1;
}

}  // namespace

bool SceneryPass::Grass::init(GlApi api, bool shadowed, std::string* error) {
  if (!build_grass_program(api, shadowed, program, error)) return false;
  light.locate(program);
  time = program.uniform("u_time");
  tint = program.uniform("u_tint");
  shadow = program.uniform("u_shadow");
  return true;
}

// Besides the programs, records the whole grass layout in its own vertex array, so that a draw
// only has to bind it. An attribute pointer remembers the buffer bound when it is set, so the tuft
// mesh must be bound for the shared layout and the instance buffer for attributes 3 to 5.
bool SceneryPass::init(GlApi api, std::string* error) {
  if (!grass_.init(api, false, error) || !grass_shadowed_.init(api, true, error)) return false;
  glGenBuffers(1, &plants_vbo_);
  glGenBuffers(1, &grass_mesh_);
  glGenBuffers(1, &grass_instances_);
  glGenVertexArrays(1, &grass_vao_);

  MeshBuilder tuft;
  build_model("grass", {}, 0, tuft);
  grass_vertices_ = static_cast<GLsizei>(tuft.vertices.size());
  glBindVertexArray(grass_vao_);
  glBindBuffer(GL_ARRAY_BUFFER, grass_mesh_);
  glBufferData(GL_ARRAY_BUFFER, tuft.vertices.size() * sizeof(Vertex), tuft.vertices.data(),
               GL_STATIC_DRAW);
  bind_vertex_layout();
  // With its array off, attribute 2 takes GL's constant current value instead of reading the tuft
  // mesh.
  glDisableVertexAttribArray(2);
  glBindBuffer(GL_ARRAY_BUFFER, grass_instances_);
  glEnableVertexAttribArray(3);
  // Reads the position and scale as one vector, so those four floats must stay together at the
  // start of Instance; likewise the sine must follow cos_yaw.
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), nullptr);
  // A divisor of 1 steps the attribute once per tuft, not once per vertex.
  glVertexAttribDivisor(3, 1);
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, sizeof(Instance),
                        reinterpret_cast<void*>(offsetof(Instance, cos_yaw)));
  glVertexAttribDivisor(4, 1);
  glEnableVertexAttribArray(5);
  glVertexAttribPointer(5, 1, GL_FLOAT, GL_FALSE, sizeof(Instance),
                        reinterpret_cast<void*>(offsetof(Instance, shade)));
  glVertexAttribDivisor(5, 1);
  glBindVertexArray(0);
  return true;
}

SceneryPass::~SceneryPass() {
  glDeleteBuffers(1, &plants_vbo_);
  glDeleteBuffers(1, &grass_mesh_);
  glDeleteBuffers(1, &grass_instances_);
  glDeleteVertexArrays(1, &grass_vao_);
}

void SceneryPass::prepare(const Frame& frame, std::uint64_t terrain_fingerprint) {
  if (!frame.scenery.planted || !frame.terrain.visible) {
    tiles_.clear();
    // Forgetting the key makes the plants build again when they come back, even if their inputs
    // are the same as before.
    key_ = 0;
    return;
  }
  const std::uint64_t key = key_of(frame, terrain_fingerprint);
  if (key == key_) return;
  key_ = key;
  tiles_.clear();
  // Plants by tile, so a camera draws only the tiles it sees.
  std::map<std::pair<int, int>, std::vector<const Model*>> by_tile;
  const std::vector<Model> plants = plant_savanna(frame.terrain, frame.scenery, frame.quality);
  for (const Model& m : plants) {
    // The pointers refer to `plants`, which must stay unchanged until the tiles are built. floor
    // puts x = -30 in tile -1 and x = 130 in tile 1; truncation would make tile 0 twice as wide.
    by_tile[{int(std::floor(m.position.x / kTile)), int(std::floor(m.position.z / kTile))}]
        .push_back(&m);
  }
  MeshBuilder solid, shadows, one;
  std::map<std::string, std::vector<Vertex>> meshes;
  const Colour shade = shadow_colour(frame.environment);
  const bool cast = frame.quality == Quality::high;
  for (const auto& [cell, models] : by_tile) {
    Tile tile;
    tile.first = static_cast<GLint>(solid.vertices.size());
    tile.shadow_first = static_cast<GLint>(shadows.vertices.size());
    Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const Model* m : models) {
      // Each model and variant is built once, under a key such as bush#3, and then copied with
      // each plant's own transform.
      auto [it, fresh] = meshes.try_emplace(m->name + '#' + std::to_string(m->variant));
      if (fresh) {
        one.clear();
        build_model(m->name, {}, m->variant, one);
        it->second = one.vertices;
      }
      const size_t from = solid.vertices.size();
      solid.append(it->second, Affine::trs(m->position, m->rotation, m->scale), {1, 1, 1, 1});
      for (size_t i = from; i < solid.vertices.size(); ++i) {
        const Vec3 p = solid.vertices[i].position;
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
      }
      // Plants stand far from the eye, where depth is coarse: their shadows lie 20 cm up so
      // the ground does not show through them.
      if (cast) {
        project_shadow(solid.vertices, from, solid.vertices.size(), frame.environment.sun_direction,
                       m->position.y + 0.2f, shade, shadows.vertices);
      }
    }
    tile.count = static_cast<GLint>(solid.vertices.size()) - tile.first;
    tile.shadow_count = static_cast<GLint>(shadows.vertices.size()) - tile.shadow_first;
    tile.centre = (lo + hi) * 0.5f;
    // Half the box's diagonal plus the margin: a box of 100 by 10 by 100 m gives about 71 + 30 =
    // 101 m.
    tile.radius = length(hi - lo) * 0.5f + 30;  // shadows reach beyond the plants
    tiles_.push_back(tile);
  }
  // Flat shadows follow the solid plants in the same buffer. shadow_first counts from the start of
  // the shadows, so draw_tiles adds this base: with 9000 solid vertices, a shadow_first of 600
  // means vertex 9600.
  shadow_base_ = static_cast<GLint>(solid.vertices.size());
  solid.vertices.insert(solid.vertices.end(), shadows.vertices.begin(), shadows.vertices.end());
  glBindBuffer(GL_ARRAY_BUFFER, plants_vbo_);
  glBufferData(GL_ARRAY_BUFFER, solid.vertices.size() * sizeof(Vertex), solid.vertices.data(),
               GL_STATIC_DRAW);
}

// Writes its layout into whichever vertex array is bound, and leaves the choice of program to the
// caller. Plants and their shadows are culled by the same sphere, which is why its radius includes
// a margin.
void SceneryPass::draw_tiles(const CameraView& view, bool shadows, FrameStats& stats) {
  if (tiles_.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, plants_vbo_);
  bind_vertex_layout();
  for (const Tile& t : tiles_) {
    const GLint count = shadows ? t.shadow_count : t.count;
    if (count == 0 || !view.sees(t.centre, t.radius)) continue;
    glDrawArrays(GL_TRIANGLES, shadows ? shadow_base_ + t.shadow_first : t.first, count);
    ++stats.draw_calls;
    stats.triangles += count / 3;
  }
}

void SceneryPass::draw_plants(const CameraView& view, FrameStats& stats) {
  draw_tiles(view, false, stats);
}

void SceneryPass::draw_plant_shadows(const CameraView& view, FrameStats& stats) {
  draw_tiles(view, true, stats);
}

void SceneryPass::draw_plant_casters(const ShadowMap& map, FrameStats& stats) {
  glBindBuffer(GL_ARRAY_BUFFER, plants_vbo_);
  for (const Tile& t : tiles_) {
    // Culls against the shadow map's area and not the camera's view, because plants out of sight
    // can still shade what is in sight.
    if (t.count > 0 && map.covers(t.centre, t.radius)) map.draw(t.first, t.count, stats);
  }
}

// Gathers the tufts near the eye, drops those out of view, shades the rest, then uploads and draws
// them in one call. It switches program and vertex array, so `world` and `world_vao` are put back
// at the end for the caller's next draws; the early returns come before either is changed.
void SceneryPass::draw_grass(const Frame& frame, const CameraView& view,
                             const GrassShadows& shadows, const GlProgram& world,
                             GLuint world_vao, FrameStats& stats) {
  if (!frame.scenery.planted || !frame.terrain.visible) return;
  grass_around(frame.terrain, frame.scenery, frame.quality, view.basis.origin, tufts_);
  instances_.clear();
  // Bounds of the visible tufts on the ground, with z held in y. They start inside out so that the
  // first tuft sets both corners.
  Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
  for (const Tuft& t : tufts_) {
    if (!view.sees(t.position, 0.8f * t.scale)) continue;
    const float yaw = t.yaw * kDeg2Rad;
    instances_.push_back(
        {t.position.x, t.position.y, t.position.z, t.scale, std::cos(yaw), std::sin(yaw), 0});
    low = {std::min(low.x, t.position.x), std::min(low.y, t.position.z)};
    high = {std::max(high.x, t.position.x), std::max(high.y, t.position.z)};
  }
  if (instances_.empty()) return;
  // A tuft darkens as a whole by what lies on the ground at its root.
  const bool flattened = !shadows.map && shadows.flattened && !shadows.flattened->empty();
  if (flattened) {
    // The mask must cover the tufts' bounds before it can be read at their roots.
    mask_.cover(low, high, *shadows.flattened);
    for (Instance& i : instances_) i.shade = mask_.at(i.x, i.z);
  }
  const Grass& g = shadows.map ? grass_shadowed_ : grass_;
  g.light.set(g.program, frame.environment, view);
  if (shadows.map) g.light.set_shadow(shadows.map->lookup(), shadows.map->texel());
  glUniform1f(g.time, frame.scenery.time);
  // The tufts take the colour of the place's ground: greener after rain, darker where it burnt.
  const Colour usual = Terrain{}.high, ground = frame.terrain.high;
  // A ground colour equal to the default gives 1, no change. The floor under the divisor avoids
  // dividing by zero, and the clamp limits extremes: 0.9 against 0.6 is 1.5, cut to 1.4.
  auto ratio = [](float a, float b) { return std::clamp(a / std::max(b, 0.01f), 0.5f, 1.4f); };
  glUniform3f(g.tint, ratio(ground.r, usual.r), ratio(ground.g, usual.g), ratio(ground.b, usual.b));
  const Colour c = shadows.colour;
  // Zero alpha turns the flattened shade off when the mask was not filled.
  glUniform4f(g.shadow, c.r, c.g, c.b, flattened ? c.a : 0.0f);
  glBindVertexArray(grass_vao_);
  glBindBuffer(GL_ARRAY_BUFFER, grass_instances_);
  // Respecifying the buffer gives it new storage, so the driver need not wait for a draw still
  // using the old data. The vertex array refers to the buffer by name, so its pointers stay valid.
  glBufferData(GL_ARRAY_BUFFER, instances_.size() * sizeof(Instance), instances_.data(),
               GL_STREAM_DRAW);
  // Blades are seen from both sides.
  glDisable(GL_CULL_FACE);
  glDrawArraysInstanced(GL_TRIANGLES, 0, grass_vertices_, static_cast<GLsizei>(instances_.size()));
  glEnable(GL_CULL_FACE);
  ++stats.draw_calls;
  stats.triangles += grass_vertices_ / 3 * static_cast<int>(instances_.size());
  glBindVertexArray(world_vao);
  glUseProgram(world.id());
}

}  // namespace veldt::render
