#!/usr/bin/env python3
"""Writes the jeep's minigame scene and its placeholder content.

- content/scenes/PimbleCar_MG_Jeep.json: the camera (one world unit per
  pixel of a 1920 x 1080 screen, starting at the origin), the HUD manager,
  the scene manager MinigameJeep, the storyboard loader with the jeep's
  closing storyboards (tools/closing_storyboards.py) and, under "Minigame"
  (hidden while the storyboard plays): the ground with two muddy dips, the
  mud patches, the jeep "JeepBody" on its two wheels, the driver with the
  skeletons and voices of Nuvik, Mirel and Tansu and the engine sounds,
  and the markers "PositionEndCamera" and "PositionLoadScence".
- content/skeletons/jeep/Driver_<CHARACTER>.json: one-bone drivers with
  their wait and drive animations.
- content/images/jeep/*.png and content/audio/jeep/*.wav: pictures and
  voices of the drivers, the jeep, its wheels and the mud.

The scripted player presses anywhere and holds until the decoration scene
is requested: the jeep "JeepBody" wins once its x passes the x of
"PositionLoadScence".

Re-running rewrites the same bytes.

    python3 tools/make_jeep_scene.py
"""

import math
import struct
from pathlib import Path

from closing_storyboards import character_picture
from content_files import body_shape, flag_shape, png, ref, wheel_shape, write_file, write_json, write_wave
from scene_parts import main_camera, one_bone_skeleton, source, sprite_object, storyboard_loader, ui_manager

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
RATE = 8000

# Drivers of the jeep: character, field suffix, animation prefix.
DRIVERS = [("NUVIK", "Nuvik"), ("MIREL", "Mirel"), ("TANSU", "Tansu")]

# The track, world units. The ground's top runs through GROUND (x, y):
# an early muddy pit whose way out rises 24 degrees (a jeep driven into it
# keeps enough speed to get out; one stopped in it stays stuck on its back
# wheel alone, and the boost's grip climbs out), a shallow muddy dip
# further on, then a wall past the finish.
GROUND = [(-1400, -400), (-250, -400), (50, -560), (310, -560), (670, -400), (2200, -400),
          (2500, -480), (2800, -480), (3100, -400), (5600, -400), (5600, 0), (5700, 0)]
GROUND_BOTTOM = -800
MUD = [(180, -560, 240), (2650, -480, 300)]  # centre x, ground y, width
JEEP_AT = (-600.0, -300.0)
WHEEL_RADIUS = 40.0
WHEEL_OFFSET = (85.0, -45.0)  # wheel centres from the jeep's centre (back at -x)
END_CAMERA_X = 3000.0
FINISH_X = 4200.0


def sprite(name, picture, scale, position=(0, 0), order=0, layer="Default", active=True, ident=None):
    """A sprite of a 100-pixels-per-unit picture drawn `scale` units per pixel."""
    return sprite_object(name, picture, [scale * 100, scale * 100, 1], position, order, layer, active=active,
                         ident=ident)


# ---------------------------------------------------------------- pictures

WHEEL_PX = 64


def wheel_picture():
    return png(WHEEL_PX, WHEEL_PX, wheel_shape(WHEEL_PX), label="Wheel")


def blob_picture(rgb, px=32):
    half = px / 2

    def pixel(x, y):
        dx, dy = (x + 0.5 - half) / half, (y + 0.5 - half) / (half * 0.6)
        return (rgb[0], rgb[1], rgb[2], 230) if dx * dx + dy * dy <= 1 else (0, 0, 0, 0)

    return png(px, px, pixel)


PICTURES = {
    "images/jeep/Body.png": lambda: png(96, 24, body_shape(96, 24, (70, 140, 60)), label="Body"),
    "images/jeep/Wheel.png": wheel_picture,
    "images/jeep/Mud.png": lambda: blob_picture((95, 60, 30)),
    "images/jeep/Splash.png": lambda: blob_picture((120, 80, 40)),
    "images/jeep/Flag.png": lambda: png(40, 160, flag_shape(40, 160, (230, 60, 60)), label="Flag"),
}


# ---------------------------------------------------------------- skeletons

def driver_skeleton(character, prefix):
    sway = [{"time": 0, "angle": 0}, {"time": 0.25, "angle": 6}, {"time": 0.5, "angle": 0}]
    bob = [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 0, "y": 6}, {"time": 1.0, "x": 0, "y": 0}]
    return one_bone_skeleton("Driver_" + character, "images/jeep/Driver_%s.png" % character, (70, 70),
                             {prefix + "_Wait": (1.0, {"translate": bob}), prefix + "_Drive": (0.5, {"rotate": sway})})


# ---------------------------------------------------------------- sounds

