#!/usr/bin/env python3
"""Closing storyboards: the scene objects that STB_Loader picks from, and
their placeholder skeletons and pictures.

Other generators import this module (tools/ is on the path of any script
run from it):

    storyboard_objects(car, characters=None, position=(960.0, 540.0))
        -> list of scene objects (dicts)

        One inactive object per character of `car` (a CAR_TYPE member name;
        `characters` defaults to PLAYABLE[car], the characters the menu can
        pick for it). Each carries a SkeletonAnimation, an STB_Data (closing
        kind, the vehicle and character, watched-flag key
        "STB_Final_<CAR>_<CHARACTER>") and an STB_Final on the same object
        playing its animations once. Object name "STB_Final_<CHARACTER>",
        scene id storyboard_id(car, character), placed at `position` (world,
        or local to the parent the caller puts it under).

    template_refs(car, characters=None) -> list of {"ref": id}
        The same objects as STB_Loader's p_stbTemplates expects them.

    write_content()
        Writes the skeletons (content/skeletons/final/) and pictures
        (content/images/final/) that the objects name, for every pair.

Running this file writes that content; re-running rewrites the same bytes.

    python3 tools/closing_storyboards.py
"""

from pathlib import Path

from content_files import figure_shape, png, write_json

from make_menu_scenes import CHARACTERS as PLAYABLE

CONTENT = Path(__file__).resolve().parent.parent / "content"

CARS = ["POLICE_CAR", "FOOD_TRUCK", "SCHOOL_BUS", "FIRE_TRUCK", "JEEP", "STEAMROLLER",
        "GARBAGE_TRUCK", "AMBULANCE", "EXCAVATOR", "AGITATOR_TRUCK", "TANK", "CRANE"]
CHARACTERS = ["OLKA", "MIREL", "TANSU", "DREK", "NUVIK"]

# The closing animations the storyboard data already knows by character and
# vehicle (STB_Data's final-animation table); other pairs get a name of
# their own.
KNOWN_FINALS = {
    ("OLKA", "AMBULANCE"): "STB_Ambulance_1_Final",
    ("OLKA", "EXCAVATOR"): "STB_Excavator_1_Final",
    ("OLKA", "AGITATOR_TRUCK"): "Agitator_STB_2_Final",
    ("MIREL", "STEAMROLLER"): "STB_Steamroller_Final",
    ("MIREL", "AGITATOR_TRUCK"): "Agitator_STB_1_Final",
    ("MIREL", "CRANE"): "STB_Crane_Final",
    ("TANSU", "AMBULANCE"): "STB_Ambulance_2_Final",
    ("TANSU", "EXCAVATOR"): "STB_Excavator_2_Final",
    ("TANSU", "CRANE"): "Crane_2_Final",
    ("DREK", "STEAMROLLER"): "STB_Steamroller_Final",
    ("DREK", "AMBULANCE"): "STB_Ambulance_3_Final",
    ("DREK", "EXCAVATOR"): "STB_Excavator_3_Final",
    ("DREK", "CRANE"): "Crane_3_Final",
    ("NUVIK", "STEAMROLLER"): "STB_Steamroller_Final",
    ("NUVIK", "AGITATOR_TRUCK"): "Agitator_STB_3_Final",
}

# The closing wave every storyboard ends on.
WAVE = "STB_Final_Wave"
SECONDS = 0.4
PICTURE_PX = 64

SHADES = {"OLKA": (235, 120, 60), "MIREL": (80, 170, 235), "TANSU": (240, 200, 60),
          "DREK": (120, 200, 90), "NUVIK": (190, 110, 220)}


def storyboard_name(car, character):
    """The storyboard's name, also its watched-flag key."""
    return f"STB_Final_{car}_{character}"


def storyboard_id(car, character):
    """The scene id of the storyboard object (unique within any scene)."""
    return f"stb_final_{car}_{character}"


def skeleton_asset(car, character):
    return f"skeletons/final/STB_Final_{car}_{character}.json"


def animations(car, character):
    """The animations the storyboard plays in order."""
    first = KNOWN_FINALS.get((character, car), f"STB_{car}_{character}_Final")
    return [first, WAVE]


def storyboard_objects(car, characters=None, position=(960.0, 540.0)):
    """One inactive closing-storyboard object per character of `car`."""
    objects = []
    for character in characters if characters is not None else PLAYABLE[car]:
        ident = storyboard_id(car, character)
        anims = animations(car, character)
        objects.append({
            "name": f"STB_Final_{character}", "id": ident, "active": False,
            "transform": {"position": [position[0], position[1], 0]},
            "components": [
                {"type": "SkeletonAnimation", "fields": {
                    "skeletonDataAsset": {"asset": skeleton_asset(car, character)},
                    "animationName": anims[0], "loop": False}},
                {"type": "STB_Data", "fields": {
                    "p_stbName": storyboard_name(car, character),
                    "p_trackingSTBName": f"Final_{car}_{character}",
                    "p_carType": car, "p_character": character, "p_stbType": "END",
                    "p_skeAnim": {"ref": ident, "component": "SkeletonAnimation"}}},
                {"type": "STB_Final", "fields": {
                    "p_data": {"ref": ident, "component": "STB_Data"},
                    "p_multipleAnim": anims}}]})
    return objects


def template_refs(car, characters=None):
    """STB_Loader's p_stbTemplates for the objects of storyboard_objects."""
    return [{"ref": storyboard_id(car, c)} for c in (characters if characters is not None else PLAYABLE[car])]


def character_picture(character):
    """A figure in the character's shade with its name on it."""
    return png(PICTURE_PX, PICTURE_PX, figure_shape(PICTURE_PX, SHADES[character]), label=character)


def picture_path(character):
    return f"images/final/Char_{character}.png"


def skeleton(car, character):
    """A one-bone figure that hops through its closing animation and waves."""
    hop = [{"time": 0, "x": 0, "y": 0}, {"time": SECONDS / 2, "x": 0, "y": 24}, {"time": SECONDS, "x": 0, "y": 0}]
    wave = [{"time": 0, "angle": 0}, {"time": SECONDS / 2, "angle": 15}, {"time": SECONDS, "angle": 0}]
    first, last = animations(car, character)
    return {"skeleton": {"name": f"STB_Final_{car}_{character}"},
            "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
            "slots": [{"name": "body", "bone": "body", "attachment": "body"}],
            "skins": [{"name": "default", "attachments": {
                "body": {"body": {"path": picture_path(character), "width": 240, "height": 240}}}}],
            "animations": {first: {"duration": SECONDS, "bones": {"body": {"translate": hop}}},
                           last: {"duration": SECONDS, "bones": {"body": {"rotate": wave}}}}}


def write_content():
    """Skeletons and pictures of every vehicle's closing storyboards."""
    for character in CHARACTERS:
        path = CONTENT / picture_path(character)
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(character_picture(character))
    for car in CARS:
        for character in PLAYABLE[car]:
            write_json(CONTENT / skeleton_asset(car, character), skeleton(car, character))


if __name__ == "__main__":
    write_content()
