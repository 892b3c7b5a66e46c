#!/usr/bin/env python3
"""Writes the templates of the profiles screens: the list of profile cards (content/Game/UI/Modals/Profiles.json),
flat or grouped by location as "location_open_type" asks, with its cards (Game/UI/Clinic/ProfileCard.json) and
location groups (Game/UI/Clinic/ProfilesGroup.json), and the screen of one profile (Profile.json) with its
research bar's trait marks (Game/UI/Clinic/TraitMark.json) and their tooltip; the plain card of the flat list
(SimpleProfileCard.json) with its trait icons, a profile's research indicator of the HUD's row (ProfileProgress.json)
and the screen that pays a profile's card (CompleteProfileResearch.json).
Run it after changing a layout value below, and commit what it writes.
"""

import os
from content_json import element, write_json

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

PANEL = [420, 680]
PANEL_COLOR = "#1F3A5FF0"
CARD_COLOR, TEXT_DARK, TEXT_SOFT = "#FFFFFF", "#1F2838", "#6D7B8D"
GO_COLOR, CLOSE_COLOR, WAIT_COLOR = "#3FA35B", "#E2574C", "#9AA6B5"
CARD = [120, 150]
GROUP = [388, 360]
BAR = [300, 22]
MARK = [28, 28]

CARD_PATH = "Game/UI/Clinic/ProfileCard"
SIMPLE_CARD_PATH = "Game/UI/Clinic/SimpleProfileCard"
TRAIT_ICON_PATH = "Game/UI/Clinic/ProfileTraitIcon"
INDICATOR_PATH = "Game/UI/Clinic/ProfileProgress"
TRAIT_ICON = [26, 26]
GROUP_PATH = "Game/UI/Clinic/ProfilesGroup"
MARK_PATH = "Game/UI/Clinic/TraitMark"


def write(path, data):
    write_json(CONTENT, path, data)


def stretch():
    return element([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])


def top(y, height, inset=40):
    return element([0, 1], [1, 1], [0.5, 1], [0, y], [-inset, height])


def plain(name, parts, size, color, alignment, value=""):
    return {"name": name, "components": parts + [
        {"$type": "Engine.UI.UiText", "Text": value, "FontSize": size, "Color": color, "Alignment": alignment}]}


def text(name, parts, key, size, color, alignment, active=True):
    node = plain(name, parts, size, color, alignment)
    node["components"].append({"$type": "Game.UI.LocalizeText", "ID": key})
    if not active:
        node["active"] = False
    return node


def image(name, parts, color="#FFFFFF", effect=False, active=True):
    node = {"name": name, "components": parts + [{"$type": "Engine.UI.UiImage", "Color": color}]}
    if effect:
        node["components"].append({"$type": "Engine.UI.UiImageEffect", "Mode": 1, "EffectFactor": 0,
                                   "ColorFactor": 0})
    if not active:
        node["active"] = False
    return node


def button(name, parts, color, label_key, extra=()):
    return {"name": name, "components": parts + [
        {"$type": "Game.UI.RoundedRect", "Color": color, "Radius": [12]}, {"$type": "Game.UI.ButtonPlus"},
        *extra], "children": [text("Label", [stretch()], label_key, 16, "#FFFFFF", 4)]}


def close_button():
    return button("CloseButton", [element([1, 1], [1, 1], [0.5, 0.5], [-36, -36], [48, 48])], CLOSE_COLOR,
                  "close_mark")


def screen(root, component, children, order=100):
    return {"name": root, "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": order},
        {"$type": "Engine.UI.UiCanvasGroup"},
        {"$type": "Game.UI.Modals.CanvasModal"},
        component,
        {"$type": "Game.UI.Modals.BackButtonModalReaction", "reactions": ["Hide"]}], "children": [
        {"name": "Dim", "components": [stretch(), {"$type": "Engine.UI.UiImage", "Color": "#0A1420A0"}]},
        {"name": "Panel", "components": [
            element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], PANEL),
            {"$type": "Game.UI.RoundedRect", "Color": PANEL_COLOR, "Radius": [24]}],
         "children": children + [close_button()]}]}


