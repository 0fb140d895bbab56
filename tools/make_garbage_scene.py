#!/usr/bin/env python3
"""Writes the garbage truck's minigame scene and its placeholder content.

- content/scenes/PimbleCar_MG_GarbageTruck.json: camera, HUD manager, the
  manager MinigameGarbageTruck (no storyboard loader: the win fades into the
  storyboard scene), the road MoveBG_Garbage with the panels "Background_1"
  and "Background_2" (scene roots) and "TruckRoot", whose first child is the
  truck "GarbageTruck": its main skeleton with the arm ("ArmEnd"; "Lay_Rac"
  0.6 s, "Do_Rac" 0.8 s), a BoneSpawner on "ArmEnd", a kinematic body, the
  stop trigger ahead, the engine sounds and the children "DriveSkeleton"
  ("Run", "Idle") and "LiftZone" (ObjectTrigger2D on its own kinematic body,
  so the truck does not hear the bin in it).
- "GarbageBot_1..3" stand in view on "Background_1"; its hidden "Group0"
  holds "GarbageBot_4..5"; the hidden "Group1" on "Background_2" holds
  "GarbageBot_6..7" and the bin "Garbage" (animator bools "IsScale" and
  "Turn", its tap box, "PlayZone" high above the truck's stop trigger, and
  "Dustbin" with "Contents"). "PositionCar" is the truck mark, "Pimble_OLKA"
  the watcher.
- content/skeletons/garbage/*.json, content/images/garbage/*.png,
  content/audio/garbage/*.wav, content/animators/garbage_bin.json.

Geometry: the truck stands at (-500, -250). The arm rests behind the truck
at the bin's height; "Lay_Rac" swings it forward under the bin, so its box
(offset (0, -90) until the arm is down) reaches the bin only at offset
(0, 0). Every touch target lies in front of the truck (smaller z).

The scripted player flings every bot in view 450 up while the road stands
and taps the bin once no bot is left.

Re-running rewrites the same bytes.

    python3 tools/make_garbage_scene.py
"""

from pathlib import Path

from content_files import ref, write_json, write_tone
from scene_parts import box_picture, main_camera, ui_manager
from two_tile_road import (FIGURE_Z, PANEL, ROAD_BACKGROUND, box, engine_sounds, node, skeleton_component, sprite,
                           swaying_skeleton, write_picture)

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
SKELETONS = "skeletons/garbage/"
IMAGES = "images/garbage/"
AUDIO = "audio/garbage/"
BIN_ANIMATOR = "animators/garbage_bin.json"

TRUCK_AT = (-500.0, -250.0)
ROAD_Y = -250.0
ARM_REST = (-500.0, -20.0)  # truck-local
ARM_REACH = 355.0  # "Lay_Rac" swings the arm end this far forward
FIRST_BOTS = [200.0, 500.0, 800.0]  # Background_1
GROUP0_BOTS = [1500.0, 1800.0]  # Background_1
GROUP1_BOTS = [700.0, 1000.0]  # Background_2, out of view when their group is shown
BIN_X = 1300.0  # Background_2: the lift is over before this panel wraps
BOT_BOX = box((100, 140), (0, 50))
VOICES = ["Olka_Fun_1", "Olka_Fun_2", "Olka_Wait_1", "Olka_Wait_2"]


def skeleton_asset(name):
    return SKELETONS + name + ".json"


def bot(i, x):
    ident = "bot%d" % i
    return node("GarbageBot_%d" % i, (x, ROAD_Y), z=FIGURE_Z, ident=ident, components=[
        skeleton_component(skeleton_asset("GarbageBot"), "Wait", order=8), BOT_BOX,
        {"type": "BotsGarbageTruck", "fields": {
            "p_PositionLimit1": ref("limit1"), "p_PositionLimit2": ref("limit2"), "p_Shadow": ref(ident + "_shadow")}}],
        children=[sprite("Shadow", IMAGES + "Shadow.png", (100, 24), (0, -70), order=2, ident=ident + "_shadow")])


