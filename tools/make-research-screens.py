#!/usr/bin/env python3
"""Writes the templates of the research screens.

The research screen (content/Game/UI/Modals/Research.json, opened by the HUD's research button) lists one
card per research group (Game/UI/Clinic/ResearchGroupCard.json); the "Areas" card opens the areas screen
(Game/UI/Modals/ResearchAreas.json, a Game/UI/Clinic/ResearchAreaCard.json per area research with the rooms
it opens as Game/UI/Clinic/ResearchTeaser.json labels) and the "Talents" card the talents tree
(Game/UI/Modals/TalentsResearch.json, a Game/UI/Clinic/TalentNode.json per talent).
Run it after changing a layout value below, and commit what it writes.
"""

import os
from content_json import element, write_json

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

PANEL = [440, 680]  # every research screen's panel, in canvas pixels
GROUP_CARD = [400, 150]
AREA_CARD = [400, 210]
NODE = [96, 96]
PANEL_COLOR, CARD_COLOR, SHADE_COLOR = "#1F3A5FFF", "#FFFFFF", "#0A1420C8"
TEXT_DARK, TEXT_SOFT, WHITE = "#1F2838", "#6D7B8D", "#FFFFFF"
GREEN, RED, BLUE, GOLD = "#3FA35B", "#E2574C", "#4F8FD6", "#E9B531"
SKIP_PRICE = 10  # crystals that finish a research at once; less as it runs

GROUP_CARD_PATH = "Game/UI/Clinic/ResearchGroupCard"
AREA_CARD_PATH = "Game/UI/Clinic/ResearchAreaCard"
TEASER_PATH = "Game/UI/Clinic/ResearchTeaser"
NODE_PATH = "Game/UI/Clinic/TalentNode"

# The talents tree: each talent's place in the tree, from its top middle; a talent below another needs it.
TALENT_PLACES = [("Empathy", [0, -40]), ("Mindfulness", [0, -190])]


def write(path, data):
    write_json(CONTENT, path, data)


def stretch():
    return element([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])


def top(x, y, size, pivot=(0.5, 1)):
    return element([0.5, 1], [0.5, 1], list(pivot), [x, y], size)


def text(name, parts, key, size, color, alignment, active=True, localized=True):
    # A label: a localized key, or a plain text that code writes (`localized` false).
    components = parts + [{"$type": "Engine.UI.UiText", "Text": "" if localized else key, "FontSize": size,
                           "Color": color, "Alignment": alignment}]
    if localized:
        components.append({"$type": "Game.UI.LocalizeText", "ID": key})
    node = {"name": name, "components": components}
    if not active:
        node["active"] = False
    return node


def button(name, parts, color, label_key, extra=(), active=True):
    node = {"name": name, "components": parts + [
        {"$type": "Game.UI.RoundedRect", "Color": color, "Radius": [12]}, {"$type": "Game.UI.ButtonPlus"},
        *extra], "children": [text("Label", [stretch()], label_key, 18, WHITE, 4)]}
    if not active:
        node["active"] = False
    return node


def trade_button(name, parts, color, path, money, extra=()):
    # A trade button whose price its label shows. It is authored active, so that its trade button exists
    # when the screen first shows; the screen hides it at once.
    node = {"name": name, "components": parts + [
        {"$type": "Game.UI.RoundedRect", "Color": color, "Radius": [12]}, {"$type": "Game.UI.ButtonPlus"},
        {"$type": "Game.UI.TradeButton", "action": 0, "money": money, "label": path + "/Label:Engine.UI.UiText"},
        *extra], "children": [text("Label", [stretch()], "", 18, WHITE, 4, localized=False)]}
    return node


def image(name, parts, sprite="", color=WHITE, extra=()):
    return {"name": name, "components": parts + [
        {"$type": "Engine.UI.UiImage", "Sprite": sprite, "Color": color, "RaycastTarget": False}, *extra]}


