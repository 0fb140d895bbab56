#!/usr/bin/env python3
"""Writes the tank's minigame scene and its placeholder content.

- content/scenes/PimbleCar_MG_Tank.json: the camera (one world unit per
  pixel of a 1920 x 1080 screen, the view centred on the origin, as the
  street's items measure it), the HUD manager, the storyboard loader with
  the tank's closing storyboards, the scene manager MinigameTankManager and,
  under "Minigame" (hidden while the storyboard plays): the street (road,
  scrolling "StreetLine" and three rows of roadside objects, each with an
  item placed in view), the tank driving in from the left to "MoveInBgPos",
  its cannon skeleton, muzzle and shell template, the five seated figures,
  four black and three coloured bots hanging under balloons, the hover
  areas and the hint and music.
- content/skeletons/tank/*.json: the tank (bones "Turret" and "Cannon"), its
  cannon ("NongSung" 0.5 s, "Tank_BanSai" 0.6 s, "NongSung_Lac"), the bots
  and the balloons' pop.
- content/images/tank/*.png and content/audio/tank/*.wav.

Pointer hits among world colliders rank by z only, so the balloons (the
only things a child taps here) stand at z -5; the hover areas carry
disabled box colliders, which BoxUtils measures but pointer hits skip.

The scripted player waits until the tank stands at "MoveInBgPos", then
taps the balloon of a black bot every 45 frames until the decoration is
requested; it never taps a coloured bot.

Re-running rewrites the same bytes.

    python3 tools/make_tank_scene.py
"""

from pathlib import Path

from closing_storyboards import PICTURE_PX, picture_path
from content_files import png, ref, write_file, write_json, write_tone
from scene_parts import box_picture, main_camera, sprite_object, storyboard_loader, ui_manager

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"

TANK_START = (-1300.0, -300.0)
TANK_STOP = (-500.0, -300.0)
ROAD_Y = -330.0
ROAD_HEIGHTS = (-350.0, -250.0)  # where falling bots land
SPAWNER_X = 1100.0
BALLOON_UP = 110.0  # the balloon above its bot
BALLOON_RADIUS = 45.0
CHARACTERS = ["OLKA", "MIREL", "TANSU", "DREK", "NUVIK"]
BALLOON_COLOURS = {"Red": (220, 60, 60), "Green": (70, 180, 80), "Blue": (60, 110, 220),
                   "Pink": (235, 130, 190), "Bronze": (190, 140, 60)}
BLACK_ARENAS = [(-150, 120), (150, 250), (420, 130), (650, 300)]  # centres, 200 x 100 each
COLOUR_ARENA = ((300, 430), (900, 120))  # centre, size

# ---------------------------------------------------------------- pictures


def round_picture(px, rgb):
    half = px / 2

    def pixel(x, y):
        dx, dy = x + 0.5 - half, y + 0.5 - half
        return (rgb[0], rgb[1], rgb[2], 255) if dx * dx + dy * dy <= (half - 1) ** 2 else (0, 0, 0, 0)

    return png(px, px, pixel)


def dashes_picture():
    """The road's painted line: a dash and a gap, repeated by the texture offset."""
    return png(16, 2, lambda x, y: (240, 240, 240, 255) if x < 10 else (0, 0, 0, 0))


# Picture sizes in pixels, for drawing them at a size in world units.
PX = {"images/tank/Road.png": (24, 4), "images/tank/StreetLine.png": (16, 2), "images/tank/House.png": (10, 8),
      "images/tank/Tree.png": (16, 16), "images/tank/Cloud.png": (16, 16), "images/tank/Shell.png": (8, 8),
      "images/tank/Rope.png": (1, 8)}
for colour in BALLOON_COLOURS:
    PX["images/tank/Balloon_%s.png" % colour] = (16, 16)

