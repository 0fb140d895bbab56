#!/usr/bin/env python3
"""Writes the loopback promotion feed that the banner's tests and
`pimblecar play` serve on 127.0.0.1: the list of promoted apps and its
banner picture at two resolutions. "{feed}" in the list stands for the
server's own address, filled in when it is served. Run from anywhere:
    python3 tools/make_promo_feed.py
"""

from pathlib import Path

from content_files import png, write_json

ROOT = Path(__file__).resolve().parent.parent / "tests" / "data" / "promo_feed"

LIST = {
    "ListApp": [{
        "Text": "Road Friends",
        "ImgUrl": "{feed}/promo/",
        "ImgName": "banner.png",
        "GoogleStoreUrl": "market://details?id=org.example.roadfriends",
        "AppleStoreUrl": "market://details?id=org.example.roadfriends",
    }]
}

# folder -> (width, height): half size on screen, so 200 x 50 or 400 x 100
PICTURES = {"2x": (400, 100), "4x": (800, 200)}


def stripe(x, y):
    return (40, 160, 230, 255) if (x // 25 + y // 25) % 2 == 0 else (250, 200, 40, 255)


def main():
    write_json(ROOT / "list.json", LIST)
    for folder, (width, height) in PICTURES.items():
        path = ROOT / folder / "banner.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(png(width, height, stripe))


if __name__ == "__main__":
    main()
