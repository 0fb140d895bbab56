#!/usr/bin/env python3
"""Writes the steamroller's minigame scene and its placeholder content.

- content/scenes/PimbleCar_MG_Steamroller.json: the camera (one world unit
  per pixel of a 1920 x 1080 screen, starting at x 0), the HUD manager,
  the storyboard loader with the steamroller's closing storyboards
  (tools/closing_storyboards.py) and "Minigame" (hidden while the
  storyboard plays). Under "Minigame": the opening "STB_MG" (it shakes and
  then pans the camera left), the markers "PositionStopCamera1/2" and the
  stops "Position3" (the jumping bot), "Position4" (the mixer truck and
  the two flinging bots) and "Position5" (the finish), all left of 0;
  "Steamroller" with its roller trigger; the smoke puffs "Smoke1".."Smoke4";
  the crushable boxes of "Items1" and "Items2"; "Bots_Steamroller";
  "BotFlyParent_1/2" with "BotFly_1/2"; "AgitatorCar" and where it drives
  to. What the roller must not flatten is tagged "Item".
- content/skeletons/steamroller/*.json, content/images/steamroller/*.png
  and content/audio/steamroller/*.wav: the placeholders they name.

The scripted player waits for the steamroller at "Position3", taps the
jumping bot, holds on a free point until it stands at "Position4", flings
both flinging bots upward and holds until the decoration is requested.

Re-running rewrites the same bytes.

    python3 tools/make_steamroller_scene.py
"""

from pathlib import Path

from content_files import ref, write_file, write_json, write_tone
from scene_parts import box_picture, engine_sounds, main_camera, one_bone_skeleton, skeleton_component, source
from scene_parts import sprite as picture_sprite
from scene_parts import storyboard_loader, trigger, ui_manager

CONTENT = Path(__file__).resolve().parent.parent / "content"

ROAD_Y = -300
BOT_Z = -5  # the bots' colliders in front: world picks rank by z
START_X = -3000  # PositionStopCamera1: the roller starts here, the pan ends here
PLAY_CAMERA_X = -1500  # PositionStopCamera2: the play starts once the pan passes it
STOP3_X, STOP4_X, STOP5_X = -1700, -1000, -500  # the last one at -545 or more: the camera ends near 0
ROLLER_FRONT = 150  # the roller's trigger, ahead of the steamroller's origin
ITEMS1_X = [-2500, -2200, -1350, -1200, -1100]  # flattened on the way in and to the mixer stop
ITEMS2_X = [-800, -650]  # shown once the jumping bot is gone
OPENING_SECONDS = 2.8

PICTURES = {
    "images/steamroller/Body.png": (32, 16, (220, 90, 60)),
    "images/steamroller/Roller.png": (16, 16, (80, 80, 80)),
    "images/steamroller/Box.png": (16, 16, (190, 150, 90)),
    "images/steamroller/Smoke.png": (16, 16, (200, 200, 200)),
    "images/steamroller/Bot.png": (16, 16, (150, 170, 200)),
    "images/steamroller/Shadow.png": (16, 4, (40, 40, 40)),
    "images/steamroller/Mixer.png": (32, 16, (120, 160, 210)),
    "images/steamroller/Road.png": (32, 4, (90, 90, 95)),
    "images/steamroller/Opening.png": (16, 16, (250, 210, 80)),
}
CLICKS = {"audio/steamroller/Take.wav": (0.12, 600.0, 1.2), "audio/steamroller/Throw.wav": (0.2, 500.0, 2.0),
          "audio/steamroller/Tutorial.wav": (0.4, 420.0, 1.0)}


def sprite(name, picture, size, position=(0, 0), order=0, layer="Item", ident=None, active=True):
    return picture_sprite(name, picture, PICTURES[picture][0], size, position, order, layer, ident, active)


# ---------------------------------------------------------------- skeletons

def bob(seconds, height):
    return {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": seconds / 2, "x": 0, "y": height},
                          {"time": seconds, "x": 0, "y": 0}]}


def spin(seconds):
    return {"rotate": [{"time": 0, "angle": 0}, {"time": seconds, "angle": 360}]}


