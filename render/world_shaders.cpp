/*
 * Builds the GLSL programs that draw the world and hands them the light of each view. The public
 * build functions pick a vertex body, a fragment body and some #define lines, and build() joins
 * these with the shared light and shadow code. Vertex shaders work out colour, fog and the place
 * in the shadow map; fragment shaders add the sunlight the map lets through and then the haze.
 * Once a program is built, its uniforms are located once, then set() is called for each view, and
 * set_shadow() after it, because that writes to whichever program is in use.
 */
#include "render/world_shaders.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "render/models/geometry.h"

namespace veldt::render {

namespace {

// A normal pointing straight up takes the sky's ambient, one pointing down the ground's, and a
// level one half of each. u_sun_direction runs from the sun toward the scene, hence the minus. At
// u_lit 0 the colour passes through unchanged, and v_sunlit is zero too, so nothing unlit gains
// sun later. With a fog range of 50 to 150, a point 100 away gets fog 0.5. A vertex body built
// WITH_SHADOW must call both lit_colour and shadow_at, or the fragments read outputs that were not
// written.
const char* kLight = R"(
uniform mat4 u_view_projection;
uniform vec3 u_camera;
uniform vec3 u_sun_direction;
uniform vec3 u_sun;
uniform vec3 u_ambient_sky;
uniform vec3 u_ambient_ground;
uniform vec2 u_fog_range;
uniform float u_lit;
uniform float u_fogged;
#ifdef WITH_SHADOW
// The sun's share goes to the fragments apart, which keep what the shadow map lets through.
uniform mat4 u_shadow_matrix;
out vec3 v_sunlit;
out vec3 v_shadow;
#endif
vec3 lit_colour(vec3 colour, vec3 n) {
  float sun = max(dot(n, -u_sun_direction), 0.0);
  vec3 ambient = mix(u_ambient_ground, u_ambient_sky, n.y * 0.5 + 0.5);
#ifdef WITH_SHADOW
  v_sunlit = colour * u_sun * (sun * u_lit);
  return mix(colour, colour * ambient, u_lit);
#else
  return mix(colour, colour * (ambient + u_sun * sun), u_lit);
#endif
}
void shadow_at(vec3 p) {
#ifdef WITH_SHADOW
  v_shadow = (u_shadow_matrix * vec4(p, 1.0)).xyz;
#endif
}
float fog_at(vec3 p) {
  float distance = length(p - u_camera);
  return clamp((distance - u_fog_range.x) / (u_fog_range.y - u_fog_range.x), 0.0, 1.0) * u_fogged;
}
)";

// Four taps of the map's own 2x2 comparison, half a texel apart: a soft edge a few texels wide.
const char* kSunlit = R"(
#ifdef WITH_SHADOW
in vec3 v_sunlit;
in vec3 v_shadow;
uniform highp sampler2DShadow u_shadow_map;
uniform float u_shadow_texel;
vec3 sunlit() {
  if (v_sunlit == vec3(0.0)) return vec3(0.0);
  float t = u_shadow_texel * 0.5;
  float lit = texture(u_shadow_map, v_shadow + vec3(-t, -t, 0.0)) +
              texture(u_shadow_map, v_shadow + vec3(t, -t, 0.0)) +
              texture(u_shadow_map, v_shadow + vec3(-t, t, 0.0)) +
              texture(u_shadow_map, v_shadow + vec3(t, t, 0.0));
  return v_sunlit * (lit * 0.25);
}
#else
vec3 sunlit() { return vec3(0.0); }
#endif
)";

// A mesh vertex's attributes, at the locations bind_vertex_layout gives them.
const char* kMeshAttributes = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_colour;
layout(location = 2) in vec4 a_normal;
)";

