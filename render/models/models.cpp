/*
 * Turns a model name into geometry, either as triangles standing in place or as rigid parts plus
 * one frame per part. Both routes go through build_posed, so the same builder code runs for the
 * mesh and for the frames, which keeps part numbers and frames in step. For parts, build_parts
 * runs once, distinct_corners thins its result, and pose_parts then uses those corners for each
 * pose. build_model and pose_parts apply the same lift out of the ground, one to vertices and the
 * other to frames.
 */
#include "render/models/models.h"

#include <algorithm>
#include <tuple>

#include "render/models/animals.h"
#include "render/models/flora.h"
#include "render/models/man.h"
#include "render/models/motion.h"
#include "render/models/props.h"
#include "render/models/rifle.h"

namespace veldt::render {

namespace {

// Folded legs and lying bodies can dip below the feet's rest height: the model is lifted so it
// rests on the ground instead of sinking into it. Walking and running put the feet on the ground
// themselves: lifting the model by whatever dips lowest would make the planted feet slide.
bool kept_above_ground(std::string_view name, const Pose& pose) {
  const Action action = action_of(pose.state);
  return name != "rifle" && action != Action::Walk && action != Action::Run;
}

// `lowest` is zero or negative, so subtracting it raises the feet; those before `first_foot`
// belong to models built earlier and stay put.
void lift_feet(MeshBuilder& out, size_t first_foot, float lowest) {
  for (size_t i = first_foot; i < out.feet.size(); ++i) out.feet[i].y -= lowest;
}

// Builds a posed model in any of the builder's modes; false for a model that is not posed.
bool build_posed(std::string_view name, const Pose& pose, MeshBuilder& out) {
  if (const QuadrupedLook* look = quadruped_look(name)) {
    build_quadruped(*look, pose, out);
  } else if (name == "crocodile") {
    build_crocodile(pose, out);
  } else if (name == "man") {
    build_man(pose, out);
  } else if (name == "rifle") {
    build_view_rifle(pose, out);
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool build_model(std::string_view name, const Pose& pose, std::uint32_t variant, MeshBuilder& out) {
  // The builder may already hold other models, so the lift below starts from these sizes.
  const size_t first = out.vertices.size(), first_foot = out.feet.size();
  if (build_posed(name, pose, out)) {
    if (!kept_above_ground(name, pose)) return true;
    // Starting from 0 means a model is raised but never lowered: a lowest vertex at -0.08 lifts it
    // by 0.08, one at 0.02 leaves it alone.
    float lowest = 0;
    for (size_t i = first; i < out.vertices.size(); ++i) {
      lowest = std::min(lowest, out.vertices[i].position.y);
    }
    for (size_t i = first; i < out.vertices.size(); ++i) out.vertices[i].position.y -= lowest;
    lift_feet(out, first_foot, lowest);
  } else if (name == "tree") {
    build_tree(variant, out);
  } else if (name == "rock") {
    build_rock(variant, out);
  } else if (name == "grass") {
    build_grass(variant, out);
  } else if (name == "fever_tree") {
    build_fever_tree(variant, out);
  } else if (name == "thorn_bush") {
    build_thorn_bush(variant, out);
  } else if (name == "bush") {
    build_bush(variant, out);
  } else if (name == "dead_tree") {
    build_dead_tree(variant, out);
  } else if (name == "termite_mound") {
    build_termite_mound(variant, out);
  } else if (name == "bullet") {
    build_bullet(out);
  } else if (name == "case") {
    build_case(out);
  } else if (name == "box") {
    out.box(Affine{}, {1, 1, 1}, rgb(0xd0d0d0));
  } else if (name == "sphere") {
    out.ellipsoid(Affine{}, {0.5f, 0.5f, 0.5f}, 10, 6, rgb(0xd0d0d0));
  } else {
    out.box(Affine::translate({0, 0.5f, 0}), {1, 1, 1}, {1, 0, 1, 1});
    return false;
  }
  return true;
}

bool is_posed(std::string_view name) {
  // Must accept the same names as build_posed.
  return quadruped_look(name) || name == "crocodile" || name == "man" || name == "rifle";
}

bool build_parts(std::string_view name, MeshBuilder& out) {
  // No lift here: vertices in part space have no ground height, so pose_parts puts it in the
  // frames.
  return build_posed(name, Pose{}, out);
}

std::vector<Vertex> distinct_corners(const std::vector<Vertex>& parts) {
  std::vector<Vertex> corners = parts;
  // The part belongs in the key because equal local positions in two parts land in different
  // places. Colour and normal don't affect the lift.
  auto key = [](const Vertex& v) {
    return std::tuple(part_of(v), v.position.x, v.position.y, v.position.z);
  };
  // std::unique drops only adjacent equals, hence the sort, which also breaks up the triangles.
  std::sort(corners.begin(), corners.end(),
            [&](const Vertex& a, const Vertex& b) { return key(a) < key(b); });
  corners.erase(std::unique(corners.begin(), corners.end(),
                            [&](const Vertex& a, const Vertex& b) { return key(a) == key(b); }),
                corners.end());
  return corners;
}

void pose_parts(std::string_view name, const Pose& pose, const std::vector<Vertex>& rest,
                MeshBuilder& out) {
  const size_t first = out.frames.size(), first_foot = out.feet.size();
  if (!build_posed(name, pose, out) || !kept_above_ground(name, pose)) return;
  // Part numbers in `rest` count from this model's first frame. The pointer is taken after
  // building, since growing the vector can move its storage.
  const Affine* frames = out.frames.data() + first;
  float lowest = 0;
  for (const Vertex& v : rest) {
    const Affine& f = frames[part_of(v)];
    const Vec3 p = v.position;
    // The y row of Affine::point alone: an unrotated frame at height 0.1 puts a corner at -0.15 at
    // -0.05.
    lowest = std::min(lowest, f.origin.y + f.x.y * p.x + f.y.y * p.y + f.z.y * p.z);
  }
  for (size_t i = first; i < out.frames.size(); ++i) out.frames[i].origin.y -= lowest;
  lift_feet(out, first_foot, lowest);
}

float model_radius(std::string_view name) {
  if (name == "tree" || name == "thorn_bush" || name == "dead_tree") return 5;
  if (name == "fever_tree") return 10;
  if (name == "crocodile") return 3;
  if (name == "rifle") return 1.2f;
  if (name == "bullet" || name == "case") return 0.05f;
  if (name == "grass") return 0.8f;
  // A unit cube's corner lies about 0.866 from its centre.
  if (name == "box" || name == "sphere") return 0.9f;
  return 2.6f;
}

float shadow_radius(std::string_view name) {
  if (const QuadrupedLook* look = quadruped_look(name)) return look->body_length * 0.55f;
  if (name == "crocodile") return 1.3f;
  if (name == "man") return 0.45f;
  if (name == "tree") return 2.2f;
  if (name == "rock") return 0.9f;
  if (name == "box" || name == "sphere") return 0.6f;
  return 0;
}

}  // namespace veldt::render
