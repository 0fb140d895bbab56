#!/usr/bin/env python3
"""Writes the ambulance's minigame scene and its placeholder content.

- content/scenes/PimbleCar_MG_Ambulance.json: the frame of
  tools/two_tile_road.py with the manager GameManagerAmbulance and the
  road MoveBG_Ambulance; the panels "Background1" (stage 1's roadside,
  Group0: "Slot_1..3", the bots "Bot1" and "Bot2") and "Background2"
  (stage 2's Group1, hidden: "ParentInjured", "ShadowInjured" and the stop
  trigger "StopInjured"); Group2 and Group3 (roots, hidden) with the
  blocking vehicles "OtherCar_1" and "OtherCar_2", their lane markers and
  hint hands; under "Minigame" the ambulance "Ambulance" (children
  "1_Bang_ca", "PosTestColl1", "PosTestColl2", "PositionStop") and the
  figures "Pimble_MIREL", "Pimble_TANSU" and "Olka" (the injured one).
- content/skeletons/ambulance/*.json, content/images/ambulance/*.png,
  content/audio/ambulance/*.wav, content/animators/road_*.json.

The scripted player taps the bots as they come into view, the waiting
figure in the slot that stops the ambulance, drags "Olka" onto the
stretcher and each blocking vehicle up out of the lane.

Re-running rewrites the same bytes.

    python3 tools/make_ambulance_scene.py
"""

from pathlib import Path

from closing_storyboards import character_picture
from content_files import ref, write_json, write_tone
from scene_parts import box_picture
from two_tile_road import (FIGURE_Z, SCALE_AWAY, box, frame, node, panels, skeleton_component, source, sprite,
                           swaying_skeleton, vehicle, write_common, write_picture)

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
CAR = "AMBULANCE"
SKELETONS = "skeletons/ambulance/"
IMAGES = "images/ambulance/"
AUDIO = "audio/ambulance/"

SLOT_X = [250.0, 650.0, 1050.0]  # on Background1
ROADSIDE_Y = -150.0
# A figure's touch box stands on its feet; a slot's item box lies below
# them, inside the ambulance's trigger but clear of the figure's middle.
FIGURE_BOX = box((140, 160), (0, 60))
WAITING = ["MIREL", "TANSU"]
BOT_ANIMATIONS = ["Bot_Anim_%d" % i for i in range(1, 20)]
BOT_ANIMATIONS[4], BOT_ANIMATIONS[5] = "Bot_Idle_1", "Bot_Idle_2"
BOT_ANIMATIONS[17], BOT_ANIMATIONS[18] = "Bot_Walk_1", "Bot_Walk_2"
LANES = {"PosTop": 0.0, "PosBottom": -470.0, "PosTop2": -60.0, "PosBottom2": -440.0}


def skeleton_asset(name):
    return SKELETONS + name + ".json"


def figure(name, ident, character, skeleton, animation, active=False, voices=None):
    fields = {"p_TypePimble": character, "p_PosTestColl1": ref("drop_low"), "p_PosTestColl2": ref("drop_high")}
    if voices:
        fields["p_soundsHolder"] = ref(voices, "AudioHolder")
    return node(name, ident=ident, active=active, components=[
        skeleton_component(skeleton_asset(skeleton), animation, order=8),
        FIGURE_BOX,
        {"type": "Animator", "fields": {"controller": {"asset": SCALE_AWAY}}},
        {"type": "Pimble_Ambulance", "fields": fields}])


def bot(i):
    ident = "bot%d" % i
    cry = AUDIO + "Bot_Cry_%d.wav" % i
    return node("Bot%d" % i, ident=ident, tag="Bots", components=[
        skeleton_component(skeleton_asset("Bot"), BOT_ANIMATIONS[4], order=8),
        FIGURE_BOX,
        {"type": "AudioController", "fields": {"m_audioNameList": ["Cry"],
                                               "m_audioSourceList": [ref(ident + "_cry", "AudioSource")]}},
        {"type": "Bots_Ambulance", "fields": {"p_PositionEndBots": ref(ident + "_end"),
                                              "p_SoundBot": ref(ident + "_cry", "AudioSource")}}],
        children=[node("EndBot", (0.0, 800.0), ident=ident + "_end"), source("Cry", cry, ident + "_cry")])