// A mesh built by parts: attribute 3 is the vertex's part, whose frame (turn and place) is three
// rows of u_parts; u_tint multiplies the colours. Other meshes stand in the world as they are.
const char* kParts = R"(
#ifdef WITH_PARTS
layout(location = 3) in float a_part;
uniform vec4 u_parts[3 * MAX_PARTS];
uniform vec4 u_tint;
vec3 placed(vec3 p) {
  int i = int(a_part) * 3;
  vec4 q = vec4(p, 1.0);
  return vec3(dot(u_parts[i], q), dot(u_parts[i + 1], q), dot(u_parts[i + 2], q));
}
// Normals turn by the cofactors of the part's turn, so a squashed part shades as it faces.
vec3 turned(vec3 n) {
  int i = int(a_part) * 3;
  vec3 x = vec3(u_parts[i].x, u_parts[i + 1].x, u_parts[i + 2].x);
  vec3 y = vec3(u_parts[i].y, u_parts[i + 1].y, u_parts[i + 2].y);
  vec3 z = vec3(u_parts[i].z, u_parts[i + 1].z, u_parts[i + 2].z);
  return cross(y, z) * n.x + cross(z, x) * n.y + cross(x, y) * n.z;
}
vec3 model_position() { return placed(a_position); }
vec3 model_normal() { return normalize(turned(a_normal.xyz)); }
vec4 model_colour() { return a_colour * u_tint; }
#else
vec3 model_position() { return a_position; }
vec3 model_normal() { return a_normal.xyz; }
vec4 model_colour() { return a_colour; }
#endif
)";

// Reads the mesh through the model_ functions alone, so one body serves meshes placed by parts and
// meshes standing as they are. Fog and shadow use the placed point, not the raw attribute.
const char* kWorldVertex = R"(
out vec4 v_colour;
out float v_fog;
void main() {
  vec3 p = model_position();
  vec4 colour = model_colour();
  v_colour = vec4(lit_colour(colour.rgb, model_normal()), colour.a);
  v_fog = fog_at(p);
  shadow_at(p);
  gl_Position = u_view_projection * vec4(p, 1.0);
}
)";

// Poses the mesh with the same model_position() as the lit programs, so a shadow follows its
// model's pose; u_light takes the place of the camera's matrix.
const char* kPartsDepthVertex = R"(
uniform mat4 u_light;
void main() {
  gl_Position = u_light * vec4(model_position(), 1.0);
}
)";

// Nothing to colour: the depth test writes the fragment's depth without help from the shader.
const char* kPartsDepthFragment = R"(
void main() {}
)";

// Sunlight goes in before the haze, so distant sunlit faces fade as well. Without WITH_SHADOW
// sunlit() is zero, as the sun is already part of v_colour. The grass uses this body too, so its
// vertex shader must write the same outputs.
const char* kWorldFragment = R"(
in vec4 v_colour;
in float v_fog;
uniform vec3 u_fog;
out vec4 o_colour;
void main() {
  o_colour = vec4(mix(v_colour.rgb + sunlit(), u_fog, v_fog), v_colour.a);
}
)";

// v_map runs from 0 to 1 across the ground map: with origin -100 and size 200, x = 0 lands at 0.5.
// v_fine grows by one every 4 units of ground. This body takes a_position directly, so it is for
// meshes not built by parts.
const char* kGroundVertex = R"(
uniform vec2 u_map_origin;
uniform vec2 u_map_size;
out vec4 v_colour;
out float v_fog;
out vec2 v_map;
out vec2 v_fine;
void main() {
  v_colour = vec4(lit_colour(a_colour.rgb, a_normal.xyz), 1.0);
  v_fog = fog_at(a_position);
  v_map = (a_position.xz - u_map_origin) / u_map_size;
  v_fine = a_position.xz / 4.0;
  shadow_at(a_position);
  gl_Position = u_view_projection * vec4(a_position, 1.0);
  // An eye standing on a grid point and looking along the grid puts a row of vertices in its
  // own plane (w = 0): WebGL's software rasteriser then fills the triangles there flat, over
  // the near ground. A hair behind the eye they are still clipped away, as they should be.
  if (abs(gl_Position.w) < 1e-3) gl_Position.w = -1e-3;
}
)";

// Texels hold a tint around 0.5 (128): twice a texel leaves the colour as it is. Each fetch
// costs a software rasteriser dearly over the whole ground, so Low reads the detail alone.
const char* kGroundFragment = R"(
in vec4 v_colour;
in float v_fog;
in vec2 v_map;
in vec2 v_fine;
uniform vec3 u_fog;
uniform sampler2D u_map;
uniform sampler2D u_detail;
out vec4 o_colour;
void main() {
#ifdef WITH_MAP
  vec3 tint = texture(u_map, v_map).rgb * texture(u_detail, v_fine).rgb * 4.0;
#else
  vec3 tint = texture(u_detail, v_fine).rgb * 2.0;
#endif
  o_colour = vec4(mix((v_colour.rgb + sunlit()) * tint, u_fog, v_fog), 1.0);
}
)";

