#!/usr/bin/env python3
"""Writes the crane's minigame scene and its placeholder content.

- content/scenes/PimbleCar_MG_Crane.json: the camera (one world unit per
  pixel of a 1920 x 1080 screen, at the origin), the HUD manager, the
  storyboard loader with the crane's closing storyboards
  (tools/closing_storyboards.py), "Minigame" (hidden while the storyboard
  plays) and the scene manager "ManagerCrane" (last, so that the layers it
  gives the figures at its start stay). Under "Minigame": the stops
  "Stop_0".."Stop_6" (items wait at 1, 3 and 5), the speed mark, the "P_0"
  marker, "CraneCar" (the lifting crane, whose hook hangs from the bone
  "Cr_Hook", with the driving crane "SubCrane" as its child), the three
  items "pond" (with "Mirel" in it), "Boughs" and "Bell", their placement
  points "Place_1", "Place_3", "Place_5", the figures "Drek" and "Tansu"
  with their walk-off points, and a decorative "Bot".
- content/skeletons/crane/*.json: the two cranes, MIREL in the pond and the
  bot; DREK and TANSU are the shared figures of tools/figure_skeletons.py.
- content/images/crane/*.png and content/audio/crane/*.wav: pictures and
  voices.

The scripted player waits until the crane has halted, with "SubCrane"
shown, at the x of an item, taps the item and waits until "SubCrane"
hides; the third lift leads to the last stop and the closing storyboard.

Re-running rewrites the same bytes.

    python3 tools/make_crane_scene.py
"""

from pathlib import Path

from content_files import ref, write_file, write_json, write_tone
from figure_skeletons import skeleton_asset, write_figure, write_figures
from scene_parts import box_picture, engine_sounds, main_camera, one_bone_skeleton, skeleton_component, source
from scene_parts import sprite as picture_sprite
from scene_parts import storyboard_loader, trigger, ui_manager, voices

CONTENT = Path(__file__).resolve().parent.parent / "content"

STOP_X = [-700, 0, 600, 1200, 1800, 2400, 3000]
ITEM_STOPS = (1, 3, 5)
STOP_Y = -300
SPEED_MARK_X = -350
GROUND_Y = -400
ITEM_Z = -5  # in front of the hook and the crane: world picks rank by z
ITEM_Y = -260  # the item's trigger reaches 30 units into the hook's lowest box
HOOK_REST_Y = 400  # Cr_Hook above the crane's origin
HOOK_DROP = 250  # how far a lift lowers it
LIFT_SECONDS = 2.0

MIREL_ANIMATIONS = {"Mir_Faint": (1.0, "lie"), "Mir_Faint_Fun": (0.8, "sway")}


def sprite(name, picture, size, position=(0, 0), order=0, layer="Item", ident=None):
    return picture_sprite(name, picture, PICTURES[picture][0], size, position, order, layer, ident)










# ---------------------------------------------------------------- pictures



# Placeholder pictures: width and height in pixels, colour.
PICTURES = {
    "images/crane/Body.png": (32, 16, (240, 180, 40)),
    "images/crane/Arm.png": (4, 32, (200, 140, 30)),
    "images/crane/Hook.png": (16, 8, (90, 90, 90)),
    "images/crane/Water.png": (32, 8, (70, 140, 220)),
    "images/crane/Boughs.png": (32, 12, (130, 85, 40)),
    "images/crane/Logs.png": (24, 8, (150, 100, 50)),
    "images/crane/Bell.png": (16, 16, (230, 200, 60)),
    "images/crane/Ring.png": (20, 4, (250, 240, 150)),
    "images/crane/Bot.png": (16, 16, (160, 160, 180)),
    "images/crane/Flag.png": (4, 16, (230, 60, 60)),
    "images/crane/Ground.png": (32, 4, (110, 160, 80)),
}