def profiles_screen():
    # The cards in a grid (layout 0) or in one group per listed location (any other layout), and the owned
    # profiles over the known ones.
    root = "Profiles"
    path = lambda *names: "/".join((root, "Panel") + names)
    listing = lambda name, layout, active: {"name": name, "active": active, "components": [
        element([0, 1], [1, 1], [0.5, 1], [0, -76], [-32, 580]),
        {"$type": "Engine.UI.UiScrollRect", "Content": path(name, "Place") + ":Engine.UI.UiElement"}],
        "children": [{"name": "Place", "components": [element([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 0]), layout]}]}
    return screen(root, {
        "$type": "Game.UI.Clinic.ProfilesModal",
        "groupUI": GROUP_PATH,
        "closeButton": path("CloseButton") + ":Game.UI.ButtonPlus",
        "viewVariants": [
            {"scroll": path("Flat"), "parentPlace": path("Flat", "Place") + ":Engine.UI.UiElement", "value": 0,
             "template": SIMPLE_CARD_PATH},
            {"scroll": path("Grouped"), "parentPlace": path("Grouped", "Place") + ":Engine.UI.UiElement",
             "value": 1, "template": CARD_PATH}],
        "scrollGroupsRect": path("Grouped") + ":Engine.UI.UiScrollRect",
        "scrollDuration": 0.3,
        "profilesGroupUIInfos": [
            {"locationId": "TownClinic", "icon": "", "backGround": "", "titleColor": "#FFFFFF"},
            {"locationId": "HillsideSanatorium", "icon": "", "backGround": "", "titleColor": "#CDE7FF"}]}, [
        text("Title", [top(-20, 44)], "profiles_title", 30, "#FFFFFF", 4),
        plain("Owned", [element([0, 1], [0, 1], [0, 1], [24, -24], [90, 30]),
                        {"$type": "Game.UI.Clinic.ProfilesAvailabilityUI",
                         "ownedCount": path("Owned") + ":Engine.UI.UiText"}], 20, "#FFFFFF", 3),
        listing("Flat", {"$type": "Engine.UI.UiGridLayout", "CellSize": CARD, "Spacing": [8, 8], "Columns": 3},
                False),
        listing("Grouped", {"$type": "Engine.UI.UiVerticalLayout", "Spacing": 12}, False)])


def profile_card():
    # The back face tells whether the profile can be owned (a pulsing icon and the own button) or what it
    # waits for; the front face shows the owned profile and opens its screen.
    root = "ProfileCard"
    path = lambda *names: "/".join((root, "Body") + names)
    face = lambda name, children: {"name": name, "components": [
        stretch(), {"$type": "Engine.UI.UiCanvasGroup"},
        {"$type": "Game.UI.RoundedRect", "Color": CARD_COLOR, "Radius": [14]}], "children": children}
    return {"name": root, "components": [
        element([0, 1], [0, 1], [0, 1], [0, 0], CARD),
        {"$type": "Game.UI.Clinic.ProfileAvailabilityUIWithAnimation",
         "ownButton": path("Back", "Available", "Own") + ":Game.UI.ButtonPlus",
         "card": root + "/Body:Game.UI.Clinic.ProfileCardUI",
         "availableUI": path("Back", "Available"),
         "unavailableUI": path("Back", "Waiting"),
         "availabilityIcon": path("Back", "Icon") + ":Engine.UI.UiImage",
         "unavailableIconMaterial": 1,
         "unavailableIconColor": WAIT_COLOR,
         "availableIconColor": "#FFFFFF",
         "availabilityHint": path("Back", "Waiting", "Hint") + ":Game.UI.LocalizeText"}], "children": [
        {"name": "Body", "components": [
            stretch(),
            {"$type": "Game.UI.Clinic.ProfileCardUI", "flipDuration": 0.125,
             "baseRect": root + "/Body:Engine.UI.UiElement",
             "backRect": path("Back") + ":Engine.UI.UiElement",
             "backGroup": path("Back") + ":Engine.UI.UiCanvasGroup",
             "frontRect": path("Front") + ":Engine.UI.UiElement",
             "frontGroup": path("Front") + ":Engine.UI.UiCanvasGroup"}], "children": [
            face("Back", [
                image("Icon", [element([0.5, 1], [0.5, 1], [0.5, 0.5], [0, -46], [64, 64])], effect=True),
                {"name": "Available", "components": [stretch()], "children": [
                    button("Own", [element([0.5, 0], [0.5, 0], [0.5, 0], [0, 8], [100, 36])], GO_COLOR,
                           "profile_own")]},
                {"name": "Waiting", "active": False, "components": [stretch()], "children": [
                    text("Hint", [element([0, 0], [1, 0], [0.5, 0], [0, 6], [-12, 56])], "", 13, TEXT_SOFT, 4)]}]),
            face("Front", [
                image("Icon", [element([0.5, 1], [0.5, 1], [0.5, 0.5], [0, -46], [64, 64])]),
                text("Done", [element([0, 0], [1, 0], [0.5, 0], [0, 14], [-12, 30])], "profile_owned", 15,
                     TEXT_DARK, 4)])]}]}


