#!/usr/bin/env python3
"""Writes the template of the location events' message screen
(content/Game/UI/Modals/LocationEventMessageModal.json): the struck event's icon on its gradient, its title,
what it did and what it asks of the player, the button that shows the struck room and the close button.
The looks of the events come from Game/Data/LocationEvents/LocationEventsModalUIInfo.
Run it after changing a layout value below, and commit what it writes.
"""

import os
from content_json import element, write_json

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

NAME = "LocationEventMessageModal"
PANEL = [420, 470]
PANEL_COLOR = "#3A2F2AF2"
SHOW_COLOR, CLOSE_COLOR = "#3FA35B", "#E2574C"


def stretch():
    return element([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])


def top(y, height, inset=40):
    return element([0, 1], [1, 1], [0.5, 1], [0, y], [-inset, height])


def text(name, parts, key, size, color, alignment):
    return {"name": name, "components": parts + [
        {"$type": "Engine.UI.UiText", "Text": "", "FontSize": size, "Color": color, "Alignment": alignment},
        {"$type": "Game.UI.LocalizeText", "ID": key}]}


def button(name, parts, color, label_key):
    return {"name": name, "components": parts + [
        {"$type": "Game.UI.RoundedRect", "Color": color, "Radius": [12]}, {"$type": "Game.UI.ButtonPlus"}],
        "children": [text("Label", [stretch()], label_key, 18, "#FFFFFF", 4)]}


def message_screen():
    # Over every other screen but the toasts: the event's icon on its round gradient at the top, then its
    # three texts in a column that the layout stacks, and the two buttons at the bottom.
    path = lambda *names: "/".join((NAME, "Panel") + names)
    return {"name": NAME, "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": 120},
        {"$type": "Engine.UI.UiCanvasGroup"},
        {"$type": "Game.UI.Modals.CanvasModal"},
        {"$type": "Game.UI.Clinic.LocationEventMessageModal",
         "titleText": path("Content", "Title") + ":Game.UI.LocalizeText",
         "descriptionText": path("Content", "Description") + ":Game.UI.LocalizeText",
         "remainderText": path("Content", "Remainder") + ":Game.UI.LocalizeText",
         "gradient": path("IconBack") + ":Game.UI.Gradient",
         "background": NAME + "/Panel:Game.UI.RoundedRect",
         "icon": path("IconBack", "Icon") + ":Engine.UI.UiImage",
         "content": path("Content") + ":Engine.UI.UiElement",
         "button": path("Show") + ":Game.UI.ButtonPlus",
         "closeButton": path("CloseButton") + ":Game.UI.ButtonPlus"},
        {"$type": "Game.UI.Clinic.LocationEventModalAnalytics"},
        {"$type": "Game.UI.Modals.BackButtonModalReaction", "reactions": ["Hide"]}], "children": [
        {"name": "Dim", "components": [stretch(), {"$type": "Engine.UI.UiImage", "Color": "#0A1420A0"}]},
        {"name": "Panel", "components": [
            element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], PANEL),
            {"$type": "Game.UI.RoundedRect", "Color": PANEL_COLOR, "Radius": [24]}], "children": [
            {"name": "IconBack", "components": [
                element([0.5, 1], [0.5, 1], [0.5, 1], [0, -24], [120, 120]),
                {"$type": "Game.UI.RoundedRect", "Color": "#FFFFFF", "Radius": [60]},
                {"$type": "Game.UI.Gradient", "Style": 4,
                 "Colors": {"ColorKeys": [{"Time": 0, "Color": "#FFB74D"}, {"Time": 1, "Color": "#E65100"}]}}], "children": [
                {"name": "Icon", "components": [
                    element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [84, 84]),
                    {"$type": "Engine.UI.UiImage", "Sprite": "warning", "RaycastTarget": False}]}]},
            {"name": "Content", "components": [
                top(-156, 220),
                {"$type": "Engine.UI.UiVerticalLayout", "Spacing": 10}], "children": [
                text("Title", [element([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 40]),
                               {"$type": "Engine.UI.UiLayoutElement", "PreferredHeight": 40}],
                     "location_event_message_title", 28, "#FFFFFF", 4),
                text("Description", [element([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 96]),
                                     {"$type": "Engine.UI.UiLayoutElement", "PreferredHeight": 96}],
                     "location_event_message_desc", 19, "#F0E6DC", 4),
                text("Remainder", [element([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 56]),
                                   {"$type": "Engine.UI.UiLayoutElement", "PreferredHeight": 56}],
                     "location_event_message_remainder", 19, "#FFFFFF", 4)]},
            button("Show", [element([0.5, 0], [0.5, 0], [0.5, 0], [0, 28], [220, 56])], SHOW_COLOR,
                   "location_event_show"),
            button("CloseButton", [element([1, 1], [1, 1], [0.5, 0.5], [-36, -36], [48, 48])], CLOSE_COLOR,
                   "close_mark")]}]}


def main():
    write_json(CONTENT, "Game/UI/Modals/" + NAME, message_screen())


if __name__ == "__main__":
    main()
