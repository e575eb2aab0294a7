#pragma once
// Draws a place's plants (built once per place into one buffer of tiles, culled per tile), their
// shadows, and the grass tufts around the eye (instanced). Internal to the renderer.

#include <cstdint>
#include <vector>

#include "render/camera_math.h"
#include "render/frame.h"
#include "render/gl_program.h"
#include "render/models/geometry.h"
#include "render/planting.h"
#include "render/shadow_map.h"
#include "render/shadow_mask.h"
#include "render/world_shaders.h"

namespace veldt::render {

class SceneryPass {
 public:
  bool init(GlApi api, std::string* error);
  ~SceneryPass();
  // Rebuilds the plants when the place changes: `terrain_fingerprint` names the terrain.
  void prepare(const Frame& frame, std::uint64_t terrain_fingerprint);
  // The plants, with the world program in use and the world's vertex array bound.
  void draw_plants(const CameraView& view, FrameStats& stats);
  // Their flattened shadows (High without a shadow map), with the world program in use,
  // blending on.
  void draw_plant_shadows(const CameraView& view, FrameStats& stats);
  // Those standing where `map` reaches into it, during its depth pass.
  void draw_plant_casters(const ShadowMap& map, FrameStats& stats);
  // How the grass darkens in the sun's shadows: through the shadow map when one is bound (on
  // kShadowUnit), else under the flattened shadows' triangles, as they darken the ground.
  struct GrassShadows {
    const ShadowMap* map = nullptr;
    const std::vector<Vertex>* flattened = nullptr;
    Colour colour;  // of the flattened shadows, with their opacity
  };
  // The grass around the camera; leaves the world program in use and its vertex array bound.
  void draw_grass(const Frame& frame, const CameraView& view, const GrassShadows& shadows,
                  const GlProgram& world, GLuint world_vao, FrameStats& stats);

 private:
  struct Tile {
    Vec3 centre;
    float radius = 0;
    GLint first = 0, count = 0, shadow_first = 0, shadow_count = 0;
  };
  void draw_tiles(const CameraView& view, bool shadows, FrameStats& stats);

  // The grass's programs, without and with the shadow map.
  struct Grass {
    GlProgram program;
    LightUniforms light;
    GLint time = -1, tint = -1, shadow = -1;
    bool init(GlApi api, bool shadowed, std::string* error);
  };
  Grass grass_, grass_shadowed_;
  ShadowMask mask_;
  GLuint plants_vbo_ = 0, grass_vao_ = 0, grass_mesh_ = 0, grass_instances_ = 0;
  GLsizei grass_vertices_ = 0;
  std::uint64_t key_ = 0;
  std::vector<Tile> tiles_;
  GLint shadow_base_ = 0;
  struct Instance {
    float x, y, z, scale, cos_yaw, sin_yaw;
    float shade;  // 0 in the sun to 1 under a flattened shadow
  };
  std::vector<Tuft> tufts_;
  std::vector<Instance> instances_;
};

}  // namespace veldt::render
