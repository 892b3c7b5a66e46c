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
# Tripling the offline income costs crystals (the remote key "offline_income_price_crystal" replaces it).
BANK_CRYSTAL_PRICE = 10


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


def trade_button(path, name, position, size, money, caption_key, colour=BUTTON):
    # A button that pays `money` on a tap; its price label shows the key with the price as {0}.
    button = path + "/" + name
    return {"name": name, "components": [
        element([0.5, 0], [0.5, 0], [0.5, 0], position, size),
        {"$type": "Game.UI.RoundedRect", "Color": colour, "Radius": [14]}, {"$type": "Game.UI.ButtonPlus"},
        {"$type": "Game.UI.TradeButton", "action": 0, "money": money, "label": button + "/Price:Engine.UI.UiText"}],
        "children": [{"name": "Price", "components": [fill(), text("", 26), {"$type": "Game.UI.LocalizeText",
                                                                          "ID": caption_key}]}]}


def income_multiplier():
    # The multiplier's screen: what it does, the time left with its bar, and the button that buys a portion.
    path = "IncomeMultiplier/Panel"
    return screen_root("IncomeMultiplier", [
        {"$type": "Game.UI.Shop.IncomeMultiplierModal", "addTimeButton": path + "/AddTime:Game.UI.TradeButton"},
        {"$type": "Game.UI.Shop.IncomeMultiplierRewardAnalytics"},
        {"$type": "Game.UI.Shop.IncomeMultiplierUI", "timerLabel": path + "/Timer:Engine.UI.UiText",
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
                element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [300, 36]), text("", 28)]},
            slider(path, "Bar", [0, -40], [300, 20], GOLD),
            trade_button(path, "AddTime", [0, 24], [240, 60],
                         {"$type": "Game.Core.Trade.MoneyHard", "amount": MULTIPLIER_PRICE}, "multiplier_add")]}])


def reward_effects(path):
    # The payout's icons: soft money one icon per 100, crystals one per crystal, each burst landing once.
    def effect(param, icon, cost, sound):
        return {"paramId": param, "sound": sound,
                "riseParticles": {"lifetime": 1},
                "trailParticle": {"template": "Game/UI/Effects/" + icon, "lifetime": 0.618034, "limit": 10,
                                  "costPerUnit": cost, "spawnRatio": 20},
                "landingParticles": {"template": "Game/UI/Effects/RewardLanding", "lifetime": 0.381966,
                                     "shouldSpawnOnce": True}}
    return {"name": "RewardEffects", "components": [
        {"$type": "Game.UI.Shop.RewardUIEffects",
         "rewardEffects": [effect("MoneySoft", "MoneyIcon", 100, "sounds/coin.wav"),
                           effect("Hard", "CrystalIcon", 1, "sounds/coin.wav")],
         "rewardTextDatas": [{"paramId": "MoneySoft", "template": "Game/UI/Effects/RewardAmount",
                              "scaleDuration": 1, "moveDuration": 1}]}]}


def bank_button(path, name, position, money, multiplier, colour, caption_key):
    # A multiplying button: its price, and the factor the label shows as {1}.
    return trade_button(path, name, position, [150, 56], money, caption_key, colour)


