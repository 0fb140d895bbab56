#!/usr/bin/env python3
"""Writes the food truck's minigame scene and its placeholder content.

- content/scenes/PimbleCar_MG_FoodTruck.json: the camera (one world unit
  per pixel of a 1920 x 1080 screen, at the origin), the HUD manager, the
  sound effects "fall" and "Success-Cute", the storyboard loader with the
  food truck's closing storyboards, the manager MinigameFoodTruck and,
  under "Minigame" (hidden while a storyboard plays): the truck, the
  serving point "TakeFoodPosition", the leave point "LeavePosition", the
  queue places "Place_1".."Place_3", the foods "Food_<FOOD_TYPE>" (waiting
  and wrong animations), the panel "PanelIcons" of four icons
  "Icon_1".."Icon_4" (tools/ingredient_icons.py, a slot per food kind) and
  the customers "Customer_NUVIK", "Customer_DREK", "Customer_MIREL", each
  with its hit box, an inactive "WishBox" holding "FoodPosition", a hand
  food per kind and its voices.
- content/skeletons/food_truck/*.json, content/images/food_truck/*.png and
  content/audio/food_truck/*.wav.

The scripted player reads the food in the shown "WishBox" of a customer,
finds the icon whose slot holds that food at full scale and serves it (the
first customer by a drag onto its hit box, the others by a tap), then
waits until that "WishBox" hides.

Re-running rewrites the same bytes.

    python3 tools/make_food_truck_scene.py
"""

from pathlib import Path

import ingredient_icons
from closing_storyboards import picture_path
from content_files import ref, write_file, write_json, write_tone
from make_agitator_scene import CHOOSE_CLIPS, blob_picture, bob, shake, sprite, square_picture
from scene_parts import audio_clips, main_camera, one_bone_skeleton, storyboard_loader, ui_manager

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
CAR = "FOOD_TRUCK"

# Kind, animation stem, shade.
FOODS = [("HAMBURGER", "Hamburger", (200, 130, 60)), ("XUCXICH", "XucXich", (200, 80, 70)),
         ("KEM", "Kem", (250, 220, 230)), ("KHOAI", "Khoai", (240, 200, 80)),
         ("CHAINUOC", "ChaiNuoc", (120, 190, 240)), ("COCA", "Coca", (150, 40, 40))]
KINDS = [k for k, _, _ in FOODS]

ICON_COUNT = 4
ICON_GAP = 260
PANEL_Y = -420
SERVING = (-250.0, -160.0)
LEAVE = (-1150.0, -160.0)
PLACES = [(150.0, -160.0), (420.0, -160.0), (690.0, -160.0)]
CUSTOMER_BOX = (160, 260)
CUSTOMER_SPEED = 400.0

# Customer: animations (the first is the one it shows in the data), voices
# in clip order.
CUSTOMERS = {
    "NUVIK": (["Nuvik_Foodtruck_Wait", "Nuvik_Foodtruck_Back", "Nuvik_Foodtruck_Back_Wait", "Nuvik_Foodtruck_Final",
               "Nuvik_Foodtruck_Front", "Nuvik_Foodtruck_Front_Food", "Nuvik_Foodtruck_Front_Fun",
               "Nuvik_Foodtruck_Front_Left", "Nuvik_Foodtruck_Walk"],
              ["Nuvik-Wish-1", "Nuvik-Wish-2", "Laugh-0-Nv", "Wow-Nv"]),
    "DREK": (["Drek_Wait", "Drek_Back", "Drek_Back_Wait", "Drek_Front", "Drek_Side", "Drek_Sidewalk", "Drek_Walk"],
             ["Im-Hungry-Dk", "Eat-Mm-Dk"]),
    "MIREL": (["Mir_Wait", "Mir_CamBanhDi", "Mir_QuayRaSau", "Mir_QuayRaSau_Wait", "Mir_SauRaTruoc",
               "Mir_TruocRaNgang", "Mir_Walk"],
              ["Mirel-Wish-1", "Mirel-Wish-2"]),
}
VOICE_PITCH = {"NUVIK": 520.0, "DREK": 300.0, "MIREL": 680.0}


