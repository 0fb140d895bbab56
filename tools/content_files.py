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


# A 3 x 5 pixel font for the names written on placeholder pictures: each
# glyph is five rows of three bits, the top row first.
FONT = {
    "A": (2, 5, 7, 5, 5), "B": (6, 5, 6, 5, 6), "C": (3, 4, 4, 4, 3), "D": (6, 5, 5, 5, 6),
    "E": (7, 4, 6, 4, 7), "F": (7, 4, 6, 4, 4), "G": (3, 4, 5, 5, 3), "H": (5, 5, 7, 5, 5),
    "I": (7, 2, 2, 2, 7), "J": (1, 1, 1, 5, 2), "K": (5, 5, 6, 5, 5), "L": (4, 4, 4, 4, 7),
    "M": (5, 7, 7, 5, 5), "N": (6, 5, 5, 5, 5), "O": (2, 5, 5, 5, 2), "P": (6, 5, 6, 4, 4),
    "Q": (2, 5, 5, 6, 3), "R": (6, 5, 6, 5, 5), "S": (3, 4, 2, 1, 6), "T": (7, 2, 2, 2, 2),
    "U": (5, 5, 5, 5, 7), "V": (5, 5, 5, 5, 2), "W": (5, 5, 7, 7, 5), "X": (5, 5, 2, 5, 5),
    "Y": (5, 5, 2, 2, 2), "Z": (7, 1, 2, 4, 7), "0": (7, 5, 5, 5, 7), "1": (2, 6, 2, 2, 7),
    "2": (6, 1, 2, 4, 7), "3": (6, 1, 2, 1, 6), "4": (5, 5, 7, 1, 1), "5": (7, 4, 6, 1, 6),
    "6": (3, 4, 7, 5, 7), "7": (7, 1, 1, 2, 2), "8": (7, 5, 7, 5, 7), "9": (7, 5, 7, 1, 6),
    " ": (0, 0, 0, 0, 0), "-": (0, 0, 7, 0, 0), "_": (0, 0, 0, 0, 7),
}


def labelled(width, height, pixel, label):
    """`pixel` with `label` written across the middle in dark letters on a
    light halo, as large as fits; unchanged when it does not fit."""
    text = "".join(c if c in FONT else " " for c in label.upper())
    columns = len(text) * 4 - 1

    def inked(gx, gy):
        if not (0 <= gy < 5 and 0 <= gx < columns) or gx % 4 == 3:
            return False
        return FONT[text[gx // 4]][gy] >> (2 - gx % 4) & 1 == 1

    scale = min(width // (columns + 2) if columns > 0 else 0, height // 7)
    if scale < 1:
        return pixel
    left = (width - columns * scale) // 2
    top = (height - 5 * scale) // 2

    def written(x, y):
        base = pixel(x, y)
        gx, gy = (x - left) // scale, (y - top) // scale
        if inked(gx, gy):
            return (20, 20, 20, 255)
        if any(inked(gx + dx, gy + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
            return (250, 250, 250, 255)
        return base

    return written


def png(width, height, pixel, label=None):
    """A 32-bit RGBA PNG whose pixel (x, y) is pixel(x, y) -> (r, g, b, a),
    with `label` (a name) written on it when given."""
    if label:
        pixel = labelled(width, height, pixel, label)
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


# Placeholder shapes, one per kind of object, as pixel functions for png().

def _shade(rgb, factor, alpha=255):
    return (min(255, int(rgb[0] * factor)), min(255, int(rgb[1] * factor)), min(255, int(rgb[2] * factor)), alpha)


def wheel_shape(px, spoke=True):
    """A round tyre with a grey hub (and a spoke that shows it turning)."""
    half = px / 2

    def pixel(x, y):
        dx, dy = x + 0.5 - half, y + 0.5 - half
        d = math.hypot(dx, dy)
        if d > half - 1:
            return (0, 0, 0, 0)
        if spoke and abs(dy) < px / 16 and dx > 0:
            return (230, 230, 230, 255)
        return (40, 40, 40, 255) if d > half * 0.55 else (150, 150, 150, 255)

    return pixel


def body_shape(width, height, rgb):
    """A vehicle body: a box with a darker outline and two windows along
    its upper part."""
    edge = max(1, height // 12)

    def pixel(x, y):
        if min(x, y, width - 1 - x, height - 1 - y) < edge:
            return _shade(rgb, 0.6)
        in_band = height * 0.12 <= y < height * 0.42
        for left, right in ((0.1, 0.42), (0.58, 0.9)):
            if in_band and width * left <= x < width * right:
                return (200, 230, 250, 255)
        return _shade(rgb, 1.0)

    return pixel


def figure_shape(px, rgb):
    """A figure: a round head over a rounded body, in the figure's shade."""
    def pixel(x, y):
        cx = x + 0.5 - px / 2
        head = math.hypot(cx, y + 0.5 - px * 0.28) <= px * 0.22
        body = abs(cx) <= px * 0.34 and px * 0.5 <= y < px - 1
        if head:
            return (250, 220, 190, 255)
        return _shade(rgb, 1.0) if body else (0, 0, 0, 0)

    return pixel


def flag_shape(width, height, rgb):
    """A pole along the left edge carrying a chequered flag over most of
    its height."""
    pole = max(1, width // 6)

    def pixel(x, y):
        if x < pole:
            return (90, 70, 50, 255)
        if y < height * 0.6:
            return _shade(rgb, 1.0 if (x // max(1, width // 5) + y // max(1, width // 5)) % 2 == 0 else 0.75)
        return (0, 0, 0, 0)

    return pixel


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
    write_wave(path, frames, TONE_RATE)


def write_wave(path, frames, rate):
    """A mono 16-bit WAV file of the little-endian samples `frames`."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def write_file(path, data):
    """Writes the bytes `data` to `path`, making its folder first."""
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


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

