#!/usr/bin/env python3
"""Writes the intro and menu scenes and their placeholder content.

- content/scenes/PimbleCar_Intro.json: the title animation, a tap-to-skip
  area and the play button "BtnPlay" (shown when the title completes).
- content/scenes/PimbleCar_Menu.json: the wheel "Wheel" with the twelve
  vehicle buttons "BtnCar_<CAR_TYPE>" laid out on its circle, their name
  voices, four background voices, the texture pack with the icons and the
  album icon "Album" (bottom right) that opens the album.
- content/images/menu/, content/audio/menu/, content/skeletons/intro/,
  content/skeletons/menu/: the generated icons, title image, tones, title
  skeleton and album icon skeleton they use (the album icon's sound is the
  album's, content/audio/album/Take-2.wav, written by make_album_scene.py).

The wheel layout follows the authoring rule of the wheel: a square panel of
width W, n buttons of side W / sqrt(2) / 3 less paddings, button i at the
panel's top edge turned about the centre by i x 360 / n degrees clockwise,
kept upright. Button i holds vehicle (i - 2) mod 12, so that the turn the
wheel makes for a vehicle at the menu's start, (60 + 30 x vehicle) degrees,
brings that vehicle's button to the top.

Re-running rewrites the same bytes.

    python3 tools/make_menu_scenes.py
"""

import math
from pathlib import Path

from content_files import CANVAS_REFERENCE, png, screen_adapter, write_json, write_tone

ROOT = Path(__file__).resolve().parent.parent / "content"

CARS = ["POLICE_CAR", "FOOD_TRUCK", "SCHOOL_BUS", "FIRE_TRUCK", "JEEP", "STEAMROLLER",
        "GARBAGE_TRUCK", "AMBULANCE", "EXCAVATOR", "AGITATOR_TRUCK", "TANK", "CRANE"]



def playable_characters():
    """The characters each vehicle plays with: exactly those its choice scene
    has a reaction row for (make_choice_scenes.ASKING), in that order, so a
    play's character is always one of the scene's askers."""
    from make_choice_scenes import ASKING
    return {car: list(ASKING[car]) for car in CARS}


CHARACTERS = playable_characters()

LABELS = {
    "POLICE_CAR": "Police car", "FOOD_TRUCK": "Food truck", "SCHOOL_BUS": "School bus",
    "FIRE_TRUCK": "Fire engine", "JEEP": "Jeep", "STEAMROLLER": "Steamroller",
    "GARBAGE_TRUCK": "Garbage truck", "AMBULANCE": "Ambulance", "EXCAVATOR": "Excavator",
    "AGITATOR_TRUCK": "Concrete mixer", "TANK": "Tank", "CRANE": "Crane",
}

# Screen the scenes are laid out for; the menu camera shows it one world
# unit per pixel, so the wheel's collider lies under the pointer.
SCREEN_W, SCREEN_H = 1920, 1080

# Wheel layout.
PANEL_W = 840
TOP_PADDING = 24
BOTTOM_PADDING = 24
SPACE = 48
DEFAULT_PADDING = 2

ICON_PX = 64
ALBUM_PX = 160


# ---------------------------------------------------------------- images

def hue(index, count):
    """A bright colour of its own for each of `count` entries."""
    h = index / count * 6.0
    c, x = 1.0, 1.0 - abs(h % 2 - 1)
    r, g, b = [(c, x, 0), (x, c, 0), (0, c, x), (0, x, c), (x, 0, c), (c, 0, x)][int(h) % 6]
    return tuple(int(64 + 191 * v) for v in (r, g, b))


