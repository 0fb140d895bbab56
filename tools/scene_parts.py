"""Scene objects the minigame generators share: flat-colour pictures drawn
as sprites, audio sources, voice holders, skeletons and trigger boxes.
Python 3 standard library only.
"""

from content_files import png, ref


def box_picture(w, h, rgb):
    """A flat picture of w x h pixels."""
    return png(w, h, lambda x, y: (rgb[0], rgb[1], rgb[2], 255))


def sprite(name, picture, width_px, size, position=(0, 0), order=0, layer="Item", ident=None, active=True):
    """A sprite of a 100-pixels-per-unit picture `width_px` wide, drawn `size` units wide."""
    scale = size / width_px * 100
    node = {"name": name, "transform": {"position": [position[0], position[1], 0], "scale": [scale, scale, 1]},
            "components": [{"type": "SpriteRenderer", "fields": {
                "sprite": {"asset": picture}, "sortingLayerName": layer, "sortingOrder": order}}]}
    if ident:
        node["id"] = ident
    if not active:
        node["active"] = False
    return node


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