def dustbin():
    bin_sprite = sprite("Can", IMAGES + "Dustbin.png", (120, 160), order=6)
    contents = sprite("Contents", IMAGES + "Contents.png", (100, 40), (0, 90), order=7)
    # Behind the bin's tap box, so a tap on the bin reaches the box.
    body = node("Dustbin", (0.0, 50.0), z=0.5, ident="dustbin", components=[box((120, 160))], children=[contents, bin_sprite])
    play_zone = node("PlayZone", (0.0, 450.0), ident="play_zone", components=[box((160, 100), enabled=False)])
    shadow = sprite("Shadow", IMAGES + "Shadow.png", (140, 24), (0, -40), order=2, ident="bin_shadow")
    return node("Garbage", (BIN_X, ROAD_Y), z=FIGURE_Z, ident="garbage", tag="Item", components=[
        {"type": "Animator", "fields": {"controller": {"asset": BIN_ANIMATOR}}},
        box((160, 220), (0, 60)),
        {"type": "Item_Garbage", "fields": {
            "p_PositionCar": ref("position_car"), "p_Animator_ItemGarbage": ref("garbage", "Animator"),
            "shadow": ref("bin_shadow"), "clickZone": ref("garbage", "BoxCollider2D"),
            "playZone": ref("play_zone", "BoxCollider2D"), "enableScript": True}}],
        children=[body, play_zone, shadow])


def panels():
    limits = [node("Limit1", (-2 * PANEL, -50.0), ident="limit1"), node("Limit2", (0.0, -450.0), ident="limit2")]
    group0 = node("Group0", ident="group0", active=False, children=[bot(4 + i, x) for i, x in enumerate(GROUP0_BOTS)])
    group1 = node("Group1", ident="group1", active=False,
                  children=[bot(6 + i, x) for i, x in enumerate(GROUP1_BOTS)] + [dustbin()])
    first = [bot(1 + i, x) for i, x in enumerate(FIRST_BOTS)]
    out = []
    for i, (x, kids) in enumerate([(0.0, first + limits + [group0]), (PANEL, [group1])], start=1):
        out.append(node("Background_%d" % i, (x, 0.0), ident="background_%d" % i,
                        children=[sprite("Road", IMAGES + "Road%d.png" % i, (PANEL, 1080), layer="Background",
                                         order=0)] + kids))
    return out


def truck():
    sounds, audio_fields = engine_sounds()
    drive = node("DriveSkeleton", ident="drive_skeleton",
                 components=[skeleton_component(skeleton_asset("DriveTruck"), "Run", order=3)])
    lift_zone = node("LiftZone", ident="lift_zone", components=[
        {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}}, box((230, 300), (35, 50)),
        {"type": "ObjectTrigger2D"}])
    car = node("GarbageTruck", ident="truck", components=[
        {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}},
        box((100, 200), (300, 0)),
        # The arm stands still until it is asked to move.
        {"type": "SkeletonAnimation", "fields": {"skeletonDataAsset": {"asset": skeleton_asset("GarbageTruck")},
                                                 "renderer": {"sortingLayerName": "Item", "sortingOrder": 3}}},
        {"type": "BoneSpawner", "fields": {"p_nameBone": "ArmEnd"}},
        {"type": "PlayAudioCar", "fields": audio_fields},
        {"type": "Garbage_Car", "fields": {
            "p_skeAnimSubTrashCar": ref("drive_skeleton", "SkeletonAnimation"),
            "p_triggerZone": ref("lift_zone", "ObjectTrigger2D"), "p_ListItem": [ref("group0"), ref("group1")]}}],
        children=[drive, lift_zone] + sounds)
    return node("TruckRoot", TRUCK_AT, ident="truck_root", children=[car])


def watcher():
    clips = [AUDIO + name + ".wav" for name in VOICES]
    return node("Pimble_OLKA", (400.0, 150.0), z=1.0, ident="watcher", components=[
        skeleton_component(skeleton_asset("Olka"), "Decor_Car_Wait", order=4),
        {"type": "AudioSource", "fields": {}},
        {"type": "AudioHolder", "fields": {"p_audioSource": ref("watcher", "AudioSource"),
                                           "p_sounds": [{"asset": clip} for clip in clips],
                                           "p_timeBetweenTwoSound": 1.0}},
        {"type": "Pimble_GarBage", "fields": {"p_character": "OLKA", "p_audioHolder": ref("watcher", "AudioHolder")}}])


def scene():
    road = node("MoveBG_Garbage", components=[{"type": "MoveBG_Garbage", "fields": {
        "p_Background_1": ref("background_1"), "p_Background_2": ref("background_2"), "p_GarbageCar": ref("truck")}}])
    return {"objects": [
        main_camera(ROAD_BACKGROUND),
        ui_manager("GARBAGE_TRUCK"),
        node("MinigameGarbageTruck", components=[{"type": "MinigameGarbageTruck"}])]
        + panels() + [truck(), node("PositionCar", (-400.0, ROAD_Y), ident="position_car"), watcher(), road]}


