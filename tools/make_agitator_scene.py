#!/usr/bin/env python3
"""Writes the concrete mixer's minigame scene and its placeholder content.

- content/scenes/PimbleCar_MG_Agitator.json: the camera (one world unit per
  pixel of a 1920 x 1080 screen, at the origin), the HUD manager, the
  sound effects "fall" and "Success-Cute", the storyboard loader with the
  mixer's closing storyboards (tools/closing_storyboards.py) and
  "Minigame" (at the origin, hidden while a storyboard plays), which
  carries the manager MinigameAgitator and holds: the backgrounds of OLKA,
  MIREL and NUVIK, the truck "Truck" with its drop box "DropBox", the tub
  "Tub", one material "Item_<ITEM_TYPE>" per kind, the row of four icons
  "Icon_1" to "Icon_4" (tools/ingredient_icons.py), the watching figures
  "Olka", "Mirel", "Drek" and "Nuvik" with two voice lists each, and the
  finish objects "House", "Hole" and "Wall" with their sounds and the
  camera's markers "HousePosition", "HolePosition", "WallPosition"
  FINISH_X to the right.
- content/skeletons/agitator/*.json, content/images/agitator/*.png and
  content/audio/agitator/*.wav: the truck, the tub, the materials, the
  figures and the finish objects, and their sounds.

The scripted player taps every icon whose material shows at full scale
with no mark until the decoration is requested (in the first deal it drags
one icon onto "DropBox" first): the materials SAND and XIMANG belong in
the mix, the other six do not.

Re-running rewrites the same bytes.

    python3 tools/make_agitator_scene.py
"""

from pathlib import Path

import ingredient_icons
from closing_storyboards import character_picture
from content_files import png, ref, write_file, write_json, write_tone
from scene_parts import (audio_clips, box_picture, main_camera, one_bone_skeleton, sprite_object, storyboard_loader,
                         ui_manager)

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
CAR = "AGITATOR_TRUCK"
# The icon row's sound effects, kept at hand for the scene's code.
CHOOSE_CLIPS = ["audio/choose/fall.wav", "audio/choose/Success-Cute.wav"]

ITEMS = ["SAND", "CUI", "LA", "WATER", "RAC", "SOAP", "XIMANG", "ROCK"]
WRONG = ["CUI", "LA", "WATER", "RAC", "SOAP", "ROCK"]
ITEM_SHADES = {"SAND": (230, 200, 120), "CUI": (140, 90, 50), "LA": (80, 170, 70), "WATER": (80, 150, 230),
               "RAC": (120, 120, 100), "SOAP": (240, 150, 200), "XIMANG": (150, 150, 160), "ROCK": (90, 90, 90)}
ICON_COUNT = 4
ICON_ROW_Y = -400
ICON_GAP = 260
FINISH_X = 2400
POUR_SECONDS = 1.5
FINISH_SECONDS = 2.0

TRUCK_AT = (-420, -20)
TUB_AT = (-60, -130)

# Watching figures: object name, character, animations (name, seconds,
# motion) and the idle animation they start on.
FIGURES = [
    ("Olka", "OLKA", ["Agitator_Olka_Wait", "Agitator_Olka_Surprise", "Agitator_Olka_Happy", "Agitator_Olka_Final"],
     (380, -120)),
    ("Mirel", "MIREL", ["Mir_Wait", "Mir_Surprise", "Mir_Surprise_loop", "Mir_Happy"], (330, -120)),
    ("Drek", "DREK", ["Drek_Wait", "Drek_Suprise", "Drek_Fun_Finish"], (520, -120)),
    ("Nuvik", "NUVIK", ["Nuvik_Agitator_Wait", "Nuvik_Agitator_Final", "Nuvik_Agitator_Fun"], (420, -120)),
]

# Finish objects: object name, scene field, animations.
FINISHES = [("House", "p_house", "p_housePosition", ["Finish_House", "Finish_House_Wait"]),
            ("Hole", "p_hole", "p_holePosition", ["Finish_Hole", "Finish_Hole_Wait"]),
            ("Wall", "p_wall", "p_wallPosition", ["Finish_Wall"])]

