"""The pieces of a two-tile road scene that the ambulance's and the school
bus's generators share (tools/make_ambulance_scene.py,
tools/make_school_bus_scene.py): the frame (camera, HUD manager, storyboard
loader), the two road panels, the vehicle with its skeleton, vibration
animator and engine sounds, simple sprites, one-bone skeletons and boxes.

The screen is 1920 x 1080 world units around the origin. A figure that
the child touches lies nearer the camera (smaller z) than the ambulance's
or bus's trigger box, so the touch reaches the figure.

    from two_tile_road import ...
"""

from closing_storyboards import storyboard_objects, template_refs
from content_files import ref, write_file, write_json, write_tone
from scene_parts import main_camera, one_bone_skeleton, ui_manager

PANEL = 1920.0
FIGURE_Z = -2.0  # figures and their groups lie in front of the vehicle
VIBRATE = "animators/road_vibrate.json"
SCALE_AWAY = "animators/road_scale_away.json"
VEHICLE_START = (-1300.0, -250.0)
VEHICLE_BEGIN = (-500.0, -250.0)
ROAD_BACKGROUND = [0.55, 0.75, 0.55, 1]  # the camera's colour behind the road


def write_picture(content, path, data):
    write_file(content / path, data)


def node(name, position=(0.0, 0.0), z=0.0, ident=None, active=True, tag=None, components=None, children=None):
    n = {"name": name, "transform": {"position": [position[0], position[1], z]}}
    if ident:
        n["id"] = ident
    if not active:
        n["active"] = False
    if tag:
        n["tag"] = tag
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def sprite(name, picture, size, position=(0.0, 0.0), order=0, layer="Item", active=True, ident=None, px=(4, 4)):
    """A sprite `size` world units wide and high from a picture of px pixels."""
    n = node(name, position, ident=ident, active=active,
             components=[{"type": "SpriteRenderer", "fields": {
                 "sprite": {"asset": picture}, "sortingLayerName": layer, "sortingOrder": order}}])
    n["transform"]["scale"] = [size[0] * 100.0 / px[0], size[1] * 100.0 / px[1], 1]
    return n


def box(size, offset=(0.0, 0.0), trigger=True, enabled=True):
    c = {"type": "BoxCollider2D", "fields": {"size": list(size), "offset": list(offset), "isTrigger": trigger}}
    if not enabled:
        c["enabled"] = False
    return c


def source(name, clip, ident, loop=False):
    return node(name, ident=ident, components=[
        {"type": "AudioSource", "fields": {"clip": {"asset": clip}, "loop": loop}}])


def skeleton_component(asset, animation, loop=True, layer="Item", order=5):
    return {"type": "SkeletonAnimation", "fields": {
        "skeletonDataAsset": {"asset": asset}, "animationName": animation, "loop": loop,
        "renderer": {"sortingLayerName": layer, "sortingOrder": order}}}


def swaying_skeleton(name, picture, size, animations):
    """A skeleton of one picture whose animations (name, seconds) sway it."""
    anims = {}
    for anim, seconds in animations:
        sway = [{"time": 0, "angle": 0}, {"time": seconds / 2, "angle": 4}, {"time": seconds, "angle": 0}]
        anims[anim] = (seconds, {"rotate": sway})
    return one_bone_skeleton(name, picture, size, anims)