def profiles_group():
    # One location's group: its name, the description of its profiles and the grid of their cards.
    root = "ProfilesGroup"
    path = lambda *names: "/".join((root,) + names)
    return {"name": root, "components": [
        element([0, 1], [1, 1], [0.5, 1], [0, 0], [0, GROUP[1]]),
        {"$type": "Engine.UI.UiLayoutElement", "PreferredHeight": GROUP[1]},
        {"$type": "Game.UI.Clinic.ProfilesGroupUI",
         "title": path("Title") + ":Engine.UI.UiText",
         "icon": path("Icon") + ":Engine.UI.UiImage",
         "backGround": path("Background") + ":Engine.UI.UiImage",
         "borderline": path("Border"),
         "bonusLocalizeText": path("Description") + ":Game.UI.LocalizeText",
         "gridLayoutGroup": path("Cards") + ":Engine.UI.UiGridLayout",
         "content": path("Cards") + ":Engine.UI.UiElement"}], "children": [
        image("Background", [stretch()], "#FFFFFF18", active=False),
        image("Icon", [element([0, 1], [0, 1], [0, 1], [4, -4], [36, 36])], active=False),
        plain("Title", [top(-4, 36, 48)], 22, "#FFFFFF", 4),
        text("Description", [top(-40, 26, 24)], "", 14, "#CDE7FF", 4),
        {"name": "Cards", "components": [
            element([0, 1], [1, 1], [0.5, 1], [0, -72], [0, GROUP[1] - 90]),
            {"$type": "Engine.UI.UiGridLayout", "CellSize": CARD, "Spacing": [8, 8], "Columns": 3}]},
        image("Border", [element([0, 0], [1, 0], [0.5, 0], [0, 0], [-24, 2])], "#FFFFFF40")]}


def trait_mark():
    # A trait's mark on the research bar: the discharged patients that research it, tappable once researched.
    root = "TraitMark"
    path = lambda *names: "/".join((root,) + names)
    return {"name": root, "components": [
        element([0, 0.5], [0, 0.5], [0, 0.5], [0, 0], MARK),
        {"$type": "Engine.UI.UiImageEffect", "Mode": 1, "EffectFactor": 1, "ColorFactor": 1},
        {"$type": "Game.UI.Clinic.TraitUIProgress",
         "icon": path("Button") + ":Engine.UI.UiImage",
         "text": path("Count") + ":Engine.UI.UiText",
         "traitButton": path("Button") + ":Game.UI.ButtonPlus",
         "uiEffect": root + ":Engine.UI.UiImageEffect",
         "defaultColor": "#FFFFFF", "completeTraitColor": "#8CE99A", "completeProfileColor": "#FFD54F"}],
        "children": [
        {"name": "Button", "components": [stretch(), {"$type": "Engine.UI.UiImage", "Color": "#FFFFFF"},
                                          {"$type": "Game.UI.ButtonPlus"}]},
        plain("Count", [element([0.5, 0], [0.5, 0], [0.5, 1], [0, -4], [40, 20])], 14, "#FFFFFF", 4)]}


