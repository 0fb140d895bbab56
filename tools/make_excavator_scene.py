#!/usr/bin/env python3
"""Writes the excavator's minigame scene and its placeholder content.

- content/scenes/PimbleCar_MG_Excavator.json: the camera at the origin with
  its zoom (CameraUtils, 400 size units a second), the HUD manager, the
  storyboard loader with the excavator's closing storyboards, the scene
  manager MinigameExcavator and, under "Minigame" (hidden while the
  storyboard plays): "MainExcavator" driving in from the left to
  "StopPoint"; the rocks "Stone_1".."Stone_3" (ids 1 to 3; 1 and 2 dug from
  the right, 3 from the left), each with its own "SubExcavator",
  "SubStone" (frozen until dug), "SubStone2" (the clearing), three spawn
  points and an "ExitPoint" in view; the trapped "Olka", "Drek" and
  "Tansu" with their voices and a "Sparkle", and TANSU's standing figure
  "Tansu_Stand".
- content/skeletons/excavator/*.json, content/images/excavator/*.png and
  content/audio/excavator/*.wav.

The scripted player waits until the excavator stands at "StopPoint", then
taps each rock whose "SubStone2" is still hidden and waits until it shows
and "MainExcavator" is back.

Re-running rewrites the same bytes.

    python3 tools/make_excavator_scene.py
"""

from pathlib import Path

from closing_storyboards import picture_path
from content_files import png, ref, write_file, write_json, write_tone
from scene_parts import box_picture, main_camera, one_bone_skeleton, sprite_object, storyboard_loader, ui_manager

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"

START = (-1300.0, -300.0)
STOP = (-700.0, -300.0)
# id, side it is dug from, rock centre, second excavator, exit point
STONES = [(1, "RIGHT", (100.0, -300.0), (-170.0, -300.0), (880.0, -330.0)),
          (2, "RIGHT", (620.0, -300.0), (350.0, -300.0), (880.0, -330.0)),
          (3, "LEFT", (-380.0, 60.0), (-100.0, 60.0), (-880.0, 30.0))]
STONE_SIZE = (260.0, 200.0)

# Each figure's animations, and its voices in clip order.
FIGURES = {
    "OLKA": ("Olka", ["Olka_Hurt", "Olka_Stand", "Olka_Walk", "Olka_Happy"],
             ["Hurt-1-Ol", "Hurt-2-Ol", "Laugh-Giggle-2-Ol"]),
    "DREK": ("Drek", ["Drek_QuayMongMong", "Drek_QuayMongMong_Up", "Drek_Fun", "Drek_Xoay", "Drek_Run",
                      "Dr_foodtruck_walk"],
             ["Yay-1-Dk", "Yay-2-Dk", "Yay-3-Dk", "Moan-Dk", "Tired-Moan-Dk"]),
    "TANSU": ("Tansu", ["Tan_Faint", "Tan_Happy", "Tan_Happy_Up", "Decor_Car_Move"],
              ["Happy-1-Ta", "Happy-2-Ta", "Happy-3-Ta", "Moan-Ta"]),
}
VOICE_PITCH = {"OLKA": 620.0, "DREK": 300.0, "TANSU": 760.0}

# ---------------------------------------------------------------- pictures


def round_picture(px, rgb):
    half = px / 2

    def pixel(x, y):
        dx, dy = x + 0.5 - half, y + 0.5 - half
        return (rgb[0], rgb[1], rgb[2], 255) if dx * dx + dy * dy <= (half - 1) ** 2 else (0, 0, 0, 0)

    return png(px, px, pixel)


PICTURES = {
    "images/excavator/Excavator.png": lambda: box_picture(24, 14, (240, 190, 40), (120, 90, 20)),
    "images/excavator/Arm.png": lambda: box_picture(16, 4, (200, 160, 30), (120, 90, 20)),
    "images/excavator/Rock.png": lambda: round_picture(24, (130, 120, 110)),
    "images/excavator/RockTop.png": lambda: round_picture(16, (150, 140, 128)),
    "images/excavator/Rubble.png": lambda: round_picture(16, (110, 100, 92)),
    "images/excavator/Sparkle.png": lambda: round_picture(8, (255, 240, 140)),
    "images/excavator/Ground.png": lambda: box_picture(24, 4, (150, 110, 70), (120, 85, 50)),
}


# ---------------------------------------------------------------- skeletons

# An animation as (seconds, body bone timelines), as one_bone_skeleton takes it.

def nod(seconds, angle):
    return seconds, {"rotate": [{"time": 0, "angle": 0}, {"time": seconds / 2, "angle": angle},
                                {"time": seconds, "angle": 0}]}


def hop(seconds, height):
    return seconds, {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": seconds / 2, "x": 0, "y": height},
                                   {"time": seconds, "x": 0, "y": 0}]}


