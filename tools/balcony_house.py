"""The house front of balconies that the fire-truck and police scenes share,
its bot pool, the scene frame around a balcony minigame, and their
placeholder skeletons, pictures and sounds.

    balconies(car) -> list of scene objects "Balcony_1".."Balcony_8"
        ids 1..8, two LARGE and six SMALL, each with a box collider centred
        on its pivot and the children "ItemPoint", "SpawnMirel", "SpawnOlka",
        "SpawnBot" and "CucNuoc" (the splash, inactive). Scene ids
        balcony_ident(n) and balcony_ident(n) + "_splash" etc.

    bot_creator(name, quantum, muted) -> the "BotCreator" object, scene id
        "bot_creator", with its inactive template `name` beneath.

    figure(name, ident, skeleton, animation, position, ...) -> a character
        figure: skeleton, voices and the given component.

    skeleton(name, picture, size, animations) -> skeleton JSON document;
        animations maps each name to its length in seconds.

    scene_frame(car, manager, minigame_children) -> the scene document:
        camera, HUD manager, the scene manager object, the storyboard loader
        with the vehicle's closing storyboards, and "Minigame" holding the
        given objects (hidden while the storyboard plays).

    write_house_content()
        The balcony, splash and bot pictures, the bot skeleton and the bot
        cries (content/images/balcony, skeletons/balcony, audio/balcony).

Nothing in the pointer's way of a balcony lies nearer than the balcony:
occupants carry no collider, so a tap on them reaches the balcony beneath.
"""

from pathlib import Path

from content_files import png, ref, write_file, write_json, write_tone
from scene_parts import box_picture, main_camera, one_bone_skeleton, sprite_object, storyboard_loader, ui_manager

CONTENT = Path(__file__).resolve().parent.parent / "content"

# id, size, centre (x, y). Two rows of four across the house front.
BALCONIES = [(1, "SMALL", -630, 300), (2, "LARGE", -210, 300), (3, "SMALL", 210, 300), (4, "SMALL", 630, 300),
             (5, "SMALL", -630, 40), (6, "SMALL", -210, 40), (7, "LARGE", 210, 40), (8, "SMALL", 630, 40)]
SIZES = {"LARGE": (320, 220), "SMALL": (260, 200)}

BOT_ANIMATIONS = {"Bot_Cuoi_1": 1.0, "Bot_Cuoi_2": 1.0, "Bot_Cuoi_3": 1.0, "Bot_Cuoi_4": 1.0,
                  "Bot_Scare_1": 0.8, "Bot_Scare_2": 0.8, "Bot_Scare_1_loop": 0.5, "Bot_Scare_2_loop": 0.5,
                  "Bot_ChamSai_1": 0.6, "Bot_ChamSai_2": 0.6, "Bot_ChamSai_3": 0.6}
BOT_CRIES = {"Cry-Bot-1": 700.0, "Cry-Bot-2": 820.0}
BOT_SKELETON = "skeletons/balcony/Bot.json"


def balcony_ident(number):
    return "balcony_%d" % number


def sprite(name, picture, size, position=(0, 0), order=0, layer="Default", active=True, ident=None):
    """A sprite of a 100-pixels-per-unit picture shown `size` (w, h) units large."""
    w, h = size
    return sprite_object(name, picture, [w * 100 / 32.0, h * 100 / 32.0, 1], position, order, layer,
                         active=active, ident=ident)


def point(name, ident, position):
    return {"name": name, "id": ident, "transform": {"position": [position[0], position[1], 0]}}


def balconies(car):
    objects = []
    for number, size, x, y in BALCONIES:
        ident = balcony_ident(number)
        w, h = SIZES[size]
        fields = {"p_balconyId": number, "p_size": size, "p_carType": car,
                  "p_cucNuoc": ref(ident + "_splash"), "p_itemTrans": ref(ident + "_item", "Transform"),
                  "p_spawnMirelTrans": ref(ident + "_mirel", "Transform"),
                  "p_spawnOlkaTrans": ref(ident + "_olka", "Transform"),
                  "p_spawnBotTrans": ref(ident + "_bot", "Transform")}
        objects.append({
            "name": "Balcony_%d" % number, "id": ident, "transform": {"position": [x, y, 0]},
            "components": [{"type": "BoxCollider2D", "fields": {"size": [w, h]}},
                           {"type": "Balcony", "fields": fields}],
            "children": [sprite("BalconyPicture", "images/balcony/Balcony.png", (w, h), order=1,
                                layer="Background"),
                         point("ItemPoint", ident + "_item", (0, 0)),
                         point("SpawnMirel", ident + "_mirel", (10, -10)),
                         point("SpawnOlka", ident + "_olka", (-10, -10)),
                         point("SpawnBot", ident + "_bot", (0, -20)),
                         sprite("CucNuoc", "images/balcony/Splash.png", (w * 0.8, h * 0.6), (0, 10), order=30,
                                layer="Item", active=False, ident=ident + "_splash")]})
    return objects


