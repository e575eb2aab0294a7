/*
 * Batches UI triangles so that consecutive elements drawing with the same texture share one draw
 * call. The draw method walks the elements in order and appends vertices to a shared batch; a
 * change of texture flushes what is pending, which keeps the painting order. Flushing picks the
 * plain or textured program, uploads the vertices and empties the batch. Initialisation must have
 * succeeded before anything is drawn, and a GL context must be current for setup, drawing and
 * destruction.
 */
#include "render/ui_pass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "render/image.h"
#include "render/models/geometry.h"

namespace veldt::render {

namespace {

// Maps pixels, with y down from the top left, to clip space with y up. On an 800 wide screen x =
// 200 gives 200 / 800 * 2 - 1 = -0.5, and y = 0 gives 1, the top edge.
const char* kVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_colour;
void main() {
  v_uv = a_uv;
  v_colour = a_colour;
  gl_Position = vec4(a_position.x / u_screen.x * 2.0 - 1.0, 1.0 - a_position.y / u_screen.y * 2.0, 0.0, 1.0);
}
)";

// Glyphs come from a one-channel coverage atlas; images are full colour.
const char* kTexturedFragment = R"(
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_texture;
uniform float u_coverage;
out vec4 o_colour;
void main() {
  vec4 texel = texture(u_texture, v_uv);
  o_colour = v_colour * mix(texel, vec4(1.0, 1.0, 1.0, texel.r), u_coverage);
}
)";

// Plain shapes take the vertex colour alone: a software rasteriser pays for a texture fetch at
// every pixel, and the dimming quads and the scope's black cover most of the screen.
const char* kPlainFragment = R"(
in vec4 v_colour;
out vec4 o_colour;
void main() {
  o_colour = v_colour;
}
)";

// Expects tightly packed rows of four bytes a pixel, and leaves the new texture bound.
GLuint make_texture(int w, int h, const void* rgba) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // The default minifying filter wants mipmaps; with only level 0 supplied, the texture would be
  // incomplete without this.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

}  // namespace

// Stops at the first failure and returns false; the font comes first, so a bad font path ends it
// before any shader is built.
bool UiPass::init(GlApi api, const std::string& font_path, std::string* error) {
  font_ = Font::load(font_path, error);
  if (!font_) return false;
  if (!program_.build(api, kVertex, kTexturedFragment, error)) return false;
  if (!plain_.build(api, kVertex, kPlainFragment, error)) return false;
  u_screen_ = program_.uniform("u_screen");
  u_plain_screen_ = plain_.uniform("u_screen");
  u_texture_ = program_.uniform("u_texture");
  u_coverage_ = program_.uniform("u_coverage");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenTextures(1, &atlas_);
  glBindTexture(GL_TEXTURE_2D, atlas_);
  // Reserves storage only; flush fills it once glyphs have been laid out.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Font::kAtlasSize, Font::kAtlasSize, 0, GL_RED,
               GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return true;
}

