#!/usr/bin/env python3
"""Writes the quest screens: the card of the HUD's quest stack (content/Game/UI/Widgets/QuestCard.json), the
archive screen (content/Game/UI/Modals/QuestArchive.json) that shows an
archived quest with its reward, pays out its icons and leads to the next completed quest, and the first
healed patients reward (content/Game/UI/Modals/FirstPatients.json) with its multiplying buttons.
Deterministic; run it again after changing a value below, and commit what it writes."""
import os
from content_json import element, write_json

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
PANEL, BUTTON, TEXT, GOLD = "#1F3A5FF0", "#3FA34D", "#FFFFFF", "#FFE9A8"
ARCHIVE_PANEL = [380, 340]
FIRST_PATIENTS_PANEL = [400, 500]
# Tripling the first patients' reward costs crystals (the remote key "first_patient_reward_crystals_price"
# replaces it).
FIRST_PATIENTS_CRYSTAL_PRICE = 5
QUEST_CARD = "Game/UI/Widgets/QuestCard"
QUEST_CARD_SIZE = [280, 56]
# The card's two looks: in progress it is as wide as its title (at most the card), complete it is a shorter
# green claim; the completion sweeps and rings the gradient's greens over it, ending in the complete colour.
QUEST_COMPLETE = "#3FA34D"
QUEST_GRADIENT = [(0.3, "#8BE28B"), (0.65, "#5BBF7A"), (1, QUEST_COMPLETE)]


def write(path, data):
    write_json(CONTENT, path, data)


def fill():
    return element([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])


def text(value, size, color=TEXT, alignment=4):
    return {"$type": "Engine.UI.UiText", "Text": value, "FontSize": size, "Color": color, "Alignment": alignment}


def localized(name, parts, key, size, color=TEXT):
    return {"name": name, "components": parts + [text("", size, color), {"$type": "Game.UI.LocalizeText", "ID": key}]}


def reward_effects():
    # The payout's icons, as the bonus screens show them: soft money one icon per 100, crystals one each.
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


def quest_archive():
    # The archived quest's text, its reward and the claim button; the back key claims too.
    root = "QuestArchive"
    path = root + "/Panel"
    return {"name": root, "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": 100},
        {"$type": "Engine.UI.UiCanvasGroup"},
        {"$type": "Game.UI.Modals.CanvasModal"},
        {"$type": "Game.UI.ModalSound", "openSound": "sounds/pop.wav", "closeSound": ""},
        {"$type": "Game.UI.Clinic.QuestArchiveModal",
         "questDescriptionLabel": path + "/Description:Game.UI.LocalizeText",
         "questRewardLabel": path + "/Reward:Engine.UI.UiText",
         "rewardEffects": root + "/RewardEffects:Game.UI.Shop.RewardUIEffects",
         "claimButton": path + "/Claim:Game.UI.ButtonPlus",
         "rewardSource": "QuestReward"},
        {"$type": "Game.UI.Clinic.AnalyticalQuestReward", "paramId": "MoneySoft",
         "money": {"$type": "Game.Core.Trade.MoneyHard", "amount": 0}},
        {"$type": "Game.UI.Modals.BackButtonModalReaction", "reactions": ["Hide"]}], "children": [
        {"name": "Dim", "components": [fill(), {"$type": "Engine.UI.UiImage", "Color": "#0A1420A0"}]},
        {"name": "Panel", "components": [
            element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], ARCHIVE_PANEL),
            {"$type": "Game.UI.RoundedRect", "Color": PANEL, "Radius": [24]}], "children": [
            localized("Title", [element([0, 1], [1, 1], [0.5, 1], [0, -20], [-40, 44])], "quest_archive_title", 32,
                      GOLD),
            localized("Description", [element([0, 1], [1, 1], [0.5, 1], [0, -76], [-48, 96])], "quest", 24),
            {"name": "Reward", "components": [
                element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, -30], [300, 52]), text("", 40, GOLD)]},
            {"name": "Claim", "components": [
                element([0.5, 0], [0.5, 0], [0.5, 0], [0, 24], [220, 60]),
                {"$type": "Game.UI.RoundedRect", "Color": BUTTON, "Radius": [14]},
                {"$type": "Game.UI.ButtonPlus"}], "children": [
                localized("Label", [fill()], "quest_archive_claim", 26)]}]},
        reward_effects()]}


def trade_button(path, name, position, money, caption_key, colour):
    # A button that pays `money` on a tap; its price label shows the key with the price as {0} and the
    # factor as {1}.
    button = path + "/" + name
    return {"name": name, "components": [
        element([0.5, 0], [0.5, 0], [0.5, 0], position, [160, 56]),
        {"$type": "Game.UI.RoundedRect", "Color": colour, "Radius": [14]}, {"$type": "Game.UI.ButtonPlus"},
        {"$type": "Game.UI.TradeButton", "action": 0, "money": money, "label": button + "/Price:Engine.UI.UiText"}],
        "children": [localized("Price", [fill()], caption_key, 22)]}


