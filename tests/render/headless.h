#pragma once
// A headless GL context and renderer for tests: draws a frame and hands back its pixels.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "render/gl_context.h"
#include "render/image.h"
#include "render/renderer.h"

namespace veldt::render {

class Headless {
 public:
  Headless(int width, int height, GlApi api = GlApi::DesktopGl,
           const RendererOptions& options = {}) {
    // Software rendering gives the same pixels with any thread count; two keeps runs light.
    setenv("LP_NUM_THREADS", "2", 1);
    context_ = HeadlessContext::create(width, height, api, &error_);
    if (context_) renderer_ = Renderer::create(api, options, &error_);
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

// Share of pixels that differ by more than `threshold` in some channel.
inline double differing_share(const Image& a, const Image& b, int threshold) {
  size_t differing = 0;
  for (size_t i = 0; i < a.rgba.size(); i += 4) {
    for (int c = 0; c < 3; ++c) {
      if (std::abs(a.rgba[i + c] - b.rgba[i + c]) > threshold) {
        ++differing;
        break;
      }
    }
  }
  return static_cast<double>(differing) / (a.rgba.size() / 4);
}

// Compares with a reference PNG (software rendering is deterministic; the tolerance absorbs
// driver rounding). VELDT_UPDATE_REFERENCE=1 rewrites the reference after a deliberate change.
inline void expect_matches_reference_file(const Image& drawn, const std::string& reference_path,
                                          const std::string& tag) {
  std::string error;
  if (std::getenv("VELDT_UPDATE_REFERENCE")) {
    ASSERT_TRUE(write_png(reference_path, drawn, &error)) << error;
  }
  Image reference;
  ASSERT_TRUE(load_png(reference_path, reference, &error)) << error;
  ASSERT_EQ(reference.width, drawn.width);
  ASSERT_EQ(reference.height, drawn.height);
  const double share = differing_share(drawn, reference, 24);
  if (share > 0.005) {
    const auto actual = std::filesystem::temp_directory_path() / ("render_" + tag + "_actual.png");
    write_png(actual.string(), drawn, &error);
    FAIL() << tag << ": " << share * 100 << "% of pixels differ from " << reference_path
           << "; the drawn image is at " << actual;
  }
}

}  // namespace veldt::render
