#!/usr/bin/env python3
"""Writes the templates of a unit's summary screen, its recovery block's room indicators, the selection
marker under the shown unit, and the special units collection with its cards.

The summary (content/Game/UI/Modals/UnitSummary.json) opens when the player taps a unit; its panel at the
bottom holds the details, the recovery block (one Game/UI/Clinic/RecoveryModuleIndicator.json per room kind
of the patient's recovery), the step buttons and the button of the collection's screen
(Game/UI/Modals/SpecialUnits.json, one Game/UI/Clinic/RareUnitCard.json per special kind).
Run it after changing a layout value below, and commit what it writes.
"""

import os
from content_json import element, write_json

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

PANEL_SHARE = 0.36  # the summary's panel, as a share of the screen's height
PANEL_COLOR = "#1F3A5FF0"
CARD_COLOR, TEXT_DARK, TEXT_SOFT = "#FFFFFF", "#1F2838", "#6D7B8D"
STEP_COLOR, CLOSE_COLOR, COLLECTION_COLOR = "#4FA3E0", "#E2574C", "#3FA35B"
RECOVERING, HEALED, DYING = "#5BBF7A", "#4FA3E0", "#E2574C"
INDICATOR_SIZE = [120, 28]
SPECIAL_PANEL = [560, 520]
SPECIAL_CARD = [520, 120]

INDICATOR = "Game/UI/Clinic/RecoveryModuleIndicator"
SPECIAL_CARD_TEMPLATE = "Game/UI/Clinic/RareUnitCard"
SELECTION = "Game/Units/UnitSelection"
UNIT_TRAIT = "Game/UI/Clinic/UnitTrait"


def write(path, data):
    write_json(CONTENT, path, data)


def stretch():
    return element([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])


def text(name, parts, key, size, color, alignment, active=True):
    node = {"name": name, "components": parts + [
        {"$type": "Engine.UI.UiText", "Text": "", "FontSize": size, "Color": color, "Alignment": alignment},
        {"$type": "Game.UI.LocalizeText", "ID": key}]}
    if not active:
        node["active"] = False
    return node


def plain(name, parts, size, color, alignment):
    # A text the code writes as it is (icons and numbers), not a key.
    return {"name": name, "components": parts + [
        {"$type": "Engine.UI.UiText", "Text": "", "FontSize": size, "Color": color, "Alignment": alignment}]}


def button(name, parts, color, label_key, extra=()):
    return {"name": name, "components": parts + [
        {"$type": "Game.UI.RoundedRect", "Color": color, "Radius": [12]}, {"$type": "Game.UI.ButtonPlus"},
        *extra], "children": [text("Label", [stretch()], label_key, 18, "#FFFFFF", 4)]}


def image(name, parts):
    return {"name": name, "components": parts + [{"$type": "Engine.UI.UiImage", "RaycastTarget": False}]}


def state(title, description, color, back):
    return {"titleKey": title, "descriptionKey": description, "progressSprite": "", "progressColor": color,
            "backColor": back}


def unit_trait():
    # One trait of a patient on its summary: the trait's badge, dimmed until researched, and its name; the
    # badge pulses while the patient acts the trait out (or the wish it causes), once when a mood swings.
    root = "UnitTrait"
    return {"name": root, "components": [
        element([0, 1], [0, 1], [0, 1], [0, 0], [112, 28]),
        {"$type": "Game.UI.Clinic.TraitUI", "icon": root + "/Icon:Engine.UI.UiImage",
         "nameLabel": root + "/Name:Game.UI.LocalizeText", "uiEffects": [root + "/Icon:Engine.UI.UiImageEffect"]},
        {"$type": "Game.UI.Clinic.TraitActivityIndicator", "scalePlace": root + "/Icon:Engine.UI.UiElement",
         "scaleTarget": 1.3, "scalePeriod": 0.8}],
        "children": [
        {"name": "Icon", "components": [element([0, 0.5], [0, 0.5], [0, 0.5], [0, 0], [26, 26]),
                                        {"$type": "Engine.UI.UiImage", "Color": "#FFFFFF", "RaycastTarget": False},
                                        {"$type": "Engine.UI.UiImageEffect", "Mode": 1, "EffectFactor": 0,
                                         "ColorFactor": 0}]},
        # Unknown until its research says otherwise.
        text("Name", [element([0, 0], [1, 1], [0, 0.5], [30, 0], [-30, 0])], "profile_unavailable", 13, "#C9D1DC", 3)]}