def slider(name, parts, path, active=True):
    node = {"name": name, "components": parts + [
        {"$type": "Engine.UI.UiImage", "Color": "#1F2838C0", "RaycastTarget": False},
        {"$type": "Game.UI.Slider", "Fill": path + "/Fill:Engine.UI.UiElement"}], "children": [
        image("Fill", [stretch()], color=GREEN)]}
    if not active:
        node["active"] = False
    return node


def screen(root, modal, children):
    # A screen over the clinic: a dimmed back and the panel with its title and close button.
    return {"name": root, "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": 100},
        {"$type": "Engine.UI.UiCanvasGroup"},
        {"$type": "Game.UI.Modals.CanvasModal"}, modal,
        {"$type": "Game.UI.Modals.BackButtonModalReaction", "reactions": ["Hide"]}], "children": [
        {"name": "Dim", "components": [stretch(), {"$type": "Engine.UI.UiImage", "Color": "#0A1420A0"}]},
        {"name": "Panel", "components": [
            element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], PANEL),
            {"$type": "Game.UI.RoundedRect", "Color": PANEL_COLOR, "Radius": [24]}], "children": children}]}


def title_and_close(key):
    return [text("Title", [top(0, -20, [300, 44])], key, 32, WHITE, 4),
            button("CloseButton", [element([1, 1], [1, 1], [0.5, 0.5], [-36, -36], [48, 48])], RED, "close_mark")]


def research_screen():
    root = "Research"
    panel = root + "/Panel"
    return screen(root, {
        "$type": "Game.UI.Clinic.ResearchModal",
        "totalResearchTime": panel + "/TotalTime:Engine.UI.UiText",
        "groupCardTemplate": GROUP_CARD_PATH,
        "groupCardParent": panel + "/Groups/Cards:Engine.UI.UiElement",
        "researchTimeParamId": "UpgradeDuration",
        "groupsPanel": panel + "/Groups",
        "shade": panel + "/Shade",
        "researchBadge": panel + "/Running",
        "staffId": "Doctor",
        "staffLimitWarning": panel + "/StaffWarning:Game.UI.Clinic.StaffLimitWarning",
        "closeButton": panel + "/CloseButton:Game.UI.ButtonPlus"}, title_and_close("research_title") + [
        text("TotalTime", [top(0, -70, [400, 30])], "", 20, WHITE, 4, localized=False),
        text("Running", [top(0, -100, [400, 26])], "research_active", 18, GOLD, 4, active=False),
        {"name": "Groups", "components": [element([0, 0], [1, 1], [0.5, 0.5], [0, -66], [-40, -180])], "children": [
            {"name": "Cards", "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 0]),
                {"$type": "Engine.UI.UiVerticalLayout", "Spacing": 12}]}]},
        {"name": "Shade", "active": False, "components": [
            element([0, 0], [1, 1], [0.5, 0.5], [0, -66], [-40, -180]),
            {"$type": "Engine.UI.UiImage", "Color": SHADE_COLOR}]},
        {"name": "StaffWarning", "components": [
            element([0, 0], [1, 0], [0.5, 0], [0, 20], [-40, 40]),
            {"$type": "Engine.UI.UiText", "Text": "", "FontSize": 20, "Color": GOLD, "Alignment": 4},
            {"$type": "Game.UI.LocalizeText", "ID": ""},
            {"$type": "Game.UI.Clinic.StaffLimitWarning", "group": "Doctors",
             "label": panel + "/StaffWarning:Game.UI.LocalizeText"}]}])


