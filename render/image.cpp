/*
 * Loads PNG files into RGBA images and writes them back through the stb libraries, whose function
 * bodies are compiled here by the macros defined before the includes.
 */
#include "render/image.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace veldt::render {

bool load_png(const std::string& path, Image& out, std::string* error) {
  int w = 0, h = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds, so even a greyscale PNG gives w * h * 4
  // bytes.
  stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!pixels) {
    *error = path + ": cannot read as PNG (" + stbi_failure_reason() + ")";
    return false;
  }
  out.width = w;
  out.height = h;
  out.rgba.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
  stbi_image_free(pixels);
  return true;
}

bool write_png(const std::string& path, const Image& image, std::string* error) {
  // The last argument is the row stride in bytes, 400 for an image 100 pixels wide; rgba must hold
  // height such rows.
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                      image.width * 4)) {
    *error = path + ": cannot write the PNG";
    return false;
  }
  return true;
}

}  // namespace veldt::render