PICTURES = {
    "images/tank/Road.png": lambda: box_picture(24, 4, (90, 90, 95)),
    "images/tank/StreetLine.png": dashes_picture,
    "images/tank/House.png": lambda: box_picture(10, 8, (200, 170, 120), border=(120, 90, 60)),
    "images/tank/Tree.png": lambda: round_picture(16, (60, 140, 60)),
    "images/tank/Cloud.png": lambda: round_picture(16, (245, 245, 250)),
    "images/tank/TankBody.png": lambda: box_picture(30, 12, (80, 110, 60), border=(40, 60, 30)),
    "images/tank/Turret.png": lambda: box_picture(12, 8, (90, 125, 70)),
    "images/tank/Barrel.png": lambda: box_picture(16, 3, (50, 70, 40)),
    "images/tank/Shell.png": lambda: round_picture(8, (60, 60, 60)),
    "images/tank/BotBlack.png": lambda: round_picture(16, (40, 40, 50)),
    "images/tank/BotColour.png": lambda: round_picture(16, (120, 200, 230)),
    "images/tank/Rope.png": lambda: box_picture(1, 8, (80, 80, 80)),
    "images/tank/Pop.png": lambda: round_picture(16, (255, 240, 120)),
}
for colour, rgb in BALLOON_COLOURS.items():
    PICTURES["images/tank/Balloon_%s.png" % colour] = (lambda c: lambda: round_picture(16, c))(rgb)


# ---------------------------------------------------------------- skeletons

def picture_skeleton(name, slots, animations, bones=None):
    """A skeleton of pictures: `slots` lists (slot, bone, picture, width, height, x, y)."""
    all_bones = [{"name": "root"}] + (bones or [])
    return {"skeleton": {"name": name}, "bones": all_bones,
            "slots": [{"name": s, "bone": b, "attachment": s} for s, b, *_ in slots],
            "skins": [{"name": "default", "attachments": {
                s: {s: {"path": p, "width": w, "height": h, "x": x, "y": y}} for s, _, p, w, h, x, y in slots}}],
            "animations": animations}


def bob(seconds, height):
    return [{"time": 0, "x": 0, "y": 0}, {"time": seconds / 2, "x": 0, "y": height}, {"time": seconds, "x": 0, "y": 0}]


def tank_skeleton():
    bones = [{"name": "Turret", "parent": "root", "y": 60}, {"name": "Cannon", "parent": "Turret", "x": 20, "y": 10}]
    slots = [("body", "root", "images/tank/TankBody.png", 300, 120, 0, 0),
             ("turret", "Turret", "images/tank/Turret.png", 120, 80, 0, 0)]
    return picture_skeleton("Tank", slots, {"Idle": {"duration": 1.0, "bones": {"root": {"translate": bob(1.0, 3)}}}},
                            bones)


def cannon_skeleton():
    recoil = [{"time": 0, "x": 0, "y": 0}, {"time": 0.1, "x": -12, "y": 0}, {"time": 0.5, "x": 0, "y": 0}]
    shake = [{"time": 0, "angle": 0}, {"time": 0.15, "angle": -8}, {"time": 0.3, "angle": 8}, {"time": 0.6, "angle": 0}]
    sway = [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 2}, {"time": 1.0, "angle": 0}]
    slots = [("barrel", "root", "images/tank/Barrel.png", 160, 30, 80, 0)]
    return picture_skeleton("Cannon", slots, {
        "NongSung": {"duration": 0.5, "bones": {"root": {"translate": recoil}}},
        "Tank_BanSai": {"duration": 0.6, "bones": {"root": {"rotate": shake}}},
        "NongSung_Lac": {"duration": 1.0, "bones": {"root": {"rotate": sway}}}})


BOT_ANIMATIONS = ["Bot_Color_Tank_SoHai_1", "Bot_Color_Tank_SoHai_2", "Bot_Color_Tank_SoHai_3",
                  "Bot_Dark_Tank_Den_Angry_1", "Bot_Dark_Tank_Den_Angry_2", "Bot_Dark_Tank_Den_Angry_3"]


