#!/usr/bin/env python3
"""Writes the school bus's minigame scene and its placeholder content.

- content/scenes/PimbleCar_MG_School_Bus.json: the frame of
  tools/two_tile_road.py with the manager MinigameSchoolBus and the road
  MoveBG_SchoolBus; "Background1" carries the bus stop (Group0: "BusStop"
  and the passengers "Passenger_1", "Passenger_2", each in a seat that is
  hidden when it boards); Group1 (a root, hidden) holds the runners: the
  dark bots "DarkBot_1..3" (switched-off BotsBlackSchoolBus and shadow)
  and the coloured "Passenger_3"; under "Minigame" the bus "SchoolBusCar"
  (children "SchoolBus" with the body collider, "DoorBottom", "DoorTop",
  "DoorCenter", "PosCar") and the hint hand "HintHand".
- content/skeletons/school_bus/*.json, content/images/school_bus/*.png.

The scripted player drags each passenger into the door once the road
stands, then drags each dark bot slowly 400 up once they stand at their
posts; the third fling sends "Passenger_3" in by itself.

Re-running rewrites the same bytes.

    python3 tools/make_school_bus_scene.py
"""

from pathlib import Path

from content_files import ref, write_json
from scene_parts import box_picture
from two_tile_road import (FIGURE_Z, box, frame, node, panels, skeleton_component, source, sprite, swaying_skeleton,
                           vehicle, write_common, write_picture)

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
CAR = "SCHOOL_BUS"
SKELETONS = "skeletons/school_bus/"
IMAGES = "images/school_bus/"

STOP_X = 400.0  # the bus stop on Background1; the bus halts with it at about x -520
PASSENGERS = [(570.0, -80.0), (640.0, -80.0)]
POSTS = [(200.0, -250.0), (380.0, -250.0), (560.0, -250.0)]
PASSENGER_3_POST = (300.0, -60.0)
RUN_FROM_X = 1200.0
SECOND_PLACE = (-300.0, -250.0)
FIGURE_BOX = box((100, 140), (0, 50))


def skeleton_asset(name):
    return SKELETONS + name + ".json"


def passenger(i, position, ident, runner_fields=None):
    components = [skeleton_component(skeleton_asset("Passenger"), "Wait", order=8), FIGURE_BOX]
    if runner_fields is not None:
        components.append({"type": "BotsRunSchoolBus", "fields": runner_fields})
    components.append({"type": "BotsColorSchoolBus", "fields": {
        "p_PosTop": ref("door_top"), "p_PosBottom": ref("door_bottom"), "p_PosCenter": ref("door_center"),
        "p_Hand": ref("hint_picture"), "p_SpeedBG": 1200}})
    return node("Passenger_%d" % i, position, ident=ident, components=components)


def bus_stop():
    seats = [node("Seat_%d" % (i + 1), children=[passenger(i + 1, at, "passenger%d" % (i + 1))])
             for i, at in enumerate(PASSENGERS)]
    stop = node("BusStop", (STOP_X, -250.0), tag="Item", components=[box((40, 300))],
                children=[sprite("Sign", IMAGES + "BusStop.png", (30, 200), (0, 150), order=1)])
    return node("Group0", z=FIGURE_Z, ident="group0", children=[stop] + seats)


def shadow(i, target, y):
    s = sprite("Shadow_%d" % i, IMAGES + "Shadow.png", (100, 24), (RUN_FROM_X, y - 80.0), order=2,
               ident="shadow%d" % i)
    s["components"].append({"type": "ShadowGarBage", "enabled": False, "fields": {
        "p_Taget": ref(target), "p_PositionHightShadow": ref("shadow_mark")}})
    return s


def runner_fields(ident, post, i):
    return {"p_PosTaget": ref(ident + "_post"), "p_PosCar": ref("pos_car"), "p_PosStopBack": ref("run_back"),
            "p_Shadow": ref("shadow%d" % i)}