VOICES = {"audio/crane/Laugh-Evil-1-Mq.wav": (0.4, 300.0, 1.6),
          "audio/crane/Drek_Moan.wav": (0.3, 220.0, 0.8),
          "audio/crane/Drek_Cheer_1.wav": (0.25, 440.0, 1.3),
          "audio/crane/Drek_Cheer_2.wav": (0.25, 500.0, 1.3),
          "audio/crane/Drek_Cheer_3.wav": (0.25, 560.0, 1.3),
          "audio/crane/Tansu_Cheer.wav": (0.3, 700.0, 1.2),
          "audio/crane/Steps.wav": (0.15, 180.0, 0.9)}


# ---------------------------------------------------------------- skeletons

def drive_skeleton():
    rock = [{"time": 0, "angle": 0}, {"time": 0.25, "angle": 2}, {"time": 0.5, "angle": 0}]
    return {"skeleton": {"name": "Crane_Drive"},
            "bones": [{"name": "root"}, {"name": "Cr_Body", "parent": "root"}],
            "slots": [{"name": "body", "bone": "Cr_Body", "attachment": "body"}],
            "skins": [{"name": "default", "attachments": {"body": {"body": {
                "path": "images/crane/Body.png", "x": -220, "y": 100, "width": 400, "height": 200}}}}],
            "animations": {"Run": {"duration": 0.5, "bones": {"Cr_Body": {"rotate": rock}}},
                           "Stop": {"duration": 0.5, "bones": {"Cr_Body": {"rotate": rock}}},
                           "Idle": {"duration": 1.0, "bones": {}}}}


def lift_skeleton():
    """Body, boom and the hook bone "Cr_Hook": the lifts lower it to the item and back."""
    half = LIFT_SECONDS / 2
    drop = [{"time": 0, "x": 0, "y": 0}, {"time": half, "x": 0, "y": -HOOK_DROP},
            {"time": LIFT_SECONDS, "x": 0, "y": 0}]
    sway = [{"time": 0, "x": -8, "y": 0}, {"time": 0.5, "x": 8, "y": 0}, {"time": 1.0, "x": -8, "y": 0}]
    lifts = {name: {"duration": LIFT_SECONDS, "bones": {"Cr_Hook": {"translate": drop}}}
             for name in ("Drag_Bell", "Drag_Mirel", "Drag_Wood")}
    loops = {name: {"duration": 1.0, "bones": {"Cr_Hook": {"translate": sway}}}
             for name in ("Move_Back_Drag", "Move_Front_Drag", "Fun")}
    return {"skeleton": {"name": "Crane_Lift"},
            "bones": [{"name": "root"}, {"name": "Cr_Body", "parent": "root"},
                      {"name": "Cr_Arm", "parent": "Cr_Body", "y": HOOK_REST_Y + 20},
                      {"name": "Cr_Hook", "parent": "Cr_Arm", "y": -20}],
            "slots": [{"name": "body", "bone": "Cr_Body", "attachment": "body"},
                      {"name": "arm", "bone": "Cr_Arm", "attachment": "arm"},
                      {"name": "hook", "bone": "Cr_Hook", "attachment": "hook"}],
            "skins": [{"name": "default", "attachments": {
                "body": {"body": {"path": "images/crane/Body.png", "x": -220, "y": 100, "width": 400,
                                  "height": 200}},
                "arm": {"arm": {"path": "images/crane/Arm.png", "x": -10, "y": -200, "width": 20, "height": 420}},
                "hook": {"hook": {"path": "images/crane/Hook.png", "width": 120, "height": 60}}}}],
            "animations": {**lifts, **loops}}


def bot_skeleton():
    bob = [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 0, "y": 10}, {"time": 1.0, "x": 0, "y": 0}]
    spin = [{"time": 0, "angle": 0}, {"time": 0.6, "angle": 360}]
    return one_bone_skeleton("Crane_Bot", "images/crane/Bot.png", (120, 120),
                             {"Bot_Idle": (1.0, {"translate": bob}), "Bot_Spin": (0.6, {"rotate": spin})})


# ---------------------------------------------------------------- scene