def bot_skeleton(picture):
    fall = [{"time": 0, "angle": 0}, {"time": 0.4, "angle": 90}]
    animations = {name: {"duration": 0.8, "bones": {"root": {"translate": bob(0.8, 8)}}} for name in BOT_ANIMATIONS}
    animations["Bot_Dark_Tank_Den_Fall"] = {"duration": 0.4, "bones": {"root": {"rotate": fall}}}
    return picture_skeleton("Bot", [("body", "root", picture, 90, 90, 0, 0)], animations)


POP_ANIMATIONS = ["BongBay_Vo_XD", "BongBay_Vo_XL", "BongBay_Vo_Hong", "BongBay_Vo_Do", "BongBay_Vo_Vang"]


def pop_skeleton():
    grow = [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 2, "y": 2}]
    return picture_skeleton("Pop", [("burst", "root", "images/tank/Pop.png", 90, 90, 0, 0)],
                            {name: {"duration": 0.3, "bones": {"root": {"scale": grow}}} for name in POP_ANIMATIONS})


SKELETONS = {
    "skeletons/tank/Tank.json": tank_skeleton,
    "skeletons/tank/Cannon.json": cannon_skeleton,
    "skeletons/tank/BotBlack.json": lambda: bot_skeleton("images/tank/BotBlack.png"),
    "skeletons/tank/BotColour.json": lambda: bot_skeleton("images/tank/BotColour.png"),
    "skeletons/tank/Pop.json": pop_skeleton,
}


# ---------------------------------------------------------------- scene

def scale_for(picture, size):
    """The transform scale that draws a 100-pixels-per-unit picture `size` (w, h) world units."""
    w, h = PX.get(picture, (PICTURE_PX, PICTURE_PX))
    return [size[0] / w * 100.0, size[1] / h * 100.0, 1]


def sprite(name, picture, size, position=(0, 0), order=0, active=True, ident=None, z=0):
    """A sprite drawn `size` (w, h) world units."""
    return sprite_object(name, picture, scale_for(picture, size), position, order, "Default", z, active=active,
                         ident=ident)


def source(name, clip, ident, loop=False, play=False, volume=1.0):
    return {"name": name, "id": ident, "components": [{"type": "AudioSource", "fields": {
        "clip": {"asset": clip}, "loop": loop, "playOnAwake": play, "volume": volume}}]}


def skeleton_node(name, asset, animation, loop, ident, position=(0, 0), order=0, active=True):
    node = {"name": name, "id": ident, "transform": {"position": [position[0], position[1], 0]},
            "components": [{"type": "SkeletonAnimation", "fields": {
                "skeletonDataAsset": {"asset": asset}, "animationName": animation, "loop": loop,
                "renderer": {"sortingLayerName": "Default", "sortingOrder": order}}}]}
    if not active:
        node["active"] = False
    return node


def roadside(name, ident, picture, size, position=None, active=True):
    """A roadside item moving left, its picture on a child (the spawner scales the item itself);
    `position` places it in view, else it is a template."""
    picture_id = ident + "_picture"
    at = position if position else (0, 0)
    node = {"name": name, "id": ident, "transform": {"position": [at[0], at[1], 0]},
            "components": [{"type": "ItemEnviromentCar", "fields": {
                "p_sprite": ref(picture_id, "SpriteRenderer"), "p_dir": "LEFT"}}],
            "children": [sprite("Picture", picture, size, ident=picture_id)]}
    if not active:
        node["active"] = False
    return node


SPAWNERS = [
    # name, picture, picture size, speed, heights, delays, order, pre-placed x
    ("Spawner_Houses", "images/tank/House.png", (220, 176), 60.0, (-60, -20), (4.0, 6.0), 1, 250.0),
    ("Spawner_Trees", "images/tank/Tree.png", (140, 160), 60.0, (-170, -150), (2.0, 3.5), 2, -350.0),
    ("Spawner_Clouds", "images/tank/Cloud.png", (200, 90), 20.0, (380, 470), (6.0, 9.0), 0, 600.0),
]


