#!/usr/bin/env python3
"""Writes the decoration scene and its placeholder content.

- content/scenes/PimbleCar_DecorCar.json: the camera, the HUD, the scene's
  sound clips, the DecorManager with one texture set per (character,
  vehicle) pair that reaches the decoration, the vehicle "CarDecor" with
  both alternatives of its parts (wheel groups "Wheel"/"Wheel2" holding
  "Wheel_1".."Wheel_3"/"Wheel2_1".."Wheel2_3", groups "UpperAndUnder1"/
  "UpperAndUnder2" holding "UpperPartCar"/"UnderPartCar" and
  "UpperPartCar2"/"UnderPartCar2", bodies "VehicleBody"/"VehicleBody2"),
  the six alternative buttons "BtnDecor_1".."BtnDecor_6" (sprites with
  touch boxes; 1 and 2 wheels, 3 and 4 upper-and-lower parts, 5 and 6
  bodies), the photo button "BtnSaveCar" on the canvas "PhotoCanvas", the
  backdrop, the character picture and the five decorating characters
  "Pimble_<CHARACTER>" (run-time skeletons with their voices).
- content/bundles/manifest.json: the part-image bundles
  "<CHARACTER>_<VEHICLE>/<part>" of every pair are added (other entries are
  kept), then tools/make_bundles.py builds every bundle of the manifest
  into content/bundles/pimblecar/.
- content/skeletons/decor/, content/images/decor/, content/audio/decor/:
  the characters' skeletons, atlases and materials, the pictures (icons,
  backdrop, flash, characters) and the sounds.

Alternative 1 of every category is shown at the start, alternative 2
hidden; a tap flies the other alternative in from its button and the shown
one back to its own button.

Re-running rewrites the same bytes.

    python3 tools/make_decor_scene.py
"""

import json
import math
import sys
from pathlib import Path

from content_files import CANVAS_REFERENCE, png, ref, screen_adapter, write_json, write_tone

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_bundles  # noqa: E402
from make_menu_scenes import CHARACTERS as PLAYABLE  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"

CARS = ["POLICE_CAR", "FOOD_TRUCK", "SCHOOL_BUS", "FIRE_TRUCK", "JEEP", "STEAMROLLER", "GARBAGE_TRUCK",
        "AMBULANCE", "EXCAVATOR", "AGITATOR_TRUCK", "TANK", "CRANE"]

# Who decorates each vehicle: the characters that can play it (the menu's
# lists), except the steamroller and the garbage truck, whose decorating
# character is drawn from three candidates.
DECORATORS = dict(PLAYABLE, STEAMROLLER=["NUVIK", "MIREL", "DREK"], GARBAGE_TRUCK=["NUVIK", "MIREL", "TANSU"])
# The order of the manager's character list.
PIMBLES = ["OLKA", "DREK", "TANSU", "MIREL", "NUVIK"]
# Vehicles whose lower parts the scene hides: their sets name no lower image.
NO_LOWER = {"FIRE_TRUCK", "GARBAGE_TRUCK", "AGITATOR_TRUCK"}

# Image slots: (part name, width, height).
SLOTS = [("Wheel_1", 90, 90), ("Wheel_2", 90, 90), ("Upper_1", 200, 70), ("Upper_2", 200, 70),
         ("Under_1", 320, 40), ("Under_2", 320, 40), ("Body_1", 380, 150), ("Body_2", 380, 150)]

SCREEN_W, SCREEN_H = 1920, 1080
# The camera looks at the world origin: a photo records its parts' world
# positions, and the album rebuilds them around its own origin.
# The photo frame holds the vehicle; the vehicle's rest height inside it is
# the one the photo effect returns it to.
FRAME_AT = (0.0, 100.0)
CAR_REST_Y = -98.0
CAR_AT = (FRAME_AT[0], FRAME_AT[1] + CAR_REST_Y)
SET_POSITIONS = [[CAR_AT[0], CAR_AT[1], 0], [CAR_AT[0], CAR_AT[1] + 125, 0], [CAR_AT[0], CAR_AT[1] - 95, 0],
                 [CAR_AT[0], CAR_AT[1], 0]]
