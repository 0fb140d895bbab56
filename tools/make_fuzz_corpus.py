#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets, fuzz/corpus/<target>/: a few
small real inputs each, copied from content/ (a scene, a skeleton, a
bundle, a PNG) or the test feed (the banner's list), or written as the game
reads them (a snapshot file, an attribute record), plus
a small JPEG made with the system's TurboJPEG library, since the content
holds none. scripts/fuzz-smoke starts every target from these.

Re-running rewrites the same bytes.

    python3 tools/make_fuzz_corpus.py
"""

import ctypes
import ctypes.util
import shutil
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
CORPUS = ROOT / "fuzz" / "corpus"

COPIES = {
    "scene": ["scenes/PimbleCar_Logo.json", "scenes/PimbleCar_PuzzleCar.json"],
    "skeleton": ["skeletons/logo/PimbleCar_Logo.json", "skeletons/runtime/Tree_atlas.json"],
    "bundle": ["bundles/pimblecar/olka_agitator_truck/wheel_1"],
    "image": ["images/logo/logo.png", "images/overlay/boat_4.png"],
}

# The banner's promotion list as the test feed serves it.
PROMO_LIST = ROOT / "tests" / "data" / "promo_feed" / "list.json"

# A record with a field of every kind the attribute serializer reads.
RECORD = (
    '{"count": 3, "tint": "FF8000FF", "name": "Road", "speed": 1.5, "flag": "true", "car": "JEEP",'
    ' "at2": "1,2", "at3": "1,2,3", "at4": "1,2,3,4", "leaf": {"count": 1, "tint": "00FF00"},'
    ' "leaves": [{"count": 2, "tint": "0000FFFF"}, {"count": 4}]}'
)

# Two pictures as the photo button records them: a jeep with one part
# image and a crane with an empty slot.
SNAPSHOT = (
    '[{"NameCar":"JEEP","NameCharactor":"NUVIK","ID":1,"ListPartCar":[{"PositionPartCar":{"x":-100,"y":-150},'
    '"ScalePartCar":{"x":1,"y":1},"SortingLayerName":"UI","SortingLayer":"4",'
    '"PathMainBinary":"NUVIK_JEEP/wheel_1"}]},'
    '{"NameCar":"CRANE","NameCharactor":"DREK","ID":2,"ListPartCar":[{"PositionPartCar":{"x":0,"y":60},'
    '"ScalePartCar":{"x":0.8,"y":0.8},"SortingLayerName":"Shadow","SortingLayer":"5","PathMainBinary":""}]}]'
)

# Inputs that once found a fault, kept so that every run tries them again.
REGRESSIONS = {
    "scene": {"text-keys-of-another-type.json": b'{"objects": [{"name": 5, "components": [{"type": 7}]}]}'},
    "image": {
        "stream-cut-short.png": (
            b"\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x02\0\0\0\x90\x91h6"
            b"\0\0\0\x16IDATx\xdacp\xebyF\x12b\x18\xd50\xaaa\xf8j\0\0J\x7f\xb8\x10\xffB\x08\x1dv"
            b"\0\0\0IDATx\xda\0IEND"
        )
    },
    "json_serialize": {
        "colour-numbers.json": b'{"tint": "-23200,0,4", "leaves": [{"tint": "666666663,66662"}]}',
    },
}


def jpeg(width, height):
    """An RGB JPEG of a small colour ramp, through libturbojpeg."""
    library = ctypes.util.find_library("turbojpeg")
    if library is None:
        raise SystemExit("libturbojpeg is needed (scripts/install-deps installs it)")
    tj = ctypes.CDLL(library)
    tj.tjInitCompress.restype = ctypes.c_void_p
    tj.tjCompress2.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                               ctypes.c_int, ctypes.POINTER(ctypes.c_void_p), ctypes.POINTER(ctypes.c_ulong),
                               ctypes.c_int, ctypes.c_int, ctypes.c_int]
    tj.tjFree.argtypes = [ctypes.c_void_p]
    tj.tjDestroy.argtypes = [ctypes.c_void_p]
    pixels = bytes(v for y in range(height) for x in range(width) for v in (x * 16, y * 16, 128))
    handle = tj.tjInitCompress()
    out = ctypes.c_void_p()
    size = ctypes.c_ulong()
    tjpf_rgb, tjsamp_420 = 0, 2
    if tj.tjCompress2(handle, pixels, width, 0, height, tjpf_rgb, ctypes.byref(out), ctypes.byref(size),
                      tjsamp_420, 75, 0) != 0:
        raise SystemExit("TurboJPEG could not compress the seed image")
    data = ctypes.string_at(out, size.value)
    tj.tjFree(out)
    tj.tjDestroy(handle)
    return data


def main():
    for target, files in COPIES.items():
        folder = CORPUS / target
        folder.mkdir(parents=True, exist_ok=True)
        for name in files:
            shutil.copyfile(CONTENT / name, folder / Path(name).name)
    (CORPUS / "snapshot").mkdir(parents=True, exist_ok=True)
    (CORPUS / "snapshot" / "SaveSnapShot2.json").write_text(SNAPSHOT)
    (CORPUS / "image" / "ramp.jpg").write_bytes(jpeg(16, 16))
    (CORPUS / "promo_list").mkdir(parents=True, exist_ok=True)
    shutil.copyfile(PROMO_LIST, CORPUS / "promo_list" / "list.json")
    (CORPUS / "json_serialize").mkdir(parents=True, exist_ok=True)
    (CORPUS / "json_serialize" / "record.json").write_text(RECORD)
    for target, inputs in REGRESSIONS.items():
        for name, data in inputs.items():
            (CORPUS / target / name).write_bytes(data)


if __name__ == "__main__":
    main()