def profile_screen():
    # One profile: its pictures, name and description (or "???" and what it waits for), the research bar
    # with its trait marks, and the tooltip of a tapped mark.
    root = "Profile"
    path = lambda *names: "/".join((root, "Panel") + names)
    return screen(root, {
        "$type": "Game.UI.Clinic.ProfileModal",
        "icon": path("Icon") + ":Engine.UI.UiImage",
        "avatar": path("Avatar") + ":Engine.UI.UiImage",
        "profileLabel": path("Name") + ":Game.UI.LocalizeText",
        "descriptionLabel": path("Description") + ":Game.UI.LocalizeText",
        "traitsPlace": path("Bar", "Marks") + ":Engine.UI.UiElement",
        "traitTemplate": MARK_PATH,
        "iconsEffects": [path("Icon") + ":Engine.UI.UiImageEffect", path("Avatar") + ":Engine.UI.UiImageEffect"],
        "closeButton": path("CloseButton") + ":Game.UI.ButtonPlus",
        "progressSlider": path("Bar") + ":Game.UI.Slider",
        "traitTooltip": path("Tooltip") + ":Game.UI.Clinic.TraitTooltip"}, [
        image("Avatar", [element([0.5, 1], [0.5, 1], [0.5, 1], [0, -70], [180, 180])], effect=True),
        image("Icon", [element([0, 1], [0, 1], [0, 1], [24, -24], [64, 64])], effect=True),
        text("Name", [top(-260, 40)], "", 28, "#FFFFFF", 4),
        text("Description", [top(-304, 80)], "", 17, "#CDE7FF", 4),
        {"name": "Bar", "active": False, "components": [
            element([0.5, 0], [0.5, 0], [0.5, 0], [0, 150], BAR),
            {"$type": "Game.UI.RoundedRect", "Color": "#0A142080", "Radius": [10]},
            {"$type": "Game.UI.Slider", "Fill": path("Bar", "Fill") + ":Engine.UI.UiElement"}], "children": [
            {"name": "Fill", "components": [stretch(), {"$type": "Game.UI.RoundedRect", "Color": GO_COLOR,
                                                         "Radius": [10]}]},
            {"name": "Marks", "components": [stretch()]}]},
        {"name": "Tooltip", "active": False, "components": [
            element([0.5, 0], [0.5, 0], [0, 0], [0, 190], [200, 110]),
            {"$type": "Game.UI.RoundedRect", "Color": "#FFFFFF", "Radius": [12]},
            {"$type": "Game.UI.Clinic.TraitTooltip",
             "icon": path("Tooltip", "Icon") + ":Engine.UI.UiImage",
             "nameText": path("Tooltip", "Name") + ":Game.UI.LocalizeText",
             "descriptionText": path("Tooltip", "Description") + ":Game.UI.LocalizeText",
             "parentRect": root + "/Panel:Engine.UI.UiElement",
             "progressRect": path("Bar") + ":Engine.UI.UiElement",
             "closeButton": path("Tooltip", "Close") + ":Game.UI.ButtonPlus"}], "children": [
            image("Icon", [element([0, 1], [0, 1], [0, 1], [8, -8], [36, 36])]),
            text("Name", [element([0, 1], [1, 1], [0, 1], [52, -8], [-60, 28])], "", 16, TEXT_DARK, 3),
            text("Description", [element([0, 0], [1, 1], [0.5, 0.5], [0, -18], [-16, -48])], "", 13, TEXT_SOFT, 0),
            button("Close", [element([1, 1], [1, 1], [0.5, 0.5], [-4, -4], [24, 24])], CLOSE_COLOR, "close_mark")]}])