def summary_screen():
    # The panel over the bottom of the screen, so that the unit is framed in the part above it: who the unit
    # is, its recovery, the step buttons, the collection's button and the close button.
    root = "UnitSummary"
    path = lambda *names: "/".join((root, "Panel") + names)
    left = lambda x, y, size: element([0, 1], [0, 1], [0, 1], [x, y], size)
    right = lambda x, y, size: element([1, 1], [1, 1], [1, 1], [x, y], size)
    details = {"name": "Details", "components": [
        element([0, 0], [0.5, 1], [0, 1], [0, 0], [0, 0]),
        {"$type": "Game.UI.Clinic.UnitUI",
         "icon": path("Details", "Icon") + ":Engine.UI.UiImage",
         "avatar": path("Details", "AvatarUI", "Avatar") + ":Engine.UI.UiImage",
         "avatarUI": path("Details", "AvatarUI"),
         "nameLabel": path("Details", "NameUI", "Name") + ":Game.UI.LocalizeText",
         "nameUI": path("Details", "NameUI"),
         "descriptionLabel": path("Details", "DescriptionUI", "Description") + ":Game.UI.LocalizeText",
         "descriptionUI": path("Details", "DescriptionUI"),
         "groupLabel": path("Details", "Group") + ":Game.UI.LocalizeText",
         "paramLabels": [{"param": "MoneyGeneration",
                          "label": path("Details", "Income") + ":Game.UI.LocalizeText"}]}], "children": [
        {"name": "AvatarUI", "components": [left(16, -16, [96, 128])],
         "children": [image("Avatar", [stretch()])]},
        image("Icon", [left(124, -18, [28, 28])]),
        {"name": "NameUI", "components": [left(160, -16, [300, 32])],
         "children": [text("Name", [stretch()], "", 26, "#FFFFFF", 3)]},
        text("Group", [left(124, -52, [300, 24])], "", 18, "#C9D1DC", 3),
        {"name": "DescriptionUI", "components": [left(124, -80, [360, 48])],
         "children": [text("Description", [stretch()], "", 15, "#C9D1DC", 0)]},
        text("Income", [left(124, -130, [300, 24])], "unit_summary_income", 18, "#FFFFFF", 3),
        # A patient's traits now, each named once its profile's research has found it.
        {"name": "Traits", "components": [
            left(124, -158, [360, 28]),
            {"$type": "Engine.UI.UiGridLayout", "CellSize": [112, 28], "Spacing": [6, 0], "Columns": 3},
            {"$type": "Game.UI.Clinic.UnitProfileUI",
             "traitsPlaces": [{"place": path("Details", "Traits") + ":Engine.UI.UiElement",
                               "template": UNIT_TRAIT}]}]}]}
    recovery = {"name": "Recovery", "components": [
        element([0.5, 0], [1, 1], [0, 1], [0, 0], [-16, 0]),
        {"$type": "Game.UI.Clinic.UnitRecoveryUI",
         "progressBar": path("Recovery", "Bar") + ":Game.UI.Slider",
         "fillProgress": path("Recovery", "Bar", "Fill") + ":Engine.UI.UiImage",
         "backProgress": path("Recovery", "Bar") + ":Game.UI.RoundedRect",
         "stateTitle": path("Recovery", "State") + ":Game.UI.LocalizeText",
         "descriptionTitle": path("Recovery", "StateDescription") + ":Game.UI.LocalizeText",
         "defaultState": state("recovery_state_default", "recovery_state_default_desc", RECOVERING, "#1F2838C0"),
         "healedState": state("recovery_state_healed", "recovery_state_healed_desc", HEALED, "#1F2838C0"),
         "fatalState": state("recovery_state_fatal", "recovery_state_fatal_desc", DYING, "#5A1F1FC0"),
         "recoveryModulesPlace": path("Recovery", "Modules") + ":Engine.UI.UiElement",
         "recoveryModuleIndicatorTemplate": INDICATOR}], "children": [
        text("State", [left(0, -16, [300, 28])], "", 22, "#FFFFFF", 3, active=False),
        text("StateDescription", [left(0, -44, [380, 24])], "", 15, "#C9D1DC", 3, active=False),
        {"name": "Bar", "components": [
            element([0, 1], [1, 1], [0, 1], [0, -74], [-120, 18]),
            {"$type": "Game.UI.RoundedRect", "Color": "#1F2838C0", "Radius": [9]},
            {"$type": "Game.UI.Slider", "Fill": path("Recovery", "Bar", "Fill") + ":Engine.UI.UiElement",
             "Interactable": False}],
         "children": [image("Fill", [stretch()])]},
        {"name": "Modules", "components": [
            element([0, 1], [1, 1], [0, 1], [0, -104], [-120, INDICATOR_SIZE[1]]),
            {"$type": "Engine.UI.UiGridLayout", "CellSize": INDICATOR_SIZE, "Spacing": [8, 0]}]}]}
    return {"name": root, "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": 100},
        {"$type": "Engine.UI.UiCanvasGroup"},
        {"$type": "Game.UI.Modals.CanvasModal"},
        {"$type": "Game.UI.Clinic.UnitSummaryModal", "switchGroup": "Guests",
         "switchUI": path("Switch"), "closeButton": path("CloseButton") + ":Game.UI.ButtonPlus",
         "previousButton": path("Switch", "Previous") + ":Game.UI.ButtonPlus",
         "nextButton": path("Switch", "Next") + ":Game.UI.ButtonPlus",
         "unitSelectionTemplate": SELECTION, "panel": root + "/Panel:Engine.UI.UiElement"},
        {"$type": "Game.UI.Modals.BackButtonModalReaction", "reactions": ["Hide"]}], "children": [
        {"name": "Panel", "components": [
            element([0, 0], [1, PANEL_SHARE], [0.5, 0], [0, 0], [0, 0]),
            {"$type": "Game.UI.RoundedRect", "Color": PANEL_COLOR, "Radius": [24]}], "children": [
            details, recovery,
            {"name": "Switch", "components": [element([1, 0], [1, 0], [1, 0], [-16, 16], [216, 44])], "children": [
                button("Previous", [element([0, 0], [0, 1], [0, 0.5], [0, 0], [100, 0])], STEP_COLOR,
                       "unit_summary_previous"),
                button("Next", [element([1, 0], [1, 1], [1, 0.5], [0, 0], [100, 0])], STEP_COLOR,
                       "unit_summary_next")]},
            button("Collection", [element([1, 0], [1, 0], [1, 0], [-248, 16], [160, 44])], COLLECTION_COLOR,
                   "special_units_open", [{"$type": "Game.UI.Modals.ShowModalButton",
                                           "modal": {"type": "Game.UI.Clinic.UnitsSpecialModal"},
                                           "modalsInfo": "Game/UI/ModalsInfo"}]),
            button("CloseButton", [right(-12, -12, [44, 44])], CLOSE_COLOR, "close_mark")]}]}


