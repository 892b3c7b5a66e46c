#!/usr/bin/env python3
"""Writes the templates of the locations map and of the screens around it: the map
(content/Game/UI/Modals/Locations.json) with one card per listed location (Game/UI/Clinic/LocationCard.json,
its teasers Game/UI/Clinic/LocationTeaserLine.json)
and the current clinic's income and stores, the statistics screen of the current clinic (Statistics.json),
the totals of discharged patients over all clinics and for one (ReformedAll.json, ReformedLocation.json,
with cards Game/UI/Clinic/ReformedCard.json), and the open-location and welcome offers' screens
(OpenNewLocation.json, WelcomeLocation.json, with the teaser line Game/UI/Clinic/TeaserLine.json).
Run it after changing a layout value below, and commit what it writes.
"""

import os
from content_json import element, write_json

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

PANEL = [420, 680]
PANEL_COLOR = "#1F3A5FF0"
CARD_COLOR, TEXT_DARK, TEXT_SOFT = "#FFFFFF", "#1F2838", "#6D7B8D"
GO_COLOR, CLOSE_COLOR, INFO_COLOR = "#3FA35B", "#E2574C", "#4FA3E0"
LOCATION_CARD = [388, 220]
REFORMED_CARD = [388, 56]
ROW = 34

LOCATION_CARD_PATH = "Game/UI/Clinic/LocationCard"
REFORMED_CARD_PATH = "Game/UI/Clinic/ReformedCard"
TEASER_PATH = "Game/UI/Clinic/TeaserLine"
LOCATION_TEASER_PATH = "Game/UI/Clinic/LocationTeaserLine"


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


def button(name, parts, color, label_key, extra=(), kind="Game.UI.ButtonPlus"):
    # A rounded button with its label; a screen button (ShowModalButton) takes the engine's plain button.
    return {"name": name, "components": parts + [
        {"$type": "Game.UI.RoundedRect", "Color": color, "Radius": [12]}, {"$type": kind},
        *extra], "children": [text("Label", [stretch()], label_key, 18, "#FFFFFF", 4)]}


def close_button():
    return button("CloseButton", [element([1, 1], [1, 1], [0.5, 0.5], [-36, -36], [48, 48])], CLOSE_COLOR,
                  "close_mark")


def screen(root, component, children, order=100):
    # A screen over the clinic: a dimmed back and the panel with the screen's parts.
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


def listing(root, name, y, height):
    # A scrolled column of cards.
    return {"name": name, "components": [
        element([0, 1], [1, 1], [0.5, 1], [0, y], [-32, height]),
        {"$type": "Engine.UI.UiScrollRect", "Content": root + "/Panel/" + name + "/Cards:Engine.UI.UiElement"}],
        "children": [{"name": "Cards", "components": [
            element([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 0]),
            {"$type": "Engine.UI.UiVerticalLayout", "Spacing": 8}]}]}


def locations_screen():
    # The map: the current clinic's income per period and its stores against their room, the list of
    # clinics, and the buttons of the discharged totals and of the current clinic's statistics.
    root = "Locations"
    param = lambda name, x, param_id, kind="Game.UI.Clinic.LocationParamUI": plain(
        name, [element([0, 1], [0, 1], [0, 1], [x, -78], [124, 30]),
               {"$type": kind, "paramId": param_id, "overrideLabelFormat": ""}], 20, "#FFFFFF", 3)
    return screen(root, {
        "$type": "Game.UI.Clinic.LocationsModal",
        "closeButton": root + "/Panel/CloseButton:Game.UI.ButtonPlus",
        "statisticsButton": root + "/Panel/Reformed:Game.UI.ButtonPlus",
        "statisticsLabel": root + "/Panel/Reformed/Label:Game.UI.LocalizeText",
        "unitsGroup": "Guests",
        "locationTemplate": LOCATION_CARD_PATH,
        "locationsPlace": root + "/Panel/List/Cards:Engine.UI.UiElement"}, [
        text("Title", [top(-20, 44)], "locations_title", 32, "#FFFFFF", 4),
        param("Income", 20, "MoneyGeneration"),
        param("Food", 150, "Food", "Game.UI.Clinic.LocationResourceParamUI"),
        param("Clothes", 280, "Clothes", "Game.UI.Clinic.LocationResourceParamUI"),
        listing(root, "List", -118, 470),
        button("Reformed", [element([0, 0], [0, 0], [0, 0], [20, 18], [180, 48])], INFO_COLOR, "locations_reformed"),
        button("Statistics", [element([1, 0], [1, 0], [1, 0], [-20, 18], [180, 48])], INFO_COLOR,
               "statistics_button", [{"$type": "Game.UI.Modals.ShowModalButton",
                                      "modal": {"type": "Game.UI.Clinic.StatisticsModal"},
                                      "modalsInfo": "Game/UI/ModalsInfo"}], "Engine.UI.UiButton")])