def group_card():
    # A research group: its picture and mark, name and line, the count of its researches done, the
    # progress of its running research, and the button to the group's own screen.
    root = "ResearchGroupCard"
    path = lambda *names: "/".join((root,) + names)
    left = lambda x, y, size: element([0, 1], [0, 1], [0, 1], [x, y], size)
    return {"name": root, "components": [
        element([0, 1], [0, 1], [0, 1], [0, 0], GROUP_CARD),
        {"$type": "Engine.UI.UiLayoutElement", "PreferredHeight": GROUP_CARD[1]},
        {"$type": "Game.UI.RoundedRect", "Color": CARD_COLOR, "Radius": [16]},
        {"$type": "Game.UI.Clinic.ResearchGroupCard",
         "icon": path("Icon") + ":Engine.UI.UiImage", "preview": path("Preview") + ":Engine.UI.UiImage",
         "title": path("Title") + ":Game.UI.LocalizeText",
         "description": path("Description") + ":Game.UI.LocalizeText",
         "progress": path("Progress"), "progressFill": path("Progress", "Fill") + ":Engine.UI.UiImage",
         "countText": path("Count") + ":Engine.UI.UiText", "countTextColor": GREEN,
         "researchButton": path("Open") + ":Game.UI.ButtonPlus",
         "badges": [path("Available") + ":Game.UI.Clinic.ResearchAvailableBadge",
                    path("Running") + ":Game.UI.Clinic.ResearchProgressBadge"]}], "children": [
        image("Preview", [left(10, -10, [96, 96])]),
        image("Icon", [left(84, -8, [28, 28])]),
        text("Title", [left(120, -10, [200, 30])], "", 24, TEXT_DARK, 3),
        text("Description", [left(120, -42, [260, 44])], "", 15, TEXT_SOFT, 0),
        text("Count", [element([1, 1], [1, 1], [1, 1], [-12, -10], [90, 30])], "0/0", 22, TEXT_DARK, 5,
             localized=False),
        {"name": "Progress", "active": False, "components": [
            left(120, -94, [160, 14]), {"$type": "Engine.UI.UiImage", "Color": "#1F283840", "RaycastTarget": False}],
         "children": [image("Fill", [stretch()], color=GREEN)]},
        button("Open", [element([1, 0], [1, 0], [1, 0], [-12, 12], [120, 40])], BLUE, "research_start"),
        # Marks at the open button's corner: something could be researched now; a research of the group runs.
        image("Available", [element([1, 0], [1, 0], [0.5, 0.5], [-150, 32], [26, 26])], "warning",
              extra=[{"$type": "Game.UI.Clinic.ResearchAvailableBadge", "trackedGroups": []}]),
        {"name": "Running", "components": [
            element([1, 0], [1, 0], [0.5, 0.5], [-150, 32], [30, 30]),
            {"$type": "Engine.UI.UiImage", "Sprite": "icon_research", "RaycastTarget": False},
            {"$type": "Game.UI.Clinic.ResearchProgressBadge", "trackedGroups": [],
             "progressFill": path("Running", "Fill") + ":Engine.UI.UiImage"}], "children": [
            image("Fill", [element([0, 0], [1, 0], [0.5, 0], [0, -4], [0, 4])], color=BLUE)]}]}


def areas_screen():
    root = "ResearchAreas"
    panel = root + "/Panel"
    return screen(root, {
        "$type": "Game.UI.Clinic.ResearchAreasModal",
        "bonusTimeLabel": panel + "/BonusTime:Engine.UI.UiText",
        "cardsPlace": panel + "/Cards:Engine.UI.UiElement",
        "cardTemplate": AREA_CARD_PATH,
        "closeButton": panel + "/CloseButton:Game.UI.ButtonPlus"}, title_and_close("areas") + [
        text("BonusTime", [top(0, -70, [400, 30])], "", 20, WHITE, 4, localized=False),
        {"name": "Active", "active": False, "components": [
            top(0, -100, [400, 26]), {"$type": "Engine.UI.UiText", "Text": "", "FontSize": 18, "Color": GOLD,
                                      "Alignment": 4},
            {"$type": "Game.UI.LocalizeText", "ID": ""},
            {"$type": "Game.UI.Clinic.ActiveResearchWarning", "label": panel + "/Active:Game.UI.LocalizeText"}]},
        {"name": "Cards", "components": [
            element([0, 1], [1, 1], [0.5, 1], [0, -136], [-40, 0]),
            {"$type": "Engine.UI.UiVerticalLayout", "Spacing": 12}]}])


