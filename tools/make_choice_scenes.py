#!/usr/bin/env python3
"""Writes the twelve choice scenes and their placeholder content.

- content/scenes/Choose_<Vehicle>.json: per scene
  - "STB_<CHARACTER>": the opening storyboard of each of the five
    characters (inactive; "StoryboardManager" starts the current one),
    playing "STB_Begin_1" then "STB_Begin_2";
  - "ChoicePanel" (inactive until the storyboard ends): the panel, the
    asking characters "Char_<CHARACTER>" of the vehicle, the vehicle
    figures "Car_<CAR_TYPE>" (the scene's vehicle and two others) and the
    canvas "PanelCanvas" with the answer buttons "BtnChoose_1" to
    "BtnChoose_3". Each button holds one slot "Slot_<CAR_TYPE>" per figure;
    once the panel has dealt, the figure on a button is parented under the
    slot of its type, so the right button is the one with an active
    "Car_<wanted CAR_TYPE>" below it.
- content/skeletons/choose/: the storyboard, character and vehicle
  skeletons.
- content/images/choose/, content/audio/choose/: the vehicle pictures, the
  vehicle name voices and the panel's sound effects.

Re-running rewrites the same bytes.

    python3 tools/make_choice_scenes.py
"""

from pathlib import Path

from content_files import CANVAS_REFERENCE, png, ref, screen_adapter, write_json, write_tone

ROOT = Path(__file__).resolve().parent.parent / "content"

CARS = ["POLICE_CAR", "FOOD_TRUCK", "SCHOOL_BUS", "FIRE_TRUCK", "JEEP", "STEAMROLLER",
        "GARBAGE_TRUCK", "AMBULANCE", "EXCAVATOR", "AGITATOR_TRUCK", "TANK", "CRANE"]
SCENES = ["Choose_Police", "Choose_FoodTruck", "Choose_Schoolbus", "Choose_FireTruck", "Choose_Jeep",
          "Choose_Steamroller", "Choose_TrashCar", "Choose_Ambulance", "Choose_Excavator", "Choose_Agitator",
          "Choose_Tank", "Choose_Crane"]
CHARACTERS = ["OLKA", "MIREL", "TANSU", "DREK", "NUVIK"]