def simple_profile_card():
    # Owned: the profile's pictures; in research: its name and traits once the research's room is built, each
    # dimmed until researched ("???" and what it waits for before); locked: the lock. A tap opens the profile.
    root = "SimpleProfileCard"
    path = lambda *names: "/".join((root,) + names)
    return {"name": root, "components": [
        element([0, 1], [0, 1], [0, 1], [0, 0], CARD),
        {"$type": "Game.UI.RoundedRect", "Color": CARD_COLOR, "Radius": [14]},
        {"$type": "Game.UI.ButtonPlus"},
        {"$type": "Game.UI.Clinic.SimpleProfileAvailabilityUI",
         "ownButton": root + ":Game.UI.ButtonPlus",
         "icon": path("Body", "Icon") + ":Engine.UI.UiImage",
         "avatar": path("Body", "Avatar") + ":Engine.UI.UiImage",
         "profileLabel": path("Body", "Name") + ":Game.UI.LocalizeText",
         "descriptionLabel": path("Body", "Description") + ":Game.UI.LocalizeText",
         "traitsPlace": path("Body", "Traits") + ":Engine.UI.UiElement",
         "traitTemplate": TRAIT_ICON_PATH,
         "bodyFrame": path("Body"), "lockedFrame": path("Locked"),
         "profilesResearchHint": path("Body", "Hint"),
         "iconsEffects": [path("Body", "Icon") + ":Engine.UI.UiImageEffect",
                          path("Body", "Avatar") + ":Engine.UI.UiImageEffect"]}], "children": [
        {"name": "Body", "components": [stretch()], "children": [
            image("Avatar", [element([0.5, 1], [0.5, 1], [0.5, 1], [0, -6], [56, 56])], effect=True),
            image("Icon", [element([0, 1], [0, 1], [0, 1], [4, -4], [28, 28])], effect=True),
            text("Name", [element([0, 1], [1, 1], [0.5, 1], [0, -64], [-8, 20])], "", 14, TEXT_DARK, 4),
            text("Description", [element([0, 1], [1, 1], [0.5, 1], [0, -84], [-8, 34])], "", 10, TEXT_SOFT, 4),
            {"name": "Traits", "components": [
                element([0, 0], [1, 0], [0.5, 0], [0, 4], [-8, TRAIT_ICON[1]]),
                {"$type": "Game.UI.RoundedRect", "Color": "#E3E8EF", "Radius": [6]},
                {"$type": "Engine.UI.UiGridLayout", "CellSize": TRAIT_ICON, "Spacing": [4, 4], "Columns": 4}]},
            text("Hint", [element([0, 0], [1, 0], [0.5, 0], [0, 32], [-8, 16])], "profile_research_hint", 10,
                 GO_COLOR, 4, False)]},
        {"name": "Locked", "active": False, "components": [stretch()], "children": [
            {"name": "Lock", "components": [element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 8], [48, 48]),
                                            {"$type": "Game.UI.RoundedRect", "Color": WAIT_COLOR, "Radius": [24]}],
             "children": [plain("Mark", [stretch()], 24, "#FFFFFF", 4, "?")]},
            text("Label", [element([0, 0], [1, 0], [0.5, 0], [0, 10], [-8, 20])], "profile_locked", 13, TEXT_DARK, 4)]}]}


def trait_icon():
    # One trait of a card, dimmed until researched.
    root = "ProfileTraitIcon"
    return {"name": root, "components": [
        element([0, 1], [0, 1], [0, 1], [0, 0], TRAIT_ICON),
        {"$type": "Engine.UI.UiImage", "Color": "#FFFFFF", "RaycastTarget": False},
        {"$type": "Engine.UI.UiImageEffect", "Mode": 1, "EffectFactor": 0, "ColorFactor": 0},
        {"$type": "Game.UI.Clinic.TraitInfoUI", "icon": root + ":Engine.UI.UiImage",
         "grayEffect": root + ":Engine.UI.UiImageEffect"}]}


