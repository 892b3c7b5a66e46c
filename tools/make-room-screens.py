#!/usr/bin/env python3
"""Writes the room screens' templates: the upgrade screen of a room's parts (content/Game/UI/Modals/
ModuleUpgrade.json), the construction screen (ModuleConstruction.json) and their rows (Game/UI/Widgets/
ParamLine.json, LegendRow.json). Run from the repository's root after changing the layout below."""

import os
from content_json import element, write_json

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
WHITE, INK, PANEL, DIM = "#FFFFFF", "#1F3A5F", "#F4F1EAF8", "#0A1420A0"
GREEN, GREY, RED, GOLD, BLUE = "#3FA35B", "#9AA3B0", "#E2574C", "#F2B233", "#2C6FB5"


def at(x, y, w, h, anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return element(list(anchor), list(anchor), list(pivot), [x, y], [w, h])


FILL = element([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])


def obj(name, components, children=(), active=None):
    made = {"name": name, "components": components}
    if children:
        made["children"] = list(children)
    if active is not None:
        made["active"] = active
    return made


def text(name, place, value, size=22, color=INK, align=4):
    return obj(name, [place, {"$type": "Engine.UI.UiText", "Text": value, "FontSize": size, "Color": color,
                              "Alignment": align}])


def rect(color, radius=12):
    return {"$type": "Game.UI.RoundedRect", "Color": color, "Radius": [radius]}


def column(spacing=4):
    return {"$type": "Engine.UI.UiVerticalLayout", "Spacing": spacing, "ControlHeight": True}


def write(path, data):
    write_json(ROOT, path, data, ascii_only=False)


def close_button(screen):
    return obj("CloseButton", [at(-36, -36, 48, 48, (1, 1)), rect(RED, 14), {"$type": "Game.UI.ButtonPlus"}],
               [text("Label", FILL, "X", 24, WHITE)])


# A trade button; one that may be paid in crystals opens the shop at its crystals when they are short.
def trade_button(name, place, screen, path, color, crystals=False):
    opener = [{"$type": "Game.UI.Shop.ShopModalOpenerOnTradeFail", "sourceName": ""}] if crystals else []
    return obj(name, [place, rect(color, 14), {"$type": "Engine.UI.UiButton"},
                      {"$type": "Game.UI.TradeButton", "label": screen + "/" + path + "/Price:Engine.UI.UiText"}] +
               opener, [text("Price", FILL, "", 24, WHITE)])


def screen_root(name, components, children):
    return obj(name, [{"$type": "Engine.UI.UiCanvas", "SortingOrder": 100}, {"$type": "Engine.UI.UiCanvasGroup"},
                      {"$type": "Game.UI.Modals.CanvasModal"}] + components +
               [{"$type": "Game.UI.Modals.BackButtonModalReaction", "reactions": ["Hide"]}],
               [obj("Dim", [FILL, {"$type": "Engine.UI.UiImage", "Color": DIM}])] + children)


def param_line():
    write("Game/UI/Widgets/ParamLine", obj("ParamLine", [
        element([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 30]), {"$type": "Engine.UI.UiLayoutElement", "PreferredHeight": 30},
        {"$type": "Engine.UI.UiText", "Text": "", "FontSize": 20, "Color": INK, "Alignment": 3},
        {"$type": "Game.UI.Params.ParamUI"}]))
    write("Game/UI/Widgets/LegendRow", obj("LegendRow", [
        element([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 28]), {"$type": "Engine.UI.UiLayoutElement", "PreferredHeight": 28},
        {"$type": "Game.UI.Params.ParamLegendUI", "icon": "LegendRow/Icon:Engine.UI.UiImage",
         "label": "LegendRow/Name:Engine.UI.UiText"}], [
        obj("Icon", [at(12, 0, 24, 24, (0, 0.5)), {"$type": "Engine.UI.UiImage"}]),
        text("Name", element([0, 0], [1, 1], [0.5, 0.5], [16, 0], [-32, 0]), "", 18, INK, 3)]))


def toggle_style(icon, face, border, actives=()):
    return {"iconColor": icon, "faceColor": face, "borderColor": border, "actives": list(actives)}


def level_style(fmt, color, face):
    return {"format": fmt, "textColor": color, "faceColor": face}


def group_style(path, accent):
    up = [path + "/Upgradable"]
    lock = [path + "/Lock"]
    return {
        "unowned": toggle_style("#FFFFFF80", "#D9D4CA", "#B3AB9C", lock),
        "normal": toggle_style(WHITE, "#FFFFFF", "#C8C2B5"),
        "normalUpgradable": toggle_style(WHITE, "#FFFFFF", GREEN, up),
        "selected": toggle_style(WHITE, "#FFF6DA", accent),
        "selectedUpgradable": toggle_style(WHITE, "#FFF6DA", GREEN, up),
        "highlighted": toggle_style("#00000000", "#00000000", "#F2B233"),
        "unavailable": level_style("{0}", WHITE, GREY),
        "unavailableFirst": level_style("-", WHITE, GREY),
        "unavailableFirstSelected": level_style("-", WHITE, accent),
        "availableFirst": level_style("+", WHITE, GREEN),
        "availableNext": level_style("{0}", WHITE, GREEN),
        "maxUpgrade": level_style("{0}", INK, GOLD),
    }


def module_toggle(path):
    return obj("Toggle", [
        element([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 64]), {"$type": "Engine.UI.UiLayoutElement", "PreferredHeight": 64},
        rect(WHITE, 12), {"$type": "Game.UI.TogglePlus"},
        {"$type": "Game.UI.Clinic.ModuleToggle", "icon": path + "/Icon:Engine.UI.UiImage",
         "face": path + ":Engine.UI.UiElement", "border": path + "/Border:Engine.UI.UiElement",
         "levelLabel": path + "/LevelFace/Level:Engine.UI.UiText",
         "levelFace": path + "/LevelFace:Engine.UI.UiElement", "vipMark": path + "/Vip",
         "defaultGroupStyle": group_style(path, BLUE), "premiumGroupStyle": group_style(path, GOLD)}], [
        obj("Border", [element([0, 0], [0, 1], [0, 0.5], [0, 0], [6, 0]), rect("#C8C2B5", 3)]),
        obj("Icon", [at(40, 0, 48, 48, (0, 0.5)), {"$type": "Engine.UI.UiImage", "RaycastTarget": False}]),
        obj("LevelFace", [at(-30, 0, 40, 40, (1, 0.5)), rect(GREY, 20)], [text("Level", FILL, "", 20, WHITE)]),
        text("Vip", at(100, 14, 60, 24, (0, 0.5)), "VIP", 16, GOLD),
        text("Upgradable", at(-70, 0, 30, 30, (1, 0.5)), "▲", 22, GREEN),
        text("Lock", at(-70, 0, 30, 30, (1, 0.5)), "+", 26, INK)])


def upgrade_screen(s="ModuleUpgrade", quarter=False, bureau=False):
    panel = s + "/Panel"
    part = panel + "/Part"
    components = [{
        "$type": "Game.UI.Clinic.ModuleUpgradeModal",
        "closeButton": panel + "/CloseButton:Game.UI.ButtonPlus",
        "moduleEffectsPlace": panel + "/Totals/List:Engine.UI.UiElement",
        "moduleEffectsLabelColor": INK,
        "hintLegendPlace": panel + "/Legend:Engine.UI.UiElement",
        "legendParamTemplate": "Game/UI/Widgets/LegendRow",
        "paramTemplate": "Game/UI/Widgets/ParamLine",
        "submoduleUI": part + ":Game.UI.Clinic.ModuleUI",
        "submoduleEffectsPlace": part + "/Effects:Engine.UI.UiElement",
        "togglesPlace": panel + "/Toggles:Engine.UI.UiElement",
        "submoduleUpgradeButton": part + "/UpgradeButton:Game.UI.TradeButton",
        "submoduleAreaEffectUI": part + "/AreaEffect",
        "maxLevelPanel": part + "/MaxLevel",
        "submoduleTitleLabel": part + "/Action:Engine.UI.UiText",
        "submoduleBuyFormat": "module_buy", "submoduleUpgradeFormat": "module_upgrade",
        "limitWarningsPlace": part + "/Warnings:Engine.UI.UiElement",
        "limitWarnings": [{"paramId": "MoneySoft", "warningUI": part + "/Warnings/Money"}],
        "bonusLimitWarnings": [], "ignoreModules": []},
        {"$type": "Game.UI.Clinic.AnalyticalModuleUpgrade", "eventName": "Module_Upgrade_Crystals"},
        # Closed without the crystals for the room's premium part: a crystal pack may be offered (the
        # remote key, 0 by default, would show an interstitial instead).
        {"$type": "Game.UI.Shop.ModulesCloseOfferCallMark", "offerType": "Crystals", "offerGroupName": "Crystals",
         "key": "upgrade_close_interstitial", "moduleId": "Room", "placement": "upgrade_close"}]
    extra = []
    wide = quarter or bureau
    right = -324 if wide else -24
    if quarter:
        components.append(quarter_modal(panel + "/Quarter"))
        extra = [quarter_panel()]
    if bureau:
        components.append(bureau_component(panel))
        extra = [bureau_panel(s)]
    write("Game/UI/Modals/" + s, screen_root(s, components, [
        obj("Panel", [at(0, 0, 1200 if wide else 900, 580), rect(PANEL, 24)], extra + [
            text("Title", at(0, -34, 400, 44, (0.5, 1)), "Upgrade", 32, INK),
            close_button(s),
            obj("Toggles", [element([0, 0], [0, 1], [0, 1], [24, -72], [260, -96]), column(6)],
                [module_toggle(panel + "/Toggles/Toggle")]),
            obj("Part", [element([0, 0], [0, 1], [0, 1], [304, -72], [330, -96]), rect("#FFFFFF", 16),
                         {"$type": "Game.UI.Clinic.ModuleUI", "icon": part + "/Icon:Engine.UI.UiImage",
                          "titleLabel": part + "/Name:Engine.UI.UiText", "descLabel": part + "/Desc:Engine.UI.UiText",
                          "vipMark": part + "/Vip", "defaultIconColor": WHITE, "premiumIconColor": "#FFE9A8"}], [
                obj("Icon", [at(0, -16, 96, 96, (0.5, 1), (0.5, 1)), {"$type": "Engine.UI.UiImage"}]),
                text("Vip", at(-24, -16, 60, 24, (1, 1), (1, 1)), "VIP", 18, GOLD),
                text("Name", at(0, -118, 300, 32, (0.5, 1), (0.5, 1)), "", 26, INK),
                text("Desc", at(0, -150, 300, 40, (0.5, 1), (0.5, 1)), "", 16, "#55606E"),
                obj("Effects", [element([0, 1], [1, 1], [0.5, 1], [0, -196], [-32, 96]), column(2)]),
                obj("Warnings", [element([0, 0], [1, 0], [0.5, 0], [0, 132], [-32, 30]), column(2)], [
                    text("Money", element([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 28]), "Not enough money", 18, RED)]),
                text("AreaEffect", at(0, 112, 300, 22, (0.5, 0), (0.5, 0)), "Affects the room's area", 16, BLUE),
                text("Action", at(0, 76, 300, 30, (0.5, 0), (0.5, 0)), "", 22, INK),
                trade_button("UpgradeButton", at(0, 16, 220, 56, (0.5, 0), (0.5, 0)), s, "Panel/Part/UpgradeButton",
                             GREEN, crystals=True),
                text("MaxLevel", at(0, 30, 300, 40, (0.5, 0), (0.5, 0)), "Top level", 24, GOLD)]),
            obj("Totals", [element([1, 0], [1, 1], [1, 1], [right, -72], [228, -260]), rect("#FFFFFF", 16)], [
                text("Heading", at(0, -8, 200, 28, (0.5, 1), (0.5, 1)), "The room", 20, INK),
                obj("List", [element([0, 0], [1, 1], [0.5, 1], [0, -40], [-24, -48]), column(2)])]),
            obj("Legend", [element([1, 0], [1, 0], [1, 0], [right, 24], [228, 150]), column(2)])])]))


# The guards' quarter: its guards' stats, the guards and guests counted, their health on a bar and the guest
# groups' badges along another, by the units' hit points and damage.
def quarter_modal(path):
    return {"$type": "Game.UI.Clinic.QuarterModal", "hpParam": "HitPoints", "damageParam": "Damage",
            "powerSlider": path + "/Balance/Fill:Engine.UI.UiImage", "badgeTemplate": "Game/UI/Widgets/GroupBadge",
            "badgesPlace": path + "/Badges:Engine.UI.UiElement", "guardId": "Guard",
            "guardsLabel": path + "/Guards:Engine.UI.UiText", "guestsLabel": path + "/Guests:Engine.UI.UiText",
            "guestsGroups": ["Guests"], "statsPlace": path + "/Stats:Engine.UI.UiElement", "baseStatColor": INK,
            "paramTemplate": "Game/UI/Widgets/ParamLine", "boostParamIds": [],
            "guardsFormat": "quarter_guards", "guestsFormat": "quarter_guests"}


# The research bureau's room screen: the upgrade screen with a column whose button opens the research screen
# while the bureau has doctors.
def bureau_component(panel):
    return {"$type": "Game.UI.Clinic.EngineeringBureau", "group": "Doctors", "panel": panel,
            "researchButton": panel + "/Bureau/ResearchButton:Game.UI.ButtonPlus",
            "closeButton": panel + "/CloseButton:Game.UI.ButtonPlus"}


def bureau_panel(screen):
    return obj("Bureau", [element([1, 0], [1, 1], [1, 1], [-24, -72], [276, -96]), rect("#FFFFFF", 16)], [
        text("Heading", at(0, -8, 240, 28, (0.5, 1), (0.5, 1)), "Research", 20, BLUE),
        text("Hint", at(0, -48, 240, 80, (0.5, 1), (0.5, 1)), "Doctors study new treatments and talents here",
             18, INK),
        obj("ResearchButton", [at(0, 24, 220, 56, (0.5, 0), (0.5, 0)), rect(BLUE, 14), {"$type": "Game.UI.ButtonPlus"}],
            [text("Label", FILL, "Research", 24, WHITE)])])


def quarter_panel():
    write("Game/UI/Widgets/GroupBadge", obj("GroupBadge", [
        element([0.5, 0], [0.5, 0], [0.5, 0], [0, 0], [36, 36]), {"$type": "Engine.UI.UiImage", "Color": WHITE}]))
    return obj("Quarter", [element([1, 0], [1, 1], [1, 1], [-24, -72], [276, -96]), rect("#FFFFFF", 16)], [
        text("Heading", at(0, -8, 240, 28, (0.5, 1), (0.5, 1)), "Guards", 20, INK),
        obj("Stats", [element([0, 1], [1, 1], [0.5, 1], [0, -40], [-24, 160]), column(2)]),
        text("Guards", at(0, -212, 240, 26, (0.5, 1), (0.5, 1)), "", 18, BLUE),
        text("Guests", at(0, -240, 240, 26, (0.5, 1), (0.5, 1)), "", 18, RED),
        obj("Balance", [at(0, -280, 240, 24, (0.5, 1), (0.5, 1)), rect("#F3C9C4", 12)], [
            obj("Fill", [FILL, {"$type": "Engine.UI.UiImage", "Color": BLUE}])]),
        obj("Badges", [at(0, -330, 240, 40, (0.5, 1), (0.5, 1)), rect("#EFEAE0", 12)])])


def construction_screen():
    s, panel = "ModuleConstruction", "ModuleConstruction/Panel"
    progress = panel + "/Progress"
    components = [{
        "$type": "Game.UI.Clinic.ModuleConstructionModal",
        "ignoreParams": [], "paramTemplate": "Game/UI/Widgets/ParamLine",
        "positivePlace": panel + "/Gives/List:Engine.UI.UiElement",
        "negativePlace": panel + "/Costs/List:Engine.UI.UiElement",
        "negativeUI": panel + "/Costs", "progressUI": progress, "limitsUI": panel + "/Limits",
        "progressBar": progress + "/Bar/Fill:Engine.UI.UiImage",
        "progressLabel": progress + "/Remaining:Engine.UI.UiText", "progressFormat": "construction_remaining",
        "progressBuildersLabel": progress + "/Builders/Count:Engine.UI.UiText",
        "limitWarnings": [{"paramId": "MoneySoft", "warningUI": panel + "/Limits/Money"}],
        "waitingBuilder": progress + "/Waiting",
        "sliderBackgoround": progress + "/Bar:Engine.UI.UiElement",
        "sliderFill": progress + "/Bar/Fill:Engine.UI.UiImage",
        "closeButton": panel + "/CloseButton:Game.UI.ButtonPlus",
        "buildButton": panel + "/BuildButton:Game.UI.TradeButton",
        "finishButton": panel + "/FinishButton:Game.UI.TradeButton",
        "builderActiveColor": "#CFE8D5", "builderNotActiveColor": "#E3DED4",
        "builderNotActiveSprite": "", "builderActiveSprite": ""},
        {"$type": "Game.UI.Clinic.ConstructionPriceBonusUI", "priceBonuses": []},
        {"$type": "Game.UI.Clinic.HardCurrencyPurchaseModuleSender"},
        # Closed without the crystals to build at once: a crystal pack may be offered.
        {"$type": "Game.UI.Shop.BuildCloseOfferCallMark", "offerType": "Crystals", "offerGroupName": "Crystals"}]
    write("Game/UI/Modals/" + s, screen_root(s, components, [
        obj("Panel", [at(0, 0, 640, 600), rect(PANEL, 24)], [
            text("Title", at(0, -34, 400, 44, (0.5, 1)), "Build", 32, INK),
            close_button(s),
            obj("Gives", [element([0, 1], [0.5, 1], [0, 1], [24, -80], [-36, 220]), rect("#FFFFFF", 16)], [
                text("Heading", at(0, -8, 240, 28, (0.5, 1), (0.5, 1)), "Gives", 20, GREEN),
                obj("List", [element([0, 0], [1, 1], [0.5, 1], [0, -40], [-24, -48]), column(2)])]),
            obj("Costs", [element([0.5, 1], [1, 1], [1, 1], [-24, -80], [-36, 220]), rect("#FFFFFF", 16)], [
                text("Heading", at(0, -8, 240, 28, (0.5, 1), (0.5, 1)), "Needs", 20, RED),
                obj("List", [element([0, 0], [1, 1], [0.5, 1], [0, -40], [-24, -48]), column(2)])]),
            obj("Limits", [element([0, 0], [1, 0], [0.5, 0], [0, 110], [-48, 60]), column(2)], [
                text("Money", element([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 28]), "Not enough money", 18, RED)]),
            obj("Progress", [element([0, 1], [1, 1], [0.5, 1], [0, -312], [-48, 180])], [
                text("Remaining", at(0, 0, 400, 40, (0.5, 1), (0.5, 1)), "", 30, INK),
                obj("Bar", [at(0, -48, 520, 32, (0.5, 1), (0.5, 1)), rect("#E3DED4", 16)], [
                    obj("Fill", [FILL, {"$type": "Engine.UI.UiImage", "Color": GREEN}])]),
                obj("Builders", [at(0, -92, 400, 32, (0.5, 1), (0.5, 1))], [
                    text("Heading", element([0, 0], [0.7, 1], [0, 0.5], [0, 0], [0, 0]), "Builders at work", 20, INK, 5),
                    text("Count", element([0.72, 0], [1, 1], [0, 0.5], [0, 0], [0, 0]), "0", 22, INK, 3)]),
                text("Waiting", at(0, -130, 460, 30, (0.5, 1), (0.5, 1)), "Waiting for a builder", 20, "#8A5A00")]),
            trade_button("BuildButton", at(0, 24, 240, 60, (0.5, 0), (0.5, 0)), s, "Panel/BuildButton", GREEN),
            trade_button("FinishButton", at(0, 24, 240, 60, (0.5, 0), (0.5, 0)), s, "Panel/FinishButton", BLUE,
                         crystals=True)])]))


if __name__ == "__main__":
    param_line()
    upgrade_screen()
    upgrade_screen("QuarterUpgrade", quarter=True)
    upgrade_screen("EngineeringBureau", bureau=True)
    construction_screen()