def road_block():
    runners = []
    markers = [node("ShadowMark", (0.0, 150.0), ident="shadow_mark"),
               node("RunBack", (RUN_FROM_X + 300.0, -250.0), ident="run_back")]
    for i, post in enumerate(POSTS, start=1):
        ident = "dark%d" % i
        markers.append(node("Post_%d" % i, post, ident=ident + "_post"))
        bot = node("DarkBot_%d" % i, (RUN_FROM_X, post[1]), ident=ident, components=[
            skeleton_component(skeleton_asset("DarkBot"), "Wait", order=8), FIGURE_BOX,
            {"type": "AudioController", "fields": {"m_audioNameList": ["Voice"],
                                                   "m_audioSourceList": [ref(ident + "_voice", "AudioSource")]}},
            {"type": "PlayAudioCar", "fields": {"p_Take": ref(ident + "_take", "AudioSource"),
                                                "p_Slip": ref(ident + "_slip", "AudioSource"),
                                                "Scream": ref(ident + "_scream", "AudioSource")}},
            {"type": "BotsRunSchoolBus", "fields": runner_fields(ident, post, i)},
            {"type": "BotsBlackSchoolBus", "enabled": False, "fields": {
                "p_Parent": ref("runner%d" % i), "p_BotColorCar": ref("passenger3"), "p_Car": ref("bus_body")}}],
            children=[source("Voice", "audio/road/Siren.wav", ident + "_voice"),
                      source("Take", "audio/Engine-Stop.wav", ident + "_take"),
                      source("Slip", "audio/Engine-Stop.wav", ident + "_slip"),
                      source("Scream", "audio/road/Siren.wav", ident + "_scream")])
        runners.append(node("Runner_%d" % i, ident="runner%d" % i, children=[shadow(i, ident, post[1]), bot]))
    markers.append(node("Post_4", PASSENGER_3_POST, ident="passenger3_post"))
    third = passenger(3, (RUN_FROM_X, PASSENGER_3_POST[1]), "passenger3",
                      runner_fields("passenger3", PASSENGER_3_POST, 4))
    runners.append(node("Runner_4", ident="runner4", children=[shadow(4, "passenger3", PASSENGER_3_POST[1]), third]))
    return node("Group1", z=FIGURE_Z, ident="group1", active=False, children=runners + markers)


def bus():
    # Local to the bus: the door's drop box at its front, clear of the body.
    children = [node("SchoolBus", ident="bus_body", components=[box((300, 160), (-100, 0))]),
                node("DoorBottom", (90.0, -100.0), ident="door_bottom"),
                node("DoorTop", (210.0, 100.0), ident="door_top"),
                node("DoorCenter", (150.0, 0.0), ident="door_center"),
                node("PosCar", (150.0, 0.0), ident="pos_car")]
    component = {"type": "SchoolBusCar", "fields": {
        "p_PositionBegin": ref("bus_begin"), "p_sLoader": ref("loader", "STB_Loader"), "p_SpeedCar": 1300,
        "p_Distance": 100}}
    return vehicle("SchoolBusCar", "bus", skeleton_asset("SchoolBus"), component, box((750, 300), (125, 0)), children)


def hint():
    picture = sprite("HintPicture", IMAGES + "Hand.png", (60, 80), order=20, layer="UI", active=False,
                     ident="hint_picture")
    return node("HintHand", components=[{"type": "HandMove", "fields": {
        "p_Hand": ref("hint_picture"), "p_PosStart": ref("hint_start"), "p_PosEnd": ref("hint_end")}}],
        children=[picture, node("HintStart", (-300.0, 0.0), ident="hint_start"),
                  node("HintEnd", (-350.0, -220.0), ident="hint_end")])


def scene():
    car, begin = bus()
    road = node("MoveBG_SchoolBus", components=[{"type": "MoveBG_SchoolBus", "fields": {
        "p_Background1": ref("background1"), "p_Background2": ref("background2"), "p_SchoolBus": ref("bus"),
        "p_ListItems": [ref("group0"), ref("group1")], "p_SpeedBG": 200, "p_IsItem": 1,
        "p_PosStop": ref("second_place")}}])
    manager = node("MinigameSchoolBus", components=[{"type": "MinigameSchoolBus"}])
    roots = panels("school_bus", [bus_stop()], []) + [road_block(), begin, node("PosStop", SECOND_PLACE,
                                                                                ident="second_place"), road]
    return frame(CAR, [car, hint()], manager, roots)


def main():
    write_json(CONTENT / "scenes" / "PimbleCar_MG_School_Bus.json", scene())
    write_common(CONTENT)
    skeletons = {
        "SchoolBus": swaying_skeleton("SchoolBus", IMAGES + "SchoolBus.png", (420, 200),
                                      [("Run", 0.5), ("Stop", 0.4), ("Idle", 1.0), ("Fun", 1.0), ("Sch_lac", 0.6)]),
        "Passenger": swaying_skeleton("Passenger", IMAGES + "Passenger.png", (90, 130), [("Wait", 0.8)]),
        "DarkBot": swaying_skeleton("DarkBot", IMAGES + "DarkBot.png", (90, 130), [("Wait", 0.8)]),
    }
    for name, doc in skeletons.items():
        write_json(CONTENT / skeleton_asset(name), doc)
    pictures = {"Road1.png": box_picture(4, 4, (125, 120, 110)), "Road2.png": box_picture(4, 4, (115, 110, 105)),
                "BusStop.png": box_picture(4, 4, (40, 90, 200)), "Shadow.png": box_picture(4, 4, (40, 40, 40)),
                "Hand.png": box_picture(4, 4, (250, 220, 190)), "SchoolBus.png": box_picture(8, 4, (250, 200, 30)),
                "Passenger.png": box_picture(4, 6, (230, 90, 120)), "DarkBot.png": box_picture(4, 6, (50, 50, 60))}
    for name, data in pictures.items():
        write_picture(CONTENT, IMAGES + name, data)


if __name__ == "__main__":
    main()
