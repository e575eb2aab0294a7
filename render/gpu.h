#pragma once
// What draws the pictures, by name, and whether it is a software rasteriser: those cannot
// afford the sun's shadow map at the frame budget. Internal to the renderer.

#include <string>
#include <string_view>

namespace veldt::render {

// The current context's renderer. In a page, the browser's unmasked name where it tells it
// (WEBGL_debug_renderer_info): its plain name is often a generic "WebKit WebGL".
std::string gpu_name();

// Mesa's llvmpipe and softpipe (lavapipe names llvmpipe too), SwiftShader (Chromium's WebGL
// without a GPU) and Windows' Basic Render Driver.
bool renders_in_software(std::string_view gpu_name);

}  // namespace veldt::render
