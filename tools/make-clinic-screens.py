#!/usr/bin/env python3
"""Writes the templates of the clinic's staff screen and of the overlays over the units' bodies.

The staff screen (content/Game/UI/Modals/UnitsStaff.json) lists one card per staff kind
(Game/UI/Clinic/UnitStaffCard.json); each body of a clinic scene carries an overlay
(Game/UI/Clinic/UnitOverlay.json) with its busy signs and the need bars of Game/UI/Clinic/NecessityBar.json.
Run it after changing a layout value below, and commit what it writes.
"""

import os
from content_json import element, write_json
from patient_overlay import needs_element, overlay_components

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

SCREEN_PANEL = [420, 660]  # the staff screen's panel, in canvas pixels
CARD_SIZE = [388, 132]
CARD_SPACING = 8
PANEL_COLOR, PANEL_EMPTY_COLOR = "#1F3A5FF0", "#2A3342F0"
CARD_COLOR, CARD_EMPTY_COLOR = "#FFFFFF", "#C9D1DC"
TEXT_DARK, TEXT_EMPTY = "#1F2838", "#6D7B8D"
HIRE_COLOR, FIRE_COLOR = "#3FA35B", "#E2574C"
OVERLAY_SIZE = [56, 56]
OVERLAY_LIFT = 36  # how far over the body's anchor the overlay floats, in canvas pixels at scale 1
BAR_SIZE = [52, 10]

CARD = "Game/UI/Clinic/UnitStaffCard"
BAR = "Game/UI/Clinic/NecessityBar"


def write(path, data):
    write_json(CONTENT, path, data)


def stretch():
    return element([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])


def text(name, parts, key, size, color, alignment, active=True):
    # A localized label: the text the key gives, in the node's text.
    node = {"name": name, "components": parts + [
        {"$type": "Engine.UI.UiText", "Text": "", "FontSize": size, "Color": color, "Alignment": alignment},
        {"$type": "Game.UI.LocalizeText", "ID": key}]}
    if not active:
        node["active"] = False
    return node


def button(name, parts, color, label_key, extra=()):
    return {"name": name, "components": parts + [
        {"$type": "Game.UI.RoundedRect", "Color": color, "Radius": [12]}, {"$type": "Game.UI.ButtonPlus"},
        *extra], "children": [text("Label", [stretch()], label_key, 18, "#FFFFFF", 4)]}


def staff_screen():
    # The screen over the clinic: a dimmed back, the panel with its title, close button, the staff count
    # over the maximum, the total salary and the scrolled list of cards.
    root = "UnitsStaff"
    top = lambda y, height: element([0, 1], [1, 1], [0.5, 1], [0, y], [-40, height])
    return {"name": root, "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": 100},
        {"$type": "Engine.UI.UiCanvasGroup"},
        {"$type": "Game.UI.Modals.CanvasModal"},
        {"$type": "Game.UI.Clinic.UnitsStaffModal",
         "closeButton": root + "/Panel/CloseButton:Game.UI.ButtonPlus",
         "staffGroup": "Staff",
         "unitsScrollRect": root + "/Panel/List:Engine.UI.UiScrollRect",
         "unitsPlace": root + "/Panel/List/Cards:Engine.UI.UiElement",
         "unitTemplate": CARD,
         "staffCountUI": root + "/Panel/Count:Game.UI.Params.ParamUI",
         "salaryLabel": root + "/Panel/Salary:Game.UI.LocalizeText"},
        {"$type": "Game.UI.Modals.BackButtonModalReaction", "reactions": ["Hide"]}], "children": [
        {"name": "Dim", "components": [stretch(), {"$type": "Engine.UI.UiImage", "Color": "#0A1420A0"}]},
        {"name": "Panel", "components": [
            element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], SCREEN_PANEL),
            {"$type": "Game.UI.RoundedRect", "Color": PANEL_COLOR, "Radius": [24]}], "children": [
            text("Title", [top(-20, 44)], "staff_title", 32, "#FFFFFF", 4),
            button("CloseButton", [element([1, 1], [1, 1], [0.5, 0.5], [-36, -36], [48, 48])], FIRE_COLOR,
                   "close_mark"),
            {"name": "Count", "components": [
                top(-70, 30),
                {"$type": "Engine.UI.UiText", "Text": "", "FontSize": 22, "Color": "#FFFFFF", "Alignment": 3},
                {"$type": "Game.UI.Params.ParamUI"}]},
            text("Salary", [top(-70, 30)], "staff_salary_total", 22, "#FFFFFF", 5),
            {"name": "List", "components": [
                element([0, 0], [1, 1], [0.5, 0.5], [0, -54], [-32, -140]),
                {"$type": "Engine.UI.UiScrollRect", "Content": root + "/Panel/List/Cards:Engine.UI.UiElement"}],
             "children": [{"name": "Cards", "components": [
                 element([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 0]),
                 {"$type": "Engine.UI.UiVerticalLayout", "Spacing": CARD_SPACING}]}]}]}]}