def car_icon(index):
    """A round badge in the vehicle's colour with a darker body and wheels."""
    r, g, b = hue(index, len(CARS))
    half = ICON_PX / 2

    def pixel(x, y):
        dx, dy = x + 0.5 - half, y + 0.5 - half
        if dx * dx + dy * dy > (half - 1) ** 2:
            return (0, 0, 0, 0)
        if 22 <= y <= 38 and 12 <= x <= 52:
            return (r // 2, g // 2, b // 2, 255)
        if 39 <= y <= 46 and (14 <= x <= 22 or 42 <= x <= 50):
            return (30, 30, 30, 255)
        return (r, g, b, 255)

    return png(ICON_PX, ICON_PX, pixel)


def album_image():
    """A photo album: a blue cover with a white picture and a dark spine."""
    w, h = 56, 48

    def pixel(x, y):
        if x < 6:
            return (30, 50, 110, 255)
        if 16 <= x <= 46 and 10 <= y <= 36:
            return (250, 250, 250, 255) if not (20 <= x <= 42 and 14 <= y <= 32) else (120, 200, 240, 255)
        return (60, 110, 200, 255)

    return png(w, h, pixel)


def title_image():
    """A wide banner with a light stripe."""
    return png(96, 32, lambda x, y: (250, 200, 60, 255) if 10 <= y <= 21 else (220, 90, 40, 255))


def play_image():
    """A green disc with a white triangle."""
    size = 48

    def pixel(x, y):
        dx, dy = x + 0.5 - size / 2, y + 0.5 - size / 2
        if dx * dx + dy * dy > (size / 2 - 1) ** 2:
            return (0, 0, 0, 0)
        if -10 <= dx <= 12 and abs(dy) <= (12 - dx) * 0.6:
            return (255, 255, 255, 255)
        return (40, 170, 70, 255)

    return png(size, size, pixel)


# ----------------------------------------------------------------- tones

# ---------------------------------------------------------------- scenes

def ui(name, rect, components=(), children=(), active=True, ident=None):
    node = {"name": name}
    if ident:
        node["id"] = ident
    if not active:
        node["active"] = False
    node["transform"] = {"type": "RectTransform", "fields": rect}
    if components:
        node["components"] = list(components)
    if children:
        node["children"] = list(children)
    return node


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def image(color=None, sprite=None, raycast=True):
    fields = {}
    if color is not None:
        fields["color"] = color
    if sprite is not None:
        fields["sprite"] = {"asset": sprite}
    if not raycast:
        fields["raycastTarget"] = False
    return {"type": "Image", "fields": fields}


def button(target, component, method):
    return {"type": "Button",
            "fields": {"onClick": [{"target": {"ref": target, "component": component}, "method": method}]}}


def camera(position, size):
    return {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": position},
            "components": [screen_adapter(size), {"type": "Camera", "fields": {"orthographicSize": size}}]}


# --- Screen adaptation: laid out at 16:9, shown whole from 4:3 to 2:1 ---

def canvas_fields(order=None):
    fields = {"renderMode": "ScreenSpaceOverlay", "sortingLayerName": "UI", **CANVAS_REFERENCE}
    if order is not None:
        fields["sortingOrder"] = order
    return fields


def canvas(name, ident, children):
    return ui(name, stretch(), [
        {"type": "Canvas", "fields": canvas_fields()},
        {"type": "GraphicRaycaster"},
    ], children, ident=ident)


def intro_scene():
    return {"objects": [
        camera([0, 0, -10], 5),
        {"name": "Intro", "id": "intro", "components": [
            {"type": "SkeletonAnimation", "fields": {
                "skeletonDataAsset": {"asset": "skeletons/intro/PimbleCar_Intro.json"},
                "animationName": "Intro", "loop": False}}]},
        {"name": "IntroController", "id": "introController", "components": [
            {"type": "IntroCar", "fields": {
                "p_intro": {"ref": "intro", "component": "SkeletonAnimation"},
                "p_btnPlay": {"ref": "btnPlay"}}}]},
        {"name": "AudioClips", "components": [
            {"type": "AudioClipGetter", "fields": {"p_AudioClipList": [{"asset": "audio/Bonus-Item.wav"}]}}]},
        canvas("IntroCanvas", "introCanvas", [
            ui("SkipArea", stretch(), [image([1, 1, 1, 0]), button("introController", "IntroCar", "OnSkipIntro")]),
            ui("BtnPlay", {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [0, -300],
                           "sizeDelta": [220, 220]},
               [image(sprite="images/menu/play.png"), button("introController", "IntroCar", "OnClickPlay")],
               active=False, ident="btnPlay"),
        ]),
    ]}


def layout():
    """Per button index: anchored position and size on the wheel panel."""
    n = len(CARS)
    side = PANEL_W / math.sqrt(2) / (n * 0.25)  # more than ten buttons: no further factor
    size = [side - SPACE - DEFAULT_PADDING, side - TOP_PADDING - BOTTOM_PADDING - DEFAULT_PADDING]
    radius = PANEL_W * 0.5 + BOTTOM_PADDING - TOP_PADDING
    places = []
    for i in range(n):
        turn = math.radians(i * 360 / n)  # clockwise on screen
        places.append(([round(radius * math.sin(turn), 3), round(radius * math.cos(turn), 3)], size))
    return places


def car_button(index, position, size):
    car = CARS[(index - 2) % len(CARS)]
    ident = "car_" + car
    return ui("BtnCar_" + car, {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
                                "anchoredPosition": position, "sizeDelta": [round(v, 3) for v in size]}, [
        image(),
        {"type": "GetSprFromLoading", "fields": {"m_IDSprite": CARS.index(car) + 1}},
        button(ident, "MenuCar", "OnClickCar"),
        {"type": "NotEditableRect", "fields": {
            "Pos": position, "Sz": [round(v, 3) for v in size], "AcMx": [0.5, 0.5], "AcMn": [0.5, 0.5],
            "Pv": [0.5, 0.5], "fxPos": True, "fxSz": True, "isSt": True}},
        {"type": "ScaleMenuCar"},
        {"type": "AudioSource", "fields": {"playOnAwake": False}},
        {"type": "MenuCar", "fields": {
            "p_carType": car,
            "p_characterPlayable": CHARACTERS[car],
            "p_AudioNameCar": {"ref": ident, "component": "AudioSource"},
            "p_ClipNameCar": {"asset": "audio/menu/Name_" + car + ".wav"}}},
    ], [
        ui("Label", {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [0, -60],
                     "sizeDelta": [200, 30]},
           [{"type": "Text", "fields": {"text": LABELS[car], "fontSize": 22, "raycastTarget": False}}]),
    ], ident=ident)


def album_icon():
    """The album icon: a skeleton drawn on the menu canvas with a touch collider."""
    return ui("Album", {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [0.5, 0.5],
                        "anchoredPosition": [-130, 130], "sizeDelta": [ALBUM_PX, ALBUM_PX]}, [
        {"type": "SkeletonGraphic", "fields": {
            "skeletonDataAsset": {"asset": "skeletons/menu/Album.json"},
            "animationName": "Album_1", "loop": True, "referencePixelsPerUnit": 100}},
        {"type": "BoxCollider2D", "fields": {"size": [ALBUM_PX, ALBUM_PX], "isTrigger": True}},
        {"type": "Album"},
    ])


def album_skeleton():
    """"Album_1" bobs gently; "Album_2" swings the album open and shut."""
    return {
        "skeleton": {"name": "Album"},
        "bones": [{"name": "root"}, {"name": "album", "parent": "root"}],
        "slots": [{"name": "album", "bone": "album", "attachment": "album"}],
        "skins": [{"name": "default", "attachments": {
            "album": {"album": {"path": "images/menu/album.png", "width": 1.4, "height": 1.2}}}}],
        "animations": {
            "Album_1": {"duration": 1.0, "bones": {"album": {
                "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1.06, "y": 1.06},
                          {"time": 1.0, "x": 1, "y": 1}]}}},
            "Album_2": {"duration": 0.8, "bones": {"album": {
                "rotate": [{"time": 0, "angle": 0}, {"time": 0.2, "angle": 12}, {"time": 0.4, "angle": -12},
                           {"time": 0.6, "angle": 6}, {"time": 0.8, "angle": 0}]}}},
        },
    }