WHEEL_POSITIONS = [[CAR_AT[0] - 120, CAR_AT[1] - 90, 0], [CAR_AT[0] + 120, CAR_AT[1] - 90, 0],
                   [CAR_AT[0], CAR_AT[1] - 90, 0]]
BUTTON_AT = [(-810, 340), (-630, 340), (-810, 100), (-630, 100), (-810, -140), (-630, -140)]
BUTTON_PX = 150
CHARACTER_AT = (660.0, -210.0)
PICTURE_AT = [660.0, 280.0, 0.0]


# Voices of each character (clip file stems); Olka's are addressed by index,
# Mirel's by name.
VOICES = {
    "OLKA": ["Olka-Wait-1", "Olka-Wait-2", "Olka-Fun-1", "Olka-Fun-2"],
    "MIREL": ["Happy-Mq", "Laugh-Evil-2-Mq", "Thinking-Um-Mq", "Sigh-Tired-Mq"],
    "TANSU": ["Tansu-Fun-1", "Tansu-Fun-2"],
    "DREK": ["Drek-Wait-1", "Drek-Wait-2"],
    "NUVIK": ["Nuvik-Wait-1", "Nuvik-Wait-2"],
}
CHARACTER_COLOURS = {"OLKA": (240, 120, 150), "DREK": (90, 140, 230), "TANSU": (250, 190, 60),
                     "MIREL": (150, 100, 210), "NUVIK": (80, 190, 120)}


def pairs():
    for car in CARS:
        for pimble in DECORATORS[car]:
            yield pimble, car


def part_names(car):
    return [("" if car in NO_LOWER and name.startswith("Under") else name) for name, _, _ in SLOTS]


def part_colour(car, slot):
    """A shade of the vehicle; alternative 2 is darker, wheels are grey."""
    i = CARS.index(car)
    if slot < 2:
        return [60 + 40 * slot, 60 + 40 * slot, 70 + 40 * slot, 255]
    base = (80 + (i * 53) % 170, 80 + (i * 97) % 170, 80 + (i * 29) % 170)
    k = 1.0 if slot % 2 == 0 else 0.65
    return [int(c * k) for c in base] + [255]


def manifest_entries():
    entries = []
    for pimble, car in pairs():
        names = part_names(car)
        for slot, (name, w, h) in enumerate(SLOTS):
            if not names[slot]:
                continue
            entries.append({"name": "%s_%s/%s" % (pimble, car, name),
                            "assets": [{"name": name, "width": w, "height": h, "color": part_colour(car, slot)}]})
    return entries


def is_decor_entry(entry):
    folder, _, part = entry["name"].partition("/")
    return part in {name for name, _, _ in SLOTS}


def update_manifest():
    path = CONTENT / "bundles" / "manifest.json"
    manifest = json.loads(path.read_text(encoding="utf-8"))
    kept = [e for e in manifest["bundles"] if not is_decor_entry(e)]
    manifest["bundles"] = kept + manifest_entries()
    lines = ",\n".join("  " + json.dumps(e) for e in manifest["bundles"])
    path.write_text('{"bundles": [\n' + lines + "\n]}\n", encoding="utf-8")
    return manifest


# --- pictures and sounds -------------------------------------------------

def solid(width, height, rgba):
    return png(width, height, lambda x, y: rgba)


def icon(k):
    """Button k: a round badge whose mark tells the category and alternative."""
    category, alt = divmod(k, 2)
    fill = [(250, 250, 250, 255), (255, 225, 120, 255)][alt]
    mark = [(60, 60, 70, 255), (220, 90, 90, 255), (70, 130, 220, 255)][category]

    def pixel(x, y):
        dx, dy = x - 31.5, y - 31.5
        r = math.hypot(dx, dy)
        if r > 31:
            return (0, 0, 0, 0)
        if r > 28:
            return (40, 40, 40, 255)
        if category == 0 and r < 14:
            return mark
        if category == 1 and abs(dy) < 8 and abs(dx) < 20:
            return mark
        if category == 2 and abs(dx) < 18 and abs(dy) < 14:
            return mark
        return fill

    return png(64, 64, pixel)


