#!/usr/bin/env python3
"""Writes the placeholder sound clips into content/audio/.

Each clip is a short tone, sweep, siren or noise burst written as 16-bit
PCM WAV; the file stem is the clip's name, which is the name the game
requests it by. Re-running rewrites the same bytes.

    python3 tools/make_tones.py
"""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
OUT = Path(__file__).resolve().parent.parent / "content" / "audio"

# name, kind, seconds, frequency (Hz), channels, quiet lead-in/out (seconds)
CLIPS = [
    ("Pop", "sine", 0.15, 880.0, 1, 0.0),
    ("Back-car", "sine", 0.2, 440.0, 1, 0.0),
    ("Bonus-Item", "sweep", 0.3, 660.0, 1, 0.0),
    ("Engine-Move", "engine", 1.0, 110.0, 1, 0.0),
    ("Engine-Stop", "fall", 0.6, 220.0, 1, 0.0),
    ("Engine-Idle", "engine", 1.0, 70.0, 1, 0.0),
    ("Siren", "siren", 1.0, 800.0, 1, 0.0),
    ("Voice-Hello", "sweep", 0.3, 330.0, 2, 0.2),
]


def envelope(t, seconds):
    """A 10 ms fade in and out, so clips start and end without a click."""
    edge = 0.01
    return max(0.0, min(1.0, t / edge, (seconds - t) / edge))


def sample(kind, t, seconds, freq, noise):
    if kind == "sine":
        return math.sin(2 * math.pi * freq * t)
    if kind == "sweep":  # rises by an octave
        f = freq * (1 + t / seconds)
        return math.sin(2 * math.pi * f * t)
    if kind == "fall":  # falls to half
        f = freq * (1 - 0.5 * t / seconds)
        return math.sin(2 * math.pi * f * t)
    if kind == "siren":  # two notes, four times a second
        f = freq if int(t * 4) % 2 == 0 else freq * 0.75
        return math.sin(2 * math.pi * f * t)
    if kind == "engine":  # a low hum with some rumble
        return 0.7 * math.sin(2 * math.pi * freq * t) + 0.3 * (noise.random() * 2 - 1)
    raise ValueError(kind)


def write_clip(name, kind, seconds, freq, channels, quiet):
    noise = random.Random(name)
    frames = []
    lead = int(quiet * RATE)
    body = int(seconds * RATE)
    for i in range(lead + body + lead):
        value = 0.0
        if lead <= i < lead + body:
            t = (i - lead) / RATE
            value = 0.5 * envelope(t, seconds) * sample(kind, t, seconds, freq, noise)
        pcm = struct.pack("<h", int(round(value * 32767)))
        frames.append(pcm * channels)
    with wave.open(str(OUT / f"{name}.wav"), "wb") as out:
        out.setnchannels(channels)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(frames))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for clip in CLIPS:
        write_clip(*clip)
    print(f"wrote {len(CLIPS)} clips to {OUT}")


if __name__ == "__main__":
    main()