def menu_scene():
    places = layout()
    wheel_radius = PANEL_W * 0.5 + places[0][1][0] * 0.5
    wheel = ui("Wheel", {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
                         "anchoredPosition": [0, 0], "sizeDelta": [PANEL_W, PANEL_W]}, [
        image([0.95, 0.9, 0.75, 1]),
        {"type": "EventTrigger"},
        {"type": "CircleCollider2D", "fields": {"radius": round(wheel_radius, 3), "isTrigger": True}},
        {"type": "CircleMenuRotation"},
        {"type": "CircleMenu", "fields": {
            "ListBtn": [{"ref": "car_" + CARS[(i - 2) % len(CARS)], "component": "RectTransform"}
                        for i in range(len(CARS))],
            "TopPadding": TOP_PADDING, "BottomPadding": BOTTOM_PADDING, "Space": SPACE,
            "NumbersButton": len(CARS)}},
    ], [car_button(i, *places[i]) for i in range(len(CARS))], ident="wheel")

    voices = [{"type": "AudioSource", "fields": {"clip": {"asset": f"audio/menu/Voice_{k}.wav"},
                                                  "playOnAwake": False}} for k in range(1, 5)]
    controller_fields = {
        "circleMenu": {"ref": "wheel", "component": "CircleMenu"},
        "p_raycastUIMain": {"ref": "menuCanvas", "component": "GraphicRaycaster"},
        "p_raycastDialogRoot": {"ref": "dialogRoot", "component": "GraphicRaycaster"},
        "p_loop": True,
    }
    for k in range(1, 5):
        controller_fields[f"p_sound_{k}"] = {"ref": f"voice{k}", "component": "AudioSource"}
        controller_fields[f"p_deltaSound_{k}"] = 4.0
    return {"objects": [
        camera([SCREEN_W / 2, SCREEN_H / 2, -10], SCREEN_H / 2),
        {"name": "MenuController", "components": [{"type": "MenuControllerCar", "fields": controller_fields}],
         "children": [{"name": f"Voice_{k}", "id": f"voice{k}", "components": [voices[k - 1]]}
                      for k in range(1, 5)]},
        {"name": "TexturePack", "components": [{"type": "LoadingTexture", "fields": {
            "m_gLoadingScreen": {"ref": "loadingScreen"},
            "m_listNameTextAssetTexture": ["Car_" + car for car in CARS],
            "m_ListTextAssetTexture": [{"asset": f"images/menu/Car_{car}.png"} for car in CARS],
            "m_ListSizeTex": [[ICON_PX, ICON_PX] for _ in CARS],
            "m_listIsSprite": [True for _ in CARS]}}]},
        canvas("MenuCanvas", "menuCanvas", [
            ui("Background", stretch(), [image([0.55, 0.8, 0.95, 1], raycast=False)]),
            wheel,
            album_icon(),
        ]),
        {"name": "AlbumSounds", "components": [
            {"type": "AudioClipGetter", "fields": {"p_AudioClipList": [{"asset": "audio/album/Take-2.wav"}]}}]},
        ui("DialogRoot", stretch(), [
            {"type": "Canvas", "fields": canvas_fields(10)},
            {"type": "GraphicRaycaster"},
        ], [parental_gate()], ident="dialogRoot"),
        ui("LoadingScreen", stretch(), [
            {"type": "Canvas", "fields": canvas_fields(20)},
        ], [ui("Cover", stretch(), [image([0.1, 0.1, 0.2, 1], raycast=False)])], ident="loadingScreen"),
        ui_manager(),
        promote_banner(),
        gate_and_banner_clips(),
    ]}


