#!/usr/bin/env python3
"""The draggable ingredient icon of the mixer's and the food truck's scenes:
its scene object, the tick and cross marks it draws, and their placeholder
content. Imported by the scene generators (tools/ is on the path of any
script run from it):

    icon(ident, name, position, kinds, slots=MATERIAL_SLOTS, disable_drag=False)
        -> scene object (dict)

        One icon "<name>" with scene id `ident` at `position` (x, y), local
        to the icon row. It carries a trigger BoxCollider2D of ICON_SIZE, a
        TouchingIcon and the slot list `slots` names, with one child slot
        per kind in `kinds` (member names of the slot kind's enumeration),
        its backdrop picture and the marks "MarkV" and "MarkX" (ids
        "<ident>_v" and "<ident>_x"). The icon sits at z ICON_Z, in front
        of the drop target and whatever it is dragged over. The slot of
        kind k has id slot_id(ident, k); the scene puts the item there.

    MATERIAL_SLOTS, FOOD_SLOTS
        The mixer's slot list (CacheItems of Item markers) and the food
        truck's (CacheFood of FoodType markers).

    write_content()
        Writes the marks' skeletons (content/skeletons/common/Mark_V.json,
        Mark_X.json) and the pictures the icon and the marks show
        (content/images/common/).

Constraints the game relies on:
- the marks are active in the scene data: a mark hides itself at its own
  start, so one that starts inactive would run that start after its first
  drawing, hide again and never report it;
- a drag writes the pointer's world point as the icon's position under the
  root of its hierarchy, so that root must stay at the origin with scale 1.

Running this file writes the content; re-running rewrites the same bytes.

    python3 tools/ingredient_icons.py
"""

from pathlib import Path

from content_files import png, ref, write_json

CONTENT = Path(__file__).resolve().parent.parent / "content"

ICON_SIZE = (220, 220)
ICON_Z = -5
SLOT_AT = (0, 10)  # where an item shows inside its icon
MARK_SECONDS = 0.4
MARK_ANIMATION = "Draw"
ICON_PICTURE = "images/common/Icon.png"


class Slots:
    """How a kind of icon lists its slots: the list component and field,
    the marker component and its kind field."""

    def __init__(self, cache, field, marker, kind_field):
        self.cache, self.field, self.marker, self.kind_field = cache, field, marker, kind_field


MATERIAL_SLOTS = Slots("CacheItems", "p_itemPositons", "Item", "p_type")
FOOD_SLOTS = Slots("CacheFood", "p_foodPositons", "FoodType", "p_foodType")

MARKS = {"V": (60, 190, 80), "X": (220, 60, 60)}


def slot_id(ident, kind):
    return "%s_slot_%s" % (ident, kind)


def mark_skeleton_path(mark):
    return "skeletons/common/Mark_%s.json" % mark


def mark_picture_path(mark):
    return "images/common/Mark_%s.png" % mark


def mark(ident, mark_kind):
    """A mark object, active; its drawer hides it at its start."""
    drawer = "V_Drawner" if mark_kind == "V" else "X_Drawner"
    return {"name": "Mark" + mark_kind, "id": ident, "transform": {"position": [0, 0, -1]},
            "components": [
                {"type": "SkeletonAnimation", "fields": {
                    "skeletonDataAsset": {"asset": mark_skeleton_path(mark_kind)},
                    "animationName": MARK_ANIMATION, "loop": False,
                    "renderer": {"sortingLayerName": "UI", "sortingOrder": 20}}},
                {"type": drawer, "fields": {"p_skeAnim": ref(ident, "SkeletonAnimation")}}]}


def icon(ident, name, position, kinds, slots=MATERIAL_SLOTS, disable_drag=False):
    """One icon with a slot per kind and both marks (see the module text)."""
    # The picture is 8 pixels at 100 pixels per unit.
    children = [{"name": "Backdrop", "transform": {"position": [0, 0, 1],
                                                   "scale": [ICON_SIZE[0] * 12.5, ICON_SIZE[1] * 12.5, 1]},
                 "components": [{"type": "SpriteRenderer", "fields": {
                     "sprite": {"asset": ICON_PICTURE}, "sortingLayerName": "Item", "sortingOrder": 1}}]}]
    for kind in kinds:
        children.append({"name": "Slot_" + kind, "id": slot_id(ident, kind),
                         "transform": {"position": [SLOT_AT[0], SLOT_AT[1], 0]},
                         "components": [{"type": slots.marker, "fields": {slots.kind_field: kind}}]})
    children += [mark(ident + "_v", "V"), mark(ident + "_x", "X")]
    return {"name": name, "id": ident, "transform": {"position": [position[0], position[1], ICON_Z]},
            "components": [
                {"type": "BoxCollider2D", "fields": {"size": list(ICON_SIZE), "isTrigger": True}},
                {"type": "TouchingIcon", "fields": {"p_drawV": ref(ident + "_v"), "p_drawX": ref(ident + "_x"),
                                                    "p_disableDrag": disable_drag}},
                {"type": slots.cache, "fields": {
                    slots.field: [ref(slot_id(ident, k), slots.marker) for k in kinds]}}],
            "children": children}


def mark_skeleton(mark_kind):
    """A one-bone mark that grows from nothing as it is drawn."""
    grow = [{"time": 0, "x": 0, "y": 0}, {"time": MARK_SECONDS, "x": 1, "y": 1}]
    return {"skeleton": {"name": "Mark_" + mark_kind},
            "bones": [{"name": "root"}, {"name": "mark", "parent": "root"}],
            "slots": [{"name": "mark", "bone": "mark", "attachment": "mark"}],
            "skins": [{"name": "default", "attachments": {"mark": {"mark": {
                "path": mark_picture_path(mark_kind), "width": 120, "height": 120}}}}],
            "animations": {MARK_ANIMATION: {"duration": MARK_SECONDS, "bones": {"mark": {"scale": grow}}}}}


def near_stroke(x, y, a, b, width):
    """Whether pixel (x, y) lies within `width` of the segment a-b."""
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / float(dx * dx + dy * dy)))
    return (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= width * width


# Strokes of each mark on a 24-pixel square (y down).
STROKES = {"V": [((3, 13), (9, 20)), ((9, 20), (21, 4))],
           "X": [((3, 3), (20, 20)), ((20, 3), (3, 20))]}


def mark_picture(mark_kind, px=24):
    r, g, b = MARKS[mark_kind]

    def pixel(x, y):
        drawn = any(near_stroke(x, y, a, b_, 2.0) for a, b_ in STROKES[mark_kind])
        return (r, g, b, 255) if drawn else (0, 0, 0, 0)

    return png(px, px, pixel)


def icon_picture(px=8):
    def pixel(x, y):
        edge = x in (0, px - 1) or y in (0, px - 1)
        return (150, 120, 80, 255) if edge else (250, 240, 215, 255)

    return png(px, px, pixel)


def write_content():
    for mark_kind in MARKS:
        write_json(CONTENT / mark_skeleton_path(mark_kind), mark_skeleton(mark_kind))
        path = CONTENT / mark_picture_path(mark_kind)
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(mark_picture(mark_kind))
    path = CONTENT / ICON_PICTURE
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(icon_picture())


if __name__ == "__main__":
    write_content()