SKELETONS = {
    "skeletons/steamroller/Steamroller.json": lambda: one_bone_skeleton(
        "Steamroller", "images/steamroller/Body.png", (360, 180),
        {"Run": (0.4, bob(0.4, 4)), "Idle": (1.0, bob(1.0, 2)), "Fun": (0.8, bob(0.8, 20))}),
    "skeletons/steamroller/Opening.json": lambda: one_bone_skeleton(
        "Opening", "images/steamroller/Opening.png", (300, 300), {"STB_MG": (OPENING_SECONDS, bob(OPENING_SECONDS, 80))}),
    # The jump's animation outlasts the 3.2 s rise and sink, so the fall
    # that follows it starts from where the bot has sunk to.
    "skeletons/steamroller/Bot.json": lambda: one_bone_skeleton(
        "Bot", "images/steamroller/Bot.png", (140, 140),
        {"Steamoller_Bot_Bay": (1.0, bob(1.0, 10)), "Steamoller_Bot_Bay_2": (3.4, spin(3.4))}),
    "skeletons/steamroller/Mixer.json": lambda: one_bone_skeleton(
        "Mixer", "images/steamroller/Mixer.png", (400, 200),
        {"DoXiMang": (1.5, bob(1.5, 12)), "Idle": (1.0, bob(1.0, 2)), "Run": (0.4, bob(0.4, 4)),
         "Fun": (0.8, bob(0.8, 20))}),
}


# ---------------------------------------------------------------- scene

def marker(name, x, y=ROAD_Y):
    return {"name": name, "id": name, "transform": {"position": [x, y, 0]}}


def boxes(name, xs, ident):
    children = [{"name": f"Box_{i}", "transform": {"position": [x, ROAD_Y - 20, 0]},
                 "components": [{"type": "BoxCollider2D", "fields": {"size": [80, 80]}}],
                 "children": [sprite("Picture", "images/steamroller/Box.png", 80, order=3)]}
                for i, x in enumerate(xs)]
    return {"name": name, "id": ident, "active": False, "children": children}


def steamroller():
    sounds, play_audio = engine_sounds("roller")
    tutorial = source("SoundTut", "audio/steamroller/Tutorial.wav", "tutorial")
    fields = {"p_SoundTut": ref("tutorial", "AudioSource"), "p_sLoader": ref("loader", "STB_Loader"),
              "p_PositionStopCamera1": ref("PositionStopCamera1"), "p_PositionStopCamera2": ref("PositionStopCamera2"),
              "p_Position3": ref("Position3"), "p_Position4": ref("Position4"), "p_Position5": ref("Position5"),
              "p_STB_MG": ref("stb_mg"), "p_Item": ref("items1"), "p_AgitatorCar": ref("agitator"),
              "p_Smoke1": ref("smoke_1"), "p_Smoke2": ref("smoke_2"), "p_Smoke3": ref("smoke_3"),
              "p_Smoke4": ref("smoke_4"), "p_DistancePrepareStop": 20, "p_DistanceCameraAndCar": 545,
              "p_Speed": 300}
    return {"name": "Steamroller", "id": "steamroller", "tag": "Item",
            "transform": {"position": [START_X, ROAD_Y, 0]},
            "components": [skeleton_component("skeletons/steamroller/Steamroller.json", "Idle", order=10),
                           {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}},
                           trigger((100, 100), (ROLLER_FRONT, -40)),
                           play_audio,
                           {"type": "Car_Steamroller", "fields": fields}],
            "children": [sprite("Roller", "images/steamroller/Roller.png", 120, (ROLLER_FRONT, -40), order=11)]
            + sounds + [tutorial]}


def jumping_bot():
    return {"name": "Bots_Steamroller", "id": "bot", "tag": "Item",
            "transform": {"position": [STOP3_X + 300, ROAD_Y + 40, BOT_Z]},
            "components": [skeleton_component("skeletons/steamroller/Bot.json", "Steamoller_Bot_Bay", order=8),
                           trigger((140, 140)),
                           {"type": "Bots_Steamroller", "fields": {
                               "p_PositionFalling": ref("PositionFalling"), "p_Position3": ref("Position3"),
                               "p_Position4": ref("Position4"), "p_Car": ref("steamroller"),
                               "p_Item2": ref("items2"), "p_HightFly": 300}}],
            "children": [sprite("Shadow", "images/steamroller/Shadow.png", 140, (0, -80), order=7)]}