def location_card():
    # One clinic: its name, description or teasers and picture, what the clinic before it must reach, and
    # its look: locked or ready to open (the lock line and the travel button), here now, owned elsewhere
    # (the travel button, or the complete mark in the location-open mode) with the absence window in the
    # lock line and its come-back mark, and the totals button with the discharged count.
    root = "LocationCard"
    path = lambda *names: "/".join((root,) + names)
    left = lambda x, y, size: element([0, 1], [0, 1], [0, 1], [x, y], size)
    right = lambda x, y, size: element([1, 0], [1, 0], [1, 0], [x, y], size)
    dot = lambda name, color, mark, x, y, size, active=True: dict(
        {"name": name, "components": [left(x, y, [size, size]),
                                      {"$type": "Game.UI.RoundedRect", "Color": color, "Radius": [size / 2]}],
         "children": [plain("Mark", [stretch()], 14, "#FFFFFF", 4, mark)]}, **({} if active else {"active": False}))
    return {"name": root, "components": [
        element([0, 1], [0, 1], [0, 1], [0, 0], LOCATION_CARD),
        {"$type": "Engine.UI.UiLayoutElement", "PreferredHeight": LOCATION_CARD[1]},
        {"$type": "Game.UI.RoundedRect", "Color": CARD_COLOR, "Radius": [16]},
        {"$type": "Game.UI.Clinic.LocationCard",
         "titleLabel": path("Title") + ":Game.UI.LocalizeText",
         "descriptionLabel": path("Description") + ":Game.UI.LocalizeText",
         "requirementsLabel": path("Requirement") + ":Game.UI.LocalizeText",
         "exitsCountLabel": path("Reformed", "Label") + ":Game.UI.LocalizeText",
         "lockLabel": path("Lock") + ":Game.UI.LocalizeText",
         "teaserUI": path("Teasers"), "teaserPlace": path("Teasers") + ":Engine.UI.UiElement",
         "teaserTemplate": LOCATION_TEASER_PATH,
         "previewImage": path("Preview") + ":Engine.UI.UiImage",
         "attention": path("Attention"), "completeMark": path("Complete"), "completeColor": "#BFD9C4",
         "youAreHere": path("YouAreHere"), "comingSoonTooltip": path("ComingSoon"),
         "lockUnavailableFormat": "location_locked", "lockVacantFormat": "location_vacant",
         "lockTimerFormat": "{0}", "lockTimeOutFormat": "location_absence_full",
         "requirementUIPositive": path("RequirementMark", "Met"),
         "requirementUINegative": path("RequirementMark", "Unmet"),
         "requirementColored": path("RequirementMark") + ":Engine.UI.UiElement",
         "requirementColorPositive": GO_COLOR, "requirementColorNegative": CLOSE_COLOR,
         "requirementUnitKey": "location_requirement", "requirementProfilesKey": "location_requirement_profiles",
         "statisticsButton": path("Reformed") + ":Game.UI.ButtonPlus",
         "travelButton": path("Travel") + ":Game.UI.ButtonPlus"}], "children": [
        {"name": "Preview", "components": [left(10, -10, [112, 150]),
                                           {"$type": "Engine.UI.UiImage", "Color": "#DDE6F0",
                                            "RaycastTarget": False}]},
        text("Title", [left(132, -8, [240, 28])], "", 22, TEXT_DARK, 3),
        text("Description", [left(132, -36, [244, 32])], "", 13, TEXT_SOFT, 0),
        {"name": "Teasers", "active": False, "components": [
            left(132, -68, [244, 40]), {"$type": "Engine.UI.UiVerticalLayout", "Spacing": 0}]},
        {"name": "RequirementMark", "components": [
            left(132, -112, [14, 14]), {"$type": "Game.UI.RoundedRect", "Color": TEXT_SOFT, "Radius": [7]}],
         "children": [dict(plain("Met", [stretch()], 12, "#FFFFFF", 4, "+"), active=False),
                      dict(plain("Unmet", [stretch()], 12, "#FFFFFF", 4, "-"), active=False)]},
        text("Requirement", [left(152, -108, [224, 34])], "", 14, TEXT_DARK, 0),
        text("Lock", [left(132, -144, [200, 22])], "", 16, TEXT_DARK, 3),
        dot("Attention", CLOSE_COLOR, "!", 336, -143, 24, False),
        dot("Complete", GO_COLOR, "+", 92, -14, 24, False),
        text("YouAreHere", [right(-12, 18, [120, 24])], "location_current", 16, GO_COLOR, 5, False),
        button("Travel", [right(-12, 12, [120, 36])], GO_COLOR, "location_travel"),
        text("ComingSoon", [left(10, -136, [112, 22])], "location_coming_soon", 14, CLOSE_COLOR, 4, False),
        button("Reformed", [right(-144, 12, [150, 36])], INFO_COLOR, "locations_reformed"),
        # The profiles the clinic brings first, over the foot of its picture.
        {"name": "Profiles", "components": [
            left(14, -130, [104, 24]),
            {"$type": "Engine.UI.UiGridLayout", "CellSize": [24, 24], "Spacing": [2, 2], "Columns": 4},
            {"$type": "Game.UI.Clinic.LocationProfiles",
             "profileIconsPlace": path("Profiles") + ":Engine.UI.UiElement"}], "children": [
            {"name": "Icon", "components": [element([0, 1], [0, 1], [0, 1], [0, 0], [24, 24]),
                                            {"$type": "Engine.UI.UiImage", "Color": "#FFFFFF",
                                             "RaycastTarget": False}]}]}]}


