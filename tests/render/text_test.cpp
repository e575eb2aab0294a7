/*
 * Checks text at two levels. The rendering tests pass a frame from text_frame to Headless::draw
 * and let ink_in reduce the image to a count of bright pixels and their bounding box, so they
 * judge where text lands and not its exact shapes. The layout and decoding tests call Font and
 * decode_utf8 directly and draw nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "render/font.h"
#include "tests/render/headless.h"

namespace veldt::render {
namespace {

// An absolute system path: where this font is not installed, the wrap test stops at its
// ASSERT_TRUE.
const char* kFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// The box starts inside out, so the first bright pixel sets all four edges. With no ink it stays
// that way, with right and bottom at -1.
struct Ink {
  int pixels = 0;
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};

// Pixels brighter than the black background inside `r`.
Ink ink_in(const Image& img, ScreenRect r) {
  Ink ink;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y) {
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
      Rgba p = pixel(img, x, y);
      // The sum of the channels decides, so soft glyph edges count as well: a grey of 51 each
      // (153) is ink, one of 50 (150) is not.
      if (p.r + p.g + p.b > 150) {
        ++ink.pixels;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
    }
  }
  return ink;
}

// The black quad spans the 400x200 surface used here and enters the canvas before the text, so
// only the white glyphs should pass ink_in's threshold.
Frame text_frame(const std::string& text, ScreenRect rect,
                 TextAlign align = TextAlign::upper_left) {
  Frame f;
  UiQuad background;
  background.rect = {0, 0, 400, 200};
  background.colour = {0, 0, 0, 1};
  f.canvas.push_back(background);
  UiText t;
  t.rect = rect;
  t.text = text;
  t.size = 32;
  t.colour = {1, 1, 1, 1};
  t.align = align;
  f.canvas.push_back(t);
  return f;
}

TEST(TextRendering, ChineseAndEnglishBothLeaveInk) {
  Headless h(400, 200);
  ASSERT_HEADLESS(h);
  for (const char* text : {"中文", "English"}) {
    const ScreenRect rect{10, 10, 380, 60};
    // Ink is sought in the whole image, not just in the rect, so that text spilling out to the
    // left or below is seen by the checks that follow.
    Ink ink = ink_in(h.draw(text_frame(text, rect)), {0, 0, 400, 200});
    EXPECT_GT(ink.pixels, 80) << text;
    EXPECT_GE(ink.left, 10) << text << " stays inside its rect";
    EXPECT_LE(ink.bottom, 70) << text;
  }
}

TEST(TextRendering, NewlineStartsALowerLine) {
  Headless h(400, 200);
  ASSERT_HEADLESS(h);
  Ink one = ink_in(h.draw(text_frame("狮子 Lion", {10, 10, 380, 180})), {0, 0, 400, 200});
  Ink two = ink_in(h.draw(text_frame("狮子\nLion", {10, 10, 380, 180})), {0, 0, 400, 200});
  // Compares heights by ratio, free of the font's metrics: if one line's ink spans 24 rows, two
  // lines must span more than 36.
  EXPECT_GT(two.bottom - two.top, (one.bottom - one.top) * 3 / 2);
  EXPECT_LT(two.right, one.right) << "the second line starts again at the left";
}

TEST(TextRendering, AlignmentPlacesTheTextInItsRect) {
  Headless h(400, 200);
  ASSERT_HEADLESS(h);
  struct Case {
    TextAlign align;
    bool left_half, top_half;
  };
  const Case cases[] = {{TextAlign::upper_left, true, true},
                        {TextAlign::upper_right, false, true},
                        {TextAlign::lower_left, true, false},
                        {TextAlign::lower_right, false, false}};
  for (const Case& c : cases) {
    Ink ink = ink_in(h.draw(text_frame("Go", {0, 0, 400, 200}, c.align)), {0, 0, 400, 200});
    // Needed before the edge checks: without ink, right and bottom are -1 and would pass as upper
    // left.
    ASSERT_GT(ink.pixels, 0);
    EXPECT_EQ(ink.right < 200, c.left_half) << static_cast<int>(c.align);
    EXPECT_EQ(ink.bottom < 100, c.top_half) << static_cast<int>(c.align);
  }
  Ink centred = ink_in(h.draw(text_frame("Go", {0, 0, 400, 200}, TextAlign::middle_centre)),
                       {0, 0, 400, 200});
  EXPECT_NEAR((centred.left + centred.right) / 2.0, 200, 6);
  EXPECT_NEAR((centred.top + centred.bottom) / 2.0, 100, 10);
}

TEST(TextLayout, WrapBreaksLatinAtSpacesAndChineseAnywhere) {
  std::string error;
  auto font = Font::load(kFontPath, &error);
  ASSERT_TRUE(font) << error;
  // Counts lines from the glyph quads alone: a quad whose middle is 12 or more from every row seen
  // so far starts a new row.
  auto lines_of = [&](const std::string& text, float width) {
    UiText t;
    t.text = text;
    t.rect = {0, 0, width, 400};
    t.size = 20;
    t.wrap = true;
    std::vector<GlyphQuad> quads;
    font->layout(t, quads);
    std::vector<float> rows;
    for (const GlyphQuad& q : quads) {
      // Glyphs of one line sit within half a line of each other.
      float middle = q.screen.y + q.screen.h / 2;
      if (std::none_of(rows.begin(), rows.end(),
                       [&](float r) { return std::abs(r - middle) < 12; })) {
        rows.push_back(middle);
      }
      EXPECT_LE(q.screen.x + q.screen.w, width + 2) << text;
    }
    return rows.size();
  };
  EXPECT_EQ(lines_of("one two three", 1000), 1u);
  // The width fits "one two" with 1 to spare, so "three" must move down. The next case has no
  // spaces, so its break has to fall between characters, three to a line.
  EXPECT_EQ(lines_of("one two three", font->line_width("one two", 20) + 1), 2u);
  EXPECT_EQ(lines_of("一二三四五六", font->line_width("一二三", 20) + 1), 2u);
}

TEST(TextLayout, MissingFontIsAnError) {
  std::string error;
  EXPECT_FALSE(Font::load("/nonexistent/font.ttc", &error));
  EXPECT_NE(error.find("/nonexistent/font.ttc"), std::string::npos);
}

TEST(Utf8, DecodesChineseAndReplacesBrokenBytes) {
  EXPECT_EQ(decode_utf8("a中"), (std::vector<std::uint32_t>{'a', 0x4e2d}));
  // The first byte announces a three-byte sequence that ends after two; each of the two bytes is
  // replaced on its own.
  EXPECT_EQ(decode_utf8("\xe4\xb8"), (std::vector<std::uint32_t>{0xfffd, 0xfffd}));
  // The literal is in two pieces because "\xffb" would be read as one hex escape.
  EXPECT_EQ(decode_utf8("\xff"
                        "b"),
            (std::vector<std::uint32_t>{0xfffd, 'b'}));
}

}  // namespace
}  // namespace veldt::render
