#pragma once
// Draws the 3D part of a frame for one camera: sky, terrain, plants, grass, models, shadows,
// effects and debug lines, batched into a handful of draw calls. Internal to the renderer.

#include <string>
#include <unordered_map>
#include <vector>

#include "render/camera_math.h"
#include "render/frame.h"
#include "render/gl_program.h"
#include "render/models/geometry.h"
#include "render/posed_models.h"
#include "render/scenery_pass.h"
#include "render/shadow_map.h"
#include "render/world_shaders.h"

namespace veldt::render {

class WorldPass {
 public:
  // `shadow_map_in_software`: draw the shadow map on a software rasteriser too.
  bool init(GlApi api, bool shadow_map_in_software, std::string* error);
  ~WorldPass();
  // Draws into the bound framebuffer's current viewport, `aspect` its width over height.
  void draw(const Frame& frame, const Camera& camera, float aspect, FrameStats& stats);
  const std::string& gpu() const { return gpu_; }
  bool shadow_maps() const { return shadow_maps_; }

 private:
  enum class Shading { Lit, Unlit, Sky };
  void upload_and_draw(const std::vector<Vertex>& vertices, GLenum mode, Shading shading,
                       FrameStats& stats);
  void prepare_terrain(const Frame& frame);
  void draw_terrain(const Frame& frame, const CameraView& view, FrameStats& stats);
  void draw_shadows(const CameraView& view, FrameStats& stats);
  void use_world(const Frame& frame, const CameraView& view);
  const std::vector<Vertex>& still_mesh(const Model& model);
  // Back to this camera's world program and the pass's vertex array after the posed models.
  void resume_world() const;

  struct World {
    GlProgram program;
    LightUniforms light;
    bool init(GlApi api, bool shadowed, std::string* error);
  };
  // The ground's programs by quality: High reads the ground map too.
  struct Ground {
    GlProgram program;
    LightUniforms light;
    GLint map_origin = -1, map_size = -1;
    bool init(GlApi api, bool with_map, bool shadowed, std::string* error);
  };
  World plain_, shadowed_;
  const World* world_ = &plain_;  // the one drawing this camera's view
  Ground ground_high_, ground_low_, ground_shadowed_;
  ShadowMap shadow_map_;
  std::string gpu_;          // what draws, by name
  bool shadow_maps_ = true;  // High draws the shadow map, else flattens the casters
  GLuint vao_ = 0, stream_ = 0, terrain_vbo_ = 0, ground_map_ = 0, ground_detail_ = 0;
  GLsizei terrain_vertices_ = 0;
  std::uint64_t terrain_fingerprint_ = 0;  // of the terrain the buffer holds; 0 for none
  std::uint64_t map_key_ = 0;              // of the terrain and seed the ground map shows
  std::uint64_t sky_key_ = 0;              // of the place and eye the sky was built for
  SceneryPass scenery_;
  PosedModels posed_;

  std::unordered_map<std::string, std::vector<Vertex>> still_meshes_;
  MeshBuilder opaque_, casters_, unseen_;
  std::vector<Vertex> sky_, sky_blended_, translucent_, shadows_, lines_;
};

}  // namespace veldt::render
