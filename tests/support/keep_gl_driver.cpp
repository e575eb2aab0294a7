// Linked into every GPU test. The GL driver is unloaded with the last context, and what it keeps
// past exit then shows in the leak checker as leaks of "<unknown module>", which no suppression
// can name. Opened once more with RTLD_NODELETE before the tests run, it stays mapped to the
// end, its memory is seen still held, and the leak checker stays on for the game's own leaks.

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "render/gl_context.h"

namespace {

class KeepGlDriver : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string error;
    auto context =
        veldt::render::HeadlessContext::create(16, 16, veldt::render::GlApi::DesktopGl, &error);
    if (!context) return;  // the tests that need one say why
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
          if (std::string_view(info->dlpi_name).find("/dri/") != std::string_view::npos)
            dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
          return 0;
        },
        nullptr);
  }
};

#if defined(__SANITIZE_ADDRESS__)  // only the leak checker needs it
[[maybe_unused]] const auto* const kKept = ::testing::AddGlobalTestEnvironment(new KeepGlDriver);
#endif

}  // namespace