def flinging_bot(n, x):
    ident = f"bot_fly_{n}"
    return {"name": f"BotFlyParent_{n}", "id": f"bot_fly_parent_{n}", "tag": "Item",
            "transform": {"position": [x, ROAD_Y + 150, 0]},
            "children": [{"name": f"BotFly_{n}", "id": ident, "tag": "Item",
                          "transform": {"position": [0, 0, BOT_Z]},
                          "components": [
                              skeleton_component("skeletons/steamroller/Bot.json", "Steamoller_Bot_Bay", order=9),
                              trigger((120, 120)),
                              {"type": "PlayAudioCar", "fields": {"p_Take": ref(ident + "_take", "AudioSource"),
                                                                  "p_Slip": ref(ident + "_throw", "AudioSource")}},
                              {"type": "BotFly_steamroller", "fields": {
                                  "p_PositionStopCar": ref("Position5"), "p_Car": ref("steamroller"),
                                  "p_Parent": ref(f"bot_fly_parent_{n}"), "p_Position4": ref("Position4")}}],
                          "children": [source("Take", "audio/steamroller/Take.wav", ident + "_take"),
                                       source("Throw", "audio/steamroller/Throw.wav", ident + "_throw")]}]}


def mixer():
    sounds, play_audio = engine_sounds("mixer")
    return {"name": "AgitatorCar", "id": "agitator", "tag": "Item", "transform": {"position": [-600, ROAD_Y + 40, 0]},
            "components": [skeleton_component("skeletons/steamroller/Mixer.json", "Idle", order=6),
                           trigger((300, 150)),
                           play_audio,
                           {"type": "AgitatorCar_Steamroller", "fields": {
                               "p_subAgitator": ref("sub_agitator"), "p_PositionP6": ref("P6"),
                               "p_soundEngine": ref("mixer_move", "AudioSource")}}],
            "children": [sprite("SubAgitator", "images/steamroller/Mixer.png", 400, order=6, ident="sub_agitator",
                                active=False)] + sounds}


def scene():
    minigame = {"name": "Minigame", "id": "minigame", "children": [
        sprite("Road", "images/steamroller/Road.png", 6000, (-1000, ROAD_Y - 110), layer="Background"),
        {"name": "STB_MG", "id": "stb_mg", "transform": {"position": [0, 0, 0]},
         "components": [skeleton_component("skeletons/steamroller/Opening.json", "STB_MG", order=20, loop=False),
                        {"type": "STBMG_Steamroller", "fields": {"p_PositionStopCamera1": ref("PositionStopCamera1")}}]},
        marker("PositionStopCamera1", START_X), marker("PositionStopCamera2", PLAY_CAMERA_X),
        marker("Position3", STOP3_X), marker("Position4", STOP4_X), marker("Position5", STOP5_X),
        marker("PositionFalling", STOP3_X + 300, ROAD_Y - 600), marker("P6", 900),
        steamroller()]
        + [sprite(f"Smoke{i}", "images/steamroller/Smoke.png", 140, order=12, ident=f"smoke_{i}", active=False)
           for i in range(1, 5)]
        + [boxes("Items1", ITEMS1_X, "items1"), boxes("Items2", ITEMS2_X, "items2"), jumping_bot(),
           flinging_bot(1, -850), flinging_bot(2, -700), mixer()]}
    # PlayFinal puts the loader at the origin, where the camera ends up
    # once it stops following: the storyboards stand there in view.
    return {"objects": [main_camera([0.75, 0.85, 0.95, 1]), ui_manager("STEAMROLLER"),
                        storyboard_loader("STEAMROLLER"), minigame]}


def main():
    write_json(CONTENT / "scenes" / "PimbleCar_MG_Steamroller.json", scene())
    for path, make in SKELETONS.items():
        write_json(CONTENT / path, make())
    for path, (w, h, rgb) in PICTURES.items():
        write_file(CONTENT / path, box_picture(w, h, rgb))
    for path, (seconds, freq, rise) in CLICKS.items():
        write_tone(CONTENT / path, seconds, freq, rise)


if __name__ == "__main__":
    main()