BACKGROUNDS = [("BgOlka", "p_BgOlka", (250, 225, 190)), ("BgMirel", "p_BgMirel", (200, 225, 250)),
               ("BgNuvik", "p_BgNuvik", (225, 205, 245))]


# ---------------------------------------------------------------- pictures

def square_picture(rgb, px=8):
    return box_picture(px, px, rgb)


def blob_picture(rgb, px=24):
    half = px / 2

    def pixel(x, y):
        dx, dy = (x + 0.5 - half) / half, (y + 0.5 - half) / half
        return (rgb[0], rgb[1], rgb[2], 255) if dx * dx + dy * dy <= 0.9 else (0, 0, 0, 0)

    return png(px, px, pixel)


def picture(name):
    return "images/agitator/%s.png" % name


PICTURES = {picture("Truck"): lambda: square_picture((240, 150, 40)),
            picture("Drum"): lambda: blob_picture((200, 200, 210)),
            picture("Tub"): lambda: square_picture((120, 110, 100)),
            picture("Concrete"): lambda: square_picture((170, 170, 175)),
            picture("House"): lambda: square_picture((210, 120, 90)),
            picture("Hole"): lambda: blob_picture((70, 50, 40)),
            picture("Wall"): lambda: square_picture((180, 90, 70)),
            picture("Ground"): lambda: square_picture((150, 120, 80))}
PICTURES.update({picture("Item_" + k): (lambda rgb: lambda: blob_picture(rgb))(ITEM_SHADES[k]) for k in ITEMS})
PICTURES.update({picture(name): (lambda rgb: lambda: square_picture(rgb))(rgb) for name, _, rgb in BACKGROUNDS})


# ---------------------------------------------------------------- skeletons

def skeleton_path(name):
    return "skeletons/agitator/%s.json" % name


def bob(seconds, height=8):
    return {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": seconds / 2, "x": 0, "y": height},
                          {"time": seconds, "x": 0, "y": 0}]}


def shake(seconds, angle=12):
    return {"rotate": [{"time": 0, "angle": 0}, {"time": seconds / 4, "angle": angle},
                       {"time": seconds * 3 / 4, "angle": -angle}, {"time": seconds, "angle": 0}]}


def fill(seconds, start, end):
    return {"scale": [{"time": 0, "x": 1, "y": start}, {"time": seconds, "x": 1, "y": end}]}


def truck_skeleton():
    """The truck's body and its drum, which turns while it pours."""
    turn = {"rotate": [{"time": 0, "angle": 0}, {"time": POUR_SECONDS, "angle": -360}]}
    data = one_bone_skeleton("Truck", picture("Truck"), (360, 150),
                             {"DoXiMang": (POUR_SECONDS, shake(POUR_SECONDS, 3)), "Idle": (1.0, bob(1.0, 2)),
                              "Run": (0.5, bob(0.5, 4)), "Fun": (1.0, shake(1.0, 4))})
    data["bones"].append({"name": "drum", "parent": "body", "x": 40, "y": 110})
    data["slots"].append({"name": "drum", "bone": "drum", "attachment": "drum"})
    data["skins"][0]["attachments"]["drum"] = {"drum": {"path": picture("Drum"), "width": 180, "height": 140}}
    data["animations"]["DoXiMang"]["bones"]["drum"] = turn
    return data


def tub_skeleton():
    """The tub and the concrete in it, which fills halfway at each pour."""
    data = one_bone_skeleton("Tub", picture("Tub"), (260, 90),
                             {"DoVaoThao_Lan1": (1.0, {}), "DoVaoThao_Lan2": (1.0, {})})
    data["bones"].append({"name": "concrete", "parent": "body", "y": -30})
    data["slots"].append({"name": "concrete", "bone": "concrete", "attachment": "concrete"})
    data["skins"][0]["attachments"]["concrete"] = {"concrete": {
        "path": picture("Concrete"), "width": 240, "height": 60, "y": 30}}
    data["animations"]["DoVaoThao_Lan1"]["bones"] = {"concrete": fill(1.0, 0.0, 0.5)}
    data["animations"]["DoVaoThao_Lan2"]["bones"] = {"concrete": fill(1.0, 0.5, 1.0)}
    return data


