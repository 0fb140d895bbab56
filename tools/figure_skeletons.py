#!/usr/bin/env python3
"""Placeholder figure skeletons shared by the minigame generators: DREK and
TANSU (and any other character a scene needs) as one-bone figures in the
character's shade, with every animation those scenes name.

Other generators import this module (tools/ is on the path of any script
run from it):

    FIGURES -> {character: {animation name: (seconds, motion)}}
        The animations each shared figure carries. motion is one of
        "bob" (up and down), "sway" (rock side to side), "spin" (a full
        turn), "hop" (one jump) or "lie" (lying on its side, breathing).

    skeleton_asset(character) -> "skeletons/figures/<CHARACTER>.json"
        The asset path a SkeletonAnimation names.

    figure_skeleton(character, animations=None) -> dict
        The skeleton document; `animations` defaults to FIGURES[character]
        (a scene may pass a table of its own for a character not listed).

    write_figure(character, animations=None)
        Writes the skeleton and its picture (content/images/figures/).

    write_figures()
        write_figure for every character of FIGURES.

Running this file writes the shared figures; re-running rewrites the same
bytes.

    python3 tools/figure_skeletons.py
"""

from pathlib import Path

from closing_storyboards import character_picture
from content_files import write_json
from scene_parts import one_bone_skeleton

CONTENT = Path(__file__).resolve().parent.parent / "content"
SIZE = 160  # world units the figure is drawn

# Every animation the minigames ask of the shared figures.
FIGURES = {
    "DREK": {
        "Drek_QuayMongMong": (1.0, "lie"),
        "Drek_QuayMongMong_Up": (0.8, "hop"),
        "Drek_Fun": (1.0, "bob"),
        "Drek_Xoay": (0.6, "spin"),
        "Drek_Run": (0.5, "bob"),
        "Dr_foodtruck_walk": (0.6, "sway"),
    },
    "TANSU": {
        # One celebration pass outlasts the 2.4 s until she walks on, so
        # her walk is asked for once.
        "Decor_Car_Fun": (3.0, "hop"),
        "Decor_Car_Move": (0.6, "sway"),
        "Decor_Car_Wait": (1.0, "bob"),
        "Tan_Faint": (1.0, "lie"),
        "Tan_Happy": (1.0, "bob"),
        "Tan_Happy_Up": (0.8, "hop"),
    },
}


def skeleton_asset(character):
    return f"skeletons/figures/{character}.json"


def picture_path(character):
    return f"images/figures/{character}.png"


def motion(kind, seconds):
    """The body bone's timelines of one animation."""
    half = seconds / 2
    if kind == "bob":
        return {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": half, "x": 0, "y": 12},
                              {"time": seconds, "x": 0, "y": 0}]}
    if kind == "sway":
        return {"rotate": [{"time": 0, "angle": -8}, {"time": half, "angle": 8}, {"time": seconds, "angle": -8}]}
    if kind == "spin":
        return {"rotate": [{"time": 0, "angle": 0}, {"time": half, "angle": 180}, {"time": seconds, "angle": 360}]}
    if kind == "hop":
        return {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": half, "x": 0, "y": 60},
                              {"time": seconds, "x": 0, "y": 0}]}
    if kind == "lie":
        return {"rotate": [{"time": 0, "angle": 90}, {"time": seconds, "angle": 90}],
                "scale": [{"time": 0, "x": 1, "y": 1}, {"time": half, "x": 1.05, "y": 1.05},
                          {"time": seconds, "x": 1, "y": 1}]}
    raise ValueError(f"unknown motion {kind!r}")


def figure_skeleton(character, animations=None):
    table = animations if animations is not None else FIGURES[character]
    return one_bone_skeleton(f"Figure_{character}", picture_path(character), (SIZE, SIZE),
                             {name: (seconds, motion(kind, seconds)) for name, (seconds, kind) in table.items()})


def write_figure(character, animations=None):
    write_json(CONTENT / skeleton_asset(character), figure_skeleton(character, animations))
    picture = CONTENT / picture_path(character)
    picture.parent.mkdir(parents=True, exist_ok=True)
    picture.write_bytes(character_picture(character))


def write_figures():
    for character in FIGURES:
        write_figure(character)


if __name__ == "__main__":
    write_figures()
