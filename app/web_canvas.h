#pragma once
// The page's canvas as the renderer's GL context: WebGL 2 (GLES 3.0) through the toolchain's
// GLFW, sized as the page lays the canvas out (it follows resizes and rotations).

#include <memory>
#include <string>

#include "render/gl_context.h"

namespace veldt {

class WebCanvas final : public render::GlContext {
 public:
  // Null with `error` set when the page gives no WebGL 2 context.
  static std::unique_ptr<WebCanvas> create(std::string* error);
  ~WebCanvas() override;

  void make_current() override;
  std::uint32_t framebuffer() const override { return 0; }
  int width() const override;  // drawing-buffer pixels
  int height() const override;
  render::GlApi api() const override { return render::GlApi::Gles; }

  static constexpr const char* kSelector = "#canvas";

 private:
  WebCanvas() = default;
  GLFWwindow* window_ = nullptr;
};

}  // namespace veldt