# --- The parental gate and the promotion banner ---

GATE_CLIPS = ["Button-Game-Notification-Particle-Ping", "Get-Item-1", "Stop-engine-Wav"]
BANNER_W, BANNER_H = 400, 100


def ui_manager():
    return {"name": "UIManager", "components": [{"type": "UIManager", "fields": {
        "p_dialogRoot": {"ref": "dialogRoot"}}}]}


def gate_clips_folder():
    return ROOT / "audio" / "ui"


def gate_and_banner_clips():
    return {"name": "GateSounds", "components": [{"type": "AudioClipGetter", "fields": {
        "p_AudioClipList": [{"asset": f"audio/ui/{clip}.wav"} for clip in GATE_CLIPS]}}]}


def label(ident, text, size):
    return ui(ident, stretch(), [{"type": "Text", "fields": {"text": text, "fontSize": size,
                                                             "raycastTarget": False}}], ident=ident)


def gate_button(ident, position, size, color, method, argument=None, children=()):
    call = {"target": {"ref": "gate", "component": "UIDialogVerify"}, "method": method}
    if argument is not None:
        call["argument"] = argument
    return ui(ident, {"anchoredPosition": position, "sizeDelta": size}, [
        image(color), {"type": "Button", "fields": {"onClick": [call]}}], children, ident=ident)


def parental_gate():
    """The gate: its own canvas above the menu (whose dialog root stops
    taking taps), a full-screen blocker, the question, four answers and a
    close button. Active in the data so that it registers, hidden at once."""
    answers = [gate_button(f"BtnAnswer_{i}", [-270 + 180 * i, -90], [150, 110], [0.98, 0.85, 0.35, 1],
                           "VerifyAnswer", i, [label(f"Answer_{i}", "0", 44)]) for i in range(4)]
    panel = ui("Panel", {"anchoredPosition": [0, 0], "sizeDelta": [900, 560]}, [image([1, 1, 1, 1])], [
        ui("Question", {"anchoredPosition": [0, 120], "sizeDelta": [700, 120]},
           [{"type": "Text", "fields": {"text": "? + ? = ?", "fontSize": 56, "raycastTarget": False}}],
           ident="question"),
        *answers,
        gate_button("BtnClose", [400, 230], [80, 80], [0.9, 0.35, 0.3, 1], "OnClickClose"),
    ], ident="gatePanel")
    return ui("UIDialogVerify", stretch(), [
        {"type": "Canvas", "fields": canvas_fields(30)},
        {"type": "GraphicRaycaster"},
        {"type": "UIDialogVerify", "fields": {
            "p_QuestionTM": {"ref": "question", "component": "Text"},
            "p_AnswerTMList": [{"ref": f"Answer_{i}", "component": "Text"} for i in range(4)],
            "p_AnswerBtnList": [{"ref": f"BtnAnswer_{i}", "component": "Button"} for i in range(4)],
            "p_AnswerBtnImgList": [{"ref": f"BtnAnswer_{i}", "component": "Image"} for i in range(4)],
            "p_DialogPanel": {"ref": "gatePanel", "component": "RectTransform"},
            "p_hideOnStart": True}},
    ], [ui("Blocker", stretch(), [image([0, 0, 0, 0.6])]), panel], ident="gate")