def write_tone(path, seconds, freq):
    count = int(seconds * RATE)
    frames = bytearray()
    for i in range(count):
        t = i / RATE
        edge = max(0.0, min(1.0, t / 0.01, (seconds - t) / 0.01))
        frames.extend(struct.pack("<h", int(0.35 * 32767 * edge * math.sin(2 * math.pi * freq * t))))
    write_wave(path, frames, RATE)


VOICES = {"NUVIK": 520.0, "MIREL": 660.0, "TANSU": 780.0}


def voice_path(character):
    return "audio/jeep/Voice_%s.wav" % character


# ---------------------------------------------------------------- scene

def ground():
    top = [list(p) for p in GROUND]
    outline = top + [[GROUND[-1][0], GROUND_BOTTOM], [GROUND[0][0], GROUND_BOTTOM]]
    line = {"name": "GroundLine", "components": [{"type": "LineRenderer", "fields": {
        "positions": [[x, y - 10, 0] for x, y in GROUND], "startWidth": 20, "endWidth": 20,
        "startColor": [0.55, 0.4, 0.2, 1], "endColor": [0.55, 0.4, 0.2, 1]}}]}
    return {"name": "Ground", "components": [{"type": "PolygonCollider2D", "fields": {"points": outline}}],
            "children": [line]}


def mud_patches():
    patches = []
    for i, (x, y, width) in enumerate(MUD):
        splash = sprite("Splash", "images/jeep/Splash.png", width / 28.0, (0, 40), order=5,
                        layer="Item", active=False, ident="splash_%d" % i)
        patches.append({
            "name": "mire2", "id": "mire_%d" % i, "transform": {"position": [x, y + 10, 0]},
            "components": [
                {"type": "BoxCollider2D", "fields": {"size": [width, 40], "isTrigger": True}},
                {"type": "Mire_Jeep", "fields": {"p_effectMireObject": ref("splash_%d" % i)}}],
            "children": [sprite("MudPicture", "images/jeep/Mud.png", width / 32.0, order=2, layer="Item"),
                         splash]})
    return patches


def wheel(name, ident, x, y, grip):
    components = [{"type": "Rigidbody2D", "fields": {"mass": 0.5}},
                  {"type": "CircleCollider2D", "fields": {"radius": WHEEL_RADIUS}}]
    if grip:
        # The boost's grip: eight spikes around the tyre that dig into the
        # mud, switched on only while boosted.
        grip = [WHEEL_RADIUS + (14 if i % 2 == 0 else -2) for i in range(16)]
        lugs = [[math.cos(i * math.pi / 8) * r, math.sin(i * math.pi / 8) * r] for i, r in enumerate(grip)]
        components.append({"type": "PolygonCollider2D", "enabled": False, "fields": {"points": lugs}})
    muddy = sprite("Muddy", "images/jeep/Mud.png", 2.4, (0, -20), order=12, layer="Item", active=False,
                   ident=ident + "_muddy")
    trigger = {"name": "WheelTrigger", "components": [
        {"type": "CircleCollider2D", "fields": {"radius": WHEEL_RADIUS + 4, "isTrigger": True}},
        {"type": "TriggerWheelJeep", "fields": {"p_effectMireObject": ref(ident + "_muddy")}}]}
    return {"name": name, "id": ident, "transform": {"position": [x, y, 0]}, "components": components,
            "children": [sprite("WheelPicture", "images/jeep/Wheel.png", WHEEL_RADIUS * 2 / WHEEL_PX, order=11,
                                layer="Item"), muddy, trigger]}


def driver():
    children = [source("SoundMove", "audio/Engine-Move.wav", "sound_move", loop=True),
                source("SoundStop", "audio/Engine-Stop.wav", "sound_stop"),
                source("SoundIdle", "audio/Engine-Idle.wav", "sound_idle", loop=True)]
    fields = {}
    for character, prefix in DRIVERS:
        skel = "driver_" + character
        voices = "voices_" + character
        children.append({"name": "Driver_" + prefix, "id": skel, "components": [
            {"type": "SkeletonAnimation", "fields": {
                "skeletonDataAsset": {"asset": "skeletons/jeep/Driver_%s.json" % character},
                "animationName": prefix + "_Wait", "loop": True,
                "renderer": {"sortingLayerName": "Item", "sortingOrder": 8}}}]})
        children.append({"name": "Voices_" + prefix, "id": voices, "components": [
            {"type": "AudioSource"},
            {"type": "AudioHolder", "fields": {"p_audioSource": ref(voices, "AudioSource"),
                                               "p_sounds": [{"asset": voice_path(character)}],
                                               "p_timeBetweenTwoSound": 2.0}}]})
        fields["p_Char_" + prefix] = ref(skel, "SkeletonAnimation")
        fields["p_soundsHolder_" + prefix] = ref(voices, "AudioHolder")
    return {"name": "Driver", "id": "driver", "transform": {"position": [-10, 55, 0]},
            "components": [
                {"type": "PlayAudioCar", "fields": {"p_SMove": ref("sound_move", "AudioSource"),
                                                    "p_SStop": ref("sound_stop", "AudioSource"),
                                                    "p_SIdle": ref("sound_idle", "AudioSource")}},
                {"type": "SetAnimPimbleDriverCar", "fields": fields}],
            "children": children}