def roadside():
    slots = [node("Slot_%d" % (i + 1), (x, ROADSIDE_Y), ident="slot%d" % (i + 1), tag="Item",
                  components=[box((80, 40), (0, -60), enabled=False)],
                  children=[sprite("Mark", IMAGES + "Slot.png", (120, 20), (0, -70), order=1)])
             for i, x in enumerate(SLOT_X)]
    return node("Group0", z=FIGURE_Z, ident="group0", children=slots + [bot(1), bot(2)])


def injured_group():
    mark = node("ShadowMark", (300.0, 150.0), ident="shadow_mark")
    shadow = sprite("ShadowInjured", IMAGES + "Shadow.png", (160, 30), (300.0, -160.0), order=2, ident="shadow")
    shadow["components"].append({"type": "ShadowGarBage", "fields": {"p_PositionHightShadow": ref("shadow_mark")}})
    stop = node("StopInjured", (-300.0, -250.0), components=[box((40, 300))])
    return node("Group1", z=FIGURE_Z, ident="group1", active=False, children=[
        node("ParentInjured", (300.0, ROADSIDE_Y), ident="parent_injured"), shadow, mark, stop])


def blocking_group(i):
    ident = "other%d" % i
    markers = [node(name, (350.0, y), ident="%s_%s" % (ident, name)) for name, y in LANES.items()]
    markers += [node("PosStart", (350.0, -250.0), ident=ident + "_start"),
                node("PosStop", (-1500.0, -250.0), ident=ident + "_stop")]
    hand = sprite("Hand", IMAGES + "Hand.png", (60, 80), (350.0, 0.0), order=20, layer="UI", active=False,
                  ident=ident + "_hand")
    fields = {"p_sLoader": ref("loader", "STB_Loader"), "p_Hand": ref(ident + "_hand"),
              "p_PosStart": ref(ident + "_start"), "p_PosStop": ref(ident + "_stop")}
    for name in LANES:
        fields["p_" + name] = ref("%s_%s" % (ident, name))
    car = node("OtherCar_%d" % i, (1300.0, -250.0), ident=ident, components=[
        skeleton_component(skeleton_asset("OtherCar"), "Run", order=0),
        box((300, 150)),
        {"type": "SchoolBus_Ambulance", "fields": fields}])
    return node("Group%d" % (i + 1), z=FIGURE_Z, ident="group%d" % (i + 1), active=False,
                children=[car, hand] + markers)


def ambulance():
    # Local to the ambulance: the stretcher, the drop box around it and the
    # place it pulls up to for the rescue.
    children = [sprite("1_Bang_ca", IMAGES + "Stretcher.png", (220, 40), (-60.0, 0.0), order=4, ident="stretcher"),
                node("PosTestColl1", (-260.0, -150.0), ident="drop_low"),
                node("PosTestColl2", (140.0, 150.0), ident="drop_high"),
                node("PositionStop", (300.0, 0.0), ident="position_stop")]
    component = {"type": "AmbulanceCar", "fields": {
        "p_PositionBegin": ref("ambulance_begin"), "p_PositionStop": ref("position_stop"),
        "p_ShadowPimble": ref("shadow"), "p_pimbleOlka": ref("olka"), "p_SpeedCar": 1400, "p_Distance": 100}}
    # The trigger reaches from behind the ambulance to x 0 at its place.
    return vehicle("Ambulance", "ambulance", skeleton_asset("Ambulance"), component,
                   box((750, 300), (125, 0)), children, siren=True)


def road():
    groups = [ref("group%d" % i) for i in range(4)]
    return {"type": "MoveBG_Ambulance", "fields": {
        "p_Background1": ref("background1"), "p_Background2": ref("background2"),
        "p_CarAmbulamceCar": ref("ambulance"), "p_ListItems": groups, "p_SpeedBG": 200, "p_IsItem": 1,
        "p_ClipNameIT2": {"asset": AUDIO + "Voice_Stage2.wav"}, "p_ClipNameIT3": {"asset": AUDIO + "Voice_Stage3.wav"},
        "p_ASourceName": ref("stage_voice", "AudioSource"),
        "p_ListChangeVolume": [ref("sound_move", "AudioSource"), ref("sound_siren", "AudioSource")]}}