def profile_indicator():
    # A profile's research on the HUD's row: the icon (dimmed until its room is built), the fill and the
    # complete mark; a tap opens the profile.
    root = "ProfileProgress"
    path = lambda *names: "/".join((root,) + names)
    return {"name": root, "components": [
        element([0, 1], [0, 1], [0, 1], [0, 0], [44, 44]),
        {"$type": "Engine.UI.UiImage", "Color": "#1F3A5FD0"}, {"$type": "Game.UI.ButtonPlus"},
        {"$type": "Game.UI.Clinic.ProfileProgressIndicator",
         "icon": path("Icon") + ":Engine.UI.UiImage", "progressFill": path("Fill") + ":Engine.UI.UiImage",
         "completeMark": path("Complete"), "iconEffect": path("Icon") + ":Engine.UI.UiImageEffect",
         "openButton": root + ":Game.UI.ButtonPlus"}], "children": [
        {"name": "Fill", "components": [element([0, 0], [1, 0], [0.5, 0], [0, 0], [0, 6]),
                                        {"$type": "Engine.UI.UiImage", "Color": GO_COLOR, "FillMethod": 1,
                                         "RaycastTarget": False}]},
        image("Icon", [element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 3], [34, 34])], effect=True),
        {"name": "Complete", "active": False, "components": [
            element([1, 1], [1, 1], [1, 1], [2, 2], [16, 16]),
            {"$type": "Game.UI.RoundedRect", "Color": GO_COLOR, "Radius": [8]}],
         "children": [plain("Mark", [stretch()], 12, "#FFFFFF", 4, "+")]}]}