def source(name, ident, clip, loop=False, mute=False, play=False):
    fields = {"clip": {"asset": clip}, "loop": loop}
    if mute:
        fields["mute"] = True
    if play:
        fields["playOnAwake"] = True
    return {"name": name, "id": ident, "components": [{"type": "AudioSource", "fields": fields}]}


def holder(ident, clips):
    """Components of a voice holder on its own source, clips by file."""
    return [{"type": "AudioSource"},
            {"type": "AudioHolder", "fields": {"p_audioSource": ref(ident, "AudioSource"),
                                               "p_sounds": [{"asset": clip} for clip in clips],
                                               "p_timeBetweenTwoSound": 1.0}}]


def bot_creator(name, quantum, muted):
    # The cry source is the bot's own; in the police scene it starts muted
    # and the manager lets two bots at a time be heard.
    cries = ["audio/balcony/%s.wav" % cry for cry in BOT_CRIES]
    bot = {"name": name, "id": "bot_template", "components": [
        {"type": "SkeletonAnimation", "fields": {
            "skeletonDataAsset": {"asset": BOT_SKELETON}, "animationName": "Bot_Cuoi_1", "loop": True,
            "renderer": {"sortingLayerName": "Item", "sortingOrder": 5}}},
        {"type": "AudioSource", "fields": {"mute": muted}},
        {"type": "AudioHolder", "fields": {"p_audioSource": ref("bot_template", "AudioSource"),
                                           "p_sounds": [{"asset": clip} for clip in cries],
                                           "p_timeBetweenTwoSound": 1.0}},
        {"type": "AudioController", "fields": {"m_audioNameList": ["Cry"],
                                               "m_audioSourceList": [ref("bot_template", "AudioSource")]}},
        {"type": "Bot", "fields": {"p_soundHolder": ref("bot_template", "AudioHolder")}}]}
    return {"name": "BotCreator", "id": "bot_creator", "transform": {"position": [0, -2000, 0]},
            "components": [{"type": "BotCreator", "fields": {"p_templateBot": ref("bot_template"),
                                                             "p_quantum": quantum}}],
            "children": [bot]}


def skeleton(name, picture, size, animations):
    bob = [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 0, "y": 8}, {"time": 1.0, "x": 0, "y": 0}]
    anims = {}
    for anim, seconds in animations.items():
        keys = [{"time": round(k["time"] * seconds, 4), "x": k["x"], "y": k["y"]} for k in bob]
        anims[anim] = (seconds, {"translate": keys})
    return one_bone_skeleton(name, picture, size, anims)


def figure(name, ident, skeleton_path, animation, component, voices=None, children=None, controller=False):
    """A character figure; `voices` lists its clip files, `component` its
    scene component (type and fields) to which the holder is handed."""
    fields = dict(component["fields"])
    components = [{"type": "SkeletonAnimation", "fields": {
        "skeletonDataAsset": {"asset": skeleton_path}, "animationName": animation, "loop": True,
        "renderer": {"sortingLayerName": "Item", "sortingOrder": 10}}}]
    if controller:
        components.append({"type": "AudioController"})
    if voices:
        components += holder(ident, voices)
        fields["p_soundsHolder"] = ref(ident, "AudioHolder")
    components.append({"type": component["type"], "fields": fields})
    node = {"name": name, "id": ident, "components": components}
    if children:
        node["children"] = children
    return node


def scene_frame(car, manager, minigame_children, background):
    minigame = {"name": "Minigame", "id": "minigame",
                "children": [sprite("HouseFront", "images/balcony/House.png", (1760, 640), (0, 170),
                                    order=0, layer="Background")] + minigame_children}
    # PlayFinal puts the loader at the origin, in the camera's view.
    return {"objects": [main_camera(background), ui_manager(car), manager, storyboard_loader(car), minigame]}


def blob_picture(rgb, px=32, alpha=230):
    half = px / 2

    def pixel(x, y):
        dx, dy = (x + 0.5 - half) / half, (y + 0.5 - half) / half
        return (rgb[0], rgb[1], rgb[2], alpha) if dx * dx + dy * dy <= 1 else (0, 0, 0, 0)

    return png(px, px, pixel)


def write_picture(path, data):
    write_file(CONTENT / path, data)


def write_house_content():
    write_picture("images/balcony/Balcony.png", box_picture(32, 32, (190, 120, 80)))
    write_picture("images/balcony/House.png", box_picture(32, 32, (235, 215, 170)))
    write_picture("images/balcony/Splash.png", blob_picture((90, 170, 240)))
    write_picture("images/balcony/Bot.png", blob_picture((120, 200, 120), alpha=255))
    write_json(CONTENT / BOT_SKELETON, skeleton("Bot", "images/balcony/Bot.png", (80, 80), BOT_ANIMATIONS))
    for cry, freq in BOT_CRIES.items():
        write_tone(CONTENT / "audio" / "balcony" / (cry + ".wav"), 0.25, freq, 1.3)
