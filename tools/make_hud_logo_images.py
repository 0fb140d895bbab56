#!/usr/bin/env python3
"""Writes the placeholder images of the logo and the HUD buttons.

Each image is a flat-coloured rectangle with a darker border, enough for a
window run to show where the logo and each button sit. Run from anywhere:
    python3 tools/make_hud_logo_images.py
"""

import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

# path under content/ -> (width, height, RGBA fill)
IMAGES = {
    "images/logo/logo.png": (256, 128, (255, 196, 40, 255)),
    "images/ui/hud_home.png": (64, 64, (60, 150, 230, 255)),
    "images/ui/hud_home_confirm.png": (64, 64, (230, 80, 60, 255)),
    "images/ui/hud_back.png": (64, 64, (90, 200, 90, 255)),
    "images/ui/hud_next.png": (64, 64, (250, 170, 40, 255)),
    "images/ui/hud_retry.png": (64, 64, (170, 90, 220, 255)),
}

BORDER = 4


def png(width, height, rgba):
    dark = tuple(c // 2 for c in rgba[:3]) + (rgba[3],)
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for x in range(width):
            edge = x < BORDER or y < BORDER or x >= width - BORDER or y >= height - BORDER
            rows.extend(dark if edge else rgba)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
            + chunk(b"IEND", b""))


def main():
    for path, (width, height, rgba) in IMAGES.items():
        out = os.path.join(ROOT, path)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "wb") as f:
            f.write(png(width, height, rgba))


if __name__ == "__main__":
    main()