def spawners():
    nodes, refs = [], []
    for i, (name, picture, size, speed, heights, delays, order, placed_x) in enumerate(SPAWNERS):
        ident = "spawner_%d" % i
        template = roadside("Template", ident + "_template", picture, size, active=False)
        placed = roadside("Placed", ident + "_placed", picture, size, (placed_x - SPAWNER_X, heights[0]))
        nodes.append({"name": name, "id": ident, "transform": {"position": [SPAWNER_X, 0, 0]},
                      "components": [{"type": "ObjectSpawner", "fields": {
                          "p_templateObjects": [ref(ident + "_template")], "p_speed": speed,
                          "p_sortingOderLayer": order, "p_minMaxSize": [0.8, 1.2],
                          "p_spawnMinMaxY": list(heights), "p_minMaxDelayTime": list(delays),
                          "p_firstTimeDelay": 0.5,
                          "m_recycleObjects": [ref(ident + "_placed", "ItemEnviromentCar")]}}],
                      "children": [template, placed]})
        refs.append(ref(ident, "ObjectSpawner"))
    return nodes, refs


def street():
    spawner_nodes, spawner_refs = spawners()
    road = sprite("Road", "images/tank/Road.png", (1920, 160), (0, ROAD_Y), order=-5)
    line = {"name": "StreetLine", "id": "street_line",
            "transform": {"position": [0, ROAD_Y, 0], "scale": scale_for("images/tank/StreetLine.png", (1920, 12))},
            "components": [{"type": "SpriteRenderer", "fields": {
                "sprite": {"asset": "images/tank/StreetLine.png"}, "sortingOrder": -4}},
                {"type": "AnimatedTexture"}]}
    manager = {"name": "Street", "id": "street", "components": [{"type": "EnvironmentManager", "fields": {
        "p_camUtils": ref("camera", "CameraUtils"), "p_streetLine": ref("street_line", "AnimatedTexture"),
        "p_scrollSpeed": 0.4, "p_spawners": spawner_refs}}]}
    return [manager, road, line] + spawner_nodes


def arena(name, ident, centre, size):
    # Disabled: BoxUtils reads its size and offset, pointer hits skip it.
    return {"name": name, "id": ident, "transform": {"position": [centre[0], centre[1], 0]},
            "components": [{"type": "BoxCollider2D", "enabled": False, "fields": {"size": list(size)}},
                           {"type": "BoxUtils"}]}


def arenas():
    nodes = [arena("SpawnArena", "arena_colour", COLOUR_ARENA[0], COLOUR_ARENA[1]),
             arena("SpawnBotArena", "arena_black", (250, 200), (800, 200))]
    for i, centre in enumerate(BLACK_ARENAS, start=1):
        nodes.append(arena("SpawnBotArena_%d" % i, "arena_%d" % i, centre, (200, 100)))
    return nodes


