#!/usr/bin/env python3
"""Writes the police car's minigame scene and its placeholder content.

- content/scenes/PimbleCar_MG_Police.json: the scene frame of
  tools/balcony_house.py with the manager MinigamePolice (automatic light)
  and, under "Minigame": the house front "Balcony_1".."Balcony_8", the
  characters "Pimble_OLKA", "Pimble_DREK" and "Pimble_MIREL", a pool of
  five "PoliceBot" (their cries muted until the manager lets them sound),
  the car "PoliceCar", its searchlight: the beam "PoliceLight" (a line of
  two points from the lamp to the circle), the circle "LightCircle" at
  (-90, -220) and the light source "PointLight" where caught bots fly,
  the tutorial voice and the win sounds ("AudioClips").
- content/skeletons/police/*.json, content/images/police/*.png,
  content/audio/police/*.wav: the figures, the car, the light and the
  sounds.

The scripted player waits for the light circle to rest by a bot and taps
that bot; the light catches the bots it visits anyway.

Re-running rewrites the same bytes.

    python3 tools/make_police_scene.py
"""

from balcony_house import (BALCONIES, CONTENT, balconies, blob_picture, bot_creator, figure, scene_frame, skeleton,
                           source, sprite, write_house_content, write_picture)
from closing_storyboards import character_picture
from content_files import ref, write_json, write_tone
from scene_parts import box_picture

CAR = "POLICE_CAR"
LAMP = (-520, -330)
LIGHT_START = (-90, -220)

# Character, every animation it plays (the wait first), its voices.
FIGURES = [
    ("OLKA", ["Olka_Police_Wait", "Olka_Police_Light", "Olka_Police_AfterLight", "Olka_Police_AfterLight_Loop",
              "Olka_Police_AfterLight_Wait", "Olka_Police_Fun"], ["Scream-Ol"]),
    ("DREK", ["Drek_Wait", "Drek_Light", "Drek_AfterLight", "Drek_AfterLight_Loop", "Drek_AfterLight_Wait",
              "Drek_Fun"], ["Scare-Dk"]),
    ("MIREL", ["Mir_Wait", "Mir_Light", "Mir_AfterLight", "Mir_AfterLight_Wait", "Mir_Fun"],
     ["Sad-Mq", "Happy-Mq"]),
]
VOICES = {"Scream-Ol": 880.0, "Scare-Dk": 420.0, "Sad-Mq": 600.0, "Happy-Mq": 760.0}
EFFECTS = {"Scream-falling-short-B": (0.5, 900.0, 0.5), "Victory-Trumpet": (0.8, 520.0, 1.5),
           "Cheering": (0.8, 640.0, 1.2), "Tutorial": (0.6, 480.0, 1.1)}


def skeleton_path(name):
    return "skeletons/police/%s.json" % name


def audio_path(name):
    return "audio/police/%s.wav" % name


def figures():
    return [figure("Pimble_" + character, "pimble_" + character.lower(), skeleton_path("Pimble_" + character),
                   animations[0], {"type": "CharacterPolice", "fields": {"p_charName": character}},
                   voices=[audio_path(v) for v in voices], controller=character == "MIREL")
            for character, animations, voices in FIGURES]


def light():
    beam = {"name": "PoliceLight", "id": "police_light", "components": [{"type": "LineRenderer", "fields": {
        "positions": [[LAMP[0], LAMP[1], 0], [LIGHT_START[0], LIGHT_START[1], 0]],
        "startWidth": 16, "endWidth": 140, "startColor": [1, 0.95, 0.5, 0.7], "endColor": [1, 0.95, 0.5, 0.4]}}]}
    circle = sprite("LightCircle", "images/police/LightCircle.png", (200, 200), LIGHT_START, order=40,
                    layer="Item", ident="light_circle")
    lamp = {"name": "PointLight", "id": "point_light", "transform": {"position": [LAMP[0], LAMP[1], 0]}}
    car = sprite("PoliceCar", "images/police/Car.png", (300, 150), (-600, -400), order=15, layer="Item")
    return [car, beam, circle, lamp]


def scene():
    manager = {"name": "MinigamePolice", "components": [{"type": "MinigamePolice", "fields": {
        "p_sLoader": ref("loader", "STB_Loader"), "p_light": ref("police_light", "LineRenderer"),
        "p_lightCircle": ref("light_circle"), "p_pointLight": ref("point_light", "Transform"),
        "p_botCreator": ref("bot_creator", "BotCreator"), "p_soundTutorial": ref("tutorial", "AudioSource"),
        "p_characters": [ref("pimble_" + c.lower(), "CharacterPolice") for c, _, _ in FIGURES],
        "p_balconys": [ref("balcony_%d" % n, "Balcony") for n, _, _, _ in BALCONIES],
        "p_autoRandom": True}}]}
    sounds = {"name": "AudioClips", "components": [{"type": "AudioClipGetter", "fields": {"p_AudioClipList": [
        {"asset": audio_path(name)} for name in EFFECTS if name != "Tutorial"]}}]}
    children = (balconies(CAR) + figures() + [bot_creator("PoliceBot", 5, True)] + light()
                + [sounds, source("Tutorial", "tutorial", audio_path("Tutorial"))])
    return scene_frame(CAR, manager, children, [0.2, 0.22, 0.4, 1])


def main():
    write_house_content()
    write_json(CONTENT / "scenes" / "PimbleCar_MG_Police.json", scene())
    for character, animations, _ in FIGURES:
        name = "Pimble_" + character
        picture = "images/police/%s.png" % name
        write_picture(picture, character_picture(character))
        write_json(CONTENT / skeleton_path(name), skeleton(name, picture, (110, 110), {a: 1.0 for a in animations}))
    write_picture("images/police/Car.png", box_picture(32, 16, (40, 60, 200)))
    write_picture("images/police/LightCircle.png", blob_picture((255, 240, 140), alpha=120))
    for name, freq in VOICES.items():
        write_tone(CONTENT / audio_path(name), 0.3, freq, 1.2)
    for name, (seconds, freq, rise) in EFFECTS.items():
        write_tone(CONTENT / audio_path(name), seconds, freq, rise)


if __name__ == "__main__":
    main()
