#pragma once
// The sun's shadow map: a depth picture of the casters seen from the sun over the ground in
// front of the eye, which the shadowed world programs compare against. Internal to the renderer.

#include <string>

#include "render/camera_math.h"
#include "render/frame.h"
#include "render/gl_program.h"

namespace veldt::render {

class ShadowMap {
 public:
  bool init(GlApi api, std::string* error);
  ~ShadowMap();
  // Fits the sun's view over the ground `view` looks at, binds the map and clears it; the
  // casters follow through draw(). False (nothing bound) when the sun is down.
  bool begin(const Environment& env, const Terrain& terrain, const CameraView& view);
  // Casters from the bound GL_ARRAY_BUFFER of Vertex, already in world space.
  void draw(GLint first, GLsizei count, FrameStats& stats) const;
  // Back to `framebuffer` and its `viewport`, with the map bound on kShadowUnit.
  void end(GLint framebuffer, const GLint viewport[4]);

  // Whether a sphere can cast into the map.
  bool covers(Vec3 centre, float radius) const;
  // World to the map's clip space, for casters drawn by other programs.
  const Mat4& light() const { return light_; }
  // World to map coordinates and depth, for the shadowed programs.
  const Mat4& lookup() const { return lookup_; }
  float texel() const { return 1.0f / kSize; }

 private:
  static constexpr int kSize = 1024;
  GlProgram program_;
  GLint u_light_ = -1;
  GLuint texture_ = 0, framebuffer_ = 0;
  Mat4 light_{}, lookup_{};
  Vec3 centre_, right_, up_;
  float half_ = 0;
};

}  // namespace veldt::render