def offline_income():
    # The bank's screen: the time away and how much of it the bank counted (the bars of a day), the money
    # and discharges it earned, and the buttons that double a gain or cancel a loss.
    path = "OfflineIncome/Panel"
    offers = path + "/Offers"
    video = {"$type": "Game.Core.Trade.MoneyAds", "amount": 1}
    crystals = {"$type": "Game.Core.Trade.MoneyHard", "amount": BANK_CRYSTAL_PRICE}
    return screen_root("OfflineIncome", [
        {"$type": "Game.UI.Shop.BankModal",
         "positiveSlider": path + "/Bars/Counted:Game.UI.Slider",
         "negativeSlider": path + "/Bars/Away:Game.UI.Slider",
         "fillPositiveSlider": path + "/Bars/Counted/Fill:Engine.UI.UiImage",
         "greenSliderTile": "bar_green", "redSliderTile": "bar_red",
         "playerAbsenceSpent": path + "/Away:Engine.UI.UiText",
         "durationLabel": path + "/Duration:Engine.UI.UiText",
         "rewardSoftLabel": path + "/Money:Engine.UI.UiText",
         "rewardUnitsLabel": path + "/Discharges:Engine.UI.UiText",
         "multipliedLabel": path + "/Multiplied/Label:Engine.UI.UiText",
         "bottomOfferPanel": path + "/Continue", "negativeRewardLabel": path + "/Loss",
         "negativeHintUI": path + "/LossHint", "multipliedUI": path + "/Multiplied",
         "unverifiedUI": path + "/Unverified", "rewardUnitsGroup": "Guests",
         "neutralRewardTextColor": "#FFFFFF",
         "positiveIncome": {"icon": "money_soft", "backgroundColor": "#2E7D32E6", "backgroundIconColor": "#1B5E20FF",
                            "titleColor": "#FFFFFFFF", "messageColor": "#E8F5E9FF", "sound": "coin",
                            "messageId": "income_positive"},
         "negativeIncome": {"icon": "money_soft", "backgroundColor": "#C62828E6", "backgroundIconColor": "#8E0000FF",
                            "titleColor": "#FFFFFFFF", "messageColor": "#FFEBEEFF", "sound": "pop",
                            "messageId": "income_negative"},
         "multiplyButtons": [
             {"button": offers + "/Video:Game.UI.TradeButton", "multiplier": 2},
             {"button": offers + "/Crystals:Game.UI.TradeButton", "multiplier": 3},
             {"button": offers + "/CancelVideo:Game.UI.TradeButton", "multiplier": 0},
             {"button": offers + "/CancelCrystals:Game.UI.TradeButton", "multiplier": 0}],
         "rewardUIEffects": "OfflineIncome/RewardEffects:Game.UI.Shop.RewardUIEffects"},
        {"$type": "Game.UI.Shop.BankRewardAnalytics", "moneyParam": "MoneySoft"}], [
        {"name": "Panel", "components": [
            element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [400, 480]),
            {"$type": "Game.UI.RoundedRect", "Color": PANEL, "Radius": [24]}], "children": [
            {"name": "Title", "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, -16], [-40, 44]), text("", 32),
                {"$type": "Game.UI.LocalizeText", "ID": "bank_title"}]},
            {"name": "Away", "components": [element([0, 1], [1, 1], [0.5, 1], [0, -64], [-40, 32]), text("", 22)]},
            {"name": "Bars", "components": [element([0.5, 1], [0.5, 1], [0.5, 1], [0, -104], [320, 24])], "children": [
                bar("OfflineIncome/Panel/Bars", "Away", "#C0392B"), bar("OfflineIncome/Panel/Bars", "Counted", "#FFFFFF",
                                                                       "bar_green")]},
            {"name": "Duration", "components": [element([0, 1], [1, 1], [0.5, 1], [0, -134], [-40, 28]),
                                               text("", 20, "#C9D6E8")]},
            {"name": "Money", "components": [element([0, 1], [1, 1], [0.5, 1], [0, -176], [-40, 48]), text("", 36)]},
            {"name": "Discharges", "components": [element([0, 1], [1, 1], [0.5, 1], [0, -226], [-40, 32]),
                                                 text("", 24)]},
            {"name": "Loss", "components": [element([0, 1], [1, 1], [0.5, 1], [0, -262], [-40, 28]),
                                           text("", 20, "#FF8A80"), {"$type": "Game.UI.LocalizeText", "ID": "bank_loss"}]},
            {"name": "LossHint", "components": [element([0, 1], [1, 1], [0.5, 1], [0, -290], [-40, 28]),
                                               text("", 18, "#C9D6E8"),
                                               {"$type": "Game.UI.LocalizeText", "ID": "bank_loss_hint"}]},
            {"name": "Unverified", "components": [element([0, 0], [1, 0], [0.5, 0], [0, 100], [-40, 28]),
                                                 text("", 18, GOLD),
                                                 {"$type": "Game.UI.LocalizeText", "ID": "bank_unverified"}]},
            {"name": "Continue", "components": [element([0, 0], [1, 0], [0.5, 0], [0, 130], [-40, 28]),
                                               text("", 20), {"$type": "Game.UI.LocalizeText", "ID": "bank_close_hint"}]},
            {"name": "Multiplied", "components": [element([0, 0], [1, 0], [0.5, 0], [0, 24], [-40, 56])], "children": [
                {"name": "Label", "components": [fill(), text("", 40, GOLD),
                                                 {"$type": "Game.UI.LocalizeText", "ID": "bank_multiplied"}]}]},
            {"name": "Offers", "components": [element([0, 0], [1, 0], [0.5, 0], [0, 20], [0, 64])], "children": [
                bank_button(offers, "Video", [-84, 0], video, 2, BUTTON, "bank_multiply_video"),
                bank_button(offers, "Crystals", [84, 0], crystals, 3, "#2C5585", "bank_multiply_crystals"),
                bank_button(offers, "CancelVideo", [-84, 0], video, 0, BUTTON, "bank_cancel_video"),
                bank_button(offers, "CancelCrystals", [84, 0], crystals, 0, "#2C5585", "bank_cancel_crystals")]}]},
        reward_effects("OfflineIncome")])