def marker(name, ident, x, y=STOP_Y, components=None):
    node = {"name": name, "id": ident, "transform": {"position": [x, y, 0]},
            "children": [sprite("Flag", "images/crane/Flag.png", 20, (0, 60), order=1)]}
    if components:
        node["components"] = components
    return node


def stops():
    return [marker(f"Stop_{i}", f"stop_{i}", x, components=[
        {"type": "TestPosition", "fields": {"p_Complete": i not in ITEM_STOPS}}]) for i, x in enumerate(STOP_X)]


def places():
    return [{"name": f"Place_{i}", "id": f"place_{i}", "transform": {"position": [STOP_X[i], ITEM_Y, ITEM_Z]}}
            for i in ITEM_STOPS]


def place_refs():
    return [ref(f"place_{i}") for i in ITEM_STOPS]




def tappable(anim, **fields):
    return {"type": "Character_Crane", "fields": {"p_CraneCar": ref("crane"), "p_AnimCraneWithCharacter": anim,
                                                  **fields}}


def pond():
    mirel = {"name": "Mirel", "id": "mirel", "components": [
        skeleton_component(skeleton_asset("MIREL"), "Mir_Faint", order=5), trigger((160, 180)),
        tappable("Drag_Mirel", p_soundsHolder=ref("mirel_voices", "AudioHolder"))],
        "children": [voices("Voices", "mirel_voices", ["audio/crane/Laugh-Evil-1-Mq.wav"])]}
    return {"name": "pond", "id": "pond", "transform": {"position": [STOP_X[1], ITEM_Y, ITEM_Z]},
            "components": [{"type": "PositionItem", "fields": {"P_ListPosition": place_refs()}}],
            "children": [sprite("Water", "images/crane/Water.png", 260, (0, -60), order=2), mirel]}


def boughs():
    return {"name": "Boughs", "id": "boughs", "transform": {"position": [STOP_X[3], ITEM_Y, ITEM_Z]},
            "components": [trigger((160, 180)),
                           {"type": "PositionItem", "fields": {"P_ListPosition": place_refs(),
                                                               "Character": ref("drek")}},
                           tappable("Drag_Wood")],
            "children": [sprite("Logs", "images/crane/Logs.png", 150, (0, -20), order=4),
                         sprite("Wood", "images/crane/Boughs.png", 200, order=3)]}


def bell():
    return {"name": "Bell", "id": "bell", "transform": {"position": [STOP_X[5], ITEM_Y, ITEM_Z]},
            "components": [trigger((160, 180)),
                           {"type": "PositionItem", "fields": {"P_ListPosition": place_refs(),
                                                               "Character": ref("tansu")}},
                           tappable("Drag_Bell", bellRing=ref("bell_ring", "SpriteRenderer"))],
            "children": [sprite("Picture", "images/crane/Bell.png", 140, order=3),
                         sprite("Ring", "images/crane/Ring.png", 180, (0, -60), order=12, ident="bell_ring")]}


def figure(name, ident, character, animation, exit_ident, clips):
    return {"name": name, "id": ident, "transform": {"position": [0, GROUND_Y, 0]},
            "components": [skeleton_component(skeleton_asset(character), animation, layer="Shadow"),
                           {"type": "SortingLayer", "fields": {"NameLayer": "Shadow"}},
                           {"type": "AudioController", "fields": {
                               "m_audioNameList": ["Steps"], "m_audioSourceList": [ref(ident + "_steps", "AudioSource")]}},
                           {"type": "DrekAndBoughs_Crane", "fields": {
                               "p_charName": character, "p_PositionStopMove": ref(exit_ident),
                               "p_soundAnimController": ref(ident, "AudioController"),
                               "p_soundHolder": ref(ident + "_voices", "AudioHolder")}}],
            "children": [voices("Voices", ident + "_voices", clips, gap=0.5),
                         source("Steps", "audio/crane/Steps.wav", ident + "_steps")]}


