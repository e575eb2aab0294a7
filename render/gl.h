#pragma once
// The GL entry points: through libepoxy on the desktop, the browser's WebGL 2 (GLES 3.0)
// when built with emscripten. Internal to the renderer; the calls used are GLES 3.0's.

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
