// Shape descriptions turned into Bullet shapes.

#include <stdexcept>
#include <string>

#include "engine/physics/world/world_impl.h"

namespace veldt::physics {

namespace {

// Merges the lambdas into one callable for std::visit, so a Shape alternative that no lambda
// accepts fails to compile.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
// Spelled out for compilers without aggregate deduction (the web toolchain's clang).
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Checks the indices before any pointer reaches Bullet; a bad mesh throws std::invalid_argument
// and nothing is built.
BulletShape make_mesh(const MeshShape& mesh) {
  BulletShape out;
  if (mesh.indices.size() % 3 != 0)
    throw std::invalid_argument("mesh shape: " + std::to_string(mesh.indices.size()) +
                                " indices, expected a multiple of 3");
  for (std::uint32_t index : mesh.indices)
    if (index >= mesh.vertices.size())
      throw std::invalid_argument("mesh shape: index " + std::to_string(index) + " past the " +
                                  std::to_string(mesh.vertices.size()) + " vertices");
  if (mesh.indices.empty()) {
    // Bullet's mesh tree needs triangles; an empty compound collides with nothing.
    out.shape = std::make_unique<btCompoundShape>();
    return out;
  }
  // Bullet reads the vertices as packed btScalar triples, so a Vec3 with padding or a
  // double-precision btScalar must not compile.
  static_assert(sizeof(Vec3) == 3 * sizeof(btScalar));
  // Signed and unsigned ints alias; indices stay far below 2^31.
  auto* indices = reinterpret_cast<int*>(const_cast<std::uint32_t*>(mesh.indices.data()));
  // The early return and the index check together ensure there is at least one vertex to take the
  // address of.
  auto* vertices = const_cast<btScalar*>(&mesh.vertices.data()->x);
  out.mesh_arrays = std::make_unique<btTriangleIndexVertexArray>(
      int(mesh.indices.size() / 3), indices, int(3 * sizeof(int)), int(mesh.vertices.size()),
      vertices, int(sizeof(Vec3)));
  // The tree shape keeps a raw pointer to the arrays, so both travel together in BulletShape. The
  // flag asks for quantized, more compact tree nodes.
  out.shape = std::make_unique<btBvhTriangleMeshShape>(out.mesh_arrays.get(), true);
  return out;
}

}  // namespace

BulletShape make_bullet_shape(const Shape& shape) {
  return std::visit(
      Overloaded{
          [](const BoxShape& s) {
            return BulletShape{std::make_unique<btBoxShape>(to_bt(s.half_extents)), {}};
          },
          [](const SphereShape& s) {
            return BulletShape{std::make_unique<btSphereShape>(s.radius), {}};
          },
          [](const CapsuleShape& s) {
            // Our height includes the round ends, while Bullet wants the distance between their
            // centres: height 2 and radius 0.5 give 1. A height below the diameter clamps to 0,
            // leaving a sphere, as the ray test in raycast.cpp also does.
            float segment = std::max(0.0f, s.height - 2 * s.radius);
            return BulletShape{std::make_unique<btCapsuleShape>(s.radius, segment), {}};
          },
          [](const PlaneShape& s) {
            return BulletShape{std::make_unique<btStaticPlaneShape>(to_bt(s.normal), s.offset), {}};
          },
          [](const MeshShape& s) { return make_mesh(s); },
      },
      shape);
}

// Planes and meshes fall through to zero: their collision object sits at the body's own origin.
Vec3 shape_center(const Shape& shape) {
  if (auto* box = std::get_if<BoxShape>(&shape)) return box->center;
  if (auto* sphere = std::get_if<SphereShape>(&shape)) return sphere->center;
  if (auto* capsule = std::get_if<CapsuleShape>(&shape)) return capsule->center;
  return {};
}

// Also decides ray handling: shapes accepted here go to the unbounded list rather than the ray
// tree.
bool is_always_static(const Shape& shape) {
  return std::holds_alternative<PlaneShape>(shape) || std::holds_alternative<MeshShape>(shape);
}

}  // namespace veldt::physics
