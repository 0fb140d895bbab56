#!/usr/bin/env python3
"""Writes the closing-storyboard scene and its placeholder content.

- content/scenes/PimbleCar_STB_Final.json: the camera (one world unit per
  pixel of a 1920 x 1080 screen), the HUD's manager and the storyboard
  loader "STBLoader", which at its first frame plays the closing
  storyboard of the current vehicle and character and then fades into the
  decoration scene; below it the closing storyboards of every vehicle,
  one per character the menu plays that vehicle with (inactive until
  played; see tools/closing_storyboards.py).
- content/skeletons/final/, content/images/final/: their skeletons and
  pictures.

Re-running rewrites the same bytes.

    python3 tools/make_final_scene.py
"""


import closing_storyboards as stb
from content_files import screen_adapter

SCREEN_W, SCREEN_H = 1920, 1080


def scene():
    storyboards, templates = [], []
    for car in stb.CARS:
        storyboards += stb.storyboard_objects(car, position=(SCREEN_W / 2, SCREEN_H / 2))
        templates += stb.template_refs(car)
    return {"objects": [
        {"name": "Main Camera", "id": "camera", "tag": "MainCamera",
         "transform": {"position": [SCREEN_W / 2, SCREEN_H / 2, -10]},
         "components": [screen_adapter(SCREEN_H / 2),
                        {"type": "Camera", "fields": {"orthographicSize": SCREEN_H / 2}}]},
        {"name": "UIManager", "components": [{"type": "UIManager"}]},
        {"name": "STBLoader", "components": [{"type": "STB_Loader", "fields": {
            "p_stbTemplates": templates, "p_autoPlay": True}}]},
    ] + storyboards}


def main():
    stb.write_content()
    stb.write_json(stb.CONTENT / "scenes" / "PimbleCar_STB_Final.json", scene())


if __name__ == "__main__":
    main()
