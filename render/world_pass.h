#pragma once
// Draws the 3D part of a frame for one camera: sky, terrain, models, shadows, effects and
// debug lines, batched into a handful of draw calls. Internal to the renderer.

#include <string>
#include <unordered_map>
#include <vector>

#include "render/camera_math.h"
#include "render/frame.h"
#include "render/gl_program.h"
#include "render/models/geometry.h"

namespace veldt::render {

class WorldPass {
 public:
  bool init(GlApi api, std::string* error);
  ~WorldPass();
  // Draws into the bound framebuffer's current viewport, `aspect` its width over height.
  void draw(const Frame& frame, const Camera& camera, float aspect, FrameStats& stats);

 private:
  enum class Shading { lit, unlit, sky };
  void upload_and_draw(const std::vector<Vertex>& vertices, GLenum mode, Shading shading,
                       FrameStats& stats);
  void draw_terrain(const Terrain& terrain, FrameStats& stats);
  const std::vector<Vertex>& model_mesh(const Model& model);
  void set_environment(const Environment& env, const CameraView& view);

  GlProgram program_;
  GLuint vao_ = 0, stream_ = 0, terrain_vbo_ = 0;
  GLsizei terrain_vertices_ = 0;
  std::uint64_t terrain_fingerprint_ = 0;  // of the terrain the buffer holds; 0 for none
  GLint u_view_projection_ = -1, u_camera_ = -1, u_sun_direction_ = -1, u_sun_ = -1;
  GLint u_ambient_sky_ = -1, u_ambient_ground_ = -1, u_fog_ = -1, u_fog_range_ = -1;
  GLint u_lit_ = -1, u_fogged_ = -1;

  std::unordered_map<std::string, std::vector<Vertex>> still_meshes_;
  MeshBuilder posed_, opaque_, effect_solids_;
  std::vector<Vertex> sky_, translucent_, lines_;
};

}  // namespace veldt::render
