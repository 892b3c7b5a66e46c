#!/usr/bin/env python3
"""Writes the templates of the clinic's day: the schedule screen (content/Game/UI/Modals/Schedule.json) with
one entry per job of the location's day (Game/UI/Clinic/JobEntry.json). The HUD's clock that opens it comes
from tools/make-location-scenes.py. Run it after changing a layout value below, and commit what it writes.
"""

import os
from content_json import element, write_json

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

PANEL = [420, 680]
PANEL_COLOR = "#1F3A5FF0"
CLOSE_COLOR = "#E2574C"
TEXT_DARK, TEXT_SOFT = "#1F2838", "#6D7B8D"
ENTRY = [388, 76]
# The entry's face and shadow at rest and while the job runs.
NORMAL = {"faceColor": "#FFFFFF", "shadowColor": "#B8C4D2"}
ACTIVE = {"faceColor": "#E4F5E8", "shadowColor": "#3FA35B"}

JOB_ENTRY_PATH = "Game/UI/Clinic/JobEntry"


def stretch(inset=0):
    return element([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-inset, -inset])


def text(name, parts, key, size, color, alignment, localized=True):
    components = parts + [{"$type": "Engine.UI.UiText", "Text": "", "FontSize": size, "Color": color,
                           "Alignment": alignment}]
    if localized:
        components.append({"$type": "Game.UI.LocalizeText", "ID": key})
    return {"name": name, "components": components}


def schedule_screen():
    # The day of the current clinic: its title and a scrolled column of its jobs, the running one first.
    root = "Schedule"
    path = lambda *names: "/".join((root, "Panel") + names)
    close = {"name": "CloseButton", "components": [
        element([1, 1], [1, 1], [0.5, 0.5], [-36, -36], [48, 48]),
        {"$type": "Game.UI.RoundedRect", "Color": CLOSE_COLOR, "Radius": [12]}, {"$type": "Game.UI.ButtonPlus"}],
        "children": [text("Label", [stretch()], "close_mark", 18, "#FFFFFF", 4)]}
    return {"name": root, "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": 100},
        {"$type": "Engine.UI.UiCanvasGroup"},
        {"$type": "Game.UI.Modals.CanvasModal"},
        {"$type": "Game.UI.Clinic.ScheduleModal", "jobTemplate": JOB_ENTRY_PATH,
         "jobsPlace": path("List", "Jobs") + ":Engine.UI.UiElement",
         "closeButton": path("CloseButton") + ":Game.UI.ButtonPlus"},
        {"$type": "Game.UI.Modals.BackButtonModalReaction", "reactions": ["Hide"]}], "children": [
        {"name": "Dim", "components": [stretch(), {"$type": "Engine.UI.UiImage", "Color": "#0A1420A0"}]},
        {"name": "Panel", "components": [
            element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], PANEL),
            {"$type": "Game.UI.RoundedRect", "Color": PANEL_COLOR, "Radius": [24]}], "children": [
            text("Title", [element([0, 1], [1, 1], [0.5, 1], [0, -20], [-40, 44])], "schedule_title", 32,
                 "#FFFFFF", 4),
            {"name": "List", "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, -80], [-32, 584]),
                {"$type": "Engine.UI.UiScrollRect", "Content": path("List", "Jobs") + ":Engine.UI.UiElement"}],
             "children": [{"name": "Jobs", "components": [
                 element([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 0]),
                 {"$type": "Engine.UI.UiVerticalLayout", "Spacing": 8}]}]},
            close]}]}


def job_entry():
    # One job: its shadow under its face, its icon, name and description, and its time range at the right.
    root = "JobEntry"
    path = lambda *names: "/".join((root,) + names)
    left = lambda x, y, size: element([0, 1], [0, 1], [0, 1], [x, y], size)
    return {"name": root, "components": [
        element([0, 1], [0, 1], [0, 1], [0, 0], ENTRY),
        {"$type": "Engine.UI.UiLayoutElement", "PreferredHeight": ENTRY[1]},
        {"$type": "Game.UI.Clinic.JobUI", "icon": path("Face", "Icon") + ":Engine.UI.UiImage",
         "title": path("Face", "Title") + ":Game.UI.LocalizeText",
         "description": path("Face", "Description") + ":Game.UI.LocalizeText",
         "timeRange": path("Face", "Time") + ":Engine.UI.UiText",
         "face": path("Face") + ":Engine.UI.UiElement", "shadow": path("Shadow") + ":Engine.UI.UiElement",
         "styleNormal": NORMAL, "styleActive": ACTIVE}], "children": [
        {"name": "Shadow", "components": [element([0, 0], [1, 1], [0.5, 0.5], [0, -3], [0, 0]),
                                          {"$type": "Game.UI.RoundedRect", "Color": NORMAL["shadowColor"],
                                           "Radius": [14]}]},
        {"name": "Face", "components": [element([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]),
                                        {"$type": "Game.UI.RoundedRect", "Color": NORMAL["faceColor"],
                                         "Radius": [14]}], "children": [
            {"name": "Icon", "components": [element([0, 0.5], [0, 0.5], [0, 0.5], [12, 0], [48, 48]),
                                            {"$type": "Engine.UI.UiImage", "RaycastTarget": False}]},
            text("Title", [left(72, -10, [240, 26])], "", 20, TEXT_DARK, 3),
            text("Description", [left(72, -38, [240, 30])], "", 13, TEXT_SOFT, 0),
            text("Time", [element([1, 0.5], [1, 0.5], [1, 0.5], [-12, 0], [60, 64])], "", 14, TEXT_DARK, 4,
                 localized=False)]}]}


def main():
    write_json(CONTENT, "Game/UI/Modals/Schedule", schedule_screen())
    write_json(CONTENT, JOB_ENTRY_PATH, job_entry())


if __name__ == "__main__":
    main()