// GL ignores the name 0 here, so objects that init never reached need no check.
UiPass::~UiPass() {
  for (auto& [path, id] : textures_) glDeleteTextures(1, &id);
  glDeleteTextures(1, &atlas_);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

// Loads each path at most once. Binding a new texture while a batch is pending does no harm,
// because flush binds its own texture again.
GLuint UiPass::texture_for(const std::string& path) {
  auto found = textures_.find(path);
  if (found != textures_.end()) return found->second;
  Image img;
  std::string error;
  if (!load_png(path, img, &error)) {
    // A missing picture shows as magenta rather than vanishing, and is reported once.
    problems_.push_back(error);
    img.width = img.height = 1;
    img.rgba = {255, 0, 255, 255};
  }
  GLuint id = make_texture(img.width, img.height, img.rgba.data());
  textures_.emplace(path, id);
  return id;
}

// Call this before appending vertices: those already pending belong to the old texture and must be
// drawn before bound_ changes.
void UiPass::use(GLuint texture, FrameStats& stats) {
  if (texture == bound_) return;
  flush(stats);
  bound_ = texture;
}

void UiPass::flush(FrameStats& stats) {
  if (batch_.empty()) return;
  // Uploading waits until text is about to be drawn, so several runs of new glyphs can share one
  // upload.
  if (bound_ == atlas_ && font_->atlas_changed()) {
    glBindTexture(GL_TEXTURE_2D, atlas_);
    // Atlas rows hold one byte a pixel; the default alignment of 4 would misread rows whose width
    // is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Font::kAtlasSize, Font::kAtlasSize, GL_RED,
                    GL_UNSIGNED_BYTE, font_->atlas().data());
    font_->mark_uploaded();
  }
  // GL never hands out 0 as a generated texture name, so kPlain cannot clash with a real texture.
  if (bound_ == kPlain) {
    glUseProgram(plain_.id());
  } else {
    glUseProgram(program_.id());
    glBindTexture(GL_TEXTURE_2D, bound_);
    glUniform1f(u_coverage_, bound_ == atlas_ ? 1.0f : 0.0f);
  }
  // Relies on draw having bound vbo_. The attribute pointers refer to the buffer object, so they
  // survive its storage being replaced.
  glBufferData(GL_ARRAY_BUFFER, batch_.size() * sizeof(UiVertex), batch_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
  ++stats.draw_calls;
  stats.triangles += static_cast<int>(batch_.size() / 3);
  batch_.clear();
}

void UiPass::draw(const std::vector<UiElement>& elements, int width, int height,
                  FrameStats& stats) {
  if (elements.empty()) return;
  glViewport(0, 0, width, height);
  // Order alone decides what covers what, and shapes may wind either way.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 1 *
  // 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Uniforms belong to a program, so each one needs the screen size.
  glUseProgram(plain_.id());
  glUniform2f(u_plain_screen_, static_cast<float>(width), static_cast<float>(height));
  glUseProgram(program_.id());
  glUniform2f(u_screen_, static_cast<float>(width), static_cast<float>(height));
  glUniform1i(u_texture_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                        reinterpret_cast<void*>(offsetof(UiVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                        reinterpret_cast<void*>(offsetof(UiVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex),
                        reinterpret_cast<void*>(offsetof(UiVertex, rgba)));
  bound_ = kPlain;

  // Shapes append straight to batch_, so use(kPlain) has to come before every shape call.
  UiShapes shapes(batch_);
  for (const UiElement& element : elements) {
    if (const UiQuad* q = std::get_if<UiQuad>(&element)) {
      const Colour c = q->pressed ? shade(q->colour, 0.75f) : q->colour;
      if (q->image.empty()) {
        use(kPlain, stats);
        shapes.rect(q->rect, c);
      } else if (UiShapes::is_builtin(q->image)) {
        use(kPlain, stats);
        shapes.builtin(q->image, q->rect, c, q->eye_offset);
      } else {
        use(texture_for(q->image), stats);
        const std::uint32_t rgba = pack(c);
        const ScreenRect& r = q->rect;
        // Corners run top left, top right, bottom left, bottom right; v = 0 at the top puts the
        // first row of image data there. The two triangles share the diagonal a to d.
        const UiVertex a{r.x, r.y, 0, 0, rgba}, b{r.x + r.w, r.y, 1, 0, rgba},
            cc{r.x, r.y + r.h, 0, 1, rgba}, d{r.x + r.w, r.y + r.h, 1, 1, rgba};
        batch_.insert(batch_.end(), {a, b, d, a, d, cc});
      }
    } else if (const UiText* t = std::get_if<UiText>(&element)) {
      glyphs_.clear();
      font_->layout(*t, glyphs_);
      use(atlas_, stats);
      const std::uint32_t rgba = pack(t->colour);
      for (const GlyphQuad& g : glyphs_) {
        const ScreenRect& r = g.screen;
        const UiVertex a{r.x, r.y, g.u0, g.v0, rgba}, b{r.x + r.w, r.y, g.u1, g.v0, rgba},
            c{r.x, r.y + r.h, g.u0, g.v1, rgba}, d{r.x + r.w, r.y + r.h, g.u1, g.v1, rgba};
        batch_.insert(batch_.end(), {a, b, d, a, d, c});
      }
    }
  }
  // No texture change follows the last run, so it is drawn here.
  flush(stats);
  // Depth testing and culling stay off on return; a later pass that needs them must enable them
  // itself.
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace veldt::render
