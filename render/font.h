#pragma once
// Text from one TrueType font (a .ttc collection works): glyphs are rasterised on demand into
// a single-channel atlas and laid out as quads inside a rectangle.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "render/frame.h"

struct stbtt_fontinfo;

namespace veldt::render {

struct GlyphQuad {
  ScreenRect screen;  // pixels
  float u0, v0, u1, v1;
};

class Font {
 public:
  static constexpr int kAtlasSize = 2048;

  // Null with `error` set when the file is missing or not a font.
  static std::unique_ptr<Font> load(const std::string& path, std::string* error);
  ~Font();

  // Appends the quads of `text` placed in its rect by its alignment.
  void layout(const UiText& text, std::vector<GlyphQuad>& out);
  // Width in pixels of one line of text at `size` pixels per em.
  float line_width(std::string_view line, float size);

  // The atlas: one byte of coverage per pixel, kAtlasSize square.
  const std::vector<std::uint8_t>& atlas() const { return atlas_; }
  bool atlas_changed() const { return changed_; }
  void mark_uploaded() { changed_ = false; }
  // Drops every glyph when the atlas is nearly full; call between frames.
  void trim();

 private:
  struct Glyph {
    int x = 0, y = 0, w = 0, h = 0;  // in the atlas
    int x_off = 0, y_off = 0;        // from the pen on the baseline to the bitmap's corner
    float advance = 0;
  };
  struct Line {
    std::vector<std::uint32_t> codepoints;
    float width = 0;
  };

  Font() = default;
  const Glyph& glyph(std::uint32_t codepoint, int pixel_size);
  float advance(std::uint32_t codepoint, float scale) const;
  std::vector<Line> break_lines(const UiText& text, float scale) const;

  std::vector<unsigned char> file_;
  std::unique_ptr<stbtt_fontinfo> info_;
  float ascent_ = 0, descent_ = 0, line_gap_ = 0;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::vector<std::uint8_t> atlas_;
  void clear_atlas();

  int shelf_x_ = 0, shelf_y_ = 0, shelf_h_ = 0;
  bool changed_ = false;
};

// Splits UTF-8 into code points; malformed bytes become U+FFFD.
std::vector<std::uint32_t> decode_utf8(std::string_view text);

}  // namespace veldt::render