def recovery_indicator():
    # One room kind of the patient's recovery: its icon and name, greyed until the clinic owns one.
    root = "RecoveryModuleIndicator"
    return {"name": root, "components": [
        element([0, 1], [0, 1], [0, 1], [0, 0], INDICATOR_SIZE),
        {"$type": "Game.UI.Clinic.RecoveryModuleIndicator", "icon": root + "/Icon:Engine.UI.UiImage",
         "nameLabel": root + "/Name:Game.UI.LocalizeText", "unownedForegroundColor": "#8A94A3FF"}], "children": [
        image("Icon", [element([0, 0.5], [0, 0.5], [0, 0.5], [0, 0], [24, 24])]),
        text("Name", [element([0, 0], [1, 1], [0, 0.5], [28, 0], [-28, 0])], "", 14, "#FFFFFF", 3)]}


def selection():
    # The ring under the shown unit's body: it grows with the body (tagged "Main" below a sibling).
    return {"name": "UnitSelection", "components": [
        {"$type": "Game.Scene.Units.UnitSelection", "baseRadius": 0.25}]}


def special_screen():
    # The collection of the clinic's patients' kinds: the count met of all, and one card per kind.
    root = "SpecialUnits"
    path = lambda *names: "/".join((root, "Panel") + names)
    top = lambda y, height: element([0, 1], [1, 1], [0.5, 1], [0, y], [-40, height])
    return {"name": root, "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": 100},
        {"$type": "Engine.UI.UiCanvasGroup"},
        {"$type": "Game.UI.Modals.CanvasModal"},
        {"$type": "Game.UI.Clinic.UnitsSpecialModal", "closeButton": path("CloseButton") + ":Game.UI.ButtonPlus"},
        {"$type": "Game.UI.Clinic.UnitsSpecial", "specialGroup": "Guests",
         "countLabel": path("Count") + ":Game.UI.LocalizeText", "specialUnitCard": SPECIAL_CARD_TEMPLATE,
         "specialUnitsPlace": path("Cards") + ":Engine.UI.UiElement"},
        {"$type": "Game.UI.Modals.BackButtonModalReaction", "reactions": ["Hide"]}], "children": [
        {"name": "Dim", "components": [stretch(), {"$type": "Engine.UI.UiImage", "Color": "#0A1420A0"}]},
        {"name": "Panel", "components": [
            element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], SPECIAL_PANEL),
            {"$type": "Game.UI.RoundedRect", "Color": PANEL_COLOR, "Radius": [24]}], "children": [
            text("Title", [top(-20, 40)], "special_units_title", 30, "#FFFFFF", 4),
            text("Count", [top(-62, 28)], "special_units_count", 20, "#FFFFFF", 4),
            button("CloseButton", [element([1, 1], [1, 1], [0.5, 0.5], [-36, -36], [48, 48])], CLOSE_COLOR,
                   "close_mark"),
            {"name": "Cards", "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, -100], [-40, SPECIAL_PANEL[1] - 120]),
                {"$type": "Engine.UI.UiVerticalLayout", "Spacing": 8}]}]}]}