# The characters who answer in each choice scene, with the waiting
# animation their skeleton starts with and every animation they play.
ASKING = {
    "POLICE_CAR": {
        "OLKA": ["Choose_Olka_Idle", "Choose_Olka_Right", "Choose_Olka_Wrong", "Choose_Olka_Wrong_Loop"],
        "MIREL": ["Choose_Car_Police_1", "Choose_Car_Police_1_Right", "Choose_Car_Police_1_Wrong",
                  "Choose_Car_Police_1_Wrong_loop"],
        "DREK": ["Choose_Drek_Idle", "Choose_Drek_Idle_Loop", "Choose_Drek_Right", "Choose_Drek_Wrong",
                 "Choose_Drek_Wrong_Loop"]},
    "FOOD_TRUCK": {
        "MIREL": ["Choose_Mirel_Idle", "Choose_Mirel_Right", "Choose_Mirel_Wrong", "Choose_Mirel_Wrong_Loop"],
        "DREK": ["Choose_Drek_Idle", "Choose_Drek_Right", "Choose_Food_Wrong"],
        "NUVIK": ["Choose_Nuvik_Idle", "Choose_Nuvik_Right", "Choose_Nuvik_Wrong"]},
    "SCHOOL_BUS": {
        "OLKA": ["Choose_Olka_Idle", "Choose_Olka_Right", "Choose_Olka_Wrong"],
        "TANSU": ["Choose_Tansu_Idle", "Choose_Tansu_Right", "Choose_Tansu_Wrong"],
        "DREK": ["Choose_Drek_Idle", "Choose_Drek_Right", "Choose_Drek_Wrong"]},
    "FIRE_TRUCK": {
        "MIREL": ["Choose_Mirel_Idle", "Choose_Mirel_Right", "Choose_Mirel_Wrong", "Choose_Mirel_Wrong_Loop"],
        "TANSU": ["Choose_Tansu_Idle", "Choose_Tansu_Right", "Choose_Tansu_Wrong", "Choose_Tansu_Wrong_Loop"],
        "NUVIK": ["Choose_Nuvik_Idle", "Choose_Nuvik_Right", "Choose_Nuvik_Wrong"]},
    "JEEP": {
        "MIREL": ["Choose_Mirel_Idle", "Choose_Mirel_Right", "Choose_Mirel_Wrong"],
        "TANSU": ["Choose_Tansu_Idle", "Choose_Tansu_Right", "Choose_Tansu_Wrong"],
        "NUVIK": ["Choose_Mirel_Idle", "Choose_Mirel_Right", "Choose_Mirel_Wrong"]},
    "STEAMROLLER": {c: ["Choose_All_Idle", "Choose_All_Right", "Choose_All_Wrong"]
                    for c in ["MIREL", "DREK", "NUVIK"]},
    "GARBAGE_TRUCK": {c: ["Choose_All_Idle", "Choose_All_Right", "Choose_All_Wrong", "Choose_All_Wrong_Loop"]
                      for c in ["MIREL", "TANSU", "NUVIK"]},
    "AMBULANCE": {
        "OLKA": ["Choose_Olka_Idle", "Choose_Olka_Right", "Choose_Olka_Wrong", "Choose_Olka_Wrong_Loop"],
        "TANSU": ["Choose_Tansu_Idle", "Choose_Tansu_Right", "Choose_Tansu_Wrong", "Choose_Tansu_Wrong_Loop"],
        "DREK": ["Choose_Drek_Idle", "Choose_Drek_Right", "Choose_Drek_Wrong", "Choose_Drek_Wrong_Loop"]},
    "EXCAVATOR": {
        "OLKA": ["Choose_Olka_Idle", "Choose_Olka_Right", "Choose_Olka_Wrong", "Choose_Olka_Wrong_Loop"],
        "TANSU": ["Choose_Tansu_Idle", "Choose_Tansu_Right", "Choose_Tansu_Wrong", "Choose_Tansu_Wrong_Loop"],
        "DREK": ["Choose_Drek_Idle", "Choose_Drek_Right", "Choose_Drek_Wrong", "Choose_Drek_Wrong_Loop"]},
    "AGITATOR_TRUCK": {
        "OLKA": ["Choose_Olka_Idle", "Choose_Olka_Right", "Choose_Olka_Wrong", "Choose_Olka_Wrong_loop"],
        "MIREL": ["Choose_Mirel_Idle", "Choose_Mirel_Right", "Choose_Mirel_Wrong"],
        "NUVIK": ["Choose_Nuvik_Idle", "Choose_Nuvik_Right", "Choose_Nuvik_Wrong"]},
    "TANK": {
        "OLKA": ["Choose_Olka_Idle", "Choose_Olka_Right", "Choose_Olka_Wrong", "Choose_Olka_Wrong_Loop"],
        "DREK": ["Choose_Drek_Idle", "Choose_Drek_Right", "Choose_Drek_Wrong"],
        "NUVIK": ["Choose_Nuvik_Idle", "Choose_Nuvik_Right", "Choose_Nuvik_Wrong", "Choose_Nuvik_Wrong_Loop"]},
    "CRANE": {
        "MIREL": ["Choose_Mirel_Idle", "Choose_Mirel_Right", "Choose_Mirel_Wrong", "Choose_Mirel_Wrong_Loop"],
        "TANSU": ["Choose_Tansu_Idle", "Choose_Tansu_Right", "Choose_Tansu_Wrong", "Choose_Tansu_Wrong_Loop"],
        "DREK": ["Choose_Drek_Idle", "Choose_Drek_Right", "Choose_Drek_Wrong", "Choose_Drek_Wrong_Loop"]},
}

STORYBOARD = ["STB_Begin_1", "STB_Begin_2"]
SCREEN_W, SCREEN_H = 1920, 1080
BUTTON_PX = 260


def car_image(index):
    """A box in the vehicle's own shade over two dark wheels."""
    shade = 60 + (index * 16) % 180
    colour = (shade, 255 - shade, 120 + (index * 37) % 120, 255)

    def pixel(x, y):
        if 8 <= y <= 20 and 4 <= x <= 27:
            return colour
        if 21 <= y <= 26 and (6 <= x <= 11 or 20 <= x <= 25):
            return (30, 30, 30, 255)
        return (0, 0, 0, 0)

    return png(32, 32, pixel)


