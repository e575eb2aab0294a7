/*
 * Opens a GLFW window with a GLES 3.0 context for the renderer, closes it on destruction, and asks
 * the canvas element for its size at each call, so a resize shows without any event.
 */
#include "app/web_canvas.h"

#include <GLFW/glfw3.h>
#include <emscripten/html5.h>

namespace veldt {

namespace {

void canvas_size(int& width, int& height) {
  // Zeroed first, so a query that fails without writing gives 0 by 0.
  width = height = 0;
  emscripten_get_canvas_element_size(WebCanvas::kSelector, &width, &height);
}

}  // namespace

std::unique_ptr<WebCanvas> WebCanvas::create(std::string* error) {
  if (!glfwInit()) {
    *error = "the page's GLFW did not start";
    return nullptr;
  }
  // Hints shape only windows created after them, so they all come before glfwCreateWindow.
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_DEPTH_BITS, 24);
  glfwWindowHint(GLFW_STENCIL_BITS, 8);  // the flattened shadows darken each pixel once
  int width, height;
  canvas_size(width, height);
  std::unique_ptr<WebCanvas> self(new WebCanvas);
  self->window_ = glfwCreateWindow(width, height, "Veldt", nullptr, nullptr);
  if (!self->window_) {
    *error = "the browser gives no WebGL 2 context";
    glfwTerminate();
    return nullptr;
  }
  glfwMakeContextCurrent(self->window_);
  return self;
}

WebCanvas::~WebCanvas() {
  if (window_) glfwDestroyWindow(window_);
  // This ends GLFW for the whole program, so no other GLFW window outlives a WebCanvas.
  glfwTerminate();
}

void WebCanvas::make_current() {
  glfwMakeContextCurrent(window_);
}

int WebCanvas::width() const {
  int width, height;
  canvas_size(width, height);
  return width;
}

int WebCanvas::height() const {
  int width, height;
  canvas_size(width, height);
  return height;
}

}  // namespace veldt
