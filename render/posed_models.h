#pragma once
// Posed models (animals, the man, the view rifle) drawn as rigid parts that the GPU moves: each
// model's mesh is built and uploaded once, and a frame sends only its parts' frames, so no mesh
// is rebuilt on the CPU while the models move. Internal to the renderer.

#include <string>
#include <unordered_map>
#include <vector>

#include "render/camera_math.h"
#include "render/frame.h"
#include "render/gl_program.h"
#include "render/models/geometry.h"
#include "render/shadow_map.h"
#include "render/world_shaders.h"

namespace veldt::render {

class PosedModels {
 public:
  bool init(GlApi api, std::string* error);
  ~PosedModels();

  // Forgets the last frame's models.
  void clear();
  // A shadow flattened along the sun onto the level `ground`, as project_shadow lays one.
  struct Flattened {
    float ground;
    Vec3 sun_direction;
    Color colour;
    std::vector<Vertex>* out;
  };
  // Poses `model` (a posed one) placed by `world` for this frame: drawn where `seen`, into the
  // shadow map where `caster`, and its shadow flattened into `flat->out` where given.
  void add(const Model& model, const Affine& world, bool seen, bool caster, const Flattened* flat);
  bool empty() const { return queued_.empty(); }

  // Each draw leaves its own program and vertex array bound.
  // The casters into the begun shadow map.
  void draw_casters(const ShadowMap& map, FrameStats& stats);
  // The seen models, lit as the world programs light them (`shadowed` through the shadow map
  // bound on kShadowUnit).
  void draw(bool shadowed, const Environment& env, const CameraView& view, const ShadowMap& map,
            FrameStats& stats);

 private:
  struct Mesh {
    GLuint vertices = 0, indices = 0;
    GLsizei count = 0;         // indices
    std::vector<Vertex> triangles;  // in its parts' own space, for flattened shadows
    std::vector<Vertex> rest;  // its parts' distinct corners, for lifting a pose off the ground
  };
  struct Queued {
    const Mesh* mesh;
    size_t rows;  // its parts' rows in rows_
    int parts;
    Color tint;
    bool seen, caster;
  };
  struct Program {
    GlProgram program;
    LightUniforms light;
    GLint parts = -1, tint = -1, shadow_light = -1;
    bool init(GlApi api, PartsProgram kind, std::string* error);
  };
  const Mesh& mesh_of(const std::string& name);
  void draw_one(const Program& p, const Queued& q, Color tint, FrameStats& stats) const;

  Program lit_, shadowed_, depth_;
  GLuint vao_ = 0;
  std::unordered_map<std::string, Mesh> meshes_;
  std::vector<Queued> queued_;
  std::vector<float> rows_;
  MeshBuilder frames_{MeshBuilder::Mode::frames};
  std::vector<Affine> placed_;  // the parts' frames in the world, of the model being added
};

}  // namespace veldt::render