def character_skeleton(pimble):
    fun, wait = ("Decor_Mini_Fun", "Decor_Mini_Wait") if pimble == "NUVIK" else ("Decor_Car_Fun", "Decor_Car_Wait")
    animations = {
        wait: {"duration": 1.2, "bones": {"body": {"scale": [
            {"time": 0, "x": 1, "y": 1}, {"time": 0.6, "x": 1, "y": 1.04}, {"time": 1.2, "x": 1, "y": 1}]}}},
        fun: {"duration": 0.8, "bones": {
            "arm_l": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.4, "angle": 150}, {"time": 0.8, "angle": 0}]},
            "arm_r": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.4, "angle": -150}, {"time": 0.8, "angle": 0}]},
            "root": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.4, "x": 0, "y": 12},
                                   {"time": 0.8, "x": 0, "y": 0}]}}},
    }
    if pimble == "TANSU":
        animations["Decor_Car_Move"] = animations[wait]
    return {
        "skeleton": {"name": "Decor_" + pimble},
        "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 16},
                  {"name": "head", "parent": "body", "y": 26},
                  {"name": "arm_l", "parent": "body", "x": -14, "y": 8},
                  {"name": "arm_r", "parent": "body", "x": 14, "y": 8}],
        "slots": [{"name": "arm_l", "bone": "arm_l", "attachment": "arm"},
                  {"name": "body", "bone": "body", "attachment": "body"},
                  {"name": "head", "bone": "head", "attachment": "head"},
                  {"name": "arm_r", "bone": "arm_r", "attachment": "arm"}],
        "skins": [{"name": "default", "attachments": {
            "arm_l": {"arm": {"width": 8, "height": 24, "y": -8}},
            "body": {"body": {"width": 24, "height": 32}},
            "head": {"head": {"width": 24, "height": 24}},
            "arm_r": {"arm": {"width": 8, "height": 24, "y": -8}}}}],
        "animations": animations,
    }


def character_atlas(pimble):
    return {"pages": [{"name": "Decor_" + pimble, "texture": "images/decor/decor_%s.png" % pimble.lower(),
                       "width": 64, "height": 64,
                       "regions": [{"name": "body", "x": 0, "y": 0, "width": 24, "height": 32},
                                   {"name": "head", "x": 24, "y": 0, "width": 24, "height": 24},
                                   {"name": "arm", "x": 48, "y": 0, "width": 8, "height": 24}]}]}


def character_page(pimble):
    colour = CHARACTER_COLOURS[pimble] + (255,)
    skin = (250, 215, 180, 255)

    def pixel(x, y):
        row = 63 - y  # regions count from the lower-left corner
        if row < 32 and x < 24:
            return colour
        if row < 24 and 24 <= x < 48:
            return skin
        if row < 24 and 48 <= x < 56:
            return colour
        return (0, 0, 0, 0)

    return png(64, 64, pixel)


# --- the scene -----------------------------------------------------------

def asset(path):
    return {"asset": path}


def part(name, ident, layer, order, active=True):
    obj = {"name": name, "id": ident,
           "components": [{"type": "SpriteRenderer", "fields": {"sortingLayerName": layer, "sortingOrder": order}},
                          {"type": "ImageAssetCar", "fields": {"m_TypeObject": "SPRITE"}}]}
    if not active:
        obj["active"] = False
    return obj