def special_card():
    # One kind: a question mark and a shade until a unit of the kind has been met, then its portrait and
    # mark, name, description, what it pays and its other effects.
    root = "UnitSpecialCard"
    path = lambda *names: "/".join((root,) + names)
    left = lambda x, y, size: element([0, 1], [0, 1], [0, 1], [x, y], size)
    unknown = lambda name, size, x, y: {"name": name, "components": [
        left(x, y, size), {"$type": "Game.UI.RoundedRect", "Color": "#C9D1DC", "Radius": [12]}],
        "children": [{"name": "Mark", "components": [
            stretch(), {"$type": "Engine.UI.UiText", "Text": "?", "FontSize": 36, "Color": TEXT_SOFT,
                        "Alignment": 4}]}]}
    return {"name": root, "components": [
        element([0, 1], [0, 1], [0, 1], [0, 0], SPECIAL_CARD),
        {"$type": "Engine.UI.UiLayoutElement", "PreferredHeight": SPECIAL_CARD[1]},
        {"$type": "Game.UI.RoundedRect", "Color": CARD_COLOR, "Radius": [16]},
        {"$type": "Game.UI.Clinic.UnitSpecialCard",
         "avatar": path("Avatar") + ":Engine.UI.UiImage",
         "avatarReveal": {"unknown": path("AvatarUnknown"), "revealed": path("Avatar")},
         "icon": path("Icon") + ":Engine.UI.UiImage",
         "iconReveal": {"unknown": path("IconUnknown"), "revealed": path("Icon")},
         "titleLabel": path("Title") + ":Game.UI.LocalizeText",
         "descriptionLabel": path("Description") + ":Game.UI.LocalizeText",
         "paramsLabel": path("Params") + ":Engine.UI.UiText",
         "incomeLabel": path("Income") + ":Engine.UI.UiText",
         "incomeFormat": "{special_units_income}", "abilityFormat": ""}], "children": [
        unknown("AvatarUnknown", [72, 104], 8, -8),
        dict(image("Avatar", [left(8, -8, [72, 104])]), active=False),
        unknown("IconUnknown", [28, 28], 88, -8),
        dict(image("Icon", [left(88, -8, [28, 28])]), active=False),
        text("Title", [left(124, -8, [380, 28])], "special_units_unknown", 22, TEXT_DARK, 3),
        text("Description", [left(88, -40, [420, 36])], "special_units_unknown_desc", 14, TEXT_SOFT, 0),
        plain("Income", [left(88, -80, [200, 28])], 18, TEXT_DARK, 3),
        plain("Params", [left(296, -80, [216, 28])], 18, TEXT_DARK, 3)]}


def main():
    write("Game/UI/Modals/UnitSummary", summary_screen())
    write(INDICATOR, recovery_indicator())
    write(UNIT_TRAIT, unit_trait())
    write(SELECTION, selection())
    write("Game/UI/Modals/SpecialUnits", special_screen())
    write(SPECIAL_CARD_TEMPLATE, special_card())


if __name__ == "__main__":
    main()