def excavator_skeleton():
    return one_bone_skeleton("Excavator", "images/excavator/Excavator.png", (260, 150),
                             {"Idle": hop(1.0, 2), "Run": hop(0.4, 6), "Fun": nod(0.8, 8)})


def sub_excavator_skeleton():
    return one_bone_skeleton("SubExcavator", "images/excavator/Excavator.png", (260, 150),
                             {"Xe_MucDa_1": nod(1.0, -15), "Xe_Wait_2": hop(0.5, 3), "Xe_XaDa_3": nod(1.0, 15)})


def stone_skeleton():
    lift = (1.0, {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1.0, "x": 0, "y": 160}]})
    return one_bone_skeleton("RockTop", "images/excavator/RockTop.png", (240, 120), {"Da_Muc_LopTren": lift})


def rubble_skeleton():
    fall = (0.8, {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.8, "x": 0.2, "y": 0.2}]})
    return one_bone_skeleton("Rubble", "images/excavator/Rubble.png", (260, 120), {"XaDa_Final": fall})


def figure_skeleton(character):
    _, names, _ = FIGURES[character]
    animations = {}
    for name in names:
        looped = name.endswith(("Hurt", "Faint", "QuayMongMong", "walk", "Walk", "Run", "Move"))
        animations[name] = hop(0.6, 10) if looped else nod(0.6, 12)
    return one_bone_skeleton("Excavator_" + character, picture_path(character), (140, 140), animations)


def skeleton_path(character):
    return "skeletons/excavator/Figure_%s.json" % character


SKELETONS = {
    "skeletons/excavator/Excavator.json": excavator_skeleton,
    "skeletons/excavator/SubExcavator.json": sub_excavator_skeleton,
    "skeletons/excavator/RockTop.json": stone_skeleton,
    "skeletons/excavator/Rubble.json": rubble_skeleton,
}


def voice_path(clip):
    return "audio/excavator/%s.wav" % clip


# ---------------------------------------------------------------- scene

def sprite(name, picture, px, size, position=(0, 0), order=0, active=True):
    scale = [size[0] / px[0] * 100.0, size[1] / px[1] * 100.0, 1]
    return sprite_object(name, picture, scale, position, order, layer=None, active=active)


def skeleton_component(asset, animation, loop, order, time_scale=1.0):
    fields = {"skeletonDataAsset": {"asset": asset}, "animationName": animation, "loop": loop,
              "renderer": {"sortingLayerName": "Default", "sortingOrder": order}}
    if time_scale != 1.0:
        fields["timeScale"] = time_scale
    return {"type": "SkeletonAnimation", "fields": fields}


def excavator_node(name, ident, asset, animation, loop, position, order, active=True, time_scale=1.0, mover=False):
    components = [skeleton_component(asset, animation, loop, order, time_scale)]
    fields = {"p_skeAnim": ref(ident, "SkeletonAnimation")}
    if mover:
        components.append({"type": "Movement", "fields": {"p_speed": 800.0}})
        fields["p_movement"] = ref(ident, "Movement")
    components.append({"type": "Excavator", "fields": fields})
    node = {"name": name, "id": ident, "transform": {"position": [position[0], position[1], 0]},
            "components": components}
    if not active:
        node["active"] = False
    return node


def point(name, ident, at):
    return {"name": name, "id": ident, "transform": {"position": [at[0], at[1], 0]}}


def stone(index, stone_id, side, centre, digger, exit_at):
    ident = "stone_%d" % stone_id
    dx, dy = digger[0] - centre[0], digger[1] - centre[1]
    spot = (0.0, -30.0)
    children = [
        sprite("Rock", "images/excavator/Rock.png", (24, 24), STONE_SIZE, order=20 + 10 * index),
        excavator_node("SubExcavator", ident + "_sub", "skeletons/excavator/SubExcavator.json", "Xe_MucDa_1",
                       False, (dx, dy), 40, active=False),
        excavator_node("SubStone", ident + "_top", "skeletons/excavator/RockTop.json", "Da_Muc_LopTren", False,
                       (0.0, 40.0), 21 + 10 * index, time_scale=0.0),
        excavator_node("SubStone2", ident + "_rubble", "skeletons/excavator/Rubble.json", "XaDa_Final", False,
                       (0.0, 0.0), 22 + 10 * index, active=False),
        point("SpawnOlka", ident + "_olka", spot), point("SpawnDrek", ident + "_drek", spot),
        point("SpawnTansu", ident + "_tansu", spot),
        point("ExitPoint", ident + "_exit", (exit_at[0] - centre[0], exit_at[1] - centre[1])),
    ]
    return {"name": "Stone_%d" % stone_id, "id": ident, "transform": {"position": [centre[0], centre[1], 0]},
            "components": [
                {"type": "BoxCollider2D", "fields": {"size": list(STONE_SIZE)}},
                {"type": "BoxUtils"},
                {"type": "Stone", "fields": {
                    "p_stoneId": stone_id, "p_direction": side, "p_box": ref(ident, "BoxUtils"),
                    "p_subExcavator": ref(ident + "_sub", "Excavator"),
                    "p_subStone": ref(ident + "_top", "Excavator"),
                    "p_subStone2": ref(ident + "_rubble", "Excavator"),
                    "p_spawnOlkaPosition": ref(ident + "_olka"), "p_spawnDrekPosition": ref(ident + "_drek"),
                    "p_spawnTansuPosition": ref(ident + "_tansu"), "p_exitPoint": ref(ident + "_exit")}}],
            "children": children}