def area_card():
    # An area research: its picture (grey until researched), name, what it opens, how long it takes, the
    # start button; while it runs the time left, a bar and the skip button.
    root = "ResearchAreaCard"
    path = lambda *names: "/".join((root,) + names)
    left = lambda x, y, size: element([0, 1], [0, 1], [0, 1], [x, y], size)
    bottom_right = lambda x, size: element([1, 0], [1, 0], [1, 0], [x, 12], size)
    return {"name": root, "components": [
        element([0, 1], [0, 1], [0, 1], [0, 0], AREA_CARD),
        {"$type": "Engine.UI.UiLayoutElement", "PreferredHeight": AREA_CARD[1]},
        {"$type": "Game.UI.RoundedRect", "Color": CARD_COLOR, "Radius": [16]},
        {"$type": "Game.UI.Clinic.ResearchAreaCard",
         "titleLabel": path("Title") + ":Game.UI.LocalizeText",
         "descriptionLabel": path("Opens"),
         "researchTimeBlock": path("Duration"),
         "researchTimeLabel": path("Duration") + ":Game.UI.LocalizeText",
         "teasersPlace": path("Opens", "Teasers") + ":Engine.UI.UiElement",
         "teaserTemplate": TEASER_PATH,
         "lockLabel": path("Locked"),
         "preview": path("Preview") + ":Engine.UI.UiImage",
         "previewEffect": path("Preview") + ":Engine.UI.UiImageEffect",
         "progressBlock": path("Progress"),
         "progressLabel": path("Progress", "Time") + ":Engine.UI.UiText",
         "progressBar": path("Progress", "Bar") + ":Game.UI.Slider",
         "researchButton": path("Start") + ":Game.UI.ButtonPlus",
         "forceButton": path("Skip") + ":Game.UI.TradeButton",
         "completedLabel": path("Completed")},
        ], "children": [
        image("Preview", [left(10, -10, [96, 96])], extra=[
            {"$type": "Engine.UI.UiImageEffect", "Mode": 1, "EffectFactor": 1, "ColorFactor": 0.4}]),
        text("Title", [left(120, -10, [260, 30])], "", 24, TEXT_DARK, 3),
        {"name": "Opens", "components": [left(120, -44, [260, 60])], "children": [
            text("Heading", [left(0, 0, [260, 22])], "research_opens", 15, TEXT_SOFT, 3),
            {"name": "Teasers", "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, -24], [0, 0]),
                {"$type": "Engine.UI.UiVerticalLayout", "Spacing": 2}]}]},
        text("Locked", [left(10, -112, [110, 22])], "research_locked", 13, RED, 4),
        text("Completed", [left(120, -120, [260, 30])], "research_completed", 22, GREEN, 3, active=False),
        text("Duration", [element([0, 0], [0, 0], [0, 0], [12, 18], [200, 30])], "research_duration", 18,
             TEXT_DARK, 3),
        {"name": "Progress", "active": False, "components": [element([0, 0], [0, 0], [0, 0], [12, 12], [220, 60])],
         "children": [
             text("Time", [left(0, 0, [220, 28])], "00:00:00", 20, TEXT_DARK, 3, localized=False),
             slider("Bar", [left(0, -36, [220, 16])], path("Progress", "Bar"))]},
        button("Start", [bottom_right(-12, [140, 44])], GREEN, "research_start"),
        trade_button("Skip", [bottom_right(-12, [140, 44])], BLUE, path("Skip"),
                     {"$type": "Game.Core.Trade.MoneyHard", "amount": SKIP_PRICE},
                     extra=[{"$type": "Game.UI.Clinic.ResearchPurchaseAnalytics", "researchGroup": "Areas"},
                            {"$type": "Game.UI.Shop.ShopModalOpenerOnTradeFail", "sourceName": "Research"}])]}


def teaser():
    # One room an area research opens: its icon and name in the localized text.
    return text("ResearchTeaser", [element([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 22]),
                                   {"$type": "Engine.UI.UiLayoutElement", "PreferredHeight": 22}],
                "", 16, TEXT_DARK, 3)