def vehicle():
    def wheels(group, ident, prefix, active):
        obj = {"name": group, "id": ident,
               "children": [part("%s_%d" % (prefix, k), "%s_%d" % (ident, k), "Item", 5, active=False)
                            for k in (1, 2, 3)]}
        if not active:
            obj["active"] = False
        return obj

    def upper_and_under(group, ident, upper, under, active):
        obj = {"name": group, "id": ident, "children": [
            part(upper, ident + "_upper", "Item", 3), part(under, ident + "_under", "Item", 1)]}
        if not active:
            obj["active"] = False
        return obj

    return {"name": "PhotoFrame", "transform": {"position": [FRAME_AT[0], FRAME_AT[1], 0]}, "children": [
        {"name": "CarDecor", "id": "cardecor", "transform": {"position": [0, CAR_REST_Y, 0]}, "children": [
            wheels("Wheel", "wheel", "Wheel", True),
            wheels("Wheel2", "wheel2", "Wheel2", False),
            upper_and_under("UpperAndUnder1", "uu1", "UpperPartCar", "UnderPartCar", True),
            upper_and_under("UpperAndUnder2", "uu2", "UpperPartCar2", "UnderPartCar2", False),
            part("VehicleBody", "body1", "Item", 2),
            part("VehicleBody2", "body2", "Item", 2, active=False)]}]}


PART_IDS = ["wheel_1", "wheel_2", "wheel_3", "wheel2_1", "wheel2_2", "wheel2_3", "uu1_upper", "uu1_under",
            "uu2_upper", "uu2_under", "body1", "body2"]


def button(k):
    at = BUTTON_AT[k - 1]
    components = [{"type": "SpriteRenderer", "fields": {"sortingLayerName": "UI", "sortingOrder": 1}},
                  {"type": "BoxCollider2D", "fields": {"size": [64, 64]}}]
    if k <= 2:
        components.append({"type": "OnClickDecor", "fields": {"p_IsClick1": k == 1, "p_ManagerDecor": ref("manager")}})
    else:
        components.append({"type": "EventTrigger", "fields": {"triggers": [
            {"eventID": "PointerDown", "target": ref("manager", "DecorManager"), "method": "OnClickButton%d" % k}]}})
    return {"name": "BtnDecor_%d" % k, "id": "btn_%d" % k,
            "transform": {"position": [at[0], at[1], 0], "scale": [BUTTON_PX / 64, BUTTON_PX / 64, 1]},
            "components": components}


def texture_set(pimble, car):
    return {"p_NamePimble": pimble, "p_NameCar": car, "p_CarPartName": part_names(car),
            "p_CarIcon": [asset("images/decor/icon_%d.png" % k) for k in range(1, 7)],
            "p_ListPositionPartCar1": SET_POSITIONS, "p_ListPositionPartCar2": SET_POSITIONS,
            "p_ListPositionWheelPartCar": WHEEL_POSITIONS,
            "p_AssetPimble": asset("images/decor/picture_%s.png" % pimble.lower()),
            "p_Pimblepos": PICTURE_AT, "p_PimbleSc": [1, 1, 1]}


def character(pimble):
    lower = pimble.lower()
    wait = "Decor_Mini_Wait" if pimble == "NUVIK" else "Decor_Car_Wait"
    fun = "Decor_Mini_Fun" if pimble == "NUVIK" else "Decor_Car_Fun"
    ident = "pimble_" + lower
    return {"name": "Pimble_" + pimble, "id": ident, "active": False,
            "transform": {"position": [CHARACTER_AT[0], CHARACTER_AT[1], 0], "scale": [6, 6, 1]},
            "components": [
                {"type": "SkeletonAnimation", "fields": {"renderer": {"sortingLayerName": "SkeletonCharacter"}}},
                {"type": "SkeletonCreateRuntimeCar", "fields": {
                    "m_JsonFile": asset("skeletons/decor/Decor_%s.json" % pimble),
                    "atlas": [asset("skeletons/decor/Decor_%s_atlas.json" % pimble)],
                    "listMaterial": [asset("skeletons/decor/Decor_%s_material.json" % pimble)],
                    "listTextureAsset": [asset("images/decor/decor_%s.png" % lower)],
                    "m_animations": [fun, wait], "animationName": wait, "isLoop": True}},
                {"type": "AudioSource"},
                {"type": "AudioHolder", "fields": {
                    "p_audioSource": ref(ident, "AudioSource"),
                    "p_sounds": [asset("audio/decor/%s.wav" % v) for v in VOICES[pimble]],
                    "p_timeBetweenTwoSound": 3.0}},
                {"type": "CharacterDecor", "fields": {"p_character": pimble}}]}