def complete_research_screen():
    # A profile whose research can be collected: its picture, the card's reward, and a video that adds the
    # crystal bonus; closing pays the reward and owns the profile.
    root = "CompleteProfileResearch"
    path = lambda *names: "/".join((root, "Panel") + names)
    return {"name": root, "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": 100},
        {"$type": "Engine.UI.UiCanvasGroup"},
        {"$type": "Game.UI.Modals.CanvasModal"},
        {"$type": "Game.UI.Clinic.CompleteProfileResearchModal",
         "icon": path("Icon") + ":Engine.UI.UiImage",
         "profileResearchDescription": path("Description") + ":Game.UI.LocalizeText",
         "bonusRewardLabel": path("Bonus") + ":Game.UI.LocalizeText",
         "multiplyButtons": [{"button": path("Video") + ":Game.UI.TradeButton", "multiplier": 1}],
         "rewardSoftLabel": path("Reward") + ":Engine.UI.UiText",
         "adsIconText": path("Video", "Icon") + ":Engine.UI.UiText",
         "softRewardTextColor": "#FFD54F", "hardTextColor": "#8FD3FF",
         "bonusKey": "profile_reward_bonus", "bonusStyle": "<style=Hard>{0}</style>",
         "rewardHard": {"amount": 0}, "additionReward": {"amount": 0},
         "rewardColorTextKey": "<color=#{0}>", "styleFormat": "<style={0}>", "rewardSource": "OpenCardReward",
         "rewardUIEffects": root + "/RewardEffects:Game.UI.Shop.RewardUIEffects",
         "closeButton": path("Claim") + ":Game.UI.ButtonPlus"},
        {"$type": "Game.UI.Clinic.CompleteProfileModalAnalytics", "eventName": "Pop_Up_Offer",
         "typeName": "OpenProfile"},
        {"$type": "Game.UI.Modals.BackButtonModalReaction", "reactions": ["Hide"]}], "children": [
        {"name": "Dim", "components": [stretch(), {"$type": "Engine.UI.UiImage", "Color": "#0A1420A0"}]},
        {"name": "Panel", "components": [
            element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [400, 510]),
            {"$type": "Game.UI.RoundedRect", "Color": PANEL_COLOR, "Radius": [24]}], "children": [
            text("Title", [top(-20, 40)], "profile_research_complete", 28, "#FFFFFF", 4),
            image("Icon", [element([0.5, 1], [0.5, 1], [0.5, 1], [0, -70], [120, 120])]),
            text("Description", [top(-200, 50)], "profile_research_complete_desc", 17, "#CDE7FF", 4),
            plain("Reward", [top(-256, 48)], 36, "#FFFFFF", 4),
            {"name": "Profile", "components": [
                element([0.5, 1], [0.5, 1], [0.5, 1], [0, -342], [4 * TRAIT_ICON[0] + 12, TRAIT_ICON[1]]),
                {"$type": "Engine.UI.UiGridLayout", "CellSize": TRAIT_ICON, "Spacing": [4, 4], "Columns": 4},
                {"$type": "Game.UI.Clinic.ProfileUI", "traitsPlace": path("Profile") + ":Engine.UI.UiElement",
                 "traitTemplate": TRAIT_ICON_PATH}]},
            text("Bonus", [top(-306, 28)], "profile_reward_bonus_line", 16, "#CDE7FF", 4),
            {"name": "Video", "components": [
                element([0.5, 0], [0.5, 0], [0.5, 0], [0, 84], [220, 52]),
                {"$type": "Game.UI.RoundedRect", "Color": GO_COLOR, "Radius": [14]}, {"$type": "Game.UI.ButtonPlus"},
                {"$type": "Game.UI.TradeButton", "action": 0, "money": {"$type": "Game.Core.Trade.MoneyAds", "amount": 1}}],
             "children": [plain("Icon", [element([0, 0.5], [0, 0.5], [0, 0.5], [12, 0], [40, 40])], 22, "#FFFFFF", 4),
                          text("Label", [element([0, 0], [1, 1], [0.5, 0.5], [20, 0], [-52, 0])],
                               "profile_reward_video", 20, "#FFFFFF", 4)]},
            button("Claim", [element([0.5, 0], [0.5, 0], [0.5, 0], [0, 20], [220, 52])], "#2C5585",
                   "quest_archive_claim")]},
        reward_effects()]}


def reward_effects():
    # The payout's icons: soft money one icon per 100, crystals one each.
    def effect(param, icon, cost):
        return {"paramId": param, "sound": "sounds/coin.wav",
                "riseParticles": {"lifetime": 1},
                "trailParticle": {"template": "Game/UI/Effects/" + icon, "lifetime": 0.618034, "limit": 10,
                                  "costPerUnit": cost, "spawnRatio": 20},
                "landingParticles": {"template": "Game/UI/Effects/RewardLanding", "lifetime": 0.381966,
                                     "shouldSpawnOnce": True}}
    return {"name": "RewardEffects", "components": [
        {"$type": "Game.UI.Shop.RewardUIEffects",
         "rewardEffects": [effect("MoneySoft", "MoneyIcon", 100), effect("Hard", "CrystalIcon", 1)],
         "rewardTextDatas": [{"paramId": "MoneySoft", "template": "Game/UI/Effects/RewardAmount",
                              "scaleDuration": 1, "moveDuration": 1}]}]}


def main():
    write("Game/UI/Modals/Profiles", profiles_screen())
    write(CARD_PATH, profile_card())
    write(GROUP_PATH, profiles_group())
    write(MARK_PATH, trait_mark())
    write("Game/UI/Modals/Profile", profile_screen())
    write(SIMPLE_CARD_PATH, simple_profile_card())
    write(TRAIT_ICON_PATH, trait_icon())
    write(INDICATOR_PATH, profile_indicator())
    write("Game/UI/Modals/CompleteProfileResearch", complete_research_screen())


if __name__ == "__main__":
    main()