def staff_card():
    # One staff kind: its mark and person, name and line of duty, how many of its maximum work here, and
    # the hire and dismiss buttons (the shipped kinds draw no salary, so the card shows none); the warnings of a full or an empty staff, and the lock of
    # the last researcher while a research runs.
    root = "UnitStaffCard"
    left = lambda x, y, size: element([0, 1], [0, 1], [0, 1], [x, y], size)
    right = lambda x, y, size: element([1, 0], [1, 0], [1, 0], [x, y], size)
    path = lambda *names: "/".join((root,) + names)
    return {"name": root, "components": [
        element([0, 1], [0, 1], [0, 1], [0, 0], CARD_SIZE),
        {"$type": "Engine.UI.UiLayoutElement", "PreferredHeight": CARD_SIZE[1]},
        {"$type": "Game.UI.RoundedRect", "Color": CARD_COLOR, "Radius": [16]},
        {"$type": "Game.UI.Clinic.UnitStaffUI",
         "icon": path("Icon") + ":Engine.UI.UiImage",
         "avatar": path("Avatar") + ":Engine.UI.UiImage",
         "titleLabel": path("Title") + ":Game.UI.LocalizeText",
         "descriptionLabel": path("Description") + ":Game.UI.LocalizeText",
         "countLabel": path("Count") + ":Game.UI.LocalizeText",
         "panel": root + ":Engine.UI.UiElement",
         "panelEmptyColor": CARD_EMPTY_COLOR, "panelNormalColor": CARD_COLOR,
         "panelForegrounds": [path("Title") + ":Engine.UI.UiElement", path("Count") + ":Engine.UI.UiElement"],
         "panelEmptyForegroundColor": TEXT_EMPTY, "panelNormalForegroundColor": TEXT_DARK,
         "fullWarning": path("Full"), "emptyWarnings": [path("Empty")],
         "fireLocker": path("Locker"), "fireLockerLabel": path("Locker") + ":Game.UI.LocalizeText",
         "hireButton": path("Hire") + ":Game.UI.TradeButton",
         "fireButton": path("Fire") + ":Game.UI.ButtonPlus"},
        # The staff-price bonuses (a talent grants one) lower the hire price.
        {"$type": "Game.UI.Clinic.StaffPriceBonusUI", "applyBonuses": ["CheaperStaff"]}], "children": [
        {"name": "Avatar", "components": [left(8, -10, [72, 112]),
                                          {"$type": "Engine.UI.UiImage", "RaycastTarget": False}]},
        {"name": "Icon", "components": [left(60, -8, [28, 28]),
                                        {"$type": "Engine.UI.UiImage", "RaycastTarget": False}]},
        text("Title", [left(96, -8, [190, 28])], "", 22, TEXT_DARK, 3),
        text("Description", [left(96, -36, [280, 40])], "", 14, TEXT_EMPTY, 0),
        text("Count", [element([1, 1], [1, 1], [1, 1], [-12, -8], [90, 28])], "staff_count", 22, TEXT_DARK, 5),
        text("Empty", [left(96, -62, [180, 20])], "staff_empty", 14, FIRE_COLOR, 3, active=False),
        text("Full", [right(-12, 12, [150, 36])], "staff_full", 16, HIRE_COLOR, 4, active=False),
        text("Locker", [right(-170, 12, [120, 36])], "research_active", 14, FIRE_COLOR, 4, active=False),
        button("Hire", [right(-12, 12, [150, 36])], HIRE_COLOR, "staff_hire", [
            {"$type": "Game.UI.TradeButton", "action": 0,
             "money": {"$type": "Game.Data.Params.MoneyParam", "id": "MoneySoft", "amount": 0},
             "label": path("Hire", "Label") + ":Engine.UI.UiText"}]),
        button("Fire", [right(-170, 12, [120, 36])], FIRE_COLOR, "staff_fire")]}