def location_teaser_line():
    # One teaser of a clinic on its map card, in the card's soft text.
    return {"name": "LocationTeaserLine", "components": [
        element([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 20]),
        {"$type": "Engine.UI.UiLayoutElement", "PreferredHeight": 20},
        {"$type": "Engine.UI.UiText", "Text": "", "FontSize": 13, "Color": TEXT_SOFT, "Alignment": 3},
        {"$type": "Game.UI.LocalizeText", "ID": ""}]}


def statistics_screen():
    # The current clinic's economy: the income per period on its coloured panel, the base income, then
    # a line each for the wards, the patients and the staff, with the wards' and the staff's occupancy.
    root = "Statistics"
    path = lambda *names: "/".join((root, "Panel") + names)
    line = lambda name, key, y: [
        text(name + "Caption", [top(y, ROW)], key, 20, "#FFFFFF", 3),
        plain(name, [top(y, ROW)], 20, "#FFFFFF", 5)]
    return screen(root, {
        "$type": "Game.UI.Clinic.StatisticsModal",
        "closeButton": path("CloseButton") + ":Game.UI.ButtonPlus",
        "hourlyIncomePanel": path("Income") + ":Engine.UI.UiElement",
        "hourlyIncomeLabel": path("Income", "Value") + ":Engine.UI.UiText",
        "locationBaseIncomeLabel": path("BaseIncome") + ":Engine.UI.UiText",
        "wardsIncomeLabel": path("WardsIncome") + ":Engine.UI.UiText",
        "guestsDailyIncomeLabel": path("GuestsIncome") + ":Engine.UI.UiText",
        "staffIncomeLabel": path("StaffIncome") + ":Engine.UI.UiText",
        "wardsCapacityLabel": path("WardsCapacity") + ":Engine.UI.UiText",
        "staffCapacityLabel": path("StaffCapacity") + ":Engine.UI.UiText",
        "wardModuleId": "Room", "guestsGroup": "Guests", "staffGroup": "Staff"}, [
        text("Title", [top(-20, 44)], "statistics_title", 32, "#FFFFFF", 4),
        {"name": "Income", "components": [top(-80, 64), {"$type": "Game.UI.RoundedRect", "Color": "#FFFFFF",
                                                        "Radius": [16]}], "children": [
            text("Caption", [element([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-32, 0])], "statistics_income", 20,
                 "#FFFFFF", 3),
            plain("Value", [element([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-32, 0])], 26, "#FFFFFF", 5)]}] +
        line("BaseIncome", "statistics_base_income", -160) +
        line("WardsIncome", "statistics_wards", -210) +
        line("WardsCapacity", "statistics_wards_capacity", -250) +
        line("GuestsIncome", "statistics_guests", -300) +
        line("StaffIncome", "statistics_staff", -350) +
        line("StaffCapacity", "statistics_staff_capacity", -390))