def item_skeleton(kind):
    return one_bone_skeleton("Item_" + kind, picture("Item_" + kind), (120, 120),
                             {"Idle": (1.0, bob(1.0, 4)), "Wrong": (0.5, shake(0.5))})


def figure_skeleton(character, animations):
    return one_bone_skeleton(character, picture("Char_" + character), (150, 150),
                             {a: (1.0, shake(1.0, 8) if "Surprise" in a or "Suprise" in a or a.endswith("Final")
                                  else bob(1.0)) for a in animations})


def finish_skeleton(name, animations):
    return one_bone_skeleton(name, picture(name), (420, 300),
                             {a: (1.0, bob(1.0, 3)) if a.endswith("_Wait") else
                              (FINISH_SECONDS, fill(FINISH_SECONDS, 0.2, 1.0)) for a in animations})


# ---------------------------------------------------------------- sounds

def audio(name):
    return "audio/agitator/%s.wav" % name


TONES = {audio("Voice_" + c): (0.3, 400.0 + 60.0 * i, 1.2) for i, (_, c, _, _) in enumerate(FIGURES)}
TONES.update({audio("Voice2_" + c): (0.3, 700.0 + 60.0 * i, 0.9) for i, (_, c, _, _) in enumerate(FIGURES)})
TONES[audio("Building")] = (0.8, 180.0, 1.0)


# ---------------------------------------------------------------- scene

def sprite(name, image, size_units, position, order=0, layer="Background", ident=None, px=8):
    scale = [size_units[0] * 100.0 / px, size_units[1] * 100.0 / px, 1]
    return sprite_object(name, image, scale, position, order, layer, ident=ident)


def skeleton_object(name, ident, skeleton, animation, position, loop, order, layer="Item", extra=None):
    node = {"name": name, "id": ident, "transform": {"position": [position[0], position[1], 0]},
            "components": [{"type": "SkeletonAnimation", "fields": {
                "skeletonDataAsset": {"asset": skeleton_path(skeleton)}, "animationName": animation, "loop": loop,
                "renderer": {"sortingLayerName": layer, "sortingOrder": order}}}] + (extra or [])}
    return node


def holder(name, ident, clip, loop=False, gap=0.0):
    return {"name": name, "id": ident, "components": [
        {"type": "AudioSource", "fields": {"loop": loop}},
        {"type": "AudioHolder", "fields": {"p_audioSource": ref(ident, "AudioSource"),
                                           "p_sounds": [{"asset": clip}], "p_timeBetweenTwoSound": gap}}]}


def materials():
    nodes = []
    for kind in ITEMS:
        ident = "item_" + kind
        nodes.append(skeleton_object("Item_" + kind, ident, "Item_" + kind, "Idle", (0, -900), True, 10, extra=[
            {"type": "Item", "fields": {"p_skeAnim": ref(ident, "SkeletonAnimation"), "p_type": kind}}]))
    return nodes


def icon_row():
    first_x = -ICON_GAP * (ICON_COUNT - 1) / 2.0
    icons = [ingredient_icons.icon("icon_%d" % (i + 1), "Icon_%d" % (i + 1), (first_x + ICON_GAP * i, 0), ITEMS)
             for i in range(ICON_COUNT)]
    return {"name": "Icons", "transform": {"position": [0, ICON_ROW_Y, 0]}, "children": icons}


def figures():
    nodes = []
    for name, character, animations, at in FIGURES:
        ident = "figure_" + character
        voices = [holder("Voice1", ident + "_voice1", audio("Voice_" + character), gap=1.5),
                  holder("Voice2", ident + "_voice2", audio("Voice2_" + character), gap=1.5)]
        node = skeleton_object(name, ident, character, animations[0], at, True, 12, extra=[
            {"type": "CharacterAgitator", "fields": {
                "p_charName": character, "p_skeAnim": ref(ident, "SkeletonAnimation"),
                "p_soundHolder_1": ref(ident + "_voice1", "AudioHolder"),
                "p_soundHolder_2": ref(ident + "_voice2", "AudioHolder")}}])
        node["children"] = voices
        nodes.append(node)
    return nodes