def jeep():
    x, y = JEEP_AT
    back_at = (x - WHEEL_OFFSET[0], y + WHEEL_OFFSET[1])
    front_at = (x + WHEEL_OFFSET[0], y + WHEEL_OFFSET[1])

    def joint(wheel_id, dx):
        return {"type": "WheelJoint2D", "fields": {
            "connectedBody": ref(wheel_id, "Rigidbody2D"), "anchor": [dx, WHEEL_OFFSET[1]],
            "suspension": {"frequency": 5.0, "dampingRatio": 0.8, "angle": 90},
            "useMotor": False, "motor": {"motorSpeed": 0, "maxMotorTorque": 100000}}}

    control = {"p_BackWhellJoint": ref("jeep", "WheelJoint2D"), "p_FrontWhellJoint": ref("jeep", "WheelJoint2D"),
               "p_WheelBack": ref("wheel_back"), "p_WheelFront": ref("wheel_front"),
               "p_MireWhellBack": ref("wheel_back_mud"), "p_MireWhellFront": ref("wheel_front_mud"),
               "p_Camara": ref("camera"), "p_PositionEndCamera": ref("end_camera"),
               "p_PositionLoadScence": ref("finish"), "P_MainCamera": ref("camera", "Camera"),
               "p_sLoader": ref("loader", "STB_Loader"), "p_Pimble": ref("driver"),
               "p_Way1": False, "p_SpeedCar": 15000, "p_maxMotorTorque": 100000, "p_maxMotorTorque2": 0}
    spray = [sprite("MudSprayBack", "images/jeep/Splash.png", 3.0, (-WHEEL_OFFSET[0] - 50, WHEEL_OFFSET[1] + 10),
                    order=13, layer="Item", active=False, ident="wheel_back_mud"),
             sprite("MudSprayFront", "images/jeep/Splash.png", 3.0, (WHEEL_OFFSET[0] - 50, WHEEL_OFFSET[1] + 10),
                    order=13, layer="Item", active=False, ident="wheel_front_mud")]
    body = {"name": "JeepBody", "id": "jeep", "transform": {"position": [x, y, 0]},
            "components": [{"type": "Rigidbody2D", "fields": {"mass": 8.0}},
                           {"type": "BoxCollider2D", "fields": {"size": [240, 50]}},
                           joint("wheel_back", -WHEEL_OFFSET[0]), joint("wheel_front", WHEEL_OFFSET[0]),
                           {"type": "JeepCarControl", "fields": control}],
            "children": [sprite("JeepPicture", "images/jeep/Body.png", 2.5, order=10, layer="Item"),
                         driver()] + spray}
    return [body, wheel("WheelBack", "wheel_back", back_at[0], back_at[1], True),
            wheel("WheelFront", "wheel_front", front_at[0], front_at[1], False)]


def marker(name, ident, x):
    return {"name": name, "id": ident, "transform": {"position": [x, -400, 0]},
            "children": [sprite("Flag", "images/jeep/Flag.png", 1.0, (0, 80), order=3, layer="Item")]}


def scene():
    minigame = {"name": "Minigame", "id": "minigame",
                "children": [ground()] + mud_patches() + jeep()
                + [marker("PositionEndCamera", "end_camera", END_CAMERA_X),
                   marker("PositionLoadScence", "finish", FINISH_X)]}
    # PlayFinal puts the loader at the origin, where the camera goes at the
    # win: the storyboards stand there in view.
    return {"objects": [main_camera([0.6, 0.82, 0.95, 1]), ui_manager("JEEP"),
                        {"name": "MinigameJeep", "components": [{"type": "MinigameJeep"}]},
                        storyboard_loader("JEEP"), minigame]}


def main():
    write_json(CONTENT / "scenes" / "PimbleCar_MG_Jeep.json", scene())
    for character, prefix in DRIVERS:
        write_json(CONTENT / "skeletons" / "jeep" / ("Driver_%s.json" % character),
                   driver_skeleton(character, prefix))
        picture = CONTENT / "images" / "jeep" / ("Driver_%s.png" % character)
        picture.parent.mkdir(parents=True, exist_ok=True)
        picture.write_bytes(character_picture(character))
        write_tone(CONTENT / voice_path(character), 0.3, VOICES[character])
    for path, make in PICTURES.items():
        write_file(CONTENT / path, make())


if __name__ == "__main__":
    main()
