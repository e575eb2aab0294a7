/*
 * Compiles a vertex and a fragment shader and links them into a program that the object owns until
 * its destructor. A failing step ends the build with the driver's log in `error`, which must then
 * point to a string. Building and destroying a program both need its GL context current.
 */
#include "render/gl_program.h"

#include <vector>

namespace veldt::render {

namespace {

const char* prefix(GlApi api) {
  return api == GlApi::Gles ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
}

GLuint compile(GLenum kind, GlApi api, const char* body, std::string* error) {
  GLuint shader = glCreateShader(kind);
  // GLSL wants #version ahead of other code, so the prefix goes first.
  const char* parts[] = {prefix(api), body};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint size = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &size);
    // The extra byte keeps this a valid empty string when the length is 0.
    std::vector<char> log(size + 1);
    glGetShaderInfoLog(shader, size, nullptr, log.data());
    *error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
             " shader does not compile: " + log.data();
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

bool GlProgram::build(GlApi api, const char* vertex, const char* fragment, std::string* error) {
  GLuint vs = compile(GL_VERTEX_SHADER, api, vertex, error);
  if (!vs) return false;
  GLuint fs = compile(GL_FRAGMENT_SHADER, api, fragment, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // Still attached, so GL frees them when the program goes.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint size = 0;
    glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &size);
    std::vector<char> log(size + 1);
    glGetProgramInfoLog(id_, size, nullptr, log.data());
    *error = std::string("shader program does not link: ") + log.data();
    return false;
  }
  return true;
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

}  // namespace veldt::render