def state(outline, back, effect=0, notification=False, progress=False):
    return {"outlineSelectableColor": outline, "backgroundColor": back, "lockEffect": effect,
            "isNotification": notification, "isProgress": progress}


def talent_node():
    # A talent: its sign in a frame, its level, the fills of its level and of its running step, a mark
    # while it can be paid, and the states of its frame and sign.
    root = "TalentNode"
    path = lambda *names: "/".join((root,) + names)
    unselected, selected = "#FFFFFF00", GOLD
    return {"name": root, "components": [
        element([0.5, 0.5], [0.5, 0.5], [0.5, 1], [0, 0], NODE),
        {"$type": "Engine.UI.UiImage", "Color": unselected},
        {"$type": "Game.UI.ButtonPlus"},
        {"$type": "Game.UI.Clinic.TalentNodeUI",
         "icon": path("Back", "Icon") + ":Engine.UI.UiImage",
         "outlineSelectable": root + ":Engine.UI.UiImage",
         "background": path("Back") + ":Engine.UI.UiImage",
         "level": path("Level") + ":Engine.UI.UiText",
         "researchFill": path("Research", "Fill") + ":Engine.UI.UiImage",
         "levelFill": path("LevelBar", "Fill") + ":Engine.UI.UiImage",
         "iconEffect": path("Back", "Icon") + ":Engine.UI.UiImageEffect",
         "notification": path("Notification"),
         "researchProgress": path("Research"),
         "nodeButton": root + ":Game.UI.ButtonPlus",
         "researchParam": "UpgradeDuration",
         "available": state(unselected, "#DDEFE2"),
         "unavailable": state(unselected, "#C9D1DC", effect=1),
         "availablePressed": state(selected, "#DDEFE2"),
         "unavailablePressed": state(selected, "#C9D1DC", effect=1),
         "availableNotification": state(unselected, "#DDEFE2", notification=True),
         "availablePressedNotification": state(selected, "#DDEFE2", notification=True),
         "researching": state(unselected, "#D6E6F7", progress=True),
         "researchingPressed": state(selected, "#D6E6F7", progress=True)}], "children": [
        {"name": "Back", "components": [
            element([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-8, -8]),
            {"$type": "Engine.UI.UiImage", "Color": "#DDEFE2", "RaycastTarget": False}], "children": [
            image("Icon", [element([0, 0], [1, 1], [0.5, 0.5], [0, 6], [-24, -24])],
                  extra=[{"$type": "Engine.UI.UiImageEffect", "Mode": 0, "EffectFactor": 1, "ColorFactor": 0.4}])]},
        text("Level", [element([0, 0], [1, 0], [0.5, 0], [0, 2], [0, 20])], "0/0", 15, TEXT_DARK, 4, localized=False),
        {"name": "LevelBar", "components": [
            element([0, 0], [1, 0], [0.5, 1], [0, -4], [0, 6]),
            {"$type": "Engine.UI.UiImage", "Color": "#1F283840", "RaycastTarget": False}], "children": [
            image("Fill", [stretch()], color=GOLD, extra=[])]},
        {"name": "Research", "active": False, "components": [
            element([0, 1], [1, 1], [0.5, 0], [0, 4], [0, 6]),
            {"$type": "Engine.UI.UiImage", "Color": "#1F283840", "RaycastTarget": False}], "children": [
            image("Fill", [stretch()], color=BLUE)]},
        image("Notification", [element([1, 1], [1, 1], [0.5, 0.5], [-6, -6], [22, 22])], "warning")
        | {"active": False}]}


