#!/usr/bin/env python3
"""Writes the album scene and its placeholder content.

- content/scenes/PimbleCar_SnapShotAllbum.json: the camera (one world unit
  per pixel of a 1920 x 1080 screen), the HUD manager with its canvas, the sounds, the
  album controller "SnapShotAlbum" with its layout table, the twelve page
  frames "Page_<CAR_TYPE>" in the album's page order (frame 0 scrolls, each
  later frame follows the one before it 2000 units to the right), their
  anchors, the swipe with its corner, the side menu "SideMenu" of twelve
  page buttons "BtnPage_<CAR_TYPE>" and the inactive templates (backdrop,
  shadow, caption).
- content/images/album/: the slot art, backdrop, shadow, character images
  and side-button icons; content/audio/album/: the page and photo sounds.

Each frame holds two picture slots, "Slot_<CAR_TYPE>_1" (the latest
picture) and "Slot_<CAR_TYPE>_2" (the previous one), each with a touch
collider that plays the vehicle again. A slot's first child is its art:
"Border", "Pin" (shown once the slot holds a picture) and "DotQuestion" (the
empty-slot placeholder). A rebuilt picture appears inside its slot as
"<CAR_TYPE>_<ID>", e.g. JEEP_1.

Re-running rewrites the same bytes.

    python3 tools/make_album_scene.py
"""

from pathlib import Path

from content_files import CANVAS_REFERENCE, png, ref, screen_adapter, write_json, write_tone

ROOT = Path(__file__).resolve().parent.parent / "content"

# The album's pages, in page order.
PAGES = ["JEEP", "TANK", "CRANE", "FIRE_TRUCK", "POLICE_CAR", "EXCAVATOR", "AMBULANCE", "SCHOOL_BUS",
         "FOOD_TRUCK", "STEAMROLLER", "GARBAGE_TRUCK", "AGITATOR_TRUCK"]

# Every character has a layout entry on every page: the decorating
# character of some vehicles is drawn from several.
PIMBLES = ["OLKA", "MIREL", "TANSU", "DREK", "NUVIK"]
NAMES = {"OLKA": "Olka", "MIREL": "Mirel", "TANSU": "Tansu", "DREK": "Drek", "NUVIK": "Nuvik"}

SCREEN_W, SCREEN_H = 1920, 1080
PAGE_DISTANCE = 2000  # the followers' fixed distance
FRAME_Y = 600
FRAME_SCALE = 500  # one frame unit in world units
SLOT_AT = [(-0.57, -0.44), (0.57, -0.44)]  # slot 0 rests where the newest picture lands
SLOT_BOX = [1.1, 0.96]  # the slot art's border, in frame units
SIDE_X = 870  # side buttons, from the screen's centre
SIDE_TOP = 460
SIDE_STEP = 80
SIDE_SIZE = 70
TAP_LIMIT_X = 1760  # taps and swipes count left of it
SWIPE_TOP_Y = 960  # and swipes below it (the HUD sits above)
NORMAL_BUTTON = [round(c / 255, 4) for c in (199, 120, 35)] + [1]  # the side buttons' normal colour


# ---------------------------------------------------------------- images

def hue(index, count):
    """A bright colour of its own for each of `count` entries."""
    h = index / count * 6.0
    c, x = 1.0, 1.0 - abs(h % 2 - 1)
    r, g, b = [(c, x, 0), (x, c, 0), (0, c, x), (0, x, c), (x, 0, c), (c, 0, x)][int(h) % 6]
    return tuple(int(64 + 191 * v) for v in (r, g, b))


def border_image():
    """The slot's frame: a white border, transparent inside (110 x 96 px)."""
    w, h = 110, 96
    return png(w, h, lambda x, y: (255, 255, 255, 255) if min(x, y, w - 1 - x, h - 1 - y) < 4 else (0, 0, 0, 0))


def pin_image():
    """A red pin head (16 x 16 px)."""
    return png(16, 16, lambda x, y: (220, 40, 40, 255) if (x - 7.5) ** 2 + (y - 7.5) ** 2 <= 49 else (0, 0, 0, 0))


def question_image():
    """A grey disc with a light bar and dot (32 x 32 px)."""
    def pixel(x, y):
        dx, dy = x - 15.5, y - 15.5
        if dx * dx + dy * dy > 15 ** 2:
            return (0, 0, 0, 0)
        if abs(dx) <= 2 and (4 <= y <= 18 or 22 <= y <= 26):
            return (245, 245, 245, 255)
        return (150, 150, 160, 255)
    return png(32, 32, pixel)


def backdrop_image():
    """Plain white, tinted per vehicle (24 x 16 px, one unit per pixel)."""
    return png(24, 16, lambda x, y: (255, 255, 255, 255))


def shadow_image():
    """A soft dark ellipse (100 x 20 px)."""
    def pixel(x, y):
        d = ((x - 49.5) / 50) ** 2 + ((y - 9.5) / 10) ** 2
        return (0, 0, 0, int(110 * (1 - d))) if d < 1 else (0, 0, 0, 0)
    return png(100, 20, pixel)