def crane():
    sounds, play_audio = engine_sounds("crane")
    sub = {"name": "SubCrane", "id": "sub_crane", "components": [
        skeleton_component("skeletons/crane/Crane_Drive.json", "Idle", order=10)]}
    fields = {"p_sLoader": ref("loader", "STB_Loader"), "p_skeAnimSubCrane": ref("sub_crane", "SkeletonAnimation"),
              "P_ListPosition": [ref(f"stop_{i}") for i in range(len(STOP_X))],
              "p_ListItem": [ref("mirel"), ref("boughs"), ref("bell")],
              "p_Mirel": ref("mirel"), "p_Drek": ref("drek"), "p_Tansu": ref("tansu"),
              "p_Position0": ref("p_0"), "p_SetPositionSetSeedCar": ref("speed_mark"),
              "p_MainCamera": ref("camera", "Camera")}
    lift = skeleton_component("skeletons/crane/Crane_Lift.json", "", order=10, loop=False)
    return {"name": "CraneCar", "id": "crane", "transform": {"position": [STOP_X[0], STOP_Y, 0]},
            "components": [lift,
                           {"type": "BoneSpawner", "fields": {"p_nameBone": "Cr_Hook"}},
                           play_audio,
                           {"type": "CraneCar", "fields": fields}],
            "children": [sub] + sounds}


def scene():
    ground = sprite("Ground", "images/crane/Ground.png", 6000, (1100, GROUND_Y - 60), order=0, layer="Background")
    minigame = {"name": "Minigame", "id": "minigame", "children": [ground] + stops() + [
        marker("SpeedMark", "speed_mark", SPEED_MARK_X),
        {"name": "P_0", "id": "p_0", "transform": {"position": [-1000, -100, 0]}, "components": [trigger((100, 600))]},
        crane(), pond(), boughs(), bell()] + places() + [
        figure("Drek", "drek", "DREK", "Drek_QuayMongMong", "drek_exit",
               ["audio/crane/Drek_Moan.wav", "audio/crane/Drek_Cheer_1.wav", "audio/crane/Drek_Cheer_2.wav",
                "audio/crane/Drek_Cheer_3.wav"]),
        figure("Tansu", "tansu", "TANSU", "Decor_Car_Wait", "tansu_exit", ["audio/crane/Tansu_Cheer.wav"]),
        {"name": "DrekStopMove", "id": "drek_exit", "transform": {"position": [-1600, GROUND_Y, 0]}},
        {"name": "TansuStopMove", "id": "tansu_exit", "transform": {"position": [4200, GROUND_Y, 0]}},
        {"name": "Bot", "id": "bot", "transform": {"position": [-450, GROUND_Y + 40, 0]},
         "components": [skeleton_component("skeletons/crane/Crane_Bot.json", "Bot_Idle", order=2),
                        {"type": "BoxCollider2D", "fields": {"size": [120, 120], "isTrigger": True}},
                        {"type": "Bots_Crane"}]}]}
    # PlayFinal puts the loader at the origin, where the camera goes at the
    # win: the storyboards stand there in view.
    return {"objects": [
        main_camera([0.7, 0.85, 0.95, 1]),
        ui_manager("CRANE"),
        storyboard_loader("CRANE"),
        minigame,
        {"name": "ManagerCrane", "components": [{"type": "ManagerCrane", "fields": {
            "p_ListItem": [ref("pond"), ref("boughs"), ref("bell")]}}]}]}


def main():
    write_json(CONTENT / "scenes" / "PimbleCar_MG_Crane.json", scene())
    write_json(CONTENT / "skeletons" / "crane" / "Crane_Drive.json", drive_skeleton())
    write_json(CONTENT / "skeletons" / "crane" / "Crane_Lift.json", lift_skeleton())
    write_json(CONTENT / "skeletons" / "crane" / "Crane_Bot.json", bot_skeleton())
    write_figures()
    write_figure("MIREL", MIREL_ANIMATIONS)
    for path, (w, h, rgb) in PICTURES.items():
        write_file(CONTENT / path, box_picture(w, h, rgb))
    for path, (seconds, freq, rise) in VOICES.items():
        write_tone(CONTENT / path, seconds, freq, rise)


if __name__ == "__main__":
    main()
