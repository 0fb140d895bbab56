#!/usr/bin/env python3
"""Writes the puzzle scene and the twelve vehicle puzzle templates.

- content/scenes/PimbleCar_PuzzleCar.json: the camera (one world unit per
  pixel of a 1920 x 1080 screen), the puzzle manager with its audio source,
  the twelve template paths, the combo, good-job and wrong-answer sounds and
  the vehicles' name voices (placeholder clips already in content/audio/), and the
  scene's finish effect.
- content/resources/Puzzle/PuzzleCar_<CAR_TYPE>.json: one template per
  vehicle: the controller, the vehicle skeleton with its bone maker (its
  root's child bones are the pieces), the outlines under "Lines", the whole
  vehicle skeleton shown at the finish and the finish effect.
- content/skeletons/puzzle/PuzzleCar_<CAR_TYPE>.json: the placeholder
  skeletons: a root and one child bone per piece, with "Idle" and "Run".

Naming: the piece of bone "Piece_<PART_TYPE>_<n>" snaps into the outline
object "Line_<PART_TYPE>_<n>" (a piece fits every empty outline of its
type, so the pairing is one valid assignment).

Re-running rewrites the same bytes.

    python3 tools/make_puzzle_scene.py
"""

import json
from pathlib import Path

from content_files import screen_adapter

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"

CARS = ["POLICE_CAR", "FOOD_TRUCK", "SCHOOL_BUS", "FIRE_TRUCK", "JEEP", "STEAMROLLER", "GARBAGE_TRUCK",
        "AMBULANCE", "EXCAVATOR", "AGITATOR_TRUCK", "TANK", "CRANE"]

# The manager's template field of each vehicle, in CAR_TYPE order.
TEMPLATE_FIELDS = ["p_TemplatePoliceCar", "p_TemplateFoodTruck", "p_TemplateSchoolbus", "p_TemplateFireTruck",
                   "p_TemplateJeep", "p_TemplateSteamroller", "p_TemplateGarbageTruck", "p_TemplateAmbalance",
                   "p_TemplateExcavator", "p_TemplateAgitator", "p_TemplateTank", "p_TemplateCrane"]
VOICE_FIELDS = [f.replace("p_Template", "p_voice") for f in TEMPLATE_FIELDS]

# Where the assembled vehicle stands, and the row the pieces start on.
CAR_AT = (960.0, 640.0)
START_Y = 150.0
START_SCALE = 0.7

# Pieces of every vehicle: (part type, offset from the vehicle, box size).
COMMON = [("BODY", (0, 0), (360, 140)), ("WINDOW", (60, 110), (120, 70)),
          ("BIG_WHEEL", (-120, -100), (90, 90)), ("BIG_WHEEL", (120, -100), (90, 90))]
# One part of its own per vehicle.
OWN = {"POLICE_CAR": "LAMP", "FOOD_TRUCK": "SPEAKER", "SCHOOL_BUS": "DOOR", "FIRE_TRUCK": "STAIR",
       "JEEP": "SUB_WHEEL", "STEAMROLLER": "CROSSBAR", "GARBAGE_TRUCK": "DECOR", "AMBULANCE": "STAR",
       "EXCAVATOR": "ARM_1", "AGITATOR_TRUCK": "FUELTANK", "TANK": "GUN", "CRANE": "TOOL"}
OWN_AT = ((-100, 120), (100, 70))


def pieces(car):
    out, counts = [], {}
    for part, offset, size in COMMON + [(OWN[car], OWN_AT[0], OWN_AT[1])]:
        counts[part] = counts.get(part, 0) + 1
        out.append({"bone": "Piece_%s_%d" % (part, counts[part]), "part": part, "offset": offset, "size": size})
    return out