def first_patients():
    # The first discharged patients: how many, how many the next clinic asks with the bar towards it, the
    # reward, and the buttons that multiply it for a video or crystals, or the plain claim; a tap on the
    # hint of a bigger reward floats its message.
    root = "FirstPatients"
    path = root + "/Panel"
    offers = path + "/Offers"
    top = lambda y, height: element([0, 1], [1, 1], [0.5, 1], [0, y], [-40, height])
    video = {"$type": "Game.Core.Trade.MoneyAds", "amount": 1}
    crystals = {"$type": "Game.Core.Trade.MoneyHard", "amount": FIRST_PATIENTS_CRYSTAL_PRICE}
    return {"name": root, "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": 100},
        {"$type": "Engine.UI.UiCanvasGroup"},
        {"$type": "Game.UI.Modals.CanvasModal"},
        {"$type": "Game.UI.ModalSound", "openSound": "sounds/pop.wav", "closeSound": ""},
        {"$type": "Game.UI.Clinic.FirstHealedPatientsModal",
         "healedText": path + "/Healed:Engine.UI.UiText",
         "needHealedText": path + "/NeedHealed:Engine.UI.UiText",
         "rewardSoftLabel": path + "/Reward:Engine.UI.UiText",
         "multipliedLabel": path + "/Multiplied/Label:Engine.UI.UiText",
         "appliedButton": path + "/Claim", "infoIncreaseReward": path + "/Info",
         "healedKey": "first_patients_healed", "needHealedKey": "first_patients_need",
         "continueGame": "first_patients_continue",
         "healedCountColor": "#8BE28B", "needHealedCountColor": GOLD,
         "progressLocationOpen": path + "/Progress:Game.UI.Slider",
         "multiplyButtons": [{"button": offers + "/Video:Game.UI.TradeButton", "multiplier": 2},
                             {"button": offers + "/Crystals:Game.UI.TradeButton", "multiplier": 3}],
         "messageRect": path + "/Message:Engine.UI.UiElement", "moveStep": 20, "duration": 0.35,
         "showingTime": 5, "startPos": [0, 150],
         "rewardUIEffects": root + "/RewardEffects:Game.UI.Shop.RewardUIEffects"},
        {"$type": "Game.UI.Clinic.HealedPatientsRewardAnalytics"},
        {"$type": "Game.UI.Modals.BackButtonModalReaction", "reactions": ["Hide"]}], "children": [
        {"name": "Dim", "components": [fill(), {"$type": "Engine.UI.UiImage", "Color": "#0A1420A0"}]},
        {"name": "Panel", "components": [
            element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], FIRST_PATIENTS_PANEL),
            {"$type": "Game.UI.RoundedRect", "Color": PANEL, "Radius": [24]}], "children": [
            localized("Title", [top(-20, 44)], "first_patients_title", 32, GOLD),
            {"name": "Healed", "components": [top(-76, 36), text("", 26)]},
            {"name": "NeedHealed", "components": [top(-118, 32), text("", 22)]},
            {"name": "Progress", "components": [
                element([0.5, 1], [0.5, 1], [0.5, 1], [0, -162], [300, 20]),
                {"$type": "Game.UI.RoundedRect", "Color": "#0A1420C0", "Radius": [8]},
                {"$type": "Game.UI.Slider", "Fill": path + "/Progress/Fill:Engine.UI.UiElement",
                 "Interactable": False}], "children": [
                {"name": "Fill", "components": [fill(), {"$type": "Game.UI.RoundedRect", "Color": GOLD,
                                                         "Radius": [8]}]}]},
            {"name": "Reward", "components": [top(-200, 56), text("", 40, GOLD)]},
            {"name": "Info", "components": [
                top(-262, 28), text("", 18, "#C9D6E8"), {"$type": "Game.UI.LocalizeText", "ID": "first_patients_more"},
                {"$type": "Game.UI.ButtonPlus"}]},
            {"name": "Message", "active": False, "components": [
                element([0.5, 0], [0.5, 0], [0.5, 0], [0, 150], [340, 40]),
                {"$type": "Game.UI.RoundedRect", "Color": "#0A1420E0", "Radius": [12]}], "children": [
                localized("Label", [fill()], "first_patients_more_message", 18)]},
            {"name": "Multiplied", "components": [element([0, 0], [1, 0], [0.5, 0], [0, 148], [-40, 48])],
             "children": [localized("Label", [fill()], "first_patients_multiplied", 34, GOLD)]},
            {"name": "Claim", "components": [
                element([0.5, 0], [0.5, 0], [0.5, 0], [0, 20], [220, 56]),
                {"$type": "Game.UI.RoundedRect", "Color": BUTTON, "Radius": [14]},
                {"$type": "Game.UI.ButtonPlus"}], "children": [
                localized("Label", [fill()], "quest_archive_claim", 26)]},
            {"name": "Offers", "components": [element([0, 0], [1, 0], [0.5, 0], [0, 84], [0, 56])], "children": [
                trade_button(offers, "Video", [-88, 0], video, "bank_multiply_video", BUTTON),
                trade_button(offers, "Crystals", [88, 0], crystals, "bank_multiply_crystals", "#2C5585")]}]},
        reward_effects()]}