def bar(path, name, colour, tile=None):
    # A bar over the day: its fill stretches to the share of a day it shows.
    fill_parts = [element([0, 0], [0, 1], [0, 0.5], [0, 0], [0, 0])]
    fill_parts.append({"$type": "Engine.UI.UiImage", "Sprite": tile, "Color": "#FFFFFF"} if tile else
                      {"$type": "Engine.UI.UiImage", "Color": colour})
    return {"name": name, "components": [
        fill(), {"$type": "Engine.UI.UiImage", "Color": "#0A142060" if name == "Away" else "#00000000"},
        {"$type": "Game.UI.Slider", "Fill": path + "/" + name + "/Fill:Engine.UI.UiElement", "Interactable": False}],
        "children": [{"name": "Fill", "components": fill_parts}]}


def bar_tile(colour):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">\n'
            '<rect x="0" y="0" width="16" height="16" rx="3" fill="' + colour + '"/>\n</svg>\n')


def gift_sign():
    # The gift's sign over its anchor in the clinic: shown while a gift is offered, a tap asks for it.
    return {"name": "GiftSign", "components": [
        element([0, 0], [0, 0], [0.5, 0], [0, 0], [72, 72]), {"$type": "Game.UI.WorldAnchor", "CanvasOffset": [0, 24, 0]},
        {"$type": "Engine.UI.UiImage", "Color": "#F2B441"}, {"$type": "Engine.UI.UiButton"},
        {"$type": "Game.UI.Shop.GiftViewElement"}, {"$type": "Game.UI.Shop.GiftUIOpener"}], "children": [
        {"name": "Icon", "components": [element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [48, 48]),
                                        {"$type": "Engine.UI.UiImage", "Sprite": "money_soft", "RaycastTarget": False}]}]}


def gift():
    # The gift's screen: its amount, and the button that takes it for a video; closing declines it.
    path = "Gift/Panel"
    button = path + "/Take"
    return screen_root("Gift", [
        {"$type": "Game.UI.Shop.GiftModal", "amountLabel": path + "/Amount:Engine.UI.UiText",
         "hideIfNoAds": [button + "/VideoIcon"], "getMoneyButton": button + ":Game.UI.TradeButton",
         "getButtonLabel": button + "/Price:Engine.UI.UiText", "getButtonAdsFormat": "gift_take_video",
         "getButtonNoAdsFormat": "gift_take", "rewardParticles": "Gift/RewardEffects:Game.UI.Shop.RewardUIEffects"},
        {"$type": "Game.UI.Shop.GiftRewardAnalytics"},
        {"$type": "Game.UI.Shop.CallAdModalClose", "key": "int_gift_close", "moduleId": "Registration",
         "placement": "gift_close"}], [
        {"name": "Panel", "components": [
            element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [380, 320]),
            {"$type": "Game.UI.RoundedRect", "Color": PANEL, "Radius": [24]}], "children": [
            {"name": "Title", "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, -20], [-40, 44]), text("", 32),
                {"$type": "Game.UI.LocalizeText", "ID": "gift_title"}]},
            {"name": "Amount", "components": [
                element([0, 0.5], [1, 0.5], [0.5, 0.5], [0, 20], [-40, 56]), text("", 40, GOLD),
                {"$type": "Game.UI.LocalizeText", "ID": "gift_amount"}]},
            {"name": "Take", "components": [
                element([0.5, 0], [0.5, 0], [0.5, 0], [0, 24], [260, 64]),
                {"$type": "Game.UI.RoundedRect", "Color": BUTTON, "Radius": [14]}, {"$type": "Game.UI.ButtonPlus"},
                {"$type": "Game.UI.TradeButton", "action": 0, "money": {"$type": "Game.Core.Trade.MoneyAds", "amount": 1}}],
             "children": [
                 {"name": "VideoIcon", "components": [element([0, 0.5], [0, 0.5], [0, 0.5], [12, 0], [36, 36]),
                                                      {"$type": "Engine.UI.UiImage", "Color": "#FFFFFF"}]},
                 {"name": "Price", "components": [fill(), text("", 26)]}]}]},
        reward_effects("Gift")])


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
    write("Game/UI/Modals/OfflineIncome", offline_income())
    write("Game/UI/Modals/Gift", gift())
    write("Game/UI/Effects/GiftSign", gift_sign())
    for name, colour in (("bar_green", "#3FA34D"), ("bar_red", "#C0392B")):
        with open(os.path.join(CONTENT, "sprites", name + ".svg"), "w", encoding="utf-8") as out:
            out.write(bar_tile(colour))
    write("Game/UI/Effects/MoneyIcon", icon_piece("MoneyIcon", "money_soft", [44, 44]))
    write("Game/UI/Effects/CrystalIcon", icon_piece("CrystalIcon", "icon_crystal", [40, 40]))
    write("Game/UI/Effects/RewardLanding", icon_piece("RewardLanding", "money_soft", [72, 72]))
    write("Game/UI/Effects/RewardAmount", amount_text())


if __name__ == "__main__":
    main()
