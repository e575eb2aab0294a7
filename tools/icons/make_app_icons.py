#!/usr/bin/env python3
"""Writes the web app's icons, icon-192.png and icon-512.png, into OUTPUT_DIR.

The icon is a rifle scope's view of the savanna at dusk: an orange sky over a dark ground line,
an acacia on the horizon, and the scope's ring and cross hairs over all. It fills the whole
square, so a launcher may cut it to any mask (a circle, a rounded square) and the ring stays
inside. Shapes are drawn with smooth edges from their distance to each pixel, with nothing
beyond Python's standard library.

    python3 tools/icons/make_app_icons.py OUTPUT_DIR
"""

import math
import os
import struct
import sys
import zlib

SIZES = (192, 512)
SKY_TOP = (236, 120, 40)
SKY_LOW = (250, 196, 92)
GROUND = (58, 44, 24)
INK = (24, 18, 10)
HORIZON = 0.62  # of the height, from the top


def mix(a, b, t):
    t = min(1.0, max(0.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def coverage(distance, pixel):
    """How much of a pixel lies inside a shape `distance` from its edge (negative inside)."""
    return min(1.0, max(0.0, 0.5 - distance / pixel))


def acacia(x, y):
    """Signed distance (in units of the icon) to the tree on the horizon: a flat crown on a trunk."""
    cx, top = 0.30, HORIZON - 0.16
    crown = math.hypot((x - cx) / 0.16, (y - top) / 0.035) - 1.0
    crown *= 0.035
    trunk = max(abs(x - cx) - 0.012, top - y, y - HORIZON)
    return min(crown, trunk)


def pixel_colour(x, y, pixel):
    colour = mix(SKY_TOP, SKY_LOW, y / HORIZON)
    colour = mix(colour, GROUND, coverage(HORIZON - y, pixel))
    colour = mix(colour, INK, coverage(acacia(x, y), pixel))
    # The scope: a dimmed rim outside a ring about the centre, and cross hairs with a gap.
    r = math.hypot(x - 0.5, y - 0.5)
    colour = mix(colour, INK, 0.55 * coverage(0.40 - r, pixel))
    ring = abs(r - 0.40) - 0.025
    colour = mix(colour, INK, coverage(ring, pixel))
    hair = 0.010
    for d, along in ((abs(x - 0.5) - hair, abs(y - 0.5)), (abs(y - 0.5) - hair, abs(x - 0.5))):
        if 0.07 < along < 0.40:
            colour = mix(colour, INK, coverage(d, pixel))
    return tuple(int(round(c)) for c in colour)


def png(width, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\0" + bytes(v for rgb in row for v in rgb) for row in rows)
    header = struct.pack(">IIBBBBB", width, len(rows), 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for size in SIZES:
        pixel = 1.0 / size
        rows = [[pixel_colour((i + 0.5) * pixel, (j + 0.5) * pixel, pixel) for i in range(size)]
                for j in range(size)]
        with open(os.path.join(out, "icon-%d.png" % size), "wb") as f:
            f.write(png(size, rows))


if __name__ == "__main__":
    main()