def geometry(anchor_min, anchor_max, offset_min, offset_max):
    return {"AnchorMin": anchor_min, "AnchorMax": anchor_max, "OffsetMin": offset_min, "OffsetMax": offset_max}


def quest_card():
    # One quest of the HUD's stack: the reward's currency at the left, the title, the progress bar with the
    # value and the goal, and the mark of a completed quest; the stack places the card by its anchors.
    root = "QuestCard"
    base = root + "/Base"
    left = lambda y0, y1: geometry([0, 0.5], [0, 0.5], [6, y0], [42, y1])

    def design(width, height, fill_colour, title_colour, size, title_min, icon):
        return {"baseWidth": width, "baseHeight": height, "progressFillColor": fill_colour,
                "titleColor": title_colour, "titleSize": size,
                "titlePlace": geometry([0, 0], [1, 1], title_min, [-10, -4]), "iconPlace": icon}
    return {"name": root, "components": [
        element([0, 0], [0, 0], [0, 0], [0, 0], QUEST_CARD_SIZE),
        {"$type": "Engine.UI.UiCanvasGroup"},
        {"$type": "Game.UI.Clinic.QuestUI", "baseGroup": root + ":Engine.UI.UiCanvasGroup",
         "baseUI": base + ":Game.UI.RoundedRect", "baseButton": base + ":Game.UI.ButtonPlus",
         "completeBaseFill": base + "/CompleteFill:Engine.UI.UiCanvasGroup",
         "ignorePreInteractableParamIds": [],
         "title": base + "/Title:Game.UI.LocalizeText", "completeTitleId": "quest_complete",
         "progress": base + "/Progress:Game.UI.Slider", "progressLabel": base + "/Progress/Value:Engine.UI.UiText",
         "icon": base + "/Icon:Engine.UI.UiText", "completionFillShape": "shape_disc",
         "completionGradient": {"ColorKeys": [{"Time": t, "Color": c} for t, c in QUEST_GRADIENT]},
         "completeMark": base + "/Mark", "stateAnimationDuration": 1,
         "designInProgress": design(-QUEST_CARD_SIZE[0], QUEST_CARD_SIZE[1], "#5BBF7A", TEXT, 16, [48, 20],
                                    left(-18, 18)),
         "designComplete": design(250, 44, GOLD, TEXT, 18, [48, 4], left(-16, 16)),
         "stackIndent": [0, 8]},
        {"$type": "Game.UI.Clinic.AnalyticalQuestPanel"}], "children": [
        {"name": "Base", "components": [
            element([0, 0.5], [0, 0.5], [0, 0.5], [0, 0], QUEST_CARD_SIZE),
            {"$type": "Game.UI.RoundedRect", "Color": PANEL, "Radius": [14]},
            # Ringed as the HUD's panels are, so that the piled cards show their edges.
            {"$type": "Game.UI.AdvancedOutline", "Color": "#0A1420C0", "Radius": 1.2, "Pattern": 8},
            {"$type": "Game.UI.ButtonPlus"}],
         "children": [
            {"name": "CompleteFill", "components": [
                fill(), {"$type": "Engine.UI.UiCanvasGroup", "Alpha": 0, "BlocksRaycasts": False},
                {"$type": "Game.UI.RoundedRect", "Color": QUEST_COMPLETE, "Radius": [14]}]},
            {"name": "Icon", "components": [
                element([0, 0.5], [0, 0.5], [0.5, 0.5], [24, 0], [36, 36]), text("", 26)]},
            {"name": "Title", "components": [
                element([0, 0], [1, 1], [0.5, 0.5], [19, 8], [-58, -24]), text("", 16, alignment=3),
                {"$type": "Game.UI.LocalizeText", "ID": "quest"}]},
            {"name": "Progress", "components": [
                element([0, 0], [1, 0], [0.5, 0], [-8, 9], [-112, 8]),
                {"$type": "Game.UI.RoundedRect", "Color": "#0A1420C0", "Radius": [4]},
                {"$type": "Game.UI.Slider", "Fill": base + "/Progress/Fill:Engine.UI.UiElement",
                 "Interactable": False}], "children": [
                {"name": "Fill", "components": [fill(), {"$type": "Game.UI.RoundedRect", "Color": "#5BBF7A",
                                                         "Radius": [4]}]},
                {"name": "Value", "components": [
                    element([1, 0.5], [1, 0.5], [0, 0.5], [6, 0], [56, 18]), text("", 13, "#C9D6E8", 3)]}]},
            {"name": "Mark", "active": False, "components": [
                element([1, 1], [1, 1], [0.5, 0.5], [-6, -6], [22, 22]),
                {"$type": "Engine.UI.UiImage", "Sprite": "icon_star", "RaycastTarget": False}]}]}]}


def main():
    write(QUEST_CARD, quest_card())
    write("Game/UI/Modals/QuestArchive", quest_archive())
    write("Game/UI/Modals/FirstPatients", first_patients())


if __name__ == "__main__":
    main()