def finishes():
    nodes = []
    for name, _, _, animations in FINISHES:
        ident = "finish_" + name.lower()
        node = skeleton_object(name, ident, name, animations[-1] if len(animations) > 1 else animations[0],
                               (FINISH_X, -120), False, 6)
        node["children"] = [holder("Sound", ident + "_sound", audio("Building"), loop=True)]
        nodes.append(node)
        nodes.append({"name": name + "Position", "id": ident + "_position",
                      "transform": {"position": [FINISH_X, 0, 0]}})
    return nodes


def manager_fields():
    fields = {"p_sLoader": ref("loader", "STB_Loader"),
              "p_skeAnimAgitator": ref("truck", "SkeletonAnimation"),
              "p_skeAnimThao": ref("tub", "SkeletonAnimation"),
              "p_boxAgitator": ref("drop_box", "BoxUtils"),
              "p_characters": [ref("figure_" + c, "CharacterAgitator") for _, c, _, _ in FIGURES],
              "p_icons": [ref("icon_%d" % (i + 1), "TouchingIcon") for i in range(ICON_COUNT)],
              "p_wrongItems": WRONG,
              "p_templateItems": [ref("item_" + k, "Item") for k in ITEMS],
              "p_camera": ref("camera")}
    for name, field, position_field, _ in FINISHES:
        ident = "finish_" + name.lower()
        fields[field] = ref(ident)
        fields[position_field] = ref(ident + "_position", "Transform")
    for name, field, _ in BACKGROUNDS:
        fields[field] = ref("bg_" + name)
    return fields


def scene():
    backgrounds = [sprite(name, picture(name), (1920, 1080), (0, 0), ident="bg_" + name) for name, _, _ in BACKGROUNDS]
    ground = sprite("Ground", picture("Ground"), (5200, 200), (1200, -440), order=1)
    truck = skeleton_object("Truck", "truck", "Truck", "Idle", TRUCK_AT, True, 5)
    drop_box = {"name": "DropBox", "id": "drop_box", "transform": {"position": [TRUCK_AT[0], TRUCK_AT[1] + 60, 0]},
                "components": [{"type": "BoxCollider2D", "fields": {"size": [480, 320], "isTrigger": True}},
                               {"type": "BoxUtils"}]}
    tub = skeleton_object("Tub", "tub", "Tub", "DoVaoThao_Lan1", TUB_AT, False, 5)
    minigame = {"name": "Minigame", "id": "minigame",
                "components": [{"type": "MinigameAgitator", "fields": manager_fields()}],
                "children": backgrounds + [ground, truck, drop_box, tub] + materials() + [icon_row()]
                + figures() + finishes()}
    # PlayFinal puts the loader at the origin, where the camera stands
    # until the finish moves it.
    return {"objects": [main_camera([0.75, 0.85, 0.95, 1]), ui_manager(CAR), audio_clips(CHOOSE_CLIPS),
                        storyboard_loader(CAR), minigame]}


def main():
    write_json(CONTENT / "scenes" / "PimbleCar_MG_Agitator.json", scene())
    ingredient_icons.write_content()
    write_json(CONTENT / skeleton_path("Truck"), truck_skeleton())
    write_json(CONTENT / skeleton_path("Tub"), tub_skeleton())
    for kind in ITEMS:
        write_json(CONTENT / skeleton_path("Item_" + kind), item_skeleton(kind))
    for _, character, animations, _ in FIGURES:
        write_json(CONTENT / skeleton_path(character), figure_skeleton(character, animations))
        path = CONTENT / picture("Char_" + character)
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(character_picture(character))
    for name, _, _, animations in FINISHES:
        write_json(CONTENT / skeleton_path(name), finish_skeleton(name, animations))
    for path, make in PICTURES.items():
        write_file(CONTENT / path, make())
    for path, (seconds, freq, rise) in TONES.items():
        write_tone(CONTENT / path, seconds, freq, rise)


if __name__ == "__main__":
    main()
