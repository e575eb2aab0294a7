/*
 * Turns UTF-8 text into textured quads, keeping each glyph rasterised per pixel size in a
 * one-byte-per-pixel atlas. Layout decodes and wraps the text, aligns the lines in the rectangle
 * and asks glyph for each character, which packs new bitmaps left to right on shelves stacked
 * downwards. The atlas, the glyph map and the shelf position are reset together. Quads made before
 * a reset hold atlas coordinates that no longer apply, so trimming belongs between frames.
 */
#include "render/font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace veldt::render {

std::vector<std::uint32_t> decode_utf8(std::string_view text) {
  std::vector<std::uint32_t> out;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = text[i];
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // A cut-off or malformed sequence yields U+FFFD and uses up one byte, so decoding resumes at
    // the very next byte.
    if (extra < 0 || i + extra > text.size() - 1) {
      out.push_back(0xfffd);
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload: 5, 4 or 3 bits for one, two or three extra bytes.
    // The bytes e4 b8 ad give 4, then 0x138, then 0x4e2d.
    std::uint32_t cp = extra == 0 ? c : c & (0x3f >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char n = text[i + k];
      if ((n & 0xc0) != 0x80) ok = false;
      cp = cp << 6 | (n & 0x3f);
    }
    out.push_back(ok ? cp : 0xfffd);
    i += ok ? extra + 1 : 1;
  }
  return out;
}

std::unique_ptr<Font> Font::load(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = path + ": cannot open the font";
    return nullptr;
  }
  std::unique_ptr<Font> font(new Font);
  // The font info set up below points into these bytes instead of copying them, so file_ must stay
  // unchanged for as long as info_ is used.
  font->file_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  font->info_ = std::make_unique<stbtt_fontinfo>();
  // A collection holds several faces; the first is the regular one.
  int offset = stbtt_GetFontOffsetForIndex(font->file_.data(), 0);
  if (offset < 0 || !stbtt_InitFont(font->info_.get(), font->file_.data(), offset)) {
    *error = path + ": not a TrueType font";
    return nullptr;
  }
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(font->info_.get(), &ascent, &descent, &gap);
  font->ascent_ = static_cast<float>(ascent);
  font->descent_ = static_cast<float>(descent);
  font->line_gap_ = static_cast<float>(gap);
  font->clear_atlas();
  return font;
}

Font::~Font() = default;

