#!/usr/bin/env python3
"""Writes the templates of the supply overlays over the clinic's scene: the short-lived icon of an item a
module has just made (content/Game/UI/Clinic/ItemProducerOverlay.json), the isolator's counter
(IsolatorOverlay.json) and a supply cart's fill counter (CartOverlay.json). The canvas that makes them
comes from tools/make-location-scenes.py.
Run it after changing a layout value below, and commit what it writes.
"""

import os
from content_json import element, write_json

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

WHITE = "#FFFFFF"
# The camera size at which a cart's counter has its full size: the clinic's default zoom.
CART_SCALE_CAMERA_SIZE = 6


def anchored(name, size, components, children):
    # An element that its world anchor keeps over a point of the scene, its foot on the point.
    return {"name": name, "components": [element([0.5, 0.5], [0.5, 0.5], [0.5, 0], [0, 0], size),
                                         {"$type": "Game.UI.WorldAnchor", "CanvasOffset": [0, 24, 0]}] +
            components, "children": children}


def icon(name, size, position=(0, 0)):
    return {"name": name, "components": [element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], list(position), size),
                                         {"$type": "Engine.UI.UiImage", "RaycastTarget": False}]}


def label(name, parts, value, size):
    return {"name": name, "components": parts + [
        {"$type": "Engine.UI.UiText", "Text": value, "FontSize": size, "Color": WHITE, "Alignment": 4}]}


def item_overlay():
    root = "ItemProducerOverlay"
    return anchored(root, [56, 56], [
        {"$type": "Game.UI.RoundedRect", "Color": "#2E7D32D8", "Radius": [28]},
        {"$type": "Game.UI.Clinic.ItemProducerOverlay", "icon": root + "/Icon:Engine.UI.UiImage",
         "worldAnchor": root + ":Game.UI.WorldAnchor"}], [icon("Icon", [40, 40])])


def isolator_overlay():
    # The first text below the overlay is its counter.
    return anchored("IsolatorOverlay", [64, 40], [
        {"$type": "Game.UI.RoundedRect", "Color": "#8E2430D8", "Radius": [14]}], [
        label("Count", [element([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])], "0", 22)])


def cart_overlay():
    root = "CartOverlay"
    return anchored(root, [116, 44], [
        {"$type": "Game.UI.RoundedRect", "Color": "#1F3A5FD8", "Radius": [14]},
        {"$type": "Game.UI.Clinic.CartOverlay", "icon": root + "/Icon:Engine.UI.UiImage",
         "label": root + "/Count:Engine.UI.UiText", "worldAnchor": root + ":Game.UI.WorldAnchor",
         "scaleCameraSize": CART_SCALE_CAMERA_SIZE}], [
        icon("Icon", [34, 34], (-34, 0)),
        label("Count", [element([0.5, 0], [1, 1], [0.5, 0.5], [-6, 0], [0, 0])], "0/0", 20)])


def main():
    write_json(CONTENT, "Game/UI/Clinic/ItemProducerOverlay", item_overlay())
    write_json(CONTENT, "Game/UI/Clinic/IsolatorOverlay", isolator_overlay())
    write_json(CONTENT, "Game/UI/Clinic/CartOverlay", cart_overlay())


if __name__ == "__main__":
    main()