# ---------------------------------------------------------------- pictures

def picture(name):
    return "images/food_truck/%s.png" % name


PICTURES = {picture("Truck"): lambda: square_picture((240, 120, 60)),
            picture("Street"): lambda: square_picture((170, 170, 170)),
            picture("Bubble"): lambda: blob_picture((255, 255, 255))}
PICTURES.update({picture("Food_" + k): (lambda rgb: lambda: blob_picture(rgb))(rgb) for k, _, rgb in FOODS})


# ---------------------------------------------------------------- skeletons

def skeleton_path(name):
    return "skeletons/food_truck/%s.json" % name


def food_skeleton(kind, stem):
    return one_bone_skeleton("Food_" + kind, picture("Food_" + kind), (110, 110),
                             {"FoodTruck_%s_Wait" % stem: (1.0, bob(1.0, 4)),
                              "FoodTruck_%s_Wrong" % stem: (0.5, shake(0.5))})


def customer_skeleton(character):
    animations, _ = CUSTOMERS[character]
    return one_bone_skeleton("FoodTruck_" + character, picture_path(character), CUSTOMER_BOX,
                             {a: (0.8, bob(0.8, 10) if a.endswith(("Walk", "walk", "Food", "CamBanhDi"))
                                  else shake(0.8, 6)) for a in animations})


def voice_path(clip):
    return "audio/food_truck/%s.wav" % clip


# ---------------------------------------------------------------- scene

def point(name, ident, at):
    return {"name": name, "id": ident, "transform": {"position": [at[0], at[1], 0]}}


def food_node(name, ident, kind, stem, position, order, active=True):
    node = {"name": name, "id": ident, "transform": {"position": [position[0], position[1], 0]},
            "components": [
                {"type": "SkeletonAnimation", "fields": {
                    "skeletonDataAsset": {"asset": skeleton_path("Food_" + kind)},
                    "animationName": "FoodTruck_%s_Wait" % stem, "loop": True,
                    "renderer": {"sortingLayerName": "Item", "sortingOrder": order}}},
                {"type": "Food", "fields": {"p_skeAnim": ref(ident, "SkeletonAnimation"), "p_type": kind}}]}
    if not active:
        node["active"] = False
    return node


def foods():
    return [food_node("Food_" + kind, "food_" + kind, kind, stem, (0, -900), 10) for kind, stem, _ in FOODS]


def panel():
    first_x = -ICON_GAP * (ICON_COUNT - 1) / 2.0
    icons = [ingredient_icons.icon("icon_%d" % (i + 1), "Icon_%d" % (i + 1), (first_x + ICON_GAP * i, 0), KINDS,
                                   slots=ingredient_icons.FOOD_SLOTS)
             for i in range(ICON_COUNT)]
    return {"name": "PanelIcons", "id": "panel", "transform": {"position": [0, PANEL_Y, 0]}, "children": icons}