def reformed_screen(root, component, title_key, extra):
    path = lambda *names: "/".join((root, "Panel") + names)
    component.update({
        "closeButton": path("CloseButton") + ":Game.UI.ButtonPlus",
        "totalCountLabel": path("Total") + ":Engine.UI.UiText",
        "includeGroup": "Guests", "unitCardTemplate": REFORMED_CARD_PATH,
        "unitCardsPlace": path("List", "Cards") + ":Engine.UI.UiElement"})
    return screen(root, component, [
        text("Title", [top(-20, 44)], title_key, 32, "#FFFFFF", 4),
        *extra,
        text("TotalCaption", [top(-120, 36)], "reformed_total", 22, "#FFFFFF", 3),
        plain("Total", [top(-120, 36)], 26, "#FFFFFF", 5),
        listing(root, "List", -170, 480)], order=110)


def reformed_all_screen():
    return reformed_screen("ReformedAll", {"$type": "Game.UI.Clinic.ReformedAllLocationsModal"},
                           "reformed_all_title", [])


def reformed_location_screen():
    root = "ReformedLocation"
    return reformed_screen(root, {
        "$type": "Game.UI.Clinic.ReformedLocationModal",
        "titleLabel": root + "/Panel/Title:Game.UI.LocalizeText",
        "descriptionLabel": root + "/Panel/Description:Game.UI.LocalizeText"}, "", [
        text("Description", [top(-70, 40)], "", 16, "#DDE6F0", 4)])


def reformed_card():
    # One patient kind: its group's icon and name, and how many of them have been discharged.
    root = "ReformedCard"
    return {"name": root, "components": [
        element([0, 1], [0, 1], [0, 1], [0, 0], REFORMED_CARD),
        {"$type": "Engine.UI.UiLayoutElement", "PreferredHeight": REFORMED_CARD[1]},
        {"$type": "Game.UI.RoundedRect", "Color": CARD_COLOR, "Radius": [14]},
        {"$type": "Game.UI.Clinic.ReformedCard", "titleLabel": root + "/Title:Game.UI.LocalizeText",
         "icon": root + "/Icon:Engine.UI.UiImage", "countLabel": root + "/Count:Engine.UI.UiText"}], "children": [
        {"name": "Icon", "components": [element([0, 0.5], [0, 0.5], [0, 0.5], [10, 0], [36, 36]),
                                        {"$type": "Engine.UI.UiImage", "RaycastTarget": False}]},
        text("Title", [element([0, 0], [1, 1], [0, 0.5], [56, 0], [-160, 0])], "", 20, TEXT_DARK, 3),
        plain("Count", [element([1, 0], [1, 1], [1, 0.5], [-14, 0], [100, 0])], 22, TEXT_DARK, 5)]}