def truck_skeleton():
    reach = [{"time": 0, "x": 0, "y": 0}, {"time": 0.6, "x": ARM_REACH, "y": 0}]
    dump = [{"time": 0, "x": ARM_REACH, "y": 0}, {"time": 0.4, "x": ARM_REACH, "y": 260},
            {"time": 0.8, "x": ARM_REACH, "y": 0}]
    return {"skeleton": {"name": "GarbageTruck"},
            "bones": [{"name": "root"}, {"name": "Arm", "parent": "root", "x": ARM_REST[0], "y": 0},
                      {"name": "ArmEnd", "parent": "Arm", "x": 0, "y": ARM_REST[1]}],
            "slots": [{"name": "body", "bone": "root", "attachment": "body"},
                      {"name": "arm", "bone": "ArmEnd", "attachment": "arm"}],
            "skins": [{"name": "default", "attachments": {
                "body": {"body": {"path": IMAGES + "Truck.png", "width": 420, "height": 200}},
                "arm": {"arm": {"path": IMAGES + "Arm.png", "width": 60, "height": 30}}}}],
            "animations": {"Lay_Rac": {"duration": 0.6, "bones": {"ArmEnd": {"translate": reach}}},
                           "Do_Rac": {"duration": 0.8, "bones": {"ArmEnd": {"translate": dump}}}}}


def bin_animator():
    pulse = [{"time": 0, "value": 1}, {"time": 0.3, "value": 1.2}, {"time": 0.6, "value": 1}]
    turn = [{"time": 0, "value": 0}, {"time": 0.5, "value": 360}]
    return {
        "defaultState": "Stand", "parameters": {"IsScale": False, "Turn": False},
        "clips": {"Scale": {"duration": 0.6, "loop": False,
                            "curves": [{"path": "Dustbin", "property": "scale.x", "keys": pulse},
                                       {"path": "Dustbin", "property": "scale.y", "keys": pulse}],
                            "events": [{"time": 0.6, "function": "EventAnimationDustbinStop"}]},
                  "Turn": {"duration": 0.5, "loop": False,
                           "curves": [{"path": "Dustbin", "property": "rotation.z", "keys": turn}],
                           "events": [{"time": 0.5, "function": "EventAnimationStop"}]}},
        "states": [{"name": "Stand"}, {"name": "Scale", "clip": "Scale"}, {"name": "Turn", "clip": "Turn"}],
        "transitions": [
            {"from": "Stand", "to": "Scale", "conditions": [{"parameter": "IsScale", "value": True}]},
            {"from": "Scale", "to": "Stand", "conditions": [{"parameter": "IsScale", "value": False}]},
            {"from": "Stand", "to": "Turn", "conditions": [{"parameter": "Turn", "value": True}]},
            {"from": "Turn", "to": "Stand", "conditions": [{"parameter": "Turn", "value": False}]}]}


def main():
    write_json(CONTENT / "scenes" / "PimbleCar_MG_GarbageTruck.json", scene())
    write_json(CONTENT / BIN_ANIMATOR, bin_animator())
    skeletons = {
        "GarbageTruck": truck_skeleton(),
        "DriveTruck": swaying_skeleton("DriveTruck", IMAGES + "Truck.png", (420, 200), [("Run", 0.5), ("Idle", 1.0)]),
        "GarbageBot": swaying_skeleton("GarbageBot", IMAGES + "Bot.png", (90, 130), [("Wait", 0.8)]),
        "Olka": swaying_skeleton("Olka", IMAGES + "Olka.png", (120, 200),
                                 [("Decor_Car_Wait", 1.0), ("Decor_Car_Fun", 0.8)]),
    }
    for name, doc in skeletons.items():
        write_json(CONTENT / skeleton_asset(name), doc)
    pictures = {"Road1.png": box_picture(4, 4, (120, 125, 110)), "Road2.png": box_picture(4, 4, (110, 115, 105)),
                "Shadow.png": box_picture(4, 4, (40, 40, 40)), "Dustbin.png": box_picture(4, 4, (40, 140, 60)),
                "Contents.png": box_picture(4, 4, (140, 110, 60)), "Truck.png": box_picture(8, 4, (60, 150, 70)),
                "Arm.png": box_picture(4, 4, (90, 90, 90)), "Bot.png": box_picture(4, 6, (60, 60, 70)),
                "Olka.png": box_picture(4, 6, (240, 150, 80))}
    for name, data in pictures.items():
        write_picture(CONTENT, IMAGES + name, data)
    for i, name in enumerate(VOICES):
        write_tone(CONTENT / (AUDIO + name + ".wav"), 0.5, 500.0 + 60 * i, 1.0)


if __name__ == "__main__":
    main()
