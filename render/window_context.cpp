/*
 * Owns a GLFW window together with its GL context, from library start to shutdown. Creation sets
 * the hints, opens the window and makes its context current, and the caller then loops over
 * drawing, swapping and polling. GLFW expects window creation, event polling and destruction on
 * the main thread.
 */
#include "render/gl.h"
// GLFW after the loader, so it does not pull in a system GL header of its own.
#include <GLFW/glfw3.h>

#include "render/gl_context.h"

namespace veldt::render {

// Returns null on failure with the reason in `error`, which must not be null.
std::unique_ptr<WindowContext> WindowContext::create(const std::string& title, int width,
                                                     int height, GlApi api, std::string* error) {
  if (!glfwInit()) {
    const char* reason = nullptr;
    glfwGetError(&reason);
    *error = std::string("window: GLFW could not start: ") + (reason ? reason : "no reason given");
    return nullptr;
  }
  // Hints persist between windows, so earlier ones are cleared first.
  glfwDefaultWindowHints();
  if (api == GlApi::gles) {
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  } else {
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    // macOS grants a core profile context only with this set.
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
  }
  glfwWindowHint(GLFW_DEPTH_BITS, 24);
  glfwWindowHint(GLFW_STENCIL_BITS, 8);  // the flattened shadows darken each pixel once
  std::unique_ptr<WindowContext> self(new WindowContext);
  self->api_ = api;
  self->window_ = glfwCreateWindow(width, height, title.c_str(), nullptr, nullptr);
  if (!self->window_) {
    const char* reason = nullptr;
    // GLFW owns this text and may free it on termination, so it is copied into `error` first.
    glfwGetError(&reason);
    *error = std::string("window: no GL window: ") + (reason ? reason : "no reason given");
    glfwTerminate();
    return nullptr;
  }
  glfwMakeContextCurrent(self->window_);
  // Applies to the current context, so it must follow glfwMakeContextCurrent.
  glfwSwapInterval(1);
  return self;
}

// Termination closes every GLFW window in the process, so keep one instance at a time.
WindowContext::~WindowContext() {
  if (window_) glfwDestroyWindow(window_);
  glfwTerminate();
}

void WindowContext::make_current() {
  glfwMakeContextCurrent(window_);
}

// Counts framebuffer pixels, not the screen units passed to create: a window 800 wide can report
// 1600 on a high-density display.
int WindowContext::width() const {
  int w = 0, h = 0;
  glfwGetFramebufferSize(window_, &w, &h);
  return w;
}

int WindowContext::height() const {
  int w = 0, h = 0;
  glfwGetFramebufferSize(window_, &w, &h);
  return h;
}

void WindowContext::swap_buffers() {
  glfwSwapBuffers(window_);
}
void WindowContext::poll_events() {
  glfwPollEvents();
}
// The flag follows the user's close request only once poll_events has handled it.
bool WindowContext::should_close() const {
  return glfwWindowShouldClose(window_);
}

}  // namespace veldt::render