def bot(name, ident, black, start):
    balloon_id, rope_id, pop_id, bang_id = ident + "_balloon", ident + "_rope", ident + "_pop", ident + "_bang"
    balloon_fields = {"p_soundBang": ref(bang_id, "AudioSource"), "p_rope": ref(rope_id), "p_bot": ref(ident, "Bots_Tank"),
                      "p_efxBoom": ref(pop_id, "SkeletonAnimation"), "p_rigidbody2d": ref(balloon_id, "Rigidbody2D")}
    for colour in BALLOON_COLOURS:
        balloon_fields["p_balloom_%s" % colour.lower()] = {"asset": "images/tank/Balloon_%s.png" % colour}
    balloon_scale = scale_for("images/tank/Balloon_Red.png", (BALLOON_RADIUS * 2, BALLOON_RADIUS * 2))
    balloon = {"name": "Balloon", "id": balloon_id,
               "transform": {"position": [0, BALLOON_UP, -5], "scale": balloon_scale},
               "components": [
                   {"type": "SpriteRenderer", "fields": {"sprite": {"asset": "images/tank/Balloon_Red.png"},
                                                         "sortingOrder": 6}},
                   {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}},
                   {"type": "CircleCollider2D", "fields": {
                       "radius": BALLOON_RADIUS / balloon_scale[0], "isTrigger": True}},
                   {"type": "Balloom", "fields": balloon_fields}]}
    rope = sprite("Rope", "images/tank/Rope.png", (4, BALLOON_UP - 40), (0, BALLOON_UP / 2 + 5), order=4,
                  ident=rope_id)
    pop = skeleton_node("Pop", "skeletons/tank/Pop.json", "", False, pop_id, (0, BALLOON_UP), order=7,
                        active=False)
    skeleton = "skeletons/tank/BotBlack.json" if black else "skeletons/tank/BotColour.json"
    first = "Bot_Dark_Tank_Den_Angry_1" if black else "Bot_Color_Tank_SoHai_1"
    return {"name": name, "id": ident, "transform": {"position": [start[0], start[1], 0]},
            "components": [
                {"type": "SkeletonAnimation", "fields": {
                    "skeletonDataAsset": {"asset": skeleton}, "animationName": first, "loop": True,
                    "renderer": {"sortingLayerName": "Default", "sortingOrder": 5}}},
                {"type": "Movement", "fields": {"p_speed": 350.0}},
                {"type": "Bots_Tank", "fields": {
                    "p_botColor": "BLACK" if black else "BLUE", "p_movement": ref(ident, "Movement"),
                    "p_balloon": ref(balloon_id, "Balloom"), "p_skeAnim": ref(ident, "SkeletonAnimation"),
                    "p_minPingPongSpeed": 15.0, "p_maxPingPongSpeed": 30.0,
                    "p_minPingPongHeight": 20.0, "p_maxPingPongHeight": 40.0, "p_gravity": 600.0,
                    "InitPosition": [start[0], start[1], 0]}}],
            "children": [balloon, rope, pop, source("Bang", "audio/tank/Bang.wav", bang_id)]}


def bots():
    nodes, refs = [], []
    for i in range(1, 5):
        ident = "bot_black_%d" % i
        nodes.append(bot("BotBlack_%d" % i, ident, True, (1150 + 60 * i, 450)))
        refs.append(ref(ident, "Bots_Tank"))
    for i in range(1, 4):
        ident = "bot_colour_%d" % i
        nodes.append(bot("BotColor_%d" % i, ident, False, (1150 + 60 * i, 250)))
        refs.append(ref(ident, "Bots_Tank"))
    return nodes, refs


def figures():
    """The five riders, inactive until seated; their placement is the seat on the cannon bone."""
    nodes, refs = [], []
    for character in CHARACTERS:
        ident = "figure_" + character
        node = sprite("Pimble_" + character, picture_path(character), (90, 90), (-20, 50), order=8,
                      active=False, ident=ident)
        node["components"].append({"type": "CharacterType", "fields": {"p_character": character}})
        nodes.append(node)
        refs.append(ref(ident, "CharacterType"))
    return nodes, refs


