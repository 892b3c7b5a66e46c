#!/usr/bin/env python3
"""Writes the bonus screens (content/Game/UI/Modals/IncomeMultiplier.json and those below) and the reward
effects' pieces (content/Game/UI/Effects/): the income multiplier's screen with its timer, bar and paid
button; the icons, landing burst and floating amount of the paid soft money and crystals. Deterministic; run
it again after changing them."""
import os
from content_json import element, write_json

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
PANEL, BUTTON, TEXT, GOLD = "#1F3A5FF0", "#3FA34D", "#FFFFFF", "#FFE9A8"
# The multiplier's portion costs crystals.
MULTIPLIER_PRICE = 5


def write(path, data):
    write_json(CONTENT, path, data)


def text(value, size, color=TEXT, alignment=4):
    return {"$type": "Engine.UI.UiText", "Text": value, "FontSize": size, "Color": color, "Alignment": alignment}


def fill():
    return element([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])


def screen_root(name, components, children):
    # A pop-up screen over the clinic, closed by the back key.
    return {"name": name, "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": 100},
        {"$type": "Engine.UI.UiCanvasGroup"},
        {"$type": "Game.UI.Modals.CanvasModal"},
        {"$type": "Game.UI.ModalSound", "openSound": "sounds/pop.wav", "closeSound": ""}] + components + [
        {"$type": "Game.UI.Modals.BackButtonModalReaction", "reactions": ["Hide"]}], "children": [
        {"name": "Dim", "components": [fill(), {"$type": "Engine.UI.UiImage", "Color": "#0A1420A0"}]}] + children}


def slider(path, name, position, size, fill_color):
    # A bar whose fill stretches to its value.
    return {"name": name, "components": [
        element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], position, size),
        {"$type": "Game.UI.RoundedRect", "Color": "#0A1420C0", "Radius": [8]},
        {"$type": "Game.UI.Slider", "Fill": path + "/" + name + "/Fill:Engine.UI.UiElement", "Interactable": False}],
        "children": [
        {"name": "Fill", "components": [fill(), {"$type": "Game.UI.RoundedRect", "Color": fill_color,
                                                 "Radius": [8]}]}]}


def trade_button(path, name, position, size, money, caption_key):
    # A button that pays `money` on a tap; its price label shows the key with the price as {0}.
    button = path + "/" + name
    return {"name": name, "components": [
        element([0.5, 0], [0.5, 0], [0.5, 0], position, size),
        {"$type": "Game.UI.RoundedRect", "Color": BUTTON, "Radius": [14]}, {"$type": "Game.UI.ButtonPlus"},
        {"$type": "Game.UI.TradeButton", "action": 0, "money": money, "label": button + "/Price:Engine.UI.UiText"}],
        "children": [{"name": "Price", "components": [fill(), text("", 26), {"$type": "Game.UI.LocalizeText",
                                                                          "ID": caption_key}]}]}


def income_multiplier():
    # The multiplier's screen: what it does, the time left with its bar, and the button that buys a portion.
    path = "IncomeMultiplier/Panel"
    return screen_root("IncomeMultiplier", [
        {"$type": "Game.UI.Shop.IncomeMultiplierModal", "addTimeButton": path + "/AddTime:Game.UI.TradeButton"},
        {"$type": "Game.UI.Shop.IncomeMultiplierRewardAnalytics"},
        {"$type": "Game.UI.Shop.IncomeMultiplierUI", "timerLabel": path + "/Timer:Game.UI.LocalizeText",
         "unlimitedTimerFormat": "multiplier_unlimited", "hideTimerLabelOnExpire": False,
         "timerProgressBar": path + "/Bar:Game.UI.Slider", "maxMultiplierLabel": path + "/Multiplier:Engine.UI.UiText",
         "multiplierLabelFormat": "{0}"}], [
        {"name": "Panel", "components": [
            element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [380, 360]),
            {"$type": "Game.UI.RoundedRect", "Color": PANEL, "Radius": [24]}], "children": [
            {"name": "Title", "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, -20], [-40, 44]), text("", 32),
                {"$type": "Game.UI.LocalizeText", "ID": "multiplier_title"}]},
            {"name": "Multiplier", "components": [
                element([0.5, 1], [0.5, 1], [0.5, 1], [0, -76], [200, 64]), text("x2", 52, GOLD)]},
            {"name": "Timer", "components": [
                element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [300, 36]), text("", 28),
                {"$type": "Game.UI.LocalizeText", "ID": ""}]},
            slider(path, "Bar", [0, -40], [300, 20], GOLD),
            trade_button(path, "AddTime", [0, 24], [240, 60],
                         {"$type": "Game.Core.Trade.MoneyHard", "amount": MULTIPLIER_PRICE}, "multiplier_add")]}])


def icon_piece(name, sprite, size):
    # One flying icon or landing burst: a picture that catches no touches.
    return {"name": name, "components": [
        element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], size),
        {"$type": "Engine.UI.UiImage", "Sprite": sprite, "RaycastTarget": False}]}


def amount_text():
    # The floating amount of a payout, over the middle of the screen.
    return {"name": "RewardAmount", "components": [
        element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 80], [320, 56]), text("", 40, GOLD),
        {"$type": "Game.UI.Shop.RewardTextView", "infoText": "RewardAmount:Engine.UI.UiText",
         "positivePrefix": "+", "negativePrefix": ""}]}


def main():
    write("Game/UI/Modals/IncomeMultiplier", income_multiplier())
    write("Game/UI/Effects/MoneyIcon", icon_piece("MoneyIcon", "money_soft", [44, 44]))
    write("Game/UI/Effects/CrystalIcon", icon_piece("CrystalIcon", "icon_crystal", [40, 40]))
    write("Game/UI/Effects/RewardLanding", icon_piece("RewardLanding", "money_soft", [72, 72]))
    write("Game/UI/Effects/RewardAmount", amount_text())


if __name__ == "__main__":
    main()