def figure(character, name, ident, position, face, active=True):
    _, _, clips = FIGURES[character]
    voices = ident + "_voices"
    sparkle = sprite("Sparkle", "images/excavator/Sparkle.png", (8, 8), (60, 60), (40, 70), order=5)
    sparkle["id"] = ident + "_sparkle"
    node = {"name": name, "id": ident, "transform": {"position": [position[0], position[1], 0]},
            "components": [
                skeleton_component(skeleton_path(character), FIGURES[character][1][0], True, 10),
                {"type": "AudioController"},
                {"type": "CharacterExcavator", "fields": {
                    "p_charName": character, "p_speed": 300.0, "p_skeAnim": ref(ident, "SkeletonAnimation"),
                    "p_faceDirection": face, "p_efxSparking": ref(ident + "_sparkle"),
                    "p_soundHolder": ref(voices, "AudioHolder")}}],
            "children": [sparkle, {"name": "Voices", "id": voices, "components": [
                {"type": "AudioSource"},
                {"type": "AudioHolder", "fields": {"p_audioSource": ref(voices, "AudioSource"),
                                                   "p_sounds": [{"asset": voice_path(c)} for c in clips],
                                                   "p_timeBetweenTwoSound": 1.5}}]}]}
    if not active:
        node["active"] = False
    return node


def scene():
    trapped = [figure(c, FIGURES[c][0], "figure_" + c, (0.0, -600.0 - 100 * i), "RIGHT")
               for i, c in enumerate(FIGURES)]
    standing = figure("TANSU", "Tansu_Stand", "figure_TANSU_stand", (0.0, -900.0), "RIGHT", active=False)
    stones = [stone(i, *s) for i, s in enumerate(STONES)]
    ground = sprite("Ground", "images/excavator/Ground.png", (24, 4), (1920, 300), (0, -420), order=-10)
    ledge = sprite("Ledge", "images/excavator/Ground.png", (24, 4), (700, 60), (-450, -40), order=-9)
    main = excavator_node("MainExcavator", "main", "skeletons/excavator/Excavator.json", "Idle", True, START, 40,
                          mover=True)
    minigame = {"name": "Minigame", "id": "minigame",
                "children": [ground, ledge, main, point("StopPoint", "stop", STOP)] + stones + trapped + [standing]}
    manager = {"name": "MinigameExcavator", "components": [{"type": "MinigameExcavator", "fields": {
        "p_sLoader": ref("loader", "STB_Loader"), "p_mainExcavator": ref("main", "Excavator"),
        "p_stones": [ref("stone_%d" % s[0], "Stone") for s in STONES],
        "p_mainCharacters": [ref("figure_" + c, "CharacterExcavator") for c in FIGURES],
        "p_subCharacters": [ref("figure_TANSU_stand", "CharacterExcavator")],
        "p_camUtils": ref("camera", "CameraUtils"), "p_zoomInOrthSize": 500.0, "stopPoint": ref("stop")}}]}
    # PlayFinal puts the loader at the origin, in the middle of the view.
    camera = main_camera([0.75, 0.86, 0.95, 1], {"type": "CameraUtils", "fields": {"p_zoomSpeed": 400.0}})
    return {"objects": [camera, ui_manager("EXCAVATOR"), storyboard_loader("EXCAVATOR"), minigame, manager]}


def main():
    write_json(CONTENT / "scenes" / "PimbleCar_MG_Excavator.json", scene())
    for path, make in SKELETONS.items():
        write_json(CONTENT / path, make())
    for character in FIGURES:
        write_json(CONTENT / skeleton_path(character), figure_skeleton(character))
        for i, clip in enumerate(FIGURES[character][2]):
            write_tone(CONTENT / voice_path(clip), 0.3, VOICE_PITCH[character] * (1 + 0.1 * i), 1.1)
    for path, make in PICTURES.items():
        write_file(CONTENT / path, make())


if __name__ == "__main__":
    main()