def photo_canvas():
    return {"name": "PhotoCanvas",
            "transform": {"type": "RectTransform",
                          "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            "components": [{"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingLayerName": "UI",
                                                         **CANVAS_REFERENCE}},
                           {"type": "GraphicRaycaster"}],
            "children": [{"name": "BtnSaveCar", "id": "btnSaveCar",
                          "transform": {"type": "RectTransform", "fields": {
                              "anchorMin": [1, 0], "anchorMax": [1, 0], "anchoredPosition": [-170, 150],
                              "sizeDelta": [200, 200]}},
                          "components": [
                              {"type": "Image", "fields": {"sprite": asset("images/decor/camera.png")}},
                              {"type": "Button", "fields": {"onClick": [
                                  {"target": ref("btnSaveCar", "SaveCarDecor"), "method": "SaveCar"}]}},
                              {"type": "SaveCarDecor", "fields": {
                                  "p_ListPartCar": [ref(i) for i in PART_IDS],
                                  "p_Cardecor": ref("cardecor"),
                                  "p_BackgroundPicture": ref("photoBackdrop"),
                                  "p_Light": ref("flash"),
                                  "p_EffectFireWorks": ref("fireworks")}}]}]}


def full_screen(name, ident, image, layer, order, active):
    obj = {"name": name, "id": ident,
           "transform": {"position": [0, 0, 0], "scale": [SCREEN_W / 16, SCREEN_H / 16, 1]},
           "components": [{"type": "SpriteRenderer", "fields": {
               "sprite": asset(image), "sortingLayerName": layer, "sortingOrder": order}}]}
    if not active:
        obj["active"] = False
    return obj


def scene():
    manager = {
        "p_Wheel": ref("wheel"), "p_Wheel_1": ref("wheel_1"), "p_Wheel_2": ref("wheel_2"), "p_Wheel_3": ref("wheel_3"),
        "p_UpperAndUnder1": ref("uu1"), "p_UpperPartCar": ref("uu1_upper"), "p_UnderPartCar": ref("uu1_under"),
        "p_VehicleBody": ref("body1"),
        "p_Wheel2": ref("wheel2"), "p_Wheel2_1": ref("wheel2_1"), "p_Wheel2_2": ref("wheel2_2"),
        "p_Wheel2_3": ref("wheel2_3"),
        "p_UpperAndUnder2": ref("uu2"), "p_UpperPartCar2": ref("uu2_upper"), "p_UnderPartCar2": ref("uu2_under"),
        "p_VehicleBody2": ref("body2"),
        "p_BtnSaveCar": ref("btnSaveCar"), "p_BackgroundPicture": ref("background"),
        "p_PimbleDecor": ref("pimbleDecor"),
        "p_BtnDecor": [ref("btn_%d" % k) for k in range(1, 7)],
        "p_ListPimble": [ref("pimble_" + p.lower()) for p in PIMBLES],
        "p_ListTextureDecor": [texture_set(p, c) for p, c in pairs()],
        "p_Making1": True,
        "p_AudioDecorCar": ref("manager", "AudioSource"),
    }
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [screen_adapter(SCREEN_H / 2),
                        {"type": "Camera", "fields": {"orthographicSize": SCREEN_H / 2}}]},
        {"name": "UIManager", "components": [{"type": "UIManager"}]},
        {"name": "AudioClips", "components": [{"type": "AudioClipGetter", "fields": {"p_AudioClipList": [
            asset("audio/decor/Camera.wav"), asset("audio/decor/NameCarChoose.wav")]}}]},
        {"name": "DecorManager", "id": "manager", "components": [
            {"type": "AudioSource", "fields": {"clip": asset("audio/decor/Pop-Part.wav")}},
            {"type": "DecorManager", "fields": manager}]},
        full_screen("Background", "background", "images/decor/white.png", "Background", 0, True),
        full_screen("PhotoBackdrop", "photoBackdrop", "images/decor/photo_backdrop.png", "Background", 1, False),
        full_screen("Flash", "flash", "images/decor/white.png", "l15", 0, False),
        {"name": "FireWorks", "id": "fireworks", "active": False,
         "transform": {"position": [FRAME_AT[0], FRAME_AT[1] + 250, 0], "scale": [4, 4, 1]},
         "components": [{"type": "SpriteRenderer", "fields": {
             "sprite": asset("images/decor/fireworks.png"), "sortingLayerName": "l1"}}]},
        vehicle(),
        {"name": "PimbleDecor", "id": "pimbleDecor",
         "components": [{"type": "SpriteRenderer", "fields": {"sortingLayerName": "Item", "sortingOrder": 0}},
                        {"type": "ImageAssetCar", "fields": {"m_TypeObject": "SPRITE"}}]},
        {"name": "Buttons", "children": [button(k) for k in range(1, 7)]},
    ] + [character(p) for p in PIMBLES] + [photo_canvas()]}