// a_turn holds a cosine and a sine: (1, 0) leaves the blade alone, (0, 1) takes its x axis to -z.
// The bend grows with the square of the scaled height: nothing at the root, a quarter of the gust
// at 0.25, the full gust at 0.5. The brightness factor climbs from 0.75 at the root to 1.05 at
// height 0.3 and stays there.
const char* kGrassVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_colour;
layout(location = 3) in vec4 a_place;
layout(location = 4) in vec2 a_turn;
layout(location = 5) in float a_shade;
uniform float u_time;
uniform vec3 u_tint;
// The flattened shadows' colour and opacity, for tufts that stand in one (a_shade).
uniform vec4 u_shadow;
out vec4 v_colour;
out float v_fog;
void main() {
  vec3 p = a_position * a_place.w;
  p = vec3(p.x * a_turn.x + p.z * a_turn.y, p.y, p.z * a_turn.x - p.x * a_turn.y);
  // The wind bends the blades from the root: the tips move most.
  float gust = sin(u_time * 1.7 + a_place.x * 0.31 + a_place.z * 0.17) +
               0.4 * sin(u_time * 4.1 + a_place.x * 1.3);
  p.xz += vec2(0.10, 0.05) * gust * p.y * p.y * 4.0;
  vec3 world = a_place.xyz + p;
  // Lit like the ground under it, a little darker at the root.
  vec3 lit = lit_colour(a_colour.rgb * u_tint * (0.75 + 0.5 * clamp(p.y * 2.0, 0.0, 0.6)),
                        vec3(0.0, 1.0, 0.0));
  v_colour = vec4(mix(lit, u_shadow.rgb, u_shadow.a * a_shade), 1.0);
  v_fog = fog_at(world);
  shadow_at(world);
  gl_Position = u_view_projection * vec4(world, 1.0);
}
)";

// `defines` holds whole preprocessor lines, each with its line break, and goes to both stages, so
// that the outputs of one match the inputs of the other.
bool build(GlApi api, GlProgram& program, std::string_view vertex, const char* fragment,
           std::string* error, const char* defines = "") {
  // The defines come first, since the #ifdef lines after them test them, and the shared functions
  // come before the bodies that call them.
  const std::string v = std::string(defines) + kLight + std::string(vertex),
                    f = std::string(defines) + kSunlit + fragment;
  return program.build(api, v.c_str(), f.c_str(), error);
}

// The attributes precede kParts, whose functions read them, and the body comes last because it
// calls those functions.
std::string mesh_vertex(const char* body) {
  return std::string(kMeshAttributes) + kParts + body;
}

}  // namespace

// The pointers refer to the buffer bound at the time of the call, so bind it first; the settings
// are kept in the bound vertex array.
void bind_vertex_layout() {
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  // Normalised: a byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, rgba)));
  glEnableVertexAttribArray(2);
  // Signed and normalised: 127 becomes 1.0. The fourth byte comes along, but the shaders here take
  // only xyz.
  glVertexAttribPointer(2, 4, GL_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, normal)));
}

void bind_parts_layout() {
  bind_vertex_layout();
  glEnableVertexAttribArray(3);  // the normal's fourth byte
  // Not normalised, so part 7 arrives as 7.0 and the shader finds its rows from u_parts[21] on.
  glVertexAttribPointer(3, 1, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, normal) + 3));
}

// Call after the program is built. A program need not have all of these uniforms: a negative
// location counts as absent, and OpenGL ignores writes to location -1, which lets set() serve
// programs of different kinds.
void LightUniforms::locate(const GlProgram& p) {
  view_projection = p.uniform("u_view_projection");
  camera = p.uniform("u_camera");
  sun_direction = p.uniform("u_sun_direction");
  sun = p.uniform("u_sun");
  ambient_sky = p.uniform("u_ambient_sky");
  ambient_ground = p.uniform("u_ambient_ground");
  fog = p.uniform("u_fog");
  fog_range = p.uniform("u_fog_range");
  lit = p.uniform("u_lit");
  fogged = p.uniform("u_fogged");
  shadow_matrix = p.uniform("u_shadow_matrix");
  shadow_texel = p.uniform("u_shadow_texel");
  // The sampler's unit is stored in the program, so setting it once is enough. This leaves the
  // program in use.
  if (shadow_matrix >= 0) {
    glUseProgram(p.id());
    glUniform1i(p.uniform("u_shadow_map"), kShadowUnit);
  }
}