def pimble_image(index):
    """A character badge: a round head over a body in the character's colour (48 x 64 px)."""
    r, g, b = hue(index, len(PIMBLES))

    def pixel(x, y):
        if (x - 23.5) ** 2 + (y - 16) ** 2 <= 14 ** 2:
            return (250, 220, 190, 255)
        if 30 <= y <= 63 and abs(x - 23.5) <= 6 + (y - 30) * 0.5:
            return (r, g, b, 255)
        return (0, 0, 0, 0)
    return png(48, 64, pixel)


def page_icon(index):
    """A side-menu button: a rounded square in the page's colour (64 x 64 px)."""
    r, g, b = hue(index, len(PAGES))

    def pixel(x, y):
        dx, dy = max(0, abs(x - 31.5) - 22), max(0, abs(y - 31.5) - 22)
        if dx * dx + dy * dy > 9 ** 2:
            return (0, 0, 0, 0)
        if 26 <= y <= 38 and 14 <= x <= 50:
            return (255, 255, 255, 255)
        return (r, g, b, 255)
    return png(64, 64, pixel)


# ----------------------------------------------------------------- tones

# ---------------------------------------------------------------- scene

def sprite(path, order, active=True, name=None, position=(0, 0, 0)):
    node = {"name": name, "transform": {"position": list(position)},
            "components": [{"type": "SpriteRenderer", "fields": {"sprite": {"asset": path}, "sortingOrder": order}}]}
    if not active:
        node["active"] = False
    return node


def image_sprite(name, path, order, ident, scale=(1, 1, 1)):
    """An inactive template drawn from image bytes at one unit per pixel."""
    return {"name": name, "id": ident, "active": False, "transform": {"scale": list(scale)},
            "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": order}},
                           {"type": "ImageAssetCar", "fields": {"m_TypeObject": "SPRITE",
                                                                "m_mainBinary": {"asset": path}}}]}


def slot(car, number):
    x, y = SLOT_AT[number - 1]
    return {"name": "Slot_%s_%d" % (car, number), "transform": {"position": [x, y, 0]},
            "components": [
                {"type": "BoxCollider2D", "fields": {"size": SLOT_BOX, "isTrigger": True}},
                {"type": "PlayGameAlbum", "fields": {"p_TypeCar": car, "p_PosTL": ref("tapLimit", "Transform")}}],
            "children": [{"name": "SlotArt", "children": [
                sprite("images/album/border.png", -10, False, "Border"),
                sprite("images/album/pin.png", -9, False, "Pin", (0, 0.46, 0)),
                sprite("images/album/question.png", -9, True, "DotQuestion")]}]}


def frame(index, car):
    node = {"name": "Page_" + car, "id": "page%d" % index, "tag": car,
            "transform": {"position": [SCREEN_W / 2 + PAGE_DISTANCE * index, FRAME_Y, 0],
                          "scale": [FRAME_SCALE, FRAME_SCALE, 1]},
            "children": [slot(car, 1), slot(car, 2)]}
    if index > 0:
        node["components"] = [{"type": "MovePage", "fields": {"p_Taget": ref("page%d" % (index - 1), "Transform")}}]
    return node


def layouts():
    out = []
    for car in PAGES:
        entries = []
        for character in PIMBLES:
            entries.append({"p_NamePimble": character,
                            "p_AssetPimble": {"asset": "images/album/Pimble_%s.png" % character},
                            "p_Description": NAMES[character],
                            "p_PosPimble": [-270, -120, 0],
                            "p_PosText": [0, -470, 0],
                            "p_ScalePimble": [2.5, 2.5, 1]})
        out.append({"p_NameCar": car, "p_ListPimble": entries})
    return out


def rect(position, size):
    return {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                                 "anchoredPosition": position, "sizeDelta": size}}


def side_button(index, car):
    ident = "btn%d" % index
    return {"name": "BtnPage_" + car, "id": ident,
            "transform": rect([SIDE_X, SIDE_TOP - SIDE_STEP * index], [SIDE_SIZE, SIDE_SIZE]),
            "components": [
                {"type": "Image", "fields": {"sprite": {"asset": "images/album/Btn_%s.png" % car},
                                             "color": NORMAL_BUTTON}},
                {"type": "Button", "fields": {"onClick": [{"target": ref(ident, "ButtonItem"),
                                                           "method": "OnClickItem"}]}},
                {"type": "ButtonItem", "fields": {"p_TypeCar": car, "p_IndexItem": index,
                                                  "p_SizeBtn": [1, 1, 1], "p_ScaleBtnChooseRatio": [1.25, 1.25]}}]}


