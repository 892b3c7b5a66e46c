#!/usr/bin/env python3
"""Writes the templates of the patients' bubbles, of the needs screen and of a riot's outcome screen.

The bubbles (content/Game/UI/Clinic/Patients/): one per trait with the trait's icon, the intent bubble, the
traits' reel and the two traits' swap, made by the unit overlay (tools/make-clinic-screens.py) for its
patient. The needs screen (Game/UI/Modals/UnitsNecessities.json, opened by the HUD's needs button) with one
panel per group (Game/UI/Clinic/Patients/NecessitiesPanel.json) and the outcome screen
(Game/UI/Modals/BattleOutcome.json). Run it after changing a value below, and commit what it writes.
"""

from content_json import element, write_json
from patient_overlay import (BAD, CONTENT, FAIR, GOOD, INTENT_BUBBLE, REEL_TRAITS, SWAP_TRAITS, TRAIT_BUBBLE,
                             TRAITS_REEL, TRAITS_SWAP, FOLDER, traits)

BUBBLE = 44  # a bubble's side, in canvas pixels at scale 1
ICON = 32
REEL_SPACING = 4
PANEL = "#1F3A5FF0"
CARD = "#FFFFFF"
TEXT_DARK, TEXT_LIGHT, TEXT_DIM = "#1F2838", "#FFFFFF", "#6D7B8D"
CLOSE = "#E2574C"
BAR = "Game/UI/Clinic/NecessityBar"
NEEDS_PANEL = FOLDER + "NecessitiesPanel"
ICONS = dict(traits())


def write(path, data):
    write_json(CONTENT, path, data)


def stretch():
    return element([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])


def centred(size, position=(0, 0)):
    return element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], list(position), list(size))


def text(name, parts, key, size, color, alignment):
    return {"name": name, "components": parts + [
        {"$type": "Engine.UI.UiText", "Text": "", "FontSize": size, "Color": color, "Alignment": alignment},
        {"$type": "Game.UI.LocalizeText", "ID": key}]}


def plain_text(name, parts, size, color, alignment):
    return {"name": name, "components": parts + [
        {"$type": "Engine.UI.UiText", "Text": "", "FontSize": size, "Color": color, "Alignment": alignment}]}


def close_button(size=44):
    return {"name": "CloseButton", "components": [
        element([1, 1], [1, 1], [0.5, 0.5], [-size * 0.75, -size * 0.75], [size, size]),
        {"$type": "Game.UI.RoundedRect", "Color": CLOSE, "Radius": [size / 4]}, {"$type": "Game.UI.ButtonPlus"}],
        "children": [text("Label", [stretch()], "close_mark", 18, TEXT_LIGHT, 4)]}


def bubble(name, children, extra=()):
    # A round light bubble standing on the overlay's anchor, one of its elements.
    return {"name": name, "components": [
        element([0.5, 0], [0.5, 0], [0.5, 0], [0, 0], [BUBBLE, BUBBLE]),
        {"$type": "Game.UI.RoundedRect", "Color": "#FFFFFFE8", "Radius": [BUBBLE / 2]},
        {"$type": "Game.UI.Clinic.UnitOverlayElement"}, *extra], "children": children}


def icon(name, sprite, size=ICON, position=(0, 0), color=None):
    image = {"$type": "Engine.UI.UiImage", "Sprite": sprite, "RaycastTarget": False}
    if color:
        image["Color"] = color
    return {"name": name, "components": [centred([size, size], position), image]}


def trait_bubble(trait):
    return bubble("TraitBubble" + trait, [icon("Icon", ICONS[trait])])


def intent_bubble():
    # The intent's icon, set from the intent the bubble is made for.
    root = "IntentBubble"
    return bubble(root, [icon("Icon", "")], [{"$type": "Game.UI.Clinic.IntentUI",
                                              "icon": root + "/Icon:Engine.UI.UiImage"}])


def traits_reel():
    # The row holds the last trait, every trait and the first again; the frame shows one icon at a time.
    root = "TraitsReel"
    count = len(REEL_TRAITS) + 2
    width = count * ICON + (count - 1) * REEL_SPACING
    machine = {"$type": "Game.UI.Clinic.TraitsChangeSlotMachine", "traits": REEL_TRAITS,
               "framePlace": root + "/Frame:Engine.UI.UiElement",
               "iconsPlace": root + "/Frame/Icons:Engine.UI.UiElement",
               "iconsLayout": root + "/Frame/Icons:Engine.UI.UiHorizontalLayout",
               "loopsCount": 3, "loopingDuration": 1.2, "lastLoopDurationRate": 2.5, "iconFocusedScale": 1.3,
               "iconFocusedSlope": 1}
    row = {"name": "Icons", "components": [
        element([0.5, 0.5], [0.5, 0.5], [0, 0.5], [0, 0], [width, ICON]),
        {"$type": "Engine.UI.UiHorizontalLayout", "Spacing": REEL_SPACING, "Alignment": 3}],
        "children": [{"name": "Icon", "components": [element([0, 0.5], [0, 0.5], [0.5, 0.5], [0, 0], [ICON, ICON]),
                                                      {"$type": "Engine.UI.UiImage", "RaycastTarget": False}]}]}
    frame = {"name": "Frame", "components": [centred([BUBBLE - 4, BUBBLE - 4]), {"$type": "Engine.UI.UiRectMask"}],
             "children": [row]}
    return bubble(root, [frame], [machine])


