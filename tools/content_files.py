"""Writers the content generators share: PNG images, short WAV tones, JSON
files and scene references. Output is byte-for-byte reproducible.
Python 3 standard library only.
"""

import json
import math
import struct
import wave
import zlib

TONE_RATE = 11025


def png(width, height, pixel):
    """A 32-bit RGBA PNG whose pixel (x, y) is pixel(x, y) -> (r, g, b, a)."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw.extend(pixel(x, y))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def write_tone(path, seconds, freq, rise):
    """A short mono tone at TONE_RATE gliding by `rise` (factor) over its length."""
    count = int(seconds * TONE_RATE)
    frames = bytearray()
    phase = 0.0
    for i in range(count):
        t = i / TONE_RATE
        f = freq * (1 + (rise - 1) * t / seconds)
        phase += 2 * math.pi * f / TONE_RATE
        edge = max(0.0, min(1.0, t / 0.01, (seconds - t) / 0.01))
        frames.extend(struct.pack("<h", int(0.4 * 32767 * edge * math.sin(phase))))
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(TONE_RATE)
        w.writeframes(bytes(frames))


def write_json(path, doc, indent=1):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(doc, indent=indent) + "\n", encoding="utf-8")


def ref(ident, component=None):
    """A scene reference to the object `ident`, or to one of its components."""
    r = {"ref": ident}
    if component:
        r["component"] = component
    return r


def screen_adapter(size):
    """The camera's ratio adapter, placed before the camera: it keeps the
    authored width of the world from 4:3 to 2:1, so the size is 4/3 of the
    authored one at 4:3 and the authored one from 16:9 on."""
    target = round(size * 4 / 3, 6)
    return {"type": "CCameraMultipleResolution", "fields": {
        "p_OrthographicSizeRangeV2": [size, target], "p_TargetAspectRatioV2": [4, 3],
        "p_TargetOrthographicSize": target, "p_MoveDirection": "NONE"}}


# Overlay canvases are laid out on a 1920 x 1080 screen and scale with its
# height, so a 4:3 screen shows the same layout with room at the sides.
CANVAS_REFERENCE = {"referenceResolution": [1920, 1080], "matchWidthOrHeight": 1}

