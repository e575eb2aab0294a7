/*
 * Reads the renderer's name from the current GL context and looks for known software rasterisers
 * in such a name.
 */
#include "render/gpu.h"

#include "render/gl.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

namespace veldt::render {

namespace {

std::string gl_string(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  // glGetString returns null on an error, which std::string cannot be built from.
  return text ? text : "";
}

}  // namespace

std::string gpu_name() {
#ifdef __EMSCRIPTEN__
  constexpr GLenum kUnmaskedRenderer = 0x9246;  // UNMASKED_RENDERER_WEBGL
  if (emscripten_webgl_enable_extension(emscripten_webgl_get_current_context(),
                                        "WEBGL_debug_renderer_info")) {
    std::string unmasked = gl_string(kUnmaskedRenderer);
    if (!unmasked.empty()) return unmasked;
  }
#endif
  return gl_string(GL_RENDERER);
}

bool renders_in_software(std::string_view name) {
  // Found anywhere in the name, case-sensitively, as drivers add details around it.
  for (std::string_view software : {"llvmpipe", "softpipe", "SwiftShader", "Basic Render Driver"})
    if (name.find(software) != std::string_view::npos) return true;
  return false;
}

}  // namespace veldt::render