def scene():
    album = {
        "p_ListFrames": [ref("page%d" % i) for i in range(len(PAGES))],
        "p_ListPosCar": [ref("anchor%d" % i, "Transform") for i in range(len(PAGES))],
        "p_ListPimbleAndText": layouts(),
        "p_Shadow": ref("shadowTemplate"),
        "p_Background": ref("backgroundTemplate"),
        "p_TemplatePimbleText": ref("textTemplate"),
        "p_AudioScroll": ref("scrollSound", "AudioSource"),
        "p_AudioAddPicture": ref("albumController", "AudioSource"),
        "p_ClipAddPicture1": {"asset": "audio/album/AddPicture1.wav"},
        "p_ClipAddPicture2": {"asset": "audio/album/AddPicture2.wav"},
        "p_PosStartAddPic": ref("addPictureStart", "Transform"),
    }
    anchors = [{"name": "Anchor_" + car, "id": "anchor%d" % i,
                "transform": {"position": [SCREEN_W / 2 - PAGE_DISTANCE * i, FRAME_Y, 0]}}
               for i, car in enumerate(PAGES)]
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [SCREEN_W / 2, SCREEN_H / 2, -10]},
         "components": [screen_adapter(SCREEN_H / 2),
                        {"type": "Camera", "fields": {"orthographicSize": SCREEN_H / 2}}]},
        {"name": "UIManager", "components": [{"type": "UIManager", "fields": {
            "p_screenRoot": ref("hudCanvas", "RectTransform")}}]},
        {"name": "HUDCanvas", "id": "hudCanvas",
         "transform": {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                            "sizeDelta": [0, 0]}},
         "components": [
             {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingLayerName": "UI",
                                           **CANVAS_REFERENCE,
                                           "sortingOrder": 5}},
             {"type": "GraphicRaycaster"}]},
        {"name": "AudioClips", "components": [
            {"type": "AudioClipGetter", "fields": {"p_AudioClipList": [
                {"asset": "audio/Pop.wav"}, {"asset": "audio/Back-car.wav"}]}}]},
        {"name": "SnapShotAlbum", "id": "albumController",
         "components": [{"type": "AudioSource", "fields": {"playOnAwake": False}},
                        {"type": "CreateSnapShot", "fields": album}],
         "children": [{"name": "ScrollSound", "id": "scrollSound", "components": [
             {"type": "AudioSource", "fields": {"clip": {"asset": "audio/album/Scroll.wav"},
                                                "playOnAwake": False}}]}]},
        {"name": "Swipe", "components": [{"type": "ScrollingPage", "fields": {
            "p_Taget": ref("page0", "Transform"), "p_PosleftTop": ref("swipeCorner", "Transform")}}]},
        {"name": "SwipeCorner", "id": "swipeCorner", "transform": {"position": [TAP_LIMIT_X, SWIPE_TOP_Y, 0]}},
        {"name": "TapLimit", "id": "tapLimit", "transform": {"position": [TAP_LIMIT_X, SCREEN_H, 0]}},
        {"name": "AddPictureStart", "id": "addPictureStart",
         "transform": {"position": [SCREEN_W / 2, SCREEN_H / 2, 0]}},
        {"name": "Anchors", "children": anchors},
    ] + [frame(i, car) for i, car in enumerate(PAGES)] + [
        {"name": "SideMenu", "id": "sideMenu",
         "transform": {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                            "sizeDelta": [0, 0]}},
         "components": [
             {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingLayerName": "UI",
                                           **CANVAS_REFERENCE}},
             {"type": "GraphicRaycaster"},
             {"type": "MenuManagerAlbum", "fields": {
                 "p_ListBtn": [ref("btn%d" % i, "ButtonItem") for i in range(len(PAGES))]}}],
         "children": [side_button(i, car) for i, car in enumerate(PAGES)]},
        {"name": "Templates", "children": [
            image_sprite("Background", "images/album/backdrop.png", -20, "backgroundTemplate"),
            image_sprite("Shadow", "images/album/shadow.png", 0, "shadowTemplate", (3.5, 3.5, 1)),
            {"name": "TextPimble", "id": "textTemplate", "active": False,
             "components": [{"type": "MeshRenderer"}, {"type": "Text", "fields": {"fontSize": 40}}]}]},
    ]}


def main():
    images = ROOT / "images" / "album"
    images.mkdir(parents=True, exist_ok=True)
    (images / "border.png").write_bytes(border_image())
    (images / "pin.png").write_bytes(pin_image())
    (images / "question.png").write_bytes(question_image())
    (images / "backdrop.png").write_bytes(backdrop_image())
    (images / "shadow.png").write_bytes(shadow_image())
    for i, character in enumerate(PIMBLES):
        (images / ("Pimble_%s.png" % character)).write_bytes(pimble_image(i))
    for i, car in enumerate(PAGES):
        (images / ("Btn_%s.png" % car)).write_bytes(page_icon(i))

    audio = ROOT / "audio" / "album"
    write_tone(audio / "Scroll.wav", 0.25, 500, 1.5)
    write_tone(audio / "AddPicture1.wav", 0.4, 400, 2.0)
    write_tone(audio / "AddPicture2.wav", 0.3, 800, 0.7)
    write_tone(audio / "Take-2.wav", 0.2, 900, 0.9)

    write_json(ROOT / "scenes" / "PimbleCar_SnapShotAllbum.json", scene())


if __name__ == "__main__":
    main()
