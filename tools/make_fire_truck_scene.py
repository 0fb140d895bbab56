#!/usr/bin/env python3
"""Writes the fire truck's minigame scene and its placeholder content.

- content/scenes/PimbleCar_MG_FireTruck.json: the scene frame of
  tools/balcony_house.py with the manager MinigameFireTruck and, under
  "Minigame": the house front "Balcony_1".."Balcony_8", the characters
  "Pimble_NUVIK", "Pimble_TANSU" and "Pimble_MIREL" (with her substitute
  "Pimble_MIREL_Sub"), the fires "Fire_1" and "Fire_2", a pool of three
  "FireBot", the truck "FireTruck" with its hoses "Hose_1".."Hose_8"
  (inactive, one per balcony id) and the looped background music.
- content/skeletons/fire_truck/*.json, content/images/fire_truck/*.png,
  content/audio/fire_truck/*.wav: the figures, the truck, the hoses, the
  fire and the voices.

The scripted player taps the balcony under each "Pimble_*" and "Fire_*",
waiting after each until no "CucNuoc" shows; the last spray's end wins.

Re-running rewrites the same bytes.

    python3 tools/make_fire_truck_scene.py
"""

import math

from balcony_house import (BALCONIES, CONTENT, balconies, blob_picture, bot_creator, figure, scene_frame, skeleton,
                           source, sprite, write_house_content, write_picture)
from closing_storyboards import character_picture
from content_files import ref, write_json, write_tone
from scene_parts import box_picture

CAR = "FIRE_TRUCK"
SPRAY_SECONDS = 1.2
TRUCK_AT = (-620, -380)
NOZZLE = (60, 70)  # from the truck's centre

# Character, waiting animation, every animation it plays, its voices.
FIGURES = [
    ("NUVIK", "Nuvik_FireTruck_Scare",
     ["Nuvik_FireTruck_Scare", "Nuvik_FireTruck_AfterWatering", "Nuvik_FireTruck_AfterWatering_Loop",
      "Nuvik_FireTruck_Watering", "Nuvik_FireTruck_Watering_Loop"], ["Scare-Nv", "Cry-Hoo-Nv"]),
    ("TANSU", "Tan_Scare",
     ["Tan_Scare", "Tan_AfterWatering", "Tan_AfterWatering_Loop", "Tan_Watering", "Tan_Watering_Loop"], []),
    ("MIREL", "Mir_Scare",
     ["Mir_Scare", "Mir_AfterWatering", "Mir_AfterWatering_Loop", "Mir_Watering", "Mir_Watering_Loop"],
     ["Sad-Mq", "Scare-Mq"]),
]
MIREL_SUB = ["Mir_AfterWatering_Loop", "Mir_Watering_Loop"]
VOICES = {"Scare-Nv": 520.0, "Cry-Hoo-Nv": 460.0, "Sad-Mq": 600.0, "Scare-Mq": 700.0}
TRUCK_ANIMATIONS = {"Xe_Phun_Nuoc": SPRAY_SECONDS, "Idle": 1.0, "Run": 0.5, "Fun": 1.0}


def skeleton_path(name):
    return "skeletons/fire_truck/%s.json" % name


def voice_path(name):
    return "audio/fire_truck/%s.wav" % name


def figures():
    nodes = []
    for character, waiting, _, voices in FIGURES:
        name = "Pimble_" + character
        ident = "pimble_" + character.lower()
        fields = {"p_charName": character}
        children = None
        if character == "MIREL":
            fields["p_subSkeAnim"] = ref(ident + "_sub", "SkeletonAnimation")
            children = [{"name": name + "_Sub", "id": ident + "_sub", "components": [
                {"type": "SkeletonAnimation", "fields": {
                    "skeletonDataAsset": {"asset": skeleton_path(name + "_Sub")},
                    "animationName": MIREL_SUB[0], "loop": True,
                    "renderer": {"sortingLayerName": "Item", "sortingOrder": 10}}}]}]
        nodes.append(figure(name, ident, skeleton_path(name), waiting,
                            {"type": "CharacterFireTruck", "fields": fields},
                            voices=[voice_path(v) for v in voices], children=children))
    return nodes


def fires():
    return [sprite("Fire_%d" % n, "images/fire_truck/Fire.png", (120, 120), order=12, layer="Item",
                   ident="fire_%d" % n) for n in (1, 2)]