void Font::clear_atlas() {
  glyphs_.clear();
  atlas_.assign(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
  shelf_x_ = 1;
  shelf_y_ = 1;
  shelf_h_ = 2;
  changed_ = true;
}

void Font::trim() {
  // Clearing waits until the shelves reach nine tenths of the height, since every glyph still
  // needed must then be rasterised again.
  if (shelf_y_ >= kAtlasSize * 0.9f) clear_atlas();
}

const Font::Glyph& Font::glyph(std::uint32_t codepoint, int pixel_size) {
  // The size takes the low 16 bits, so sizes below 65536 cannot collide: 'A' at 32 pixels is
  // 0x410020.
  std::uint64_t key =
      static_cast<std::uint64_t>(codepoint) << 16 | static_cast<unsigned>(pixel_size);
  auto found = glyphs_.find(key);
  if (found != glyphs_.end()) return found->second;

  Glyph g;
  float scale = stbtt_ScaleForMappingEmToPixels(info_.get(), static_cast<float>(pixel_size));
  g.advance = advance(codepoint, scale);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetCodepointBitmapBox(info_.get(), static_cast<int>(codepoint), scale, scale, &x0, &y0, &x1,
                              &y1);
  g.w = x1 - x0;
  g.h = y1 - y0;
  g.x_off = x0;
  g.y_off = y0;
  if (g.w > 0 && g.h > 0) {
    // The extra 1 leaves an empty column between glyphs, and likewise an empty row between
    // shelves. A new shelf starts below the tallest glyph of the last one.
    if (shelf_x_ + g.w + 1 > kAtlasSize) {
      shelf_x_ = 1;
      shelf_y_ += shelf_h_ + 1;
      shelf_h_ = 0;
    }
    if (shelf_y_ + g.h + 1 > kAtlasSize) {
      // Full for this frame: draw nothing for the glyph; trim() makes room before the next.
      g.w = g.h = 0;
    } else {
      g.x = shelf_x_;
      g.y = shelf_y_;
      stbtt_MakeCodepointBitmap(info_.get(), &atlas_[static_cast<size_t>(g.y) * kAtlasSize + g.x],
                                g.w, g.h, kAtlasSize, scale, scale, static_cast<int>(codepoint));
      shelf_x_ += g.w + 1;
      shelf_h_ = std::max(shelf_h_, g.h);
      changed_ = true;
    }
  }
  // Blank glyphs such as the space are cached too, for their advance.
  return glyphs_.emplace(key, g).first->second;
}

float Font::advance(std::uint32_t codepoint, float scale) const {
  int adv = 0, bearing = 0;
  stbtt_GetCodepointHMetrics(info_.get(), static_cast<int>(codepoint), &adv, &bearing);
  return adv * scale;
}

float Font::line_width(std::string_view line, float size) {
  float scale = stbtt_ScaleForMappingEmToPixels(info_.get(), size);
  float w = 0;
  for (std::uint32_t cp : decode_utf8(line)) w += advance(cp, scale);
  return w;
}

std::vector<Font::Line> Font::break_lines(const UiText& text, float scale) const {
  std::vector<Line> lines(1);
  for (std::uint32_t cp : decode_utf8(text.text)) {
    if (cp == '\n') {
      lines.emplace_back();
      continue;
    }
    if (cp == '\r') continue;
    float adv = advance(cp, scale);
    Line& line = lines.back();
    if (text.wrap && !line.codepoints.empty() && line.width + adv > text.rect.w) {
      // Latin words move whole to the next line; Chinese breaks between any two characters.
      auto space = std::find(line.codepoints.rbegin(), line.codepoints.rend(), U' ');
      Line next;
      if (cp != ' ' && space != line.codepoints.rend() && cp < 0x2e80) {
        // When "red fox" overflows at the x, cut points at the f: next takes "fo", the line keeps
        // "red" without the space, and the x is then appended to next.
        auto cut = space.base();
        next.codepoints.assign(cut, line.codepoints.end());
        line.codepoints.erase(cut - 1, line.codepoints.end());
      }
      // Both widths are summed afresh, because characters may have moved or been dropped.
      line.width = 0;
      for (std::uint32_t c : line.codepoints) line.width += advance(c, scale);
      for (std::uint32_t c : next.codepoints) next.width += advance(c, scale);
      lines.push_back(std::move(next));
      // A space that causes the break is swallowed by it, so the new line does not start indented.
      if (cp == ' ') continue;
    }
    lines.back().codepoints.push_back(cp);
    lines.back().width += adv;
  }
  return lines;
}

void Font::layout(const UiText& text, std::vector<GlyphQuad>& out) {
  const int pixel_size = std::max(1, static_cast<int>(std::lround(text.size)));
  const float scale = stbtt_ScaleForMappingEmToPixels(info_.get(), static_cast<float>(pixel_size));
  // The descent is normally negative, below the baseline, so subtracting it adds to the height.
  const float line_height = (ascent_ - descent_ + line_gap_) * scale;
  std::vector<Line> lines = break_lines(text, scale);

  // An align value of 5 gives column 2 and row 1: right, middle.
  const int column = static_cast<int>(text.align) % 3;  // left, centre, right
  const int row = static_cast<int>(text.align) / 3;     // upper, middle, lower
  const float block = line_height * lines.size();
  float top = text.rect.y;
  if (row == 1) top += (text.rect.h - block) * 0.5f;
  if (row == 2) top += text.rect.h - block;

  const float inv = 1.0f / kAtlasSize;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    float pen = text.rect.x;
    if (column == 1) pen += (text.rect.w - line.width) * 0.5f;
    if (column == 2) pen += text.rect.w - line.width;
    const float baseline = std::round(top + line_height * i + ascent_ * scale);
    for (std::uint32_t cp : line.codepoints) {
      const Glyph& g = glyph(cp, pixel_size);
      if (g.w > 0) {
        // Only the drawn position is rounded; the pen keeps its fraction, so rounding errors do
        // not add up along the line.
        float x = std::round(pen) + g.x_off, y = baseline + g.y_off;
        out.push_back({{x, y, float(g.w), float(g.h)},
                       g.x * inv,
                       g.y * inv,
                       (g.x + g.w) * inv,
                       (g.y + g.h) * inv});
      }
      pen += g.advance;
    }
  }
}

}  // namespace veldt::render