def offer_screen(root, component, children, analytics):
    node = screen(root, component, children, order=120)
    node["components"].insert(4, analytics)
    return node


def open_location_screen():
    # The offer to open the next clinic, whose picture and name the argument gives.
    root = "OpenNewLocation"
    return offer_screen(root, {
        "$type": "Game.UI.Clinic.OpenNewLocationModal",
        "travelButton": root + "/Panel/Travel:Game.UI.ButtonPlus",
        "closeButton": root + "/Panel/CloseButton:Game.UI.ButtonPlus",
        "rect": root + "/Panel:Engine.UI.UiElement"}, [
        text("Title", [top(-30, 44)], "open_location_title", 30, "#FFFFFF", 4),
        text("Text", [top(-100, 120)], "open_location_text", 20, "#DDE6F0", 4),
        button("Travel", [element([0.5, 0], [0.5, 0], [0.5, 0], [0, 30], [220, 56])], GO_COLOR,
               "location_travel")],
        {"$type": "Game.UI.Clinic.OpenNewLocationModalAnalytics"})


def welcome_screen():
    # The greeting of a clinic the player has just entered: its picture, its name and its teasers.
    root = "WelcomeLocation"
    path = lambda *names: "/".join((root, "Panel") + names)
    return offer_screen(root, {
        "$type": "Game.UI.Clinic.WelcomeLocationModal",
        "closeButton": path("CloseButton") + ":Game.UI.ButtonPlus",
        "icon": path("Icon") + ":Engine.UI.UiImage",
        "titleText": path("Title") + ":Game.UI.LocalizeText",
        "teaserUI": path("Teasers"), "teaserPlace": path("Teasers") + ":Engine.UI.UiElement",
        "teaserTemplate": TEASER_PATH, "bodyTransform": root + "/Panel:Engine.UI.UiElement",
        "locationIcons": []}, [
        text("Welcome", [top(-24, 36)], "welcome_title", 24, "#DDE6F0", 4),
        text("Title", [top(-60, 44)], "", 32, "#FFFFFF", 4),
        {"name": "Icon", "components": [element([0.5, 1], [0.5, 1], [0.5, 1], [0, -120], [300, 220]),
                                        {"$type": "Engine.UI.UiImage", "Color": "#DDE6F0",
                                         "RaycastTarget": False}]},
        {"name": "Teasers", "active": False, "components": [
            element([0, 1], [1, 1], [0.5, 1], [0, -360], [-40, 220]),
            {"$type": "Engine.UI.UiVerticalLayout", "Spacing": 6}]}],
        {"$type": "Game.UI.Clinic.WelcomeLocationModalAnalytics"})


def teaser_line():
    return {"name": "TeaserLine", "components": [
        element([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 30]),
        {"$type": "Engine.UI.UiLayoutElement", "PreferredHeight": 30},
        {"$type": "Engine.UI.UiText", "Text": "", "FontSize": 18, "Color": "#FFFFFF", "Alignment": 3},
        {"$type": "Game.UI.LocalizeText", "ID": ""}]}


def main():
    write("Game/UI/Modals/Locations", locations_screen())
    write(LOCATION_CARD_PATH, location_card())
    write("Game/UI/Modals/Statistics", statistics_screen())
    write("Game/UI/Modals/ReformedAll", reformed_all_screen())
    write("Game/UI/Modals/ReformedLocation", reformed_location_screen())
    write(REFORMED_CARD_PATH, reformed_card())
    write("Game/UI/Modals/OpenNewLocation", open_location_screen())
    write("Game/UI/Modals/WelcomeLocation", welcome_screen())
    write(TEASER_PATH, teaser_line())
    write(LOCATION_TEASER_PATH, location_teaser_line())


if __name__ == "__main__":
    main()
