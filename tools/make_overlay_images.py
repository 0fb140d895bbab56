#!/usr/bin/env python3
"""Writes the placeholder images of the transition overlay
(content/images/overlay/): for its loading character five boat colours,
the body and the wave (flat 16 x 16 colour squares), and for the Flash
kind's circle images a white disc the transition colour tints. Run again
to regenerate."""

import os
import struct
import zlib

SIZE = 16
IMAGES = {
    "boat_1.png": (230, 80, 70),
    "boat_2.png": (245, 190, 60),
    "boat_3.png": (90, 190, 100),
    "boat_4.png": (70, 140, 230),
    "boat_5.png": (170, 110, 220),
    "skallowin_body.png": (250, 235, 210),
    "skallowin_wave.png": (255, 255, 255),
}


CIRCLE = "circle.png"
CIRCLE_SIZE = 64


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def encode(width, height, colour_type, raw):
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def png(rgb):
    row = b"\x00" + bytes(rgb) * SIZE
    return encode(SIZE, SIZE, 2, row * SIZE)


def circle_png():
    """White inside the disc, clear outside, so an image drawn with it is
    round whatever colour tints it."""
    half = CIRCLE_SIZE / 2
    raw = bytearray()
    for y in range(CIRCLE_SIZE):
        raw.append(0)
        for x in range(CIRCLE_SIZE):
            inside = (x + 0.5 - half) ** 2 + (y + 0.5 - half) ** 2 <= half * half
            raw.extend((255, 255, 255, 255 if inside else 0))
    return encode(CIRCLE_SIZE, CIRCLE_SIZE, 6, bytes(raw))


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "images", "overlay")
    os.makedirs(folder, exist_ok=True)
    for name, rgb in IMAGES.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(png(rgb))
    with open(os.path.join(folder, CIRCLE), "wb") as f:
        f.write(circle_png())


if __name__ == "__main__":
    main()
