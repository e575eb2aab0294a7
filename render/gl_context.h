#pragma once
// GL contexts the renderer draws into: an offscreen one without any display server (tests,
// screenshots, benchmarks) and a window (play). Either is current on the creating thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct GLFWwindow;

namespace veldt::render {

enum class GlApi { DesktopGl, Gles };  // GL 3.3 core, or GLES 3.0 (the web's flavour)

class GlContext {
 public:
  virtual ~GlContext() = default;
  virtual void make_current() = 0;
  // The framebuffer the frame is drawn into (0 for a window) and its size in pixels.
  virtual std::uint32_t framebuffer() const = 0;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual GlApi api() const = 0;
};

// EGL surfaceless (Mesa): a framebuffer object of a fixed size, read back to RGBA.
class HeadlessContext final : public GlContext {
 public:
  // Null with `error` set when no context can be made.
  static std::unique_ptr<HeadlessContext> create(int width, int height, GlApi api,
                                                 std::string* error);
  ~HeadlessContext() override;

  void make_current() override;
  std::uint32_t framebuffer() const override { return fbo_; }
  int width() const override { return width_; }
  int height() const override { return height_; }
  GlApi api() const override { return api_; }

  // The drawn image, rows from the top, 4 bytes per pixel.
  std::vector<std::uint8_t> read_rgba() const;
  // The drawn image as a PNG file.
  bool write_png(const std::string& path, std::string* error) const;
  // Waits until every command sent so far has been drawn (for timing).
  void finish() const;

 private:
  HeadlessContext() = default;
  void* display_ = nullptr;
  void* context_ = nullptr;
  std::uint32_t fbo_ = 0, colour_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
  GlApi api_ = GlApi::DesktopGl;
};

// A GLFW window with a GL 3.3 core (or GLES 3.0) context; needs a display.
class WindowContext final : public GlContext {
 public:
  static std::unique_ptr<WindowContext> create(const std::string& title, int width, int height,
                                               GlApi api, std::string* error);
  ~WindowContext() override;

  void make_current() override;
  std::uint32_t framebuffer() const override { return 0; }
  int width() const override;  // framebuffer pixels, which may differ from window size
  int height() const override;
  GlApi api() const override { return api_; }

  void swap_buffers();
  void poll_events();
  bool should_close() const;
  GLFWwindow* handle() const { return window_; }

 private:
  WindowContext() = default;
  GLFWwindow* window_ = nullptr;
  GlApi api_ = GlApi::DesktopGl;
};

}  // namespace veldt::render