def traits_swap():
    # Trait A in front; B waits turned away and small below it, its front fading in over its back.
    root = "TraitsSwap"
    trait_a, trait_b = SWAP_TRAITS
    swap = {"$type": "Game.UI.Clinic.TraitsChangeBinary", "traitA": trait_a, "traitB": trait_b,
            "iconA": root + "/A:Engine.UI.UiElement", "iconBBack": root + "/BBack:Engine.UI.UiElement",
            "iconBFront": root + "/BFront:Engine.UI.UiElement", "duration": 0.9}
    hidden = {"LocalScale": [0.3, 0.3], "LocalRotation": 80}
    b_back = icon("BBack", ICONS[trait_b], color="#8FA3BF")
    b_front = icon("BFront", ICONS[trait_b])
    for node in (b_back, b_front):
        node["components"][0].update(hidden)
        node["components"][0]["AnchoredPosition"] = [0, -10]
    return bubble(root, [icon("A", ICONS[trait_a]), b_back, b_front], [swap])


def needs_screen():
    # The location's needs: the danger bar, the patients over the beds and the discharged count, a panel per
    # group with registered patients, and the time until the dead are collected.
    root = "UnitsNecessities"
    top = lambda y, height: element([0, 1], [1, 1], [0.5, 1], [0, y], [-40, height])
    path = lambda *names: "/".join((root, "Panel") + names)
    return {"name": root, "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": 100},
        {"$type": "Engine.UI.UiCanvasGroup"},
        {"$type": "Game.UI.Modals.CanvasModal"},
        {"$type": "Game.UI.Clinic.UnitsNecessitiesModal",
         "closeButton": path("CloseButton") + ":Game.UI.ButtonPlus",
         "totalNecessity": path("Danger") + ":Game.UI.Slider",
         "panelsPlace": path("Groups") + ":Engine.UI.UiElement", "panelTemplate": NEEDS_PANEL,
         "capacityGroup": "Guests", "capacityLabel": path("Capacity") + ":Game.UI.LocalizeText",
         "capacityFormat": "needs_capacity", "exitsLabel": path("Exits") + ":Engine.UI.UiText"},
        {"$type": "Game.UI.Modals.BackButtonModalReaction", "reactions": ["Hide"]}], "children": [
        {"name": "Dim", "components": [stretch(), {"$type": "Engine.UI.UiImage", "Color": "#0A1420A0"}]},
        {"name": "Panel", "components": [
            centred([460, 560]), {"$type": "Game.UI.RoundedRect", "Color": PANEL, "Radius": [24]}], "children": [
            text("Title", [top(-20, 44)], "needs_title", 32, TEXT_LIGHT, 4),
            close_button(),
            text("DangerTitle", [top(-74, 24)], "needs_danger", 18, TEXT_LIGHT, 3),
            {"name": "Danger", "components": [
                top(-102, 16), {"$type": "Engine.UI.UiImage", "Color": "#0E1A2A", "RaycastTarget": False},
                {"$type": "Game.UI.Slider", "Fill": path("Danger", "Fill") + ":Engine.UI.UiElement"}],
             "children": [{"name": "Fill", "components": [
                 stretch(), {"$type": "Engine.UI.UiImage", "Color": BAD, "RaycastTarget": False}]}]},
            text("Capacity", [top(-128, 26)], "needs_capacity", 20, TEXT_LIGHT, 3),
            plain_text("Exits", [top(-128, 26)], 20, TEXT_LIGHT, 5),
            {"name": "Groups", "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, -166], [-40, 300]),
                {"$type": "Engine.UI.UiVerticalLayout", "Spacing": 8}]},
            removal_countdown()]}]}


def removal_countdown():
    # Slides in over the panel's foot in the last minutes before the hearse comes for the dead.
    root = "UnitsNecessities/Panel/Removal"
    return {"name": "Removal", "components": [
        element([0, 0], [1, 0], [0.5, 0], [0, 16], [-40, 32]), {"$type": "Engine.UI.UiRectMask"},
        {"$type": "Engine.UI.UiLayoutElement", "PreferredHeight": 32},
        {"$type": "Game.UI.Clinic.SlideTimerUI", "slidePanel": root + "/Slide:Engine.UI.UiElement",
         "timerLabel": root + "/Slide/Label:Game.UI.LocalizeText",
         "layoutElement": root + ":Engine.UI.UiLayoutElement"},
        {"$type": "Game.UI.Clinic.FatalUnitsRemovalUI"}], "children": [
        {"name": "Slide", "components": [stretch(), {"$type": "Game.UI.RoundedRect", "Color": "#3A3F47",
                                                      "Radius": [12]}],
         "children": [text("Label", [stretch()], "needs_removal_timer", 18, TEXT_LIGHT, 4)]}]}


