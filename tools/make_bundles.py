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
by '/'. Each asset is an RGBA placeholder of its part (a round wheel, a body
with windows, any other part a box with a dark border) with the part's name
written on it, so placement, size and part are visible. Output is
byte-for-byte reproducible.
Python 3 standard library only.
"""

import json
import re
import sys
import zipfile
from pathlib import Path

import content_files
from content_files import body_shape, wheel_shape

NAME = re.compile(r"[A-Za-z0-9_ -]+(/[A-Za-z0-9_ -]+)?")
FIXED_TIME = (1980, 1, 1, 0, 0, 0)  # zip entries carry no build time


def png(width, height, rgba, label=None):
    """A placeholder part picture: a wheel is round, a body has windows,
    any other part is a box with a darker one-pixel border; `label` (the
    part's name) is written on it."""
    kind = (label or "").lower()
    if kind.startswith("wheel"):
        pixel = wheel_shape(min(width, height), spoke=False)
    elif kind.startswith("body"):
        pixel = body_shape(width, height, rgba)
    else:
        border = tuple(c // 3 for c in rgba[:3]) + (255,)
        fill = tuple(rgba)

        def pixel(x, y):
            return border if min(x, y, width - 1 - x, height - 1 - y) == 0 else fill

    return content_files.png(width, height, pixel, label=label)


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
                           list(asset.get("color", [255, 255, 255, 255])), label=Path(asset["name"]).stem)
                archive.writestr(entry, data)
        print(target)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    build(json.loads(Path(sys.argv[1]).read_text(encoding="utf-8")), Path(sys.argv[2]))


if __name__ == "__main__":
    main()