def main():
    images = CONTENT / "images" / "decor"
    images.mkdir(parents=True, exist_ok=True)
    for k in range(6):
        (images / ("icon_%d.png" % (k + 1))).write_bytes(icon(k))
    (images / "white.png").write_bytes(solid(16, 16, (255, 255, 255, 255)))
    (images / "photo_backdrop.png").write_bytes(solid(16, 16, (255, 250, 235, 255)))
    (images / "fireworks.png").write_bytes(png(32, 32, lambda x, y: (
        (255, 220, 80, 255) if (x - 16) * (y - 16) == 0 or abs(x - 16) == abs(y - 16) else (0, 0, 0, 0))))
    (images / "camera.png").write_bytes(png(64, 64, lambda x, y: (
        (40, 40, 50, 255) if math.hypot(x - 32, y - 34) < 14 else (250, 250, 250, 255) if 8 <= y <= 56 else
        (0, 0, 0, 0))))
    skeletons = CONTENT / "skeletons" / "decor"
    for pimble in PIMBLES:
        lower = pimble.lower()
        (images / ("decor_%s.png" % lower)).write_bytes(character_page(pimble))
        colour = CHARACTER_COLOURS[pimble] + (255,)
        (images / ("picture_%s.png" % lower)).write_bytes(solid(120, 160, colour))
        write_json(skeletons / ("Decor_%s.json" % pimble), character_skeleton(pimble))
        write_json(skeletons / ("Decor_%s_atlas.json" % pimble), character_atlas(pimble))
        write_json(skeletons / ("Decor_%s_material.json" % pimble), {"shader": "Skeleton/Default"})
    audio = CONTENT / "audio" / "decor"
    write_tone(audio / "Camera.wav", 0.25, 900, 0.7)
    write_tone(audio / "NameCarChoose.wav", 0.4, 420, 1.2)
    write_tone(audio / "Pop-Part.wav", 0.15, 600, 1.5)
    for p, voices in VOICES.items():
        for i, v in enumerate(voices):
            write_tone(audio / (v + ".wav"), 0.3, 300 + 40 * PIMBLES.index(p) + 25 * i, 1.1)
    write_json(CONTENT / "scenes" / "PimbleCar_DecorCar.json", scene())
    manifest = update_manifest()
    make_bundles.build(manifest, CONTENT / "bundles" / "pimblecar")


if __name__ == "__main__":
    main()