def needs_panel():
    # One group: its icon and name, a dot in the colour of its need, the count its needs follow and the
    # discharged, and a bar per need.
    root = "NecessitiesPanel"
    left = lambda x, y, size: element([0, 1], [0, 1], [0, 1], [x, y], size)
    return {"name": root, "components": [
        element([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 150]),
        {"$type": "Engine.UI.UiLayoutElement", "PreferredHeight": 150},
        {"$type": "Game.UI.RoundedRect", "Color": CARD, "Radius": [16]},
        {"$type": "Game.UI.Clinic.UnitsNecessitiesPanel",
         "titleLabel": root + "/Title:Game.UI.LocalizeText", "icon": root + "/Icon:Engine.UI.UiImage",
         "totalIndicator": root + "/Total:Engine.UI.UiElement",
         "totalColors": {"ColorKeys": [{"Time": 0.2, "Color": BAD}, {"Time": 0.45, "Color": FAIR},
                                       {"Time": 0.8, "Color": GOOD}]},
         "necessitiesPlace": root + "/Bars:Engine.UI.UiElement", "necessityTemplate": BAR,
         "capacityLabel": root + "/Count:Game.UI.LocalizeText", "capacityFormat": "needs_group_count",
         "completeLabel": root + "/Complete:Engine.UI.UiText"}], "children": [
        {"name": "Icon", "components": [left(12, -10, [36, 36]), {"$type": "Engine.UI.UiImage",
                                                                   "RaycastTarget": False}]},
        text("Title", [left(56, -12, [200, 32])], "", 22, TEXT_DARK, 3),
        {"name": "Total", "components": [element([1, 1], [1, 1], [1, 1], [-14, -18], [16, 16]),
                                         {"$type": "Game.UI.RoundedRect", "Color": GOOD, "Radius": [8]}]},
        text("Count", [left(12, -50, [200, 24])], "needs_group_count", 16, TEXT_DIM, 3),
        plain_text("Complete", [element([1, 1], [1, 1], [1, 1], [-40, -50], [160, 24])], 16, TEXT_DIM, 5),
        {"name": "Bars", "components": [
            element([0, 0], [1, 0], [0.5, 0], [0, 12], [-24, 66]),
            {"$type": "Engine.UI.UiVerticalLayout", "Spacing": 8, "ControlHeight": False}]}]}


def outcome_screen():
    # The end of a riot: the title on its coloured frame, what happened, and the guards lost on theirs.
    root = "BattleOutcome"
    path = lambda *names: "/".join((root, "Panel") + names)
    framed = lambda name, y, height, child: {"name": name, "components": [
        element([0, 1], [1, 1], [0.5, 1], [0, y], [-40, height]),
        {"$type": "Game.UI.RoundedRect", "Color": "#3A4656", "Radius": [14]}], "children": [child]}
    return {"name": root, "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": 100},
        {"$type": "Engine.UI.UiCanvasGroup"},
        {"$type": "Game.UI.Modals.CanvasModal"},
        {"$type": "Game.UI.Clinic.BattleOutcomeModal",
         "closeButton": path("CloseButton") + ":Game.UI.ButtonPlus",
         "title": path("TitleFrame", "Title") + ":Game.UI.LocalizeText",
         "description": path("Description") + ":Game.UI.LocalizeText",
         "loses": path("LosesFrame", "Loses") + ":Game.UI.LocalizeText",
         "titleFrame": path("TitleFrame") + ":Engine.UI.UiElement",
         "titleFrameWinColor": "#3FA35B", "titleFrameLoseColor": "#C8443A",
         "losesFrame": path("LosesFrame") + ":Engine.UI.UiElement",
         "losesFrameWinColor": "#2A3342", "losesFrameLoseColor": "#4A2A2E"},
        {"$type": "Game.UI.Modals.BackButtonModalReaction", "reactions": ["Hide"]}], "children": [
        {"name": "Dim", "components": [stretch(), {"$type": "Engine.UI.UiImage", "Color": "#0A1420A0"}]},
        {"name": "Panel", "components": [
            centred([440, 330]), {"$type": "Game.UI.RoundedRect", "Color": PANEL, "Radius": [24]}], "children": [
            framed("TitleFrame", -24, 56, text("Title", [stretch()], "", 28, TEXT_LIGHT, 4)),
            text("Description", [element([0, 1], [1, 1], [0.5, 1], [0, -96], [-60, 110])], "", 20, TEXT_LIGHT, 4),
            framed("LosesFrame", -222, 48, text("Loses", [stretch()], "", 22, TEXT_LIGHT, 4)),
            close_button()]}]}


def main():
    for trait in ICONS:
        write(TRAIT_BUBBLE + trait, trait_bubble(trait))
    write(INTENT_BUBBLE, intent_bubble())
    write(TRAITS_REEL, traits_reel())
    write(TRAITS_SWAP, traits_swap())
    write(NEEDS_PANEL, needs_panel())
    write("Game/UI/Modals/UnitsNecessities", needs_screen())
    write("Game/UI/Modals/BattleOutcome", outcome_screen())


if __name__ == "__main__":
    main()
