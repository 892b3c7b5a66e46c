#!/usr/bin/env python3
"""Writes the templates of the real events and of the congratulation pop-ups: the HUD's entry of one real
event (content/Game/UI/Clinic/RealEventEntry.json) in its three looks, the event-ended screen
(Game/UI/Modals/RealEventEnded.json) and the new building and new talent pop-ups
(Game/UI/Modals/NewBuilding.json, NewTalentResearched.json). The HUD's area of the entries and the pop-ups'
offers come from tools/make-location-scenes.py. Run it after changing a layout value below, and commit what
it writes.
"""

import os
from content_json import element, write_json

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

WHITE, DARK, GOLD, GREEN, RED = "#FFFFFF", "#1F2838", "#F2C14E", "#3FA35B", "#E2574C"
PANEL_COLOR = "#1F3A5FF0"
ENTRY = [250, 64]
# The entry's looks: announced (a calm slate), running (green, the countdown in gold) and inside the event
# location (gold, dark texts).
ANNOUNCED = {"titleColor": WHITE, "timerColor": "#C8D4E0", "uiElementsColor": "#3A4A5FE0"}
RUNNING = {"titleColor": WHITE, "timerColor": "#FFE08A", "uiElementsColor": "#2F7A4FE8"}
LAUNCH = {"titleColor": DARK, "timerColor": DARK, "uiElementsColor": "#F2C14EF0"}
# The pop-ups leave the clinic in view above them: a panel at the bottom.
POPUP = [420, 220]

ENTRY_PATH = "Game/UI/Clinic/RealEventEntry"


def stretch():
    return element([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])


def top(x, y, size):
    return element([0.5, 1], [0.5, 1], [0.5, 1], [x, y], size)


def text(name, parts, key, size, color, alignment, localized=True):
    # A label: a localized key, or a plain text that code writes (`localized` false).
    components = parts + [{"$type": "Engine.UI.UiText", "Text": "", "FontSize": size, "Color": color,
                           "Alignment": alignment}]
    if localized:
        components.append({"$type": "Game.UI.LocalizeText", "ID": key})
    return {"name": name, "components": components}


def button(name, parts, color, label_key):
    return {"name": name, "components": parts + [
        {"$type": "Game.UI.RoundedRect", "Color": color, "Radius": [12]}, {"$type": "Game.UI.ButtonPlus"}],
        "children": [text("Label", [stretch()], label_key, 20, WHITE, 4)]}


def screen(root, modal, panel_parts, children, back=True):
    # A screen over the clinic: `panel_parts` place its panel.
    components = [{"$type": "Engine.UI.UiCanvas", "SortingOrder": 100}, {"$type": "Engine.UI.UiCanvasGroup"},
                  {"$type": "Game.UI.Modals.CanvasModal"}, modal]
    if back:
        components.append({"$type": "Game.UI.Modals.BackButtonModalReaction", "reactions": ["Hide"]})
    return {"name": root, "components": components, "children": [
        {"name": "Panel", "components": panel_parts + [
            {"$type": "Game.UI.RoundedRect", "Color": PANEL_COLOR, "Radius": [24]}], "children": children}]}


def event_entry():
    # One event: the whole entry is its travel button; its icon at the left, the title over the countdown,
    # and the "new" mark at the top right while the running event waits for its first visit.
    root = "RealEventEntry"
    path = lambda *names: "/".join((root,) + names)
    return {"name": root, "components": [
        element([0, 1], [0, 1], [0, 1], [0, 0], ENTRY),
        {"$type": "Engine.UI.UiLayoutElement", "PreferredHeight": ENTRY[1]},
        {"$type": "Game.UI.RoundedRect", "Color": ANNOUNCED["uiElementsColor"], "Radius": [14]},
        {"$type": "Game.UI.ButtonPlus"},
        {"$type": "Game.UI.Clinic.RealEventView", "title": path("Title") + ":Engine.UI.UiText",
         "timer": path("Timer") + ":Engine.UI.UiText", "icon": path("Icon") + ":Engine.UI.UiImage",
         "background": root + ":Game.UI.RoundedRect", "travelButton": root + ":Game.UI.ButtonPlus",
         "badge": path("Badge"), "announcementEventStyle": ANNOUNCED, "activeEventStyle": RUNNING,
         "launchEventStyle": LAUNCH, "startEventInKey": "start_in", "endEventInKey": "start_end",
         "returnKey": "return"}], "children": [
        {"name": "Icon", "components": [element([0, 0.5], [0, 0.5], [0, 0.5], [8, 0], [48, 48]),
                                        {"$type": "Engine.UI.UiImage", "Sprite": "icon_map",
                                         "RaycastTarget": False}]},
        # The title leaves the badge its corner.
        text("Title", [element([0, 1], [1, 1], [0, 1], [64, -6], [-112, 26])], "", 16, WHITE, 3, localized=False),
        text("Timer", [element([0, 0], [1, 0], [0, 0], [64, 6], [-72, 24])], "", 15, ANNOUNCED["timerColor"], 3,
             localized=False),
        {"name": "Badge", "active": False, "components": [
            element([1, 1], [1, 1], [0.5, 0.5], [-4, -4], [40, 20]),
            {"$type": "Game.UI.RoundedRect", "Color": RED, "Radius": [10]}],
         "children": [text("Label", [stretch()], "real_event_new", 12, WHITE, 4)]}]}