def skeleton(name, animations, seconds, image=None):
    doc = {"skeleton": {"name": name}, "bones": [{"name": "root"}, {"name": "body", "parent": "root"}]}
    if image:
        doc["slots"] = [{"name": "body", "bone": "body", "attachment": "body"}]
        doc["skins"] = [{"name": "default", "attachments": {
            "body": {"body": {"path": image, "width": 200, "height": 200}}}}]
    doc["animations"] = {a: {"duration": seconds, "bones": {"body": {"translate": [
        {"time": 0, "x": 0, "y": 0}, {"time": seconds / 2, "x": 0, "y": 8}, {"time": seconds, "x": 0, "y": 0}]}}}
        for a in animations}
    return doc


def character_animations():
    names = []
    for rows in ASKING.values():
        for anims in rows.values():
            for a in anims:
                if a not in names:
                    names.append(a)
    return names


def rect(position, size, anchor=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": position, "sizeDelta": size}


def storyboard(scene, car, character):
    ident = f"stb_{character}"
    return {"name": f"STB_{character}", "id": ident, "active": False,
            "transform": {"position": [SCREEN_W / 2, SCREEN_H / 2, 0]},
            "components": [
                {"type": "SkeletonAnimation", "fields": {
                    "skeletonDataAsset": {"asset": "skeletons/choose/Storyboard.json"},
                    "animationName": STORYBOARD[0], "loop": False}},
                {"type": "STB_Data", "fields": {
                    "p_stbName": f"STB_{scene}_{character}", "p_trackingSTBName": f"{scene}_{character}",
                    "p_carType": car, "p_character": character, "p_stbType": "BEGIN",
                    "p_skeAnim": ref(ident, "SkeletonAnimation")}},
                {"type": "STB_Player", "fields": {
                    "p_stbData": ref(ident, "STB_Data"), "p_nextObject": ref("panel"),
                    "p_multipleAnim": STORYBOARD}}]}


def asking_character(car, character, start):
    ident = f"char_{character}"
    return {"name": f"Char_{character}", "id": ident, "active": False,
            "transform": {"position": [300, 420, 0]},
            "components": [
                {"type": "SkeletonAnimation", "fields": {
                    "skeletonDataAsset": {"asset": "skeletons/choose/Character.json"},
                    "animationName": start, "loop": True,
                    "renderer": {"sortingLayerName": "UI", "sortingOrder": 5}}},
                {"type": "CharacterChooseCar", "fields": {
                    "p_skeAnim": ref(ident, "SkeletonAnimation"), "p_character": character, "p_car": car,
                    "p_WaitAnimFinish": True}}]}


def figure(car):
    ident = f"car_{car}"
    return {"name": f"Car_{car}", "id": ident,
            "components": [
                {"type": "SkeletonAnimation", "fields": {
                    "skeletonDataAsset": {"asset": f"skeletons/choose/Car_{car}.json"},
                    "animationName": "Idle", "loop": True,
                    "renderer": {"sortingLayerName": "UI", "sortingOrder": 10}}},
                {"type": "CarTruck", "fields": {"p_carType": car, "p_skeAnim": ref(ident, "SkeletonAnimation")}}]}


def answer_button(index, offered):
    ident = f"btn_{index}"
    slots = [{"name": f"Slot_{car}", "id": f"{ident}_{car}",
              "transform": {"type": "RectTransform", "fields": rect([0, 0], [BUTTON_PX, BUTTON_PX])},
              "components": [{"type": "CarType", "fields": {"p_carType": car}}]} for car in offered]
    return {"name": f"BtnChoose_{index}", "id": ident,
            "transform": {"type": "RectTransform",
                          "fields": rect([(index - 2) * 420, -300], [BUTTON_PX, BUTTON_PX])},
            "components": [
                {"type": "Image", "fields": {"color": [1, 1, 1, 0.8]}},
                {"type": "Button", "fields": {"onClick": [
                    {"target": ref(ident, "ButtonChooseCar"), "method": "OnClick"}]}},
                {"type": "ButtonChooseCar", "fields": {
                    "dimPanel": ref(ident, "Image"), "p_layerCar": 10,
                    "p_carTranforms": [ref(f"{ident}_{car}", "CarType") for car in offered]}}],
            "children": slots}


def choice_scene(scene, car):
    i = CARS.index(car)
    offered = [car, CARS[(i + 1) % len(CARS)], CARS[(i + 5) % len(CARS)]]
    asking = ASKING[car]
    panel = {"name": "ChoicePanel", "id": "panel", "active": False,
             "components": [
                 {"type": "AudioSource"},
                 {"type": "ChooseCarPanel", "fields": {
                     "p_mainCam": ref("camera", "Camera"), "p_mainCamColor": [0.55, 0.8, 0.95, 1],
                     "p_chars": [ref(f"char_{c}", "CharacterChooseCar") for c in asking],
                     "p_onScreenCar": [ref(f"car_{c}", "CarTruck") for c in offered],
                     "p_buttons": [ref(f"btn_{k}", "ButtonChooseCar") for k in (1, 2, 3)],
                     "p_audioTut": ref("panel", "AudioSource"),
                     "p_voiceCar": {"asset": f"audio/choose/Name_{car}.wav"}}}],
             "children": [asking_character(car, c, anims[0]) for c, anims in asking.items()]
             + [figure(c) for c in offered]
             + [{"name": "PanelCanvas",
                 "transform": {"type": "RectTransform",
                               "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                 "components": [
                     {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingLayerName": "UI",
                                                   **CANVAS_REFERENCE}},
                     {"type": "GraphicRaycaster"}],
                 "children": [answer_button(k, offered) for k in (1, 2, 3)]}]}
    return {"objects": [
        {"name": "Main Camera", "id": "camera", "tag": "MainCamera",
         "transform": {"position": [SCREEN_W / 2, SCREEN_H / 2, -10]},
         "components": [screen_adapter(SCREEN_H / 2),
                        {"type": "Camera", "fields": {"orthographicSize": SCREEN_H / 2}}]},
        {"name": "UIManager", "components": [{"type": "UIManager"}]},
        {"name": "AudioClips", "components": [{"type": "AudioClipGetter", "fields": {"p_AudioClipList": [
            {"asset": "audio/choose/Choose-car.wav"}, {"asset": "audio/choose/Success-Cute.wav"},
            {"asset": "audio/choose/fall.wav"}]}}]},
        {"name": "StoryboardManager", "components": [{"type": "ChooseCarManager", "fields": {
            "p_stbs": [ref(f"stb_{c}", "STB_Data") for c in CHARACTERS]}}]},
    ] + [storyboard(scene, car, c) for c in CHARACTERS] + [panel]}


