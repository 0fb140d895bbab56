#!/usr/bin/env python3
"""Builds asset bundles (zip files, one entry per asset) of placeholder images.

Usage: make_bundles.py MANIFEST OUT_DIR

MANIFEST is a JSON file:

    {"bundles": [
      {"name": "nuvik_jeep/body",
       "assets": [{"name": "body.png", "width": 64, "height": 32,
                   "color": [200, 80, 40, 255]}]}
    ]}

Each bundle is written to OUT_DIR/<name>, its name lower-cased (ASCII only, as
the engine looks it up). A name is one or two names of [A-Za-z0-9_ -] joined
by '/'. Each asset is a solid-colour RGBA PNG with a one-pixel dark border, so
placement and size are visible. Output is byte-for-byte reproducible.
Python 3 standard library only.
"""

import json
import re
import struct
import sys
import zipfile
import zlib
from pathlib import Path

NAME = re.compile(r"[A-Za-z0-9_ -]+(/[A-Za-z0-9_ -]+)?")
FIXED_TIME = (1980, 1, 1, 0, 0, 0)  # zip entries carry no build time


def png(width, height, rgba):
    """A solid RGBA PNG of the given size with a darker one-pixel border."""
    border = bytes(c // 3 for c in rgba[:3]) + bytes([255])
    fill = bytes(rgba)
    rows = []
    for y in range(height):
        edge = y in (0, height - 1)
        row = [border if edge or x in (0, width - 1) else fill for x in range(width)]
        rows.append(b"\x00" + b"".join(row))  # filter type 0 per row

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def build(manifest, out_dir):
    for bundle in manifest["bundles"]:
        name = bundle["name"]
        if not NAME.fullmatch(name):
            sys.exit(f"bad bundle name: {name!r}")
        target = out_dir / name.translate(str.maketrans("ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                                                        "abcdefghijklmnopqrstuvwxyz"))
        target.parent.mkdir(parents=True, exist_ok=True)
        with zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED) as archive:
            for asset in bundle["assets"]:
                entry = zipfile.ZipInfo(asset["name"], FIXED_TIME)
                entry.compress_type = zipfile.ZIP_DEFLATED
                data = png(int(asset.get("width", 64)), int(asset.get("height", 64)),
                           list(asset.get("color", [255, 255, 255, 255])))
                archive.writestr(entry, data)
        print(target)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    build(json.loads(Path(sys.argv[1]).read_text(encoding="utf-8")), Path(sys.argv[2]))


if __name__ == "__main__":
    main()
