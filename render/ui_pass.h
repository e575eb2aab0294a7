#pragma once
// Draws UI elements (images, plain rectangles, built-in shapes, text) in order over the whole
// target. A run of text is one draw call from the font atlas, a run of plain shapes one draw
// call without a texture; a PNG sprite has its own texture. Internal to the renderer.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "render/font.h"
#include "render/frame.h"
#include "render/gl_program.h"
#include "render/ui_shapes.h"

namespace veldt::render {

class UiPass {
 public:
  bool init(GlApi api, const std::string& font_path, std::string* error);
  ~UiPass();
  void draw(const std::vector<UiElement>& elements, int width, int height, FrameStats& stats);
  // Problems met while loading images (each reported once), oldest first.
  const std::vector<std::string>& problems() const { return problems_; }
  Font& font() { return *font_; }

 private:
  GLuint texture_for(const std::string& path);
  void use(GLuint texture, FrameStats& stats);
  void flush(FrameStats& stats);

  // What the batch draws with: a texture, or kPlain for the untextured program.
  static constexpr GLuint kPlain = 0;

  GlProgram program_, plain_;
  GLint u_screen_ = -1, u_texture_ = -1, u_coverage_ = -1, u_plain_screen_ = -1;
  GLuint vao_ = 0, vbo_ = 0, atlas_ = 0;
  std::unique_ptr<Font> font_;
  std::unordered_map<std::string, GLuint> textures_;
  std::vector<std::string> problems_;
  std::vector<UiVertex> batch_;
  std::vector<GlyphQuad> glyphs_;
  GLuint bound_ = kPlain;
};

}  // namespace veldt::render
