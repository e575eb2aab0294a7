#pragma once
// A headless GL context and renderer for tests: draws a frame and hands back its pixels.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "render/gl_context.h"
#include "render/image.h"
#include "render/renderer.h"

namespace veldt::render {

class Headless {
 public:
  Headless(int width, int height, GlApi api = GlApi::desktop_gl) {
    // Software rendering gives the same pixels with any thread count; two keeps runs light.
    setenv("LP_NUM_THREADS", "2", 1);
    context_ = HeadlessContext::create(width, height, api, &error_);
    if (context_) renderer_ = Renderer::create(api, {}, &error_);
  }
  // Why there is no context or renderer, empty when both are there.
  const std::string& error() const { return error_; }
  bool ready() const { return renderer_ != nullptr; }

  Image draw(const Frame& frame) {
    renderer_->render(frame, *context_);
    return {context_->width(), context_->height(), context_->read_rgba()};
  }
  Renderer& renderer() { return *renderer_; }

 private:
  std::string error_;
  std::unique_ptr<HeadlessContext> context_;
  std::unique_ptr<Renderer> renderer_;
};

// Fails the test, with the reason, when no headless renderer can be made.
#define ASSERT_HEADLESS(h) ASSERT_TRUE((h).ready()) << "no headless GL renderer: " << (h).error()

struct Rgba {
  int r, g, b, a;
};

inline Rgba pixel(const Image& img, int x, int y) {
  const std::uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

}  // namespace veldt::render