def event_ended():
    # Inside an event location after its end: what happened and the way back to the clinic. The back key
    # leaves it open, as only its button leads out of the closed event.
    root = "RealEventEnded"
    panel = root + "/Panel"
    return screen(root, {"$type": "Game.UI.Clinic.RealEventEndedModal",
                         "returnButton": panel + "/Return:Game.UI.ButtonPlus"},
                  [element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [400, 300])], [
        text("Title", [top(0, -24, [360, 40])], "real_event_ended_title", 28, GOLD, 4),
        text("Text", [top(0, -80, [340, 100])], "real_event_ended_text", 20, WHITE, 4),
        button("Return", [element([0.5, 0], [0.5, 0], [0.5, 0], [0, 28], [240, 56])], GREEN,
               "real_event_ended_return")], back=False)


def bottom_panel():
    return [element([0.5, 0], [0.5, 0], [0.5, 0], [0, 16], POPUP)]


def new_building():
    # A room just built, one after another, with the camera on it: its name and the button to the next.
    root = "NewBuilding"
    panel = root + "/Panel"
    return screen(root, {"$type": "Game.UI.Clinic.NewBuildingPopupModal",
                         "nameBuildingText": panel + "/Name:Game.UI.LocalizeText",
                         "closeButton": panel + "/Next:Game.UI.ButtonPlus"}, bottom_panel(), [
        text("Title", [top(0, -14, [380, 36])], "new_building_title", 26, GOLD, 4),
        text("Name", [top(0, -52, [380, 40])], "", 30, WHITE, 4),
        text("Text", [top(0, -94, [380, 30])], "new_building_text", 17, "#DDE6F0", 4),
        button("Next", [element([0.5, 0], [0.5, 0], [0.5, 0], [0, 16], [220, 52])], GREEN, "popup_continue")])


def new_talent():
    # A talent just learned, over its room while the room's new level pops in: its icon, name, what it does
    # and its next level's bonus; the continue button appears once the room has grown.
    root = "NewTalentResearched"
    panel = root + "/Panel"
    left = lambda y, size: element([0, 1], [0, 1], [0, 1], [108, y], size)
    return screen(root, {"$type": "Game.UI.Clinic.NewTalentModal",
                         "talentLabel": panel + "/Name:Game.UI.LocalizeText",
                         "talentNameDescription": panel + "/Description:Game.UI.LocalizeText",
                         "talentDescription": panel + "/Bonus:Game.UI.LocalizeText",
                         "icon": panel + "/Icon:Engine.UI.UiImage", "button": panel + "/Continue"}, bottom_panel(), [
        text("Title", [top(0, -12, [380, 34])], "new_talent_title", 24, GOLD, 4),
        {"name": "Icon", "components": [element([0, 1], [0, 1], [0, 1], [20, -52], [72, 72]),
                                        {"$type": "Engine.UI.UiImage", "Sprite": "icon_research",
                                         "RaycastTarget": False}]},
        text("Name", [left(-50, [292, 28])], "", 21, WHITE, 3),
        text("Description", [left(-80, [292, 44])], "", 14, "#DDE6F0", 0),
        text("Bonus", [left(-126, [292, 22])], "new_talent_bonus", 16, GOLD, 3),
        button("Continue", [element([0.5, 0], [0.5, 0], [0.5, 0], [0, 14], [220, 52])], GREEN, "popup_continue")])


def main():
    write_json(CONTENT, ENTRY_PATH, event_entry())
    write_json(CONTENT, "Game/UI/Modals/RealEventEnded", event_ended())
    write_json(CONTENT, "Game/UI/Modals/NewBuilding", new_building())
    write_json(CONTENT, "Game/UI/Modals/NewTalentResearched", new_talent())


if __name__ == "__main__":
    main()