def necessity_bar():
    # One need bar: the slider's fill coloured by the need's gradient, with the critical and fatal marks.
    root = "NecessityBar"
    mark = lambda name, color: {"name": name, "components": [
        element([0, 0], [0, 0], [0.5, 0.5], [0, 0], [2, BAR_SIZE[1] + 4]),
        {"$type": "Engine.UI.UiImage", "Color": color, "RaycastTarget": False}]}
    return {"name": root, "components": [
        element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], BAR_SIZE),
        {"$type": "Engine.UI.UiLayoutElement", "PreferredHeight": BAR_SIZE[1]},
        {"$type": "Engine.UI.UiImage", "Color": "#1F2838C0", "RaycastTarget": False},
        {"$type": "Game.UI.Slider", "Fill": root + "/Fill:Engine.UI.UiElement"},
        {"$type": "Game.UI.Clinic.NecessityUI", "bar": root + ":Game.UI.Slider",
         "fill": root + "/Fill:Engine.UI.UiElement",
         "serifCritical": root + "/Critical:Engine.UI.UiElement",
         "serifFatal": root + "/Fatal:Engine.UI.UiElement",
         "colors": {"ColorKeys": [{"Time": 0.2, "Color": "#E2574C"}, {"Time": 0.3, "Color": "#F2A541"},
                                  {"Time": 1, "Color": "#5BBF7A"}]}}], "children": [
        {"name": "Fill", "components": [stretch(), {"$type": "Engine.UI.UiImage", "RaycastTarget": False}]},
        mark("Critical", "#F2A541"), mark("Fatal", "#E2574C")]}


def unit_overlay():
    # The overlay over one body: the sign of a unit waiting for a shared room (or following another), the
    # sign of one whose follower lags behind, the progress of its action, the bars of what its use gives,
    # and, added by the recovery part, the patient's recovery during the discharge hour.
    root = "UnitOverlay"
    sign = lambda name, color, label: {"name": name, "active": False, "components": [
        element([0.5, 0], [0.5, 0], [0.5, 0], [0, 0], [32, 32]),
        {"$type": "Game.UI.RoundedRect", "Color": color, "Radius": [16]},
        {"$type": "Game.UI.Clinic.UnitOverlayElement"}],
        "children": [{"name": "Label", "components": [
            stretch(), {"$type": "Engine.UI.UiText", "Text": label, "FontSize": 22, "Color": "#FFFFFF",
                        "Alignment": 4}]}]}
    return {"name": root, "components": [
        element([0, 0], [0, 0], [0.5, 0], [0, 0], OVERLAY_SIZE),
        {"$type": "Game.UI.WorldAnchor", "CanvasOffset": [0, OVERLAY_LIFT, 0]},
        {"$type": "Game.UI.Clinic.UnitOverlay", "unitScaleCameraSize": 6, "groupOverlays": []},
        {"$type": "Game.UI.Clinic.BusyOverlay",
         "waitingUI": root + "/Waiting:Game.UI.Clinic.UnitOverlayElement",
         "warningUI": root + "/Warning:Game.UI.Clinic.UnitOverlayElement",
         "progressUI": root + "/Progress:Game.UI.Clinic.UnitOverlayElement",
         "generatorsUI": root + "/Generators:Game.UI.Clinic.UnitOverlayElement",
         "fill": root + "/Progress/Fill:Engine.UI.UiImage",
         "generatorsPlace": root + "/Generators:Engine.UI.UiElement",
         "generatorTemplate": BAR},
        {"$type": "Game.UI.Clinic.RecoveryOverlay", "recoveryScaleTemplate": BAR},
        # The patient's own bubbles: its needs under everything else, its traits and intents over it.
        *overlay_components(root)], "children": [
        needs_element(),
        sign("Warning", "#F2A541", "!"),
        sign("Waiting", "#4FA3E0", "..."),
        {"name": "Progress", "active": False, "components": [
            element([0.5, 0], [0.5, 0], [0.5, 0], [0, 0], BAR_SIZE),
            {"$type": "Engine.UI.UiImage", "Color": "#1F2838C0", "RaycastTarget": False},
            {"$type": "Game.UI.Clinic.UnitOverlayElement"}],
         "children": [{"name": "Fill", "components": [
             stretch(), {"$type": "Engine.UI.UiImage", "Color": "#5BBF7A", "RaycastTarget": False}]}]},
        {"name": "Generators", "active": False, "components": [
            element([0.5, 0], [0.5, 0], [0.5, 0], [0, 0], [BAR_SIZE[0], 3 * BAR_SIZE[1] + 8]),
            {"$type": "Engine.UI.UiVerticalLayout", "Spacing": 4},
            {"$type": "Game.UI.Clinic.UnitOverlayElement"}]}]}


def main():
    write("Game/UI/Modals/UnitsStaff", staff_screen())
    write(CARD, staff_card())
    write(BAR, necessity_bar())
    write("Game/UI/Clinic/UnitOverlay", unit_overlay())


if __name__ == "__main__":
    main()
