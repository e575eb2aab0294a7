#include "render/shadow_map.h"

#include <algorithm>
#include <cmath>

#include "render/world_shaders.h"

namespace veldt::render {

namespace {

const char* kDepthVertex = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_light;
void main() {
  gl_Position = u_light * vec4(a_position, 1.0);
}
)";

const char* kDepthFragment = R"(
void main() {}
)";

// Ground the map spans (half its width) and the depth it holds on either side of its centre.
constexpr float kHalfWidth = 50, kHalfDepth = 150;
// Map depth kept between a caster and what it shadows, against acne on the casters themselves
// (about 15 cm over the depth range; slopes get the polygon offset of the depth pass).
constexpr float kBias = 0.15f / (2 * kHalfDepth);

}  // namespace

bool ShadowMap::init(GlApi api, std::string* error) {
  if (!program_.build(api, kDepthVertex, kDepthFragment, error)) return false;
  u_light_ = program_.uniform("u_light");
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) *error = "the shadow map's framebuffer is incomplete";
  return complete;
}

ShadowMap::~ShadowMap() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
}

bool ShadowMap::begin(const Environment& env, const Terrain& terrain, const CameraView& view) {
  const Vec3 d = normalized(env.sun_direction);
  if (d.y > -0.05f) return false;
  // Centred ahead of the eye, farther the narrower the view (the scope looks far out), but no
  // farther than where the eye's line meets the ground.
  const Vec3 eye = view.basis.origin, forward = view.basis.z;
  Vec3 ahead{forward.x, 0, forward.z};
  const float flat = length(ahead);
  ahead = flat > 1e-4f ? ahead * (1 / flat) : Vec3{0, 0, 1};
  float reach = std::clamp(20.0f / std::max(view.tan_y, 0.01f), 35.0f, 220.0f);
  const float height = eye.y - terrain.height_at(eye.x, eye.z);
  if (forward.y < -1e-3f) reach = std::min(reach, std::max(height, 0.0f) * flat / -forward.y);
  Vec3 c = eye + ahead * reach;
  c.y = terrain.height_at(c.x, c.z);
  right_ = normalized(std::abs(d.y) > 0.99f ? cross(Vec3{0, 0, 1}, d) : cross(Vec3{0, 1, 0}, d));
  up_ = cross(d, right_);
  // Whole texels across the sun's view, so shadow edges hold still while the eye moves.
  const float step = 2 * kHalfWidth / kSize;
  const float cr = std::round(dot(c, right_) / step) * step;
  const float cu = std::round(dot(c, up_) / step) * step;
  const float cd = dot(c, d);
  centre_ = right_ * cr + up_ * cu + d * cd;
  half_ = kHalfWidth;
  // Rows of the orthographic view: x along right, y along up, z along the light, in -1..1.
  const Vec3 rows[3] = {right_ * (1 / kHalfWidth), up_ * (1 / kHalfWidth), d * (1 / kHalfDepth)};
  const float offsets[3] = {-cr / kHalfWidth, -cu / kHalfWidth, -cd / kHalfDepth};
  for (int r = 0; r < 3; ++r) {
    light_[0 + r] = rows[r].x, light_[4 + r] = rows[r].y, light_[8 + r] = rows[r].z;
    light_[12 + r] = offsets[r];
    // The lookup maps -1..1 to 0..1, with the bias off the depth.
    lookup_[0 + r] = rows[r].x * 0.5f, lookup_[4 + r] = rows[r].y * 0.5f;
    lookup_[8 + r] = rows[r].z * 0.5f;
    lookup_[12 + r] = offsets[r] * 0.5f + 0.5f - (r == 2 ? kBias : 0);
  }
  light_[3] = light_[7] = light_[11] = 0, light_[15] = 1;
  lookup_[3] = lookup_[7] = lookup_[11] = 0, lookup_[15] = 1;

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, kSize, kSize);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glUseProgram(program_.id());
  glUniformMatrix4fv(u_light_, 1, GL_FALSE, light_.data());
  // Both faces cast: thin leaves and open meshes have no back to them.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 4.0f);
  return true;
}

void ShadowMap::draw(GLint first, GLsizei count, FrameStats& stats) const {
  if (count <= 0) return;
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glDrawArrays(GL_TRIANGLES, first, count);
  ++stats.draw_calls;
  stats.triangles += count / 3;
}

void ShadowMap::end(GLint framebuffer, const GLint viewport[4]) {
  glDisable(GL_POLYGON_OFFSET_FILL);
  glEnable(GL_CULL_FACE);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glActiveTexture(GL_TEXTURE0);
}

bool ShadowMap::covers(Vec3 p, float radius) const {
  const Vec3 o = p - centre_;
  return std::abs(dot(o, right_)) < half_ + radius && std::abs(dot(o, up_)) < half_ + radius;
}

}  // namespace veldt::render