def animators():
    """The vehicle's vibration (bool "IdleCarAmbulance", ending in
    StopForestCar) and a figure's scale-away (bool "IsScale", ending in
    EndAnimationPimbleScale and SetActivePimble)."""
    shake = [{"time": t, "value": v} for t, v in [(0, 0), (0.1, 2), (0.2, -2), (0.3, 2), (0.4, 0)]]
    vibrate = {
        "defaultState": "Drive", "parameters": {"IdleCarAmbulance": False},
        "clips": {"Vibrate": {"duration": 0.6, "loop": False,
                              "curves": [{"path": "Picture", "property": "rotation.z", "keys": shake}],
                              "events": [{"time": 0.6, "function": "StopForestCar"}]}},
        "states": [{"name": "Drive"}, {"name": "Vibrate", "clip": "Vibrate"}],
        "transitions": [
            {"from": "Drive", "to": "Vibrate", "conditions": [{"parameter": "IdleCarAmbulance", "value": True}]},
            {"from": "Vibrate", "to": "Drive", "conditions": [{"parameter": "IdleCarAmbulance", "value": False}]}]}
    shrink = [{"time": 0, "value": 1}, {"time": 0.5, "value": 0}]
    scale_away = {
        "defaultState": "Stand", "parameters": {"IsScale": False},
        "clips": {"Scale": {"duration": 0.5, "loop": False,
                            "curves": [{"path": "", "property": "scale.x", "keys": shrink},
                                       {"path": "", "property": "scale.y", "keys": shrink}],
                            "events": [{"time": 0.5, "function": "EndAnimationPimbleScale"},
                                       {"time": 0.5, "function": "SetActivePimble"}]}},
        "states": [{"name": "Stand"}, {"name": "Scale", "clip": "Scale"}],
        "transitions": [{"from": "Stand", "to": "Scale",
                         "conditions": [{"parameter": "IsScale", "value": True}]}]}
    return {VIBRATE: vibrate, SCALE_AWAY: scale_away}


def panels(folder, children1, children2):
    """ "Background1" at (0, 0) and "Background2" at (PANEL, 0), scene roots."""
    out = []
    for i, (x, kids) in enumerate([(0.0, children1), (PANEL, children2)], start=1):
        out.append(node("Background%d" % i, (x, 0.0), ident="background%d" % i,
                        children=[sprite("Road", "images/%s/Road%d.png" % (folder, i), (PANEL, 1080),
                                         layer="Background", order=0)] + kids))
    return out


def engine_sounds(siren=False):
    """The engine sources and the PlayAudioCar fields naming them."""
    sources = [source("SoundMove", "audio/Engine-Move.wav", "sound_move", loop=True),
               source("SoundStop", "audio/Engine-Stop.wav", "sound_stop"),
               source("SoundIdle", "audio/Engine-Idle.wav", "sound_idle", loop=True)]
    fields = {"p_SMove": ref("sound_move", "AudioSource"), "p_SStop": ref("sound_stop", "AudioSource"),
              "p_SIdle": ref("sound_idle", "AudioSource")}
    if siren:
        sources.append(source("SoundSiren", "audio/road/Siren.wav", "sound_siren", loop=True))
        fields["p_SCar"] = ref("sound_siren", "AudioSource")
    return sources, fields


def vehicle(name, ident, skeleton_asset, car_component, trigger, children, siren=False):
    """The vehicle from VEHICLE_START with "PositionBegin" at VEHICLE_BEGIN
    (a scene root, so it stays where it is): kinematic body, trigger box,
    skeleton, vibration animator, engine sounds and `car_component`."""
    sounds, audio_fields = engine_sounds(siren)
    begin = node("PositionBegin", VEHICLE_BEGIN, ident=ident + "_begin")
    car = node(name, VEHICLE_START, ident=ident, components=[
        {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}},
        trigger,
        skeleton_component(skeleton_asset, "Run", order=3),
        {"type": "Animator", "fields": {"controller": {"asset": VIBRATE}}},
        {"type": "PlayAudioCar", "fields": audio_fields},
        car_component],
        children=[node("Picture")] + children + sounds)
    return car, begin


def frame(car, minigame_children, manager, roots):
    """The scene: camera, HUD manager, `manager`, the storyboard loader with
    the car's closing storyboards, `roots` and "Minigame" (hidden while the
    storyboard plays) holding `minigame_children`."""
    loader = node("STB_Loader", ident="loader", components=[
        {"type": "STB_Loader", "fields": {"p_minigame": ref("minigame"), "p_stbTemplates": template_refs(car)}}],
        children=storyboard_objects(car, position=(0.0, 0.0)))
    return {"objects": [
        main_camera(ROAD_BACKGROUND),
        ui_manager(car),
        manager,
        loader] + roots + [node("Minigame", ident="minigame", children=minigame_children)]}


def write_common(content):
    for path, doc in animators().items():
        write_json(content / path, doc)
    write_tone(content / "audio/road/Siren.wav", 0.6, 700.0, 1.3)