def main():
    skeletons = ROOT / "skeletons" / "choose"
    write_json(skeletons / "Storyboard.json", skeleton("Storyboard", STORYBOARD, 0.5), indent=2)
    write_json(skeletons / "Character.json", skeleton("Character", character_animations(), 0.5), indent=2)
    for car in CARS:
        write_json(skeletons / f"Car_{car}.json",
                   skeleton(f"Car_{car}", ["Idle", "Run", "Fun"], 0.6, f"images/choose/Car_{car}.png"), indent=2)
    images = ROOT / "images" / "choose"
    images.mkdir(parents=True, exist_ok=True)
    for i, car in enumerate(CARS):
        (images / f"Car_{car}.png").write_bytes(car_image(i))
    audio = ROOT / "audio" / "choose"
    for i, car in enumerate(CARS):
        write_tone(audio / f"Name_{car}.wav", 0.35, 320 + 30 * i, 1.25)
    write_tone(audio / "Choose-car.wav", 0.3, 500, 1.2)
    write_tone(audio / "Success-Cute.wav", 0.4, 700, 1.5)
    write_tone(audio / "fall.wav", 0.3, 400, 0.6)
    for scene, car in zip(SCENES, CARS):
        write_json(ROOT / "scenes" / f"{scene}.json", choice_scene(scene, car), indent=2)


if __name__ == "__main__":
    main()