def tank():
    shell_scale = scale_for("images/tank/Shell.png", (24, 24))
    shell = {"name": "Shell", "id": "shell", "tag": "Ammo", "active": False,
             "transform": {"scale": shell_scale},
             "components": [{"type": "SpriteRenderer", "fields": {"sprite": {"asset": "images/tank/Shell.png"},
                                                                  "sortingOrder": 9}},
                            {"type": "CircleCollider2D", "fields": {"radius": 12 / shell_scale[0], "isTrigger": True}},
                            {"type": "Projectile", "fields": {"p_speed": 1000.0, "p_space": 200.0}}]}
    cannon = skeleton_node("CannonSkeleton", "skeletons/tank/Cannon.json", "NongSung_Lac", True, "cannon",
                           (20, 70), order=3)
    muzzle = {"name": "Muzzle", "id": "muzzle", "transform": {"position": [180, 70, 0]}}
    fields = {"p_skeAnim": ref("tank", "SkeletonAnimation"), "p_boneSpawner": ref("tank", "BoneSpawner"),
              "p_skeAnimCannon": ref("cannon", "SkeletonAnimation"), "p_maxRotateCannon": 60.0,
              "p_minRotateCannon": -10.0, "p_projectileTemplates": ref("shell"), "p_spawnPos": ref("muzzle")}
    return {"name": "Tank", "id": "tank", "transform": {"position": [TANK_START[0], TANK_START[1], 0]},
            "components": [
                {"type": "SkeletonAnimation", "fields": {
                    "skeletonDataAsset": {"asset": "skeletons/tank/Tank.json"}, "animationName": "Idle",
                    "loop": True, "renderer": {"sortingLayerName": "Default", "sortingOrder": 2}}},
                {"type": "BoneSpawner", "fields": {"p_nameBone": "Cannon"}},
                {"type": "Movement", "fields": {"p_speed": 400.0}},
                {"type": "TankManager", "fields": fields}],
            "children": [cannon, muzzle, shell]}


def scene():
    bot_nodes, bot_refs = bots()
    figure_nodes, figure_refs = figures()
    minigame = {"name": "Minigame", "id": "minigame",
                "children": street() + [tank()] + bot_nodes + figure_nodes + arenas() + [
                    {"name": "MoveInBgPos", "id": "move_in", "transform": {"position": [TANK_STOP[0], TANK_STOP[1], 0]}},
                    {"name": "SpawnPosition", "id": "spawn_at", "transform": {"position": [1250, 450, 0]}},
                    source("TutorialVoice", "audio/tank/Hint.wav", "hint", play=True),
                    source("Music", "audio/tank/Music.wav", "music", loop=True, play=True)]}
    manager = {"name": "MinigameTankManager", "components": [{"type": "MinigameTankManager", "fields": {
        "p_cameUtils": ref("camera", "CameraUtils"), "p_sloader": ref("loader", "STB_Loader"),
        "p_spawnArena": ref("arena_colour", "BoxUtils"), "p_spawnBotArena": ref("arena_black", "BoxUtils"),
        "p_spawnBotArena_1": ref("arena_1", "BoxUtils"), "p_spawnBotArena_2": ref("arena_2", "BoxUtils"),
        "p_spawnBotArena_3": ref("arena_3", "BoxUtils"), "p_spawnBotArena_4": ref("arena_4", "BoxUtils"),
        "p_spawnPosition": ref("spawn_at"), "p_moveInBgPos": ref("move_in"),
        "p_enviroment": ref("street", "EnvironmentManager"), "p_tank": ref("tank", "TankManager"),
        "p_scrollSpeed": 60.0, "p_minRoadHeight": ROAD_HEIGHTS[0], "p_maxRoadHeight": ROAD_HEIGHTS[1],
        "m_voiceTutorial": ref("hint", "AudioSource"), "m_soundBg": ref("music", "AudioSource"),
        "m_bots": bot_refs, "p_characters": figure_refs}}]}
    # PlayFinal puts the loader at the origin, in the middle of the view.
    return {"objects": [main_camera([0.62, 0.8, 0.95, 1], {"type": "CameraUtils"}), ui_manager("TANK"),
                        storyboard_loader("TANK"), minigame, manager]}


def main():
    write_json(CONTENT / "scenes" / "PimbleCar_MG_Tank.json", scene())
    for path, make in SKELETONS.items():
        write_json(CONTENT / path, make())
    for path, make in PICTURES.items():
        write_file(CONTENT / path, make())
    write_tone(CONTENT / "audio/tank/Bang.wav", 0.15, 180.0, 0.5)
    write_tone(CONTENT / "audio/tank/Hint.wav", 1.2, 500.0, 1.2)
    write_tone(CONTENT / "audio/tank/Music.wav", 2.0, 330.0, 1.0)


if __name__ == "__main__":
    main()
