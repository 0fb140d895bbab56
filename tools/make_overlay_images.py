#!/usr/bin/env python3
"""Writes the placeholder images of the transition overlay's loading
character (content/images/overlay/): five boat colours, the body and the
wave. Flat 16 x 16 colour squares; run again to regenerate."""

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


def png(rgb):
    row = b"\x00" + bytes(rgb) * SIZE
    raw = row * SIZE

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "images", "overlay")
    os.makedirs(folder, exist_ok=True)
    for name, rgb in IMAGES.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(png(rgb))


if __name__ == "__main__":
    main()