def talents_screen():
    root = "TalentsResearch"
    panel = root + "/Panel"
    tree = panel + "/Tree"
    info = panel + "/Description"
    left = lambda x, y, size: element([0, 1], [0, 1], [0, 1], [x, y], size)
    places = [{"name": name, "components": [top(x_y[0], x_y[1], [NODE[0], NODE[1]])]} for name, x_y in TALENT_PLACES]
    links = [image("Link" + str(i), [top(0, TALENT_PLACES[i][1][1] - NODE[1] - 4,
                                         [6, TALENT_PLACES[i][1][1] - TALENT_PLACES[i + 1][1][1] - NODE[1] - 8])],
                   color="#B9C6D8") for i in range(len(TALENT_PLACES) - 1)]
    return screen(root, {
        "$type": "Game.UI.Clinic.TalentsResearchModal",
        "totalResearchTime": panel + "/Top/TotalTime:Engine.UI.UiText",
        "researchParamId": "UpgradeDuration",
        "talentNode": NODE_PATH,
        "description": info + ":Game.UI.Clinic.TalentDescriptionUI",
        "talentTime": panel + "/Time:Game.UI.Clinic.TalentTimeUI",
        "tradeButtons": [panel + "/Buy:Game.UI.TradeButton", panel + "/Skip:Game.UI.TradeButton"],
        "closeButton": panel + "/CloseButton:Game.UI.ButtonPlus",
        "maxLabel": panel + "/Max",
        "positions": [{"researchId": name, "position": tree + "/" + name} for name, _ in TALENT_PLACES],
        "defaultPressed": TALENT_PLACES[0][0],
        "previousLabel": panel + "/Previous",
        "topPanel": panel + "/Top:Engine.UI.UiElement"}, title_and_close("talents") + [
        {"name": "Top", "components": [top(0, -66, [400, 30])], "children": [
            text("TotalTime", [stretch()], "", 20, WHITE, 4, localized=False)]},
        {"name": "Tree", "components": [top(0, -100, [400, 320])], "children": links + places},
        {"name": "Description", "components": [
            element([0, 0], [1, 0], [0.5, 0], [0, 84], [-40, 170]),
            {"$type": "Game.UI.RoundedRect", "Color": CARD_COLOR, "Radius": [16]},
            {"$type": "Game.UI.Clinic.TalentDescriptionUI",
             "icon": info + "/Icon:Engine.UI.UiImage", "title": info + "/Title:Game.UI.LocalizeText",
             "description": info + "/Text:Game.UI.LocalizeText",
             "paramLabel": info + "/Param:Game.UI.LocalizeText",
             "sliderLabel": info + "/Progress/Label:Game.UI.LocalizeText",
             "level": info + "/Level:Engine.UI.UiText", "progress": info + "/Progress",
             "progressSlider": info + "/Progress/Bar:Game.UI.Slider",
             "remainingTime": info + "/Progress/Time:Engine.UI.UiText",
             "iconEffect": info + "/Icon:Engine.UI.UiImageEffect",
             "levelFill": info + "/LevelBar/Fill:Engine.UI.UiImage"}], "children": [
            image("Icon", [left(10, -10, [72, 72])],
                  extra=[{"$type": "Engine.UI.UiImageEffect", "Mode": 0, "EffectFactor": 1, "ColorFactor": 0.4}]),
            text("Title", [left(94, -8, [200, 28])], "", 22, TEXT_DARK, 3),
            text("Level", [element([1, 1], [1, 1], [1, 1], [-12, -8], [70, 28])], "0/0", 20, TEXT_DARK, 5,
                 localized=False),
            {"name": "LevelBar", "components": [
                left(94, -40, [200, 8]), {"$type": "Engine.UI.UiImage", "Color": "#1F283840", "RaycastTarget": False}],
             "children": [image("Fill", [stretch()], color=GOLD)]},
            text("Text", [left(94, -52, [290, 40])], "", 15, TEXT_SOFT, 0),
            text("Param", [left(10, -96, [380, 26])], "", 18, TEXT_DARK, 3),
            {"name": "Progress", "active": False, "components": [left(10, -124, [380, 40])], "children": [
                text("Label", [left(0, 0, [250, 20])], "talent_progress", 14, TEXT_SOFT, 3),
                text("Time", [element([1, 1], [1, 1], [1, 1], [0, 0], [120, 20])], "00:00:00", 16, TEXT_DARK, 5,
                     localized=False),
                slider("Bar", [left(0, -24, [380, 12])], info + "/Progress/Bar")]}]},
        {"name": "Time", "components": [
            element([0, 0], [0, 0], [0, 0], [20, 22], [180, 44]),
            {"$type": "Engine.UI.UiText", "Text": "", "FontSize": 18, "Color": WHITE, "Alignment": 3},
            {"$type": "Game.UI.Clinic.TalentTimeUI", "researchTime": panel + "/Time:Engine.UI.UiText"}]},
        trade_button("Buy", [element([1, 0], [1, 0], [1, 0], [-20, 22], [180, 48])], GREEN, panel + "/Buy",
                     {"$type": "Game.Data.Params.MoneyParam", "id": "MoneySoft", "amount": 0}),
        trade_button("Skip", [element([1, 0], [1, 0], [1, 0], [-20, 22], [180, 48])], BLUE, panel + "/Skip",
                     {"$type": "Game.Core.Trade.MoneyHard", "amount": SKIP_PRICE - 2},
                     extra=[{"$type": "Game.UI.Clinic.ResearchPurchaseAnalytics", "researchGroup": "Talents"},
                            {"$type": "Game.UI.Shop.ShopModalOpenerOnTradeFail", "sourceName": "Research"}]),
        text("Max", [element([1, 0], [1, 0], [1, 0], [-20, 22], [200, 48])], "talent_max", 20, GREEN, 4, active=False),
        text("Previous", [element([0, 0], [1, 0], [0.5, 0], [0, 22], [-40, 48])], "talent_previous", 18, GOLD, 4,
             active=False)])


