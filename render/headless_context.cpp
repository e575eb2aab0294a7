/*
 * Opens an EGL display without a window system, makes a GL or GLES context with no surface, and
 * draws into renderbuffers behind a framebuffer object. create() fills the object step by step,
 * and an early return lets the destructor undo just the steps reached. Reading back flips GL's
 * bottom-up rows for callers and the PNG writer. GL calls act on the current context, so this one
 * must be current for drawing, finishing and reading.
 */
#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <cstring>

#include "render/gl_context.h"
#include "render/image.h"

namespace veldt::render {

namespace {

EGLDisplay open_surfaceless_display() {
  // With no display yet, this asks for client extensions; the platform constant below depends on
  // this one.
  if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
    return EGL_NO_DISPLAY;
  }
  return eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

// Call it right after the failing EGL call: eglGetError reports the latest call on the thread and
// resets the code.
std::string egl_error(const char* what) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
  return std::string("headless GL: ") + what + " failed (EGL error " + code + ")";
}

}  // namespace

std::unique_ptr<HeadlessContext> HeadlessContext::create(int width, int height, GlApi api,
                                                         std::string* error) {
  std::unique_ptr<HeadlessContext> self(new HeadlessContext);
  self->width_ = width;
  self->height_ = height;
  self->api_ = api;

  EGLDisplay dpy = open_surfaceless_display();
  if (dpy == EGL_NO_DISPLAY) {
    *error = "headless GL: no EGL surfaceless platform (is Mesa's libegl1-mesa installed?)";
    return nullptr;
  }
  EGLint major = 0, minor = 0;
  if (!eglInitialize(dpy, &major, &minor)) {
    *error = egl_error("eglInitialize");
    return nullptr;
  }
  // Set only after initialisation, since the destructor terminates the display whenever this is
  // set.
  self->display_ = dpy;

  const bool gles = api == GlApi::Gles;
  // eglCreateContext makes a context of the API bound on this thread, so the binding comes first.
  if (!eglBindAPI(gles ? EGL_OPENGL_ES_API : EGL_OPENGL_API)) {
    *error = egl_error("eglBindAPI");
    return nullptr;
  }
  // Drawing goes to our own framebuffer object, so the context needs no surface config.
  EGLConfig config = EGL_NO_CONFIG_KHR;
  if (!epoxy_has_egl_extension(dpy, "EGL_KHR_no_config_context")) {
    const EGLint config_attribs[] = {EGL_RENDERABLE_TYPE,
                                     gles ? EGL_OPENGL_ES3_BIT : EGL_OPENGL_BIT, EGL_NONE};
    EGLint count = 0;
    // The call can succeed and still match nothing, hence the count.
    if (!eglChooseConfig(dpy, config_attribs, &config, 1, &count) || count == 0) {
      *error = egl_error("eglChooseConfig");
      return nullptr;
    }
  }
  const EGLint desktop_attribs[] = {EGL_CONTEXT_MAJOR_VERSION,
                                    3,
                                    EGL_CONTEXT_MINOR_VERSION,
                                    3,
                                    EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                    EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                    EGL_NONE};
  const EGLint es_attribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                               EGL_NONE};
  EGLContext ctx =
      eglCreateContext(dpy, config, EGL_NO_CONTEXT, gles ? es_attribs : desktop_attribs);
  if (ctx == EGL_NO_CONTEXT) {
    *error = egl_error("eglCreateContext");
    return nullptr;
  }
  // Stored before it is made current, so that a failure there still gets it destroyed.
  self->context_ = ctx;
  if (!eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, ctx)) {
    *error = egl_error("eglMakeCurrent");
    return nullptr;
  }

  glGenRenderbuffers(1, &self->colour_);
  glBindRenderbuffer(GL_RENDERBUFFER, self->colour_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glGenRenderbuffers(1, &self->depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, self->depth_);
  // One packed buffer serves as both depth and stencil, hence the combined attachment point below.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glGenFramebuffers(1, &self->fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, self->fbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, self->colour_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            self->depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    *error = "headless GL: the offscreen framebuffer is incomplete";
    return nullptr;
  }
  return self;
}

HeadlessContext::~HeadlessContext() {
  if (!display_) return;
  if (context_) {
    // GL objects exist only once the context was made current.
    if (fbo_ && eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
      glDeleteFramebuffers(1, &fbo_);
      glDeleteRenderbuffers(1, &colour_);
      glDeleteRenderbuffers(1, &depth_);
    }
    // Released first, as EGL puts off destroying a context that is still current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
  }
  eglTerminate(display_);
}

void HeadlessContext::make_current() {
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
}

void HeadlessContext::finish() const {
  glFinish();
}

std::vector<std::uint8_t> HeadlessContext::read_rgba() const {
  const size_t row = static_cast<size_t>(width_) * 4;
  std::vector<std::uint8_t> bottom_up(row * height_), top_down(row * height_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  // No padding between rows, as the row size used below assumes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
  for (int y = 0; y < height_; ++y) {
    // With height 4, output row 0 comes from input row 3.
    std::memcpy(&top_down[y * row], &bottom_up[(height_ - 1 - y) * row], row);
  }
  return top_down;
}

bool HeadlessContext::write_png(const std::string& path, std::string* error) const {
  // The qualifier is needed: inside the class, plain write_png names this method.
  return render::write_png(path, Image{width_, height_, read_rgba()}, error);
}

}  // namespace veldt::render