def skeleton(car):
    bones = [{"name": "root"}]
    for p in pieces(car):
        bones.append({"name": p["bone"], "parent": "root", "x": p["offset"][0], "y": p["offset"][1]})
    wheels = {p["bone"]: {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": -180}]}
              for p in pieces(car) if p["part"] == "BIG_WHEEL"}
    return {"skeleton": {"name": "PuzzleCar_" + car}, "bones": bones,
            "animations": {"Idle": {"duration": 1.0}, "Run": {"duration": 0.5, "bones": wheels}}}


def ref(i, component=None):
    r = {"ref": i}
    if component:
        r["component"] = component
    return r


def template(car):
    skel = {"asset": "skeletons/puzzle/PuzzleCar_%s.json" % car}
    parts = pieces(car)
    step = 1520.0 / max(1, len(parts) - 1)
    definitions, outlines = [], []
    for i, p in enumerate(parts):
        at = [CAR_AT[0] + p["offset"][0], CAR_AT[1] + p["offset"][1], 0]
        definitions.append({"partBoneName": p["bone"], "carType": car, "partType": p["part"],
                            "boxSize": list(p["size"]), "initPostion": [200.0 + step * i, START_Y, 0],
                            "initScale": [START_SCALE, START_SCALE, 1]})
        line_id = "line_%d" % i
        outlines.append({"name": p["bone"].replace("Piece_", "Line_", 1), "id": line_id,
                         "transform": {"position": at},
                         "components": [
                             # Under "Lines" the drop zone is widened.
                             {"type": "BoxCollider2D", "fields": {"size": [p["size"][0] / 1.8, p["size"][1] / 1.8],
                                                                  "isTrigger": True}},
                             {"type": "BoxUtils"},
                             {"type": "LinePartInfo", "fields": {"p_partType": p["part"],
                                                                 "p_boxUtils": ref(line_id, "BoxUtils"),
                                                                 "p_finishPosition": at}}]})
    controller = {"p_carType": car,
                  "p_assemblySkeleton": ref("vehicle", "VehicleBoneMaker"),
                  "p_rootParts": ref("rootParts"),
                  "p_rootActiveParts": ref("vehicle"),
                  "p_carSkeleton": ref("carSkeleton"),
                  "p_effect": ref("effect"),
                  "p_carLineParts": [ref("line_%d" % i, "LinePartInfo") for i in range(len(parts))],
                  "p_beginScaleY": START_Y,
                  "p_timeDelayChangeScene": 1.0}
    return {
        "name": "PuzzleCar_" + car, "id": "puzzle",
        "components": [{"type": "PuzzleController_Skeleton", "fields": controller}],
        "children": [
            {"name": "RootParts", "id": "rootParts", "children": [
                {"name": "Vehicle", "id": "vehicle", "transform": {"position": [CAR_AT[0], CAR_AT[1], 0]},
                 "components": [
                     {"type": "SkeletonAnimation", "fields": {"skeletonDataAsset": skel}},
                     {"type": "VehicleBoneMaker", "fields": {"controller": ref("puzzle", "PuzzleController_Skeleton"),
                                                             "initData": definitions}}]}]},
            {"name": "Lines", "children": outlines},
            {"name": "CarSkeleton", "id": "carSkeleton", "active": False,
             "transform": {"position": [CAR_AT[0], CAR_AT[1], 0]},
             "components": [{"type": "SkeletonAnimation",
                             "fields": {"skeletonDataAsset": skel, "animationName": "Idle", "loop": True}}]},
            {"name": "Effect", "id": "effect", "active": False,
             "transform": {"position": [CAR_AT[0], CAR_AT[1], 0]}}]}


def scene():
    fields = {"p_audioSource": ref("manager", "AudioSource"),
              "p_EffectFinish": ref("effectFinish"),
              "p_Good_Job_B": {"asset": "audio/Bonus-Item.wav"},
              "p_soundsWrong": [{"asset": "audio/Back-car.wav"}]}
    for i in range(1, 11):
        fields["p_Combo_%d" % i] = {"asset": "audio/Pop.wav"}
    for car, template_field, voice_field in zip(CARS, TEMPLATE_FIELDS, VOICE_FIELDS):
        fields[template_field] = "Puzzle/PuzzleCar_" + car
        fields[voice_field] = {"asset": "audio/Voice-Hello.wav"}
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [960.0, 540.0, -10]},
         "components": [screen_adapter(540.0), {"type": "Camera", "fields": {"orthographicSize": 540.0}}]},
        {"name": "PuzzleManager", "id": "manager",
         "components": [{"type": "AudioSource"}, {"type": "PuzzleManager", "fields": fields}]},
        {"name": "EffectFinish", "id": "effectFinish", "active": False}]}


def write(path, doc):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(doc, indent=1) + "\n")


def main():
    write(CONTENT / "scenes" / "PimbleCar_PuzzleCar.json", scene())
    for car in CARS:
        write(CONTENT / "resources" / "Puzzle" / ("PuzzleCar_%s.json" % car), template(car))
        write(CONTENT / "skeletons" / "puzzle" / ("PuzzleCar_%s.json" % car), skeleton(car))


if __name__ == "__main__":
    main()