def overlay_panel(name, size, components, children):
    # A world overlay: an element that its anchor keeps over a module.
    return {"name": name, "components": [element([0.5, 0.5], [0.5, 0.5], [0.5, 0], [0, 0], size),
                                         {"$type": "Game.UI.WorldAnchor"}] + components, "children": children}


def construction_overlay():
    # A build under way: the room's name, the time left and the share done, the bar's colours telling
    # whether a builder is at work.
    root = "ConstructionOverlay"
    path = lambda *names: "/".join((root,) + names)
    return overlay_panel(root, [180, 64], [
        {"$type": "Game.UI.RoundedRect", "Color": "#1F3A5FD8", "Radius": [12]},
        {"$type": "Game.UI.Clinic.ConstructionOverlay",
         "titleLabel": path("Title") + ":Game.UI.LocalizeText", "timerLabel": path("Time") + ":Engine.UI.UiText",
         "worldAnchor": root + ":Game.UI.WorldAnchor", "progressBar": path("Bar") + ":Game.UI.Slider",
         "sliderBackgoround": path("Bar") + ":Engine.UI.UiImage", "sliderFill": path("Bar", "Fill") + ":Engine.UI.UiImage",
         "builderNotActiveColor": "#6D7B8D", "builderActiveColor": "#1F2838C0",
         "builderNotActiveSprite": "", "builderActiveSprite": ""}], [
        text("Title", [top(0, -4, [170, 20])], "", 15, WHITE, 4),
        text("Time", [top(0, -24, [170, 18])], "00:00:00", 14, WHITE, 4, localized=False),
        slider("Bar", [element([0, 0], [1, 0], [0.5, 0], [0, 6], [-16, 10])], path("Bar"))])


def research_overlay():
    # An area research under way over its room: the room's name, the time left and a bar.
    root = "ResearchOverlay"
    path = lambda *names: "/".join((root,) + names)
    return overlay_panel(root, [180, 64], [
        {"$type": "Game.UI.RoundedRect", "Color": "#4F3A8FD8", "Radius": [12]},
        {"$type": "Game.UI.Clinic.ResearchOverlay", "worldAnchor": root + ":Game.UI.WorldAnchor",
         "label": path("Title") + ":Game.UI.LocalizeText", "progressLabel": path("Time") + ":Engine.UI.UiText",
         "progressSlider": path("Bar") + ":Game.UI.Slider"}], [
        text("Title", [top(0, -4, [170, 20])], "", 15, WHITE, 4),
        text("Time", [top(0, -24, [170, 18])], "00:00:00", 14, WHITE, 4, localized=False),
        slider("Bar", [element([0, 0], [1, 0], [0.5, 0], [0, 6], [-16, 10])], path("Bar"))])