# Where the banner sits, clear of the wheel: above it at 4:3, in the top
# left corner at 16:9, beside it on wider screens.
BANNER_CORNERS = {
    "Layout_4_3": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -10]},
    "Layout_16_9": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [20, -20]},
    "Layout_19_9": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "anchoredPosition": [40, 0]},
}


def banner_layout(name):
    """One corner's banner: the picture with its button (wired by the
    banner itself) and the AppPromote that fills it."""
    ident = name.lower()
    corner = dict(BANNER_CORNERS[name], sizeDelta=[BANNER_W, BANNER_H])
    picture = ui("BannerImg", corner, [image(sprite="images/menu/banner_default.png"), {"type": "Button"}],
                 ident=ident + "_img")
    return ui(name, stretch(), [{"type": "AppPromote", "fields": {
        "CanvasPromote": {"ref": "promoteCanvas"},
        "Img": {"ref": ident + "_img", "component": "Image"},
        "AutoShowAppPromote": True, "LoadConfigFromServer": True}}], [picture], ident=ident)


def promote_banner():
    return ui("PromoteCanvas", stretch(), [
        {"type": "Canvas", "fields": canvas_fields(5)},
        {"type": "GraphicRaycaster"},
        {"type": "UIControllerExtention", "fields": {
            "screenFor43": {"ref": "layout_4_3"}, "screenFor169": {"ref": "layout_16_9"},
            "screenFor199": {"ref": "layout_19_9"}}},
    ], [banner_layout(name) for name in BANNER_CORNERS], ident="promoteCanvas")


def banner_default_image():
    return png(BANNER_W, BANNER_H, lambda x, y: (250, 250, 250, 255) if 4 <= x < BANNER_W - 4 and 4 <= y < BANNER_H - 4
               else (120, 120, 120, 255))


def write_gate_and_banner_content():
    (ROOT / "images" / "menu" / "banner_default.png").write_bytes(banner_default_image())
    for i, clip in enumerate(GATE_CLIPS):
        write_tone(gate_clips_folder() / f"{clip}.wav", 0.2, 500 + 120 * i, 1.2)


def intro_skeleton():
    return {
        "skeleton": {"name": "PimbleCar_Intro"},
        "bones": [{"name": "root"}, {"name": "title", "parent": "root"}],
        "slots": [{"name": "title", "bone": "title", "attachment": "title"}],
        "skins": [{"name": "default", "attachments": {
            "title": {"title": {"path": "images/menu/title.png", "width": 9, "height": 3}}}}],
        "animations": {"Intro": {"duration": 1.5, "bones": {"title": {
            "translate": [{"time": 0, "x": 0, "y": 6}, {"time": 0.8, "x": 0, "y": 0.5}],
            "scale": [{"time": 0.8, "x": 1, "y": 1}, {"time": 1.1, "x": 1.15, "y": 0.9},
                      {"time": 1.5, "x": 1, "y": 1}]}}}},
    }


def main():
    images = ROOT / "images" / "menu"
    images.mkdir(parents=True, exist_ok=True)
    for i, car in enumerate(CARS):
        (images / f"Car_{car}.png").write_bytes(car_icon(i))
    (images / "title.png").write_bytes(title_image())
    (images / "play.png").write_bytes(play_image())
    (images / "album.png").write_bytes(album_image())

    audio = ROOT / "audio" / "menu"
    for i, car in enumerate(CARS):
        write_tone(audio / f"Name_{car}.wav", 0.35, 300 + 40 * i, 1.3)
    for k in range(1, 5):
        write_tone(audio / f"Voice_{k}.wav", 0.5, 200 + 60 * k, 0.8)

    write_json(ROOT / "skeletons" / "intro" / "PimbleCar_Intro.json", intro_skeleton(), indent=2)
    write_json(ROOT / "skeletons" / "menu" / "Album.json", album_skeleton(), indent=2)
    write_json(ROOT / "scenes" / "PimbleCar_Intro.json", intro_scene(), indent=2)
    write_json(ROOT / "scenes" / "PimbleCar_Menu.json", menu_scene(), indent=2)
    write_gate_and_banner_content()


if __name__ == "__main__":
    main()