// Does not select a program itself: the shadowed one must already be in use, as set() leaves it.
void LightUniforms::set_shadow(const Mat4& matrix, float texel) const {
  glUniformMatrix4fv(shadow_matrix, 1, GL_FALSE, matrix.data());
  glUniform1f(shadow_texel, texel);
}

void LightUniforms::set(const GlProgram& p, const Environment& env, const CameraView& view) const {
  glUseProgram(p.id());
  glUniformMatrix4fv(view_projection, 1, GL_FALSE, view.view_projection.data());
  Vec3 eye = view.basis.origin;
  glUniform3f(camera, eye.x, eye.y, eye.z);
  // Unit length makes the shader's dot product with a unit normal a plain cosine.
  Vec3 s = normalized(env.sun_direction);
  glUniform3f(sun_direction, s.x, s.y, s.z);
  glUniform3f(sun, env.sun.r, env.sun.g, env.sun.b);
  glUniform3f(ambient_sky, env.ambient_sky.r, env.ambient_sky.g, env.ambient_sky.b);
  glUniform3f(ambient_ground, env.ambient_ground.r, env.ambient_ground.g, env.ambient_ground.b);
  glUniform3f(fog, env.fog.r, env.fog.g, env.fog.b);
  // Keeps the shader's fog division away from zero: a start and end both at 50 become 50 and
  // 50.01, an almost sharp edge.
  glUniform2f(fog_range, env.fog_start, std::max(env.fog_end, env.fog_start + 0.01f));
  // Lighting and fog are switched back on with every call, so a caller drawing something unlit or
  // unfogged changes them afterwards.
  glUniform1f(lit, 1.0f);
  glUniform1f(fogged, 1.0f);
}

bool build_world_program(GlApi api, bool shadowed, GlProgram& program, std::string* error) {
  return build(api, program, mesh_vertex(kWorldVertex), kWorldFragment, error,
               shadowed ? "#define WITH_SHADOW\n" : "");
}

bool build_parts_program(GlApi api, PartsProgram kind, GlProgram& program, std::string* error) {
  // MAX_PARTS sizes the u_parts array at three rows a part, so the shader's limit follows the mesh
  // builder's.
  std::string defines =
      "#define WITH_PARTS\n#define MAX_PARTS " + std::to_string(MeshBuilder::kMaxParts) + "\n";
  switch (kind) {
    case PartsProgram::lit:
      return build(api, program, mesh_vertex(kWorldVertex), kWorldFragment, error, defines.c_str());
    case PartsProgram::shadowed:
      defines += "#define WITH_SHADOW\n";
      return build(api, program, mesh_vertex(kWorldVertex), kWorldFragment, error, defines.c_str());
    // No WITH_SHADOW here: this program fills the shadow map and must not read it.
    case PartsProgram::depth:
      return build(api, program, mesh_vertex(kPartsDepthVertex), kPartsDepthFragment, error,
                   defines.c_str());
  }
  // Reached only by a value outside the enumerators; `error` is not written then.
  return false;
}

bool build_ground_program(GlApi api, bool with_map, bool shadowed, GlProgram& program,
                          std::string* error) {
  // The two switches are independent, giving four variants; each line ends in a break because a
  // directive needs its own line.
  const std::string defines = std::string(with_map ? "#define WITH_MAP\n" : "") +
                              (shadowed ? "#define WITH_SHADOW\n" : "");
  return build(api, program, mesh_vertex(kGroundVertex), kGroundFragment, error, defines.c_str());
}

// The grass body goes in without mesh_vertex(), since it declares its own attributes and uses
// location 3 for the tuft's place.
bool build_grass_program(GlApi api, bool shadowed, GlProgram& program, std::string* error) {
  return build(api, program, kGrassVertex, kWorldFragment, error,
               shadowed ? "#define WITH_SHADOW\n" : "");
}

}  // namespace veldt::render
