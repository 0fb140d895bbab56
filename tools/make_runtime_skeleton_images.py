#!/usr/bin/env python3
"""Writes the placeholder images of the run-time skeletons and the texture
pack sample:

- content/images/runtime/: the atlas pages of the character (olka.png), the
  vehicle (schoolbus.png) and the prop (tree.png); each region of the page's
  atlas (content/skeletons/runtime/*_atlas.json) is a flat colour with a dark
  one-pixel border, so the cut is visible;
- content/images/texture_pack/: a backdrop and a sign shown from the pack
  and the loading screen.

RGBA PNGs; run again to regenerate."""

import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "images")

# page name -> (width, height, [(x, y, w, h, rgba) from the lower-left corner])
PAGES = {
    "runtime/olka.png": (64, 64, [
        (0, 0, 24, 32, (240, 120, 150, 255)),   # body
        (24, 0, 24, 24, (250, 215, 180, 255)),  # head
        (48, 0, 8, 24, (240, 120, 150, 255)),   # arm
        (0, 32, 24, 12, (40, 60, 160, 255)),    # hat (police skin)
    ]),
    "runtime/schoolbus.png": (128, 64, [
        (0, 0, 96, 40, (250, 200, 40, 255)),    # body
        (96, 0, 24, 24, (40, 40, 40, 255)),     # wheel
        (0, 40, 32, 16, (150, 210, 250, 255)),  # window
    ]),
    "runtime/tree.png": (32, 64, [
        (0, 0, 8, 32, (130, 85, 50, 255)),      # trunk
        (8, 0, 24, 24, (70, 170, 80, 255)),     # crown
    ]),
    "texture_pack/pack_background.png": (64, 32, [(0, 0, 64, 32, (120, 200, 240, 255))]),
    "texture_pack/pack_sign.png": (32, 16, [(0, 0, 32, 16, (250, 250, 250, 255))]),
    "texture_pack/loading_screen.png": (16, 16, [(0, 0, 16, 16, (30, 30, 60, 255))]),
}


def paint(width, height, regions):
    pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]
    for x, y, w, h, rgba in regions:
        border = tuple(c // 2 for c in rgba[:3]) + (rgba[3],)
        for ry in range(h):
            row = pixels[height - 1 - (y + ry)]
            for rx in range(w):
                edge = rx in (0, w - 1) or ry in (0, h - 1)
                row[x + rx] = border if edge and w > 2 and h > 2 else rgba
    return pixels


def png(width, height, pixels):
    raw = b"".join(b"\x00" + b"".join(bytes(p) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    for name, (width, height, regions) in PAGES.items():
        path = os.path.join(ROOT, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(png(width, height, paint(width, height, regions)))


if __name__ == "__main__":
    main()