def locked_research_overlay():
    # A tapped room that a research locks: its name and the research's picture; a tap leads to the bureau.
    root = "LockedResearchOverlay"
    path = lambda *names: "/".join((root,) + names)
    return overlay_panel(root, [200, 80], [
        {"$type": "Engine.UI.UiCanvasGroup", "Alpha": 0, "Interactable": False, "BlocksRaycasts": False},
        {"$type": "Game.UI.RoundedRect", "Color": "#1F3A5FE8", "Radius": [14]}, {"$type": "Game.UI.ButtonPlus"},
        {"$type": "Game.UI.Clinic.InteractLockedResearchOverlay", "worldAnchor": root + ":Game.UI.WorldAnchor",
         "label": path("Title") + ":Game.UI.LocalizeText", "icon": path("Icon") + ":Engine.UI.UiImage",
         "group": root + ":Engine.UI.UiCanvasGroup", "button": root + ":Game.UI.ButtonPlus"}], [
        image("Icon", [element([0, 0.5], [0, 0.5], [0, 0.5], [8, 0], [60, 60])]),
        text("Title", [element([0, 1], [1, 1], [0, 1], [76, -8], [-84, 24])], "", 16, WHITE, 3),
        text("Hint", [element([0, 0], [1, 0], [0, 0], [76, 8], [-84, 40])], "sign_research", 14, GOLD, 3)])


def researched_area():
    # The pop-up of the rooms that finished area researches opened, one after another: the room's name and
    # picture, what the area opens, and the button that shows the room.
    root = "ResearchedArea"
    panel = root + "/Panel"
    return screen(root, {
        "$type": "Game.UI.Clinic.ResearchedModuleModal", "hiddenObject": panel,
        "moduleLabel": panel + "/Title:Game.UI.LocalizeText", "previewImage": panel + "/Preview:Engine.UI.UiImage",
        "watchButton": panel + "/Watch:Game.UI.ButtonPlus", "teasersPlace": panel + "/Teasers:Engine.UI.UiElement",
        "teaserTemplate": TEASER_PATH}, [
        text("Heading", [top(0, -20, [400, 36])], "research_new_room", 26, GOLD, 4),
        text("Title", [top(0, -64, [400, 40])], "", 30, WHITE, 4),
        image("Preview", [top(0, -120, [200, 200])]),
        text("Opens", [top(0, -340, [400, 24])], "research_opens", 18, WHITE, 4),
        {"name": "Teasers", "components": [
            top(0, -370, [300, 0]), {"$type": "Engine.UI.UiVerticalLayout", "Spacing": 2}]},
        button("Watch", [element([0.5, 0], [0.5, 0], [0.5, 0], [0, 30], [220, 56])], GREEN, "research_watch")])


def main():
    write("Game/UI/Modals/Research", research_screen())
    write(GROUP_CARD_PATH, group_card())
    write("Game/UI/Modals/ResearchAreas", areas_screen())
    write(AREA_CARD_PATH, area_card())
    write(TEASER_PATH, teaser())
    write("Game/UI/Modals/TalentsResearch", talents_screen())
    write(NODE_PATH, talent_node())
    write("Game/UI/Clinic/ConstructionOverlay", construction_overlay())
    write("Game/UI/Clinic/ResearchOverlay", research_overlay())
    write("Game/UI/Clinic/LockedResearchOverlay", locked_research_overlay())
    write("Game/UI/Modals/ResearchedArea", researched_area())


if __name__ == "__main__":
    main()
