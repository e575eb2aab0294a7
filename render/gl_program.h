#pragma once
// Shader programs for both GL flavours from one source: only the version line differs.
// Internal to the renderer (it pulls in the GL loader).

#include "render/gl.h"

#include <string>

#include "render/gl_context.h"

namespace veldt::render {

class GlProgram {
 public:
  // Compiles `vertex` and `fragment` (bodies without a #version line). False with `error`.
  bool build(GlApi api, const char* vertex, const char* fragment, std::string* error);
  ~GlProgram();
  GLuint id() const { return id_; }
  GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace veldt::render