def hose_skeleton(number, x, y):
    """A water jet from the nozzle to balcony `number`, growing over the spray."""
    nx, ny = TRUCK_AT[0] + NOZZLE[0], TRUCK_AT[1] + NOZZLE[1]
    length = math.hypot(x - nx, y - ny)
    angle = round(math.degrees(math.atan2(y - ny, x - nx)), 3)
    grow = [{"time": 0, "x": 0, "y": 1}, {"time": round(SPRAY_SECONDS * 0.5, 4), "x": 1, "y": 1},
            {"time": SPRAY_SECONDS, "x": 1, "y": 1}]
    return {"skeleton": {"name": "Hose_%d" % number},
            "bones": [{"name": "root"}, {"name": "jet", "parent": "root", "rotation": angle}],
            "slots": [{"name": "jet", "bone": "jet", "attachment": "jet"}],
            "skins": [{"name": "default", "attachments": {"jet": {"jet": {
                "path": "images/fire_truck/Water.png", "x": round(length / 2, 3), "width": round(length, 3),
                "height": 28}}}}],
            "animations": {"Phunnuoc_%d" % number: {"duration": SPRAY_SECONDS,
                                                    "bones": {"jet": {"scale": grow}}}}}


def truck():
    hoses = [{"name": "Hose_%d" % n, "id": "hose_%d" % n, "active": False,
              "transform": {"position": [NOZZLE[0], NOZZLE[1], 0]},
              "components": [{"type": "SkeletonAnimation", "fields": {
                  "skeletonDataAsset": {"asset": skeleton_path("Hose_%d" % n)},
                  "animationName": "Phunnuoc_%d" % n, "loop": False,
                  "renderer": {"sortingLayerName": "Item", "sortingOrder": 20}}}]}
             for n, _, _, _ in BALCONIES]
    return {"name": "FireTruck", "id": "fire_truck",
            "transform": {"position": [TRUCK_AT[0], TRUCK_AT[1], 0]},
            "components": [{"type": "SkeletonAnimation", "fields": {
                "skeletonDataAsset": {"asset": skeleton_path("FireTruck")}, "animationName": "Idle",
                "loop": True, "renderer": {"sortingLayerName": "Item", "sortingOrder": 15}}},
                {"type": "FireTruck", "fields": {"p_voiNuocs": [ref("hose_%d" % n) for n, _, _, _ in BALCONIES]}}],
            "children": hoses}


def scene():
    manager = {"name": "MinigameFireTruck", "components": [{"type": "MinigameFireTruck", "fields": {
        "p_botCreator": ref("bot_creator", "BotCreator"), "p_sLoader": ref("loader", "STB_Loader"),
        "p_fireTruck": ref("fire_truck", "FireTruck"),
        "p_fires": [ref("fire_1"), ref("fire_2")],
        "p_characters": [ref("pimble_" + c.lower(), "CharacterFireTruck") for c, _, _, _ in FIGURES],
        "p_balconys": [ref("balcony_%d" % n, "Balcony") for n, _, _, _ in BALCONIES],
        "p_soundBG": ref("music", "AudioSource")}}]}
    children = (balconies(CAR) + figures() + fires() + [bot_creator("FireBot", 3, False), truck(),
                source("BackgroundMusic", "music", voice_path("Music"), loop=True, play=True)])
    return scene_frame(CAR, manager, children, [0.62, 0.8, 0.95, 1])


def main():
    write_house_content()
    write_json(CONTENT / "scenes" / "PimbleCar_MG_FireTruck.json", scene())
    for character, _, animations, _ in FIGURES:
        name = "Pimble_" + character
        picture = "images/fire_truck/%s.png" % name
        write_picture(picture, character_picture(character))
        write_json(CONTENT / skeleton_path(name),
                   skeleton(name, picture, (110, 110), {a: 1.0 for a in animations}))
    write_json(CONTENT / skeleton_path("Pimble_MIREL_Sub"),
               skeleton("Pimble_MIREL_Sub", "images/fire_truck/Pimble_MIREL.png", (110, 110),
                        {a: 1.0 for a in MIREL_SUB}))
    write_picture("images/fire_truck/Truck.png", box_picture(32, 16, (210, 40, 40)))
    write_picture("images/fire_truck/Water.png", box_picture(32, 8, (120, 190, 250), alpha=210))
    write_picture("images/fire_truck/Fire.png", blob_picture((250, 120, 30), alpha=255))
    write_json(CONTENT / skeleton_path("FireTruck"),
               skeleton("FireTruck", "images/fire_truck/Truck.png", (300, 150), TRUCK_ANIMATIONS))
    for number, _, x, y in BALCONIES:
        write_json(CONTENT / skeleton_path("Hose_%d" % number), hose_skeleton(number, x, y))
    for name, freq in VOICES.items():
        write_tone(CONTENT / voice_path(name), 0.3, freq, 1.2)
    write_tone(CONTENT / voice_path("Music"), 2.0, 330.0, 1.5)


if __name__ == "__main__":
    main()
