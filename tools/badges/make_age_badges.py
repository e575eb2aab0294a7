#!/usr/bin/env python3
"""Writes the age-rating badges content/res/My/Textrues/<age>.png, one for every age the host may
report (0 to 18; engine/host/simulated_host.h holds the same bound).

Each badge is a coloured rounded square with the age and a plus sign in white. The glyphs are
strokes (lines and arcs) drawn with smooth edges from their distance to each pixel, at a size
that stays sharp on a phone, so the script needs nothing beyond Python's standard library.

    python3 tools/badges/make_age_badges.py [OUTPUT_DIR]
"""

import math
import os
import struct
import sys
import zlib

SIZE = 192
RADIUS = 36
MAX_AGE = 18
# The rating bands, from the youngest age of each: green, blue, orange, red.
BANDS = [(0, (46, 160, 67)), (12, (33, 118, 199)), (16, (230, 162, 20)), (18, (206, 45, 45))]

# Glyphs in a 10 x 14 box (y down), as polylines; arcs are sampled into them.
def arc(cx, cy, rx, ry, start, end, steps=24):
    """Points on an ellipse from `start` to `end` degrees (0: right, 90: up)."""
    return [(cx + rx * math.cos(math.radians(start + (end - start) * i / steps)),
             cy - ry * math.sin(math.radians(start + (end - start) * i / steps)))
            for i in range(steps + 1)]


GLYPHS = {
    "0": [arc(5, 7.1, 3.5, 5.7, 0, 360, 40)],
    "1": [[(3, 3.2), (5.4, 1.2), (5.4, 13)], [(2.8, 13), (8, 13)]],
    "2": [arc(5, 4.6, 3.4, 3.4, 160, -40) + [(1.6, 13), (8.6, 13)]],
    "3": [arc(5, 4.2, 3.2, 3.0, 150, -90), arc(5, 10, 3.5, 3.2, 90, -150)],
    "4": [[(7, 13), (7, 1.2), (1.4, 9.6), (9, 9.6)]],
    "5": [[(8.4, 1.4), (2.2, 1.4), (1.8, 6.8)] + arc(5, 9.4, 3.4, 3.6, 150, -145)],
    "6": [arc(5, 9.4, 3.4, 3.6, 0, 360, 40),
          arc(8.2, 9.4, 6.6, 8.2, 180, 105, 20)],
    "7": [[(1.4, 1.4), (8.6, 1.4), (4, 13)]],
    "8": [arc(5, 4.1, 2.9, 2.9, 0, 360, 36), arc(5, 10.1, 3.4, 3.1, 0, 360, 36)],
    "9": [arc(5, 4.6, 3.4, 3.6, 0, 360, 40), arc(1.8, 4.6, 6.6, 8.2, 0, -75, 20)],
    "+": [[(1.4, 7.4), (8.6, 7.4)], [(5, 3.8), (5, 11)]],
}
STROKE = 1.1  # half the stroke width, in glyph units
ADVANCE = 11  # glyph units from one glyph to the next


def segment_distance(px, py, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0 if length == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def coverage(distance, half_width, pixel):
    """How much of a pixel an edge at `distance` covers (smooth over one pixel)."""
    return max(0.0, min(1.0, 0.5 - (distance - half_width) / pixel))


def rounded_square_distance(x, y):
    cx = min(max(x, RADIUS), SIZE - RADIUS)
    cy = min(max(y, RADIUS), SIZE - RADIUS)
    return math.hypot(x - cx, y - cy) - RADIUS


def band_colour(age):
    return [colour for youngest, colour in BANDS if age >= youngest][-1]


def badge(age):
    colour = band_colour(age)
    text = str(age) + "+"
    scale = SIZE * 0.78 / (len(text) * ADVANCE - 1)  # pixels per glyph unit
    scale = min(scale, SIZE * 0.5 / 14)
    left = (SIZE - (len(text) * ADVANCE - 1) * scale) / 2
    top = (SIZE - 14 * scale) / 2
    segments = []
    for i, ch in enumerate(text):
        for line in GLYPHS[ch]:
            points = [(left + (i * ADVANCE + x) * scale, top + y * scale) for x, y in line]
            segments += list(zip(points, points[1:]))
    pixels = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            px, py = x + 0.5, y + 0.5
            shape = coverage(rounded_square_distance(px, py), 0, 1)
            if shape <= 0:
                row.append((0, 0, 0, 0))
                continue
            ink = 0.0
            if segments:
                d = min(segment_distance(px, py, a, b) for a, b in segments)
                ink = coverage(d, STROKE * scale, 1)
            rgb = tuple(round(c + (255 - c) * ink) for c in colour)
            row.append(rgb + (round(255 * shape),))
        pixels.append(row)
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