def customer(character, index):
    ident = "customer_" + character
    animations, clips = CUSTOMERS[character]
    voices = ident + "_voices"
    hands = [food_node("Hand_" + kind, "%s_hand_%s" % (ident, kind), kind, stem, (60, 20), 11)
             for kind, stem, _ in FOODS]
    wish_box = {"name": "WishBox", "id": ident + "_wish", "active": False,
                "transform": {"position": [0, 230, 0]},
                "children": [sprite("Bubble", picture("Bubble"), (170, 150), (0, 0), order=14, layer="Item", px=24),
                             point("FoodPosition", ident + "_food_at", (0, 0))]}
    node = {"name": "Customer_" + character, "id": ident,
            "transform": {"position": [PLACES[index][0], PLACES[index][1], 0]},
            "components": [
                {"type": "SkeletonAnimation", "fields": {
                    "skeletonDataAsset": {"asset": skeleton_path("Customer_" + character)},
                    "animationName": animations[0], "loop": True,
                    "renderer": {"sortingLayerName": "Item", "sortingOrder": 8}}},
                {"type": "BoxCollider2D", "fields": {"size": list(CUSTOMER_BOX)}},
                {"type": "BoxUtils"},
                {"type": "CharacterFood", "fields": {
                    "p_charName": character, "p_speed": CUSTOMER_SPEED,
                    "p_skeAnim": ref(ident, "SkeletonAnimation"), "p_bound": ref(ident, "BoxUtils"),
                    "p_wishBox": ref(ident + "_wish"), "p_foodPosition": ref(ident + "_food_at", "Transform"),
                    "p_foodSprites": [ref("%s_hand_%s" % (ident, k), "Food") for k in KINDS],
                    "p_soundsHolder": ref(voices, "AudioHolder")}}],
            "children": [wish_box] + hands + [{"name": "Voices", "id": voices, "components": [
                {"type": "AudioSource"},
                {"type": "AudioHolder", "fields": {"p_audioSource": ref(voices, "AudioSource"),
                                                   "p_sounds": [{"asset": voice_path(c)} for c in clips],
                                                   "p_timeBetweenTwoSound": 1.5}}]}]}
    return node


def scene():
    places = [point("Place_%d" % (i + 1), "place_%d" % (i + 1), at) for i, at in enumerate(PLACES)]
    customers = [customer(c, i) for i, c in enumerate(CUSTOMERS)]
    minigame = {"name": "Minigame", "id": "minigame",
                "children": [sprite("Street", picture("Street"), (1920, 300), (0, -330), order=-10),
                             sprite("Truck", picture("Truck"), (620, 380), (-560, 120), order=-5),
                             point("TakeFoodPosition", "serving", SERVING), point("LeavePosition", "leave", LEAVE)]
                + places + foods() + [panel()] + customers}
    manager = {"name": "MinigameFoodTruck", "components": [{"type": "MinigameFoodTruck", "fields": {
        "p_sLoader": ref("loader", "STB_Loader"), "p_takeFoodPosition": ref("serving", "Transform"),
        "p_levePosiotn": ref("leave", "Transform"), "p_panelIcons": ref("panel"),
        "p_foodTemplates": [ref("food_" + k, "Food") for k in KINDS],
        "p_characters": [ref("customer_" + c, "CharacterFood") for c in CUSTOMERS],
        "p_spawnPosition": [ref("place_%d" % (i + 1), "Transform") for i in range(len(PLACES))],
        "p_PositionIcons": [ref("icon_%d" % (i + 1), "TouchingIcon") for i in range(ICON_COUNT)]}}]}
    # PlayFinal puts the loader at the origin, in the middle of the view.
    return {"objects": [main_camera([0.80, 0.90, 0.95, 1]), ui_manager(CAR), audio_clips(CHOOSE_CLIPS),
                        storyboard_loader(CAR), minigame, manager]}


def main():
    write_json(CONTENT / "scenes" / "PimbleCar_MG_FoodTruck.json", scene())
    ingredient_icons.write_content()
    for kind, stem, _ in FOODS:
        write_json(CONTENT / skeleton_path("Food_" + kind), food_skeleton(kind, stem))
    for character in CUSTOMERS:
        write_json(CONTENT / skeleton_path("Customer_" + character), customer_skeleton(character))
        for i, clip in enumerate(CUSTOMERS[character][1]):
            write_tone(CONTENT / voice_path(clip), 0.3, VOICE_PITCH[character] * (1 + 0.1 * i), 1.1)
    for path, make in PICTURES.items():
        write_file(CONTENT / path, make())


if __name__ == "__main__":
    main()
