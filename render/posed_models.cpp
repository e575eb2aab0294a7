/*
 * Draws models made of rigid parts from meshes that are uploaded once and kept by name. For a
 * frame, the queue is cleared, then each added model is posed, its parts' frames are appended to
 * one shared array of floats, and a queue entry records where they start. The two draw calls
 * replay that queue, one for shadow casters and one for seen models. A flattened shadow takes
 * another path: it is computed on the CPU while the model is added and goes to the caller's vertex
 * list.
 */
#include "render/posed_models.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "render/models/models.h"
#include "render/world_geometry.h"

namespace veldt::render {

bool PosedModels::Program::init(GlApi api, PartsProgram kind, std::string* error) {
  if (!build_parts_program(api, kind, program, error)) return false;
  light.locate(program);
  parts = program.uniform("u_parts");
  tint = program.uniform("u_tint");
  shadow_light = program.uniform("u_light");
  return true;
}

// Stops at the first program that fails, so `error` describes that one. One vertex array serves
// all the meshes, because draw_one sets the layout again for each.
bool PosedModels::init(GlApi api, std::string* error) {
  if (!lit_.init(api, PartsProgram::lit, error) ||
      !shadowed_.init(api, PartsProgram::shadowed, error) ||
      !depth_.init(api, PartsProgram::depth, error))
    return false;
  glGenVertexArrays(1, &vao_);
  return true;
}

PosedModels::~PosedModels() {
  for (auto& [name, mesh] : meshes_) {
    glDeleteBuffers(1, &mesh.vertices);
    glDeleteBuffers(1, &mesh.indices);
  }
  glDeleteVertexArrays(1, &vao_);
}

// Queue entries hold offsets into rows_, so the two must be emptied together. The meshes stay.
void PosedModels::clear() {
  queued_.clear();
  rows_.clear();
}

// Builds and uploads a mesh the first time its name is asked for. References into an unordered_map
// survive later insertions, which is what lets the queue keep a pointer to the result. A name that
// builds nothing is kept too, with a count of 0, and add skips it.
const PosedModels::Mesh& PosedModels::mesh_of(const std::string& name) {
  auto [it, fresh] = meshes_.try_emplace(name);
  Mesh& mesh = it->second;
  if (!fresh) return mesh;
  MeshBuilder built(MeshBuilder::Mode::parts);
  build_parts(name, built);
  // A corner shared by the triangles around it (a loft's smooth grid) is shaded once.
  std::vector<Vertex> corners;
  std::vector<GLuint> indices;
  // Vertices merge only if position, colour and packed normal match exactly, so hard edges and
  // colour borders keep separate corners. A flat quad in one colour goes from six vertices to
  // four, with six indices.
  std::map<std::tuple<float, float, float, std::uint32_t, std::uint32_t>, GLuint> seen;
  for (const Vertex& v : built.vertices) {
    const auto key = std::tuple(v.position.x, v.position.y, v.position.z, v.rgba, v.normal);
    auto [at, added] = seen.try_emplace(key, static_cast<GLuint>(corners.size()));
    if (added) corners.push_back(v);
    indices.push_back(at->second);
  }
  glGenBuffers(1, &mesh.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
  glBufferData(GL_ARRAY_BUFFER, corners.size() * sizeof(Vertex), corners.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &mesh.indices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(),
               GL_STATIC_DRAW);
  mesh.count = static_cast<GLsizei>(indices.size());
  // Must come before the move on the next line, which empties the built vertices.
  mesh.rest = distinct_corners(built.vertices);
  mesh.triangles = std::move(built.vertices);
  return mesh;
}

void PosedModels::add(const Model& model, const Affine& world, bool seen, bool caster,
                      const Flattened* flat) {
  const Mesh& mesh = mesh_of(model.name);
  frames_.clear();
  pose_parts(model.name, model.pose, mesh.rest, frames_);
  const int parts = static_cast<int>(frames_.frames.size());
  // More parts than kMaxParts would not fit, so such a model is skipped whole, flattened shadow
  // included.
  if (parts > MeshBuilder::kMaxParts || mesh.count == 0) return;
  placed_.clear();
  for (const Affine& part : frames_.frames) placed_.push_back(world * part);
  if (seen || caster) {
    // Stores an offset, not a pointer, since rows_ may reallocate as more models are added.
    queued_.push_back({&mesh, rows_.size(), parts, model.tint, seen, caster});
    for (const Affine& f : placed_) {
      // Each part becomes three rows of four floats: one component of the three axes, then of the
      // origin. Five parts add 60 floats, which draw_one sends as 15 vectors.
      rows_.insert(rows_.end(), {f.x.x, f.y.x, f.z.x, f.origin.x, f.x.y, f.y.y, f.z.y, f.origin.y,
                                 f.x.z, f.y.z, f.z.z, f.origin.z});
    }
  }
  if (!flat) return;
  // The faces toward the sun, by their first corner's normal (turned by the cofactors of its
  // part's frame), flattened as project_shadow flattens a built mesh.
  const Vec3 d = shadow_direction(flat->sun_direction);
  const std::uint32_t rgba = pack(flat->colour);
  const std::vector<Vertex>& t = mesh.triangles;
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    const Affine& f = placed_[part_of(t[i])];
    const Vec3 n = unpack_normal(t[i].normal);
    // Cofactors keep a normal perpendicular to its face even under uneven scaling. Only the sign
    // of the dot product is used, so the length is not normalised.
    const Vec3 turned = cross(f.y, f.z) * n.x + cross(f.z, f.x) * n.y + cross(f.x, f.y) * n.z;
    if (dot(turned, d) >= 0) continue;
    for (size_t k = i; k < i + 3; ++k) {
      const Vec3 p = f.point(t[k].position);
      // Slides the point along the light until it meets the ground, which relies on d.y being
      // negative. With d = (0.6, -0.8, 0), a point 2 m up travels 2.5 and lands 1.5 m along x.
      // Points below the ground do not slide; they are just set to its level.
      const float along = std::max(0.0f, p.y - flat->ground) / -d.y;
      flat->out->push_back({{p.x + d.x * along, flat->ground, p.z + d.z * along}, rgba});
    }
  }
}

// Expects `p` to be the program in use and vao_ to be bound, since the uniforms and the layout go
// to whatever is current.
void PosedModels::draw_one(const Program& p, const Queued& q, Color tint, FrameStats& stats) const {
  glUniform4fv(p.parts, 3 * q.parts, rows_.data() + q.rows);
  glUniform4f(p.tint, tint.r, tint.g, tint.b, tint.a);
  glBindBuffer(GL_ARRAY_BUFFER, q.mesh->vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, q.mesh->indices);
  bind_parts_layout();
  glDrawElements(GL_TRIANGLES, q.mesh->count, GL_UNSIGNED_INT, nullptr);
  ++stats.draw_calls;
  stats.triangles += q.mesh->count / 3;
}

void PosedModels::draw_casters(const ShadowMap& map, FrameStats& stats) {
  glUseProgram(depth_.program.id());
  glUniformMatrix4fv(depth_.shadow_light, 1, GL_FALSE, map.light().data());
  glBindVertexArray(vao_);
  for (const Queued& q : queued_) {
    // Tests `caster` and not `seen`: a model outside the view can still throw its shadow into it.
    if (q.caster) draw_one(depth_, q, q.tint, stats);
  }
}

void PosedModels::draw(bool shadowed, const Environment& env, const CameraView& view,
                       const ShadowMap& map, FrameStats& stats) {
  const Program& p = shadowed ? shadowed_ : lit_;
  p.light.set(p.program, env, view);
  if (shadowed) p.light.set_shadow(map.lookup(), map.texel());
  glBindVertexArray(vao_);
  for (const Queued& q : queued_) {
    if (q.seen) draw_one(p, q, q.tint, stats);
  }
}

}  // namespace veldt::render
