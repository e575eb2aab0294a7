#pragma once
// RGBA images in memory, PNG files in and out.

#include <cstdint>
#include <string>
#include <vector>

namespace veldt::render {

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top
};

// False with `error` naming the file and the reason.
bool load_png(const std::string& path, Image& out, std::string* error);
bool write_png(const std::string& path, const Image& image, std::string* error);

}  // namespace veldt::render
