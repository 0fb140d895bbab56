"""Scene objects the minigame generators share: the scene frame (camera,
HUD manager, storyboard loader), flat-colour pictures drawn as sprites,
audio sources, voice holders, skeletons and trigger boxes.
Python 3 standard library only.
"""

from closing_storyboards import storyboard_objects, template_refs
from content_files import png, ref, screen_adapter


def main_camera(background, *components):
    """The scene's camera at the origin, 540 units above and below the
    middle, with its ratio adapter first and `components` after it."""
    return {"name": "Main Camera", "id": "camera", "tag": "MainCamera", "transform": {"position": [0.0, 0.0, -10]},
            "components": [screen_adapter(540.0), {"type": "Camera", "fields": {"orthographicSize": 540.0,
                                                                                "backgroundColor": background}}]
            + list(components)}


def ui_manager(car):
    """The HUD manager of a minigame of `car`."""
    return {"name": "UIManager", "components": [{"type": "UIManager", "fields": {"p_gameMode": "MINIGAME",
                                                                                "p_carType": car}}]}


def storyboard_loader(car):
    """The loader of the car's closing storyboards, which stand at the
    origin and hide "Minigame" while one plays."""
    return {"name": "STB_Loader", "id": "loader", "components": [
        {"type": "STB_Loader", "fields": {"p_minigame": ref("minigame"), "p_stbTemplates": template_refs(car)}}],
        "children": storyboard_objects(car, position=(0.0, 0.0))}


def audio_clips(clips):
    """An AudioClipGetter that keeps `clips` at hand for the scene's code."""
    return {"name": "AudioClips", "components": [{"type": "AudioClipGetter", "fields": {
        "p_AudioClipList": [{"asset": clip} for clip in clips]}}]}


def box_picture(w, h, rgb, border=None, alpha=255):
    """A flat picture of w x h pixels, framed by a one-pixel `border` colour when given."""
    def pixel(x, y):
        c = border if border and (x in (0, w - 1) or y in (0, h - 1)) else rgb
        return (c[0], c[1], c[2], alpha)

    return png(w, h, pixel)


def sprite_object(name, picture, scale, position=(0, 0), order=0, layer="Item", z=0, **marks):
    """An object drawing a 100-pixels-per-unit picture at `scale` ([x, y, 1])
    on sorting `layer` (None: the renderer's own). `marks` are `ident` and
    `active`; they go into the object in the order they are given."""
    fields = {"sprite": {"asset": picture}}
    if layer is not None:
        fields["sortingLayerName"] = layer
    fields["sortingOrder"] = order
    node = {"name": name, "transform": {"position": [position[0], position[1], z], "scale": scale},
            "components": [{"type": "SpriteRenderer", "fields": fields}]}
    for mark, value in marks.items():
        if mark not in ("ident", "active"):
            raise TypeError("sprite_object() has no mark " + mark)
        if mark == "ident" and value:
            node["id"] = value
        elif mark == "active" and not value:
            node["active"] = False
    return node


def sprite(name, picture, width_px, size, position=(0, 0), order=0, layer="Item", ident=None, active=True):
    """A sprite of a 100-pixels-per-unit picture `width_px` wide, drawn `size` units wide."""
    scale = size / width_px * 100
    return sprite_object(name, picture, [scale, scale, 1], position, order, layer, ident=ident, active=active)


def source(name, clip, ident, loop=False):
    return {"name": name, "id": ident, "components": [
        {"type": "AudioSource", "fields": {"clip": {"asset": clip}, "loop": loop}}]}


def voices(name, ident, clips, gap=0.0):
    """An object with an AudioHolder playing `clips` on its own source."""
    return {"name": name, "id": ident, "components": [
        {"type": "AudioSource"},
        {"type": "AudioHolder", "fields": {"p_audioSource": ref(ident, "AudioSource"),
                                           "p_sounds": [{"asset": c} for c in clips],
                                           "p_timeBetweenTwoSound": gap}}]}


def skeleton_component(asset, animation, layer="Item", order=0, loop=True):
    return {"type": "SkeletonAnimation", "fields": {
        "skeletonDataAsset": {"asset": asset}, "animationName": animation, "loop": loop,
        "renderer": {"sortingLayerName": layer, "sortingOrder": order}}}


def trigger(size, offset=(0, 0)):
    return {"type": "BoxCollider2D", "fields": {"size": list(size), "offset": list(offset), "isTrigger": True}}


def engine_sounds(prefix):
    """The move, stop and idle sources of a vehicle and its PlayAudioCar."""
    sources = [source("SoundMove", "audio/Engine-Move.wav", prefix + "_move", loop=True),
               source("SoundStop", "audio/Engine-Stop.wav", prefix + "_stop"),
               source("SoundIdle", "audio/Engine-Idle.wav", prefix + "_idle", loop=True)]
    component = {"type": "PlayAudioCar", "fields": {"p_SMove": ref(prefix + "_move", "AudioSource"),
                                                    "p_SStop": ref(prefix + "_stop", "AudioSource"),
                                                    "p_SIdle": ref(prefix + "_idle", "AudioSource")}}
    return sources, component


def one_bone_skeleton(name, picture, size, animations):
    """A skeleton of one picture on a "body" bone; animations: {name: (seconds, body timelines)}."""
    return {"skeleton": {"name": name},
            "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
            "slots": [{"name": "body", "bone": "body", "attachment": "body"}],
            "skins": [{"name": "default", "attachments": {"body": {"body": {
                "path": picture, "width": size[0], "height": size[1]}}}}],
            "animations": {anim: {"duration": seconds, "bones": {"body": timelines}}
                           for anim, (seconds, timelines) in animations.items()}}
