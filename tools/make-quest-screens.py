#!/usr/bin/env python3
"""Writes the quest screens: the archive screen (content/Game/UI/Modals/QuestArchive.json) that shows an
archived quest with its reward, pays out its icons and leads to the next completed quest. Deterministic; run
it again after changing a value below, and commit what it writes."""
import os
from content_json import element, write_json

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
PANEL, BUTTON, TEXT, GOLD = "#1F3A5FF0", "#3FA34D", "#FFFFFF", "#FFE9A8"
ARCHIVE_PANEL = [380, 340]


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


def main():
    write("Game/UI/Modals/QuestArchive", quest_archive())


if __name__ == "__main__":
    main()
