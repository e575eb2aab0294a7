#!/usr/bin/env python3
"""Writes the age-rating badges content/res/My/Textrues/<age>.png, one for every age the host may
report (0 to 18; engine/host/simulated_host.h holds the same bound).

Each badge is a coloured rounded square with the age and a plus sign in white, drawn from a
small built-in digit font, so the script needs nothing beyond Python's standard library.

    python3 tools/badges/make_age_badges.py [OUTPUT_DIR]
"""

import os
import struct
import sys
import zlib

SIZE = 128
RADIUS = 24
MAX_AGE = 18
# The rating bands, from the youngest age of each: green, blue, orange, red.
BANDS = [(0, (46, 160, 67)), (12, (33, 118, 199)), (16, (230, 162, 20)), (18, (206, 45, 45))]

# 5 x 7 glyphs, one string per row, '#' set.
GLYPHS = {
    "0": [" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "],
    "1": ["  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "2": [" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"],
    "3": [" ### ", "#   #", "    #", "  ## ", "    #", "#   #", " ### "],
    "4": ["   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "],
    "5": ["#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "],
    "6": ["  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "],
    "7": ["#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "],
    "8": [" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "],
    "9": [" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "],
    "+": ["     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "],
}


def inside_rounded_square(x, y):
    cx = min(max(x, RADIUS), SIZE - 1 - RADIUS)
    cy = min(max(y, RADIUS), SIZE - 1 - RADIUS)
    return (x - cx) ** 2 + (y - cy) ** 2 <= RADIUS ** 2


def band_colour(age):
    return [colour for youngest, colour in BANDS if age >= youngest][-1]


def badge(age):
    colour = band_colour(age)
    pixels = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            if inside_rounded_square(x, y):
                pixels[y][x] = colour + (255,)
    text = str(age) + "+"
    cell = 6 if len(text) <= 2 else 5  # pixels per glyph dot
    width = len(text) * 6 * cell - cell
    left, top = (SIZE - width) // 2, (SIZE - 7 * cell) // 2
    for i, ch in enumerate(text):
        for row, line in enumerate(GLYPHS[ch]):
            for col, dot in enumerate(line):
                if dot != "#":
                    continue
                for dy in range(cell):
                    for dx in range(cell):
                        pixels[top + row * cell + dy][left + (i * 6 + col) * cell + dx] = (255,) * 4
    return pixels


def png(pixels):
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "../../content/res/My/Textrues")
    os.makedirs(out, exist_ok=True)
    for age in range(MAX_AGE + 1):
        with open(os.path.join(out, f"{age}.png"), "wb") as f:
            f.write(png(badge(age)))


if __name__ == "__main__":
    main()