def scene():
    car, begin = ambulance()
    figures = [figure("Pimble_" + c, "pimble_" + c.lower(), c, "Pimble_" + c, "Wait") for c in WAITING]
    figures.append(figure("Olka", "olka", "OLKA", "Olka", "Wait"))
    manager = node("GameManagerAmbulance", components=[
        {"type": "GameManagerAmbulance", "fields": {
            "p_ListPimble": [ref("pimble_mirel"), ref("pimble_tansu"), ref("olka")],
            "p_Position": [ref("slot1"), ref("slot2"), ref("slot3")],
            "p_Bot1": ref("bot1"), "p_Bot2": ref("bot2"), "p_Parent": ref("parent_injured"), "p_IndexPimble": 2,
            "p_ShadownClass": ref("shadow", "ShadowGarBage")}}])
    road_object = node("MoveBG_Ambulance", components=[road()], children=[
        node("StageVoice", ident="stage_voice", components=[{"type": "AudioSource"}])])
    roots = panels("ambulance", [roadside()], [injured_group()]) + [blocking_group(1), blocking_group(2), begin,
                                                                       road_object]
    return frame(CAR, [car] + figures, manager, roots)


def main():
    write_json(CONTENT / "scenes" / "PimbleCar_MG_Ambulance.json", scene())
    write_common(CONTENT)
    ambulance_anims = [("Run", 0.5), ("Stop", 0.4), ("Idle", 1.0), ("Fun", 1.0), ("Cap_Cuu_1", 0.5),
                       ("Cap_Cuu_2", 0.5), ("Cap_Cuu_3", 0.6)]
    skeletons = {
        "Ambulance": swaying_skeleton("Ambulance", IMAGES + "Ambulance.png", (420, 200), ambulance_anims),
        "Bot": swaying_skeleton("Bot", IMAGES + "Bot.png", (110, 150), [(n, 0.8) for n in BOT_ANIMATIONS]),
        "OtherCar": swaying_skeleton("OtherCar", IMAGES + "OtherCar.png", (300, 150), [("Run", 0.5)]),
        "Olka": swaying_skeleton("Olka", IMAGES + "Char_OLKA.png", (140, 140), [("Wait", 1.0), ("Olka_Hurt", 1.0)]),
    }
    for c in WAITING:
        skeletons["Pimble_" + c] = swaying_skeleton("Pimble_" + c, IMAGES + "Char_%s.png" % c, (140, 140),
                                                    [("Wait", 1.0)])
    for name, doc in skeletons.items():
        write_json(CONTENT / skeleton_asset(name), doc)
    pictures = {"Road1.png": box_picture(4, 4, (120, 120, 125)), "Road2.png": box_picture(4, 4, (110, 115, 120)),
                "Slot.png": box_picture(4, 4, (200, 200, 80)), "Shadow.png": box_picture(4, 4, (40, 40, 40)),
                "Hand.png": box_picture(4, 4, (250, 220, 190)), "Stretcher.png": box_picture(4, 4, (240, 240, 240)),
                "Ambulance.png": box_picture(8, 4, (250, 250, 250)), "Bot.png": box_picture(4, 6, (90, 90, 200)),
                "OtherCar.png": box_picture(8, 4, (200, 120, 40))}
    for c in WAITING + ["OLKA"]:
        pictures["Char_%s.png" % c] = character_picture(c)
    for name, data in pictures.items():
        write_picture(CONTENT, IMAGES + name, data)
    write_tone(CONTENT / (AUDIO + "Voice_Stage2.wav"), 0.8, 500.0, 1.2)
    write_tone(CONTENT / (AUDIO + "Voice_Stage3.wav"), 0.8, 600.0, 1.2)
    for i in (1, 2):
        write_tone(CONTENT / (AUDIO + "Bot_Cry_%d.wav" % i), 0.4, 400.0 + 100 * i, 0.7)


if __name__ == "__main__":
    main()
