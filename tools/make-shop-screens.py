#!/usr/bin/env python3
"""Writes the shop's screens (content/Game/UI/Modals/Shop.json, Purchase.json and those below): the shop with a
row of tabs over a vertical scroll view of one section per category (its dividers between the tabs), a tile
per lot of content/Game/Data/Shop/ShopInfo.json, per time travel and per skin chest below, one of crystals
for a video; the confirmation of a purchase, the price-and-buy screen of a reward paid in crystals
(Reward.json), the screen of a skin chest (Chest.json) and that of a newly unlocked skin (NewSkin.json). The
tiles' places are computed here, so the scroll view's content has its height without a layout pass.
The screens of the automatic offers follow: the starter pack's and the crystal packs' (a store lot each), the
skin chest's and the beginners' screen of the starter pack, and the ad-free lot's screen (NoAds.json, opened
from its tile); then the skins' collection (Skins.json, with the
templates of its group blocks and cards under Game/UI/Shop/) and the screen of one skin (Skin.json); last the
feedback screen (Feedback.json: rate the game, or write a review) and the feedback controller's own review
view (Game/UI/Shop/ReviewView.json). Deterministic; run it again after changing the
lots."""
import json
import os
from content_json import element, write_json

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
PRODUCT_PREFIX = "com.qz.idle.brightwardlane."

# The store categories (data/economy/StoreCategory.h) by name.
CATEGORY = {"None": 0, "Offers": 1, "Managers": 2, "Offline": 3, "Financial": 4, "TimeTravel": 5,
            "Crystals": 6, "SkinChests": 7}
# The tabs, left to right, with their labels; the shop's sections top to bottom, with their headers. The
# managers' page holds the offline and financial sections too, which have no tab of their own.
TABS = [("Offers", "Offers"), ("Managers", "Staff"), ("TimeTravel", "Time"), ("Crystals", "Crystals"),
        ("SkinChests", "Skins")]
SECTIONS = [("Offers", "Special offers"), ("Managers", "Managers"), ("Offline", "Offline income"),
            ("Financial", "Finances"), ("TimeTravel", "Time travel"), ("Crystals", "Crystals"),
            ("SkinChests", "Skin chests")]
# The section of each lot, by its product id without the prefix.
LOT_SECTIONS = {"starter_pack": "Offers", "crystals_small": "Crystals", "crystals_medium": "Crystals",
                "crystals_large": "Crystals", "managers": "Managers", "no_ads": "Offers"}
EMPTY_NOTE = "More is coming soon"
# The remote switch of a tile, by its section.
CUSTOMIZERS = {"Offers": "Game.UI.Shop.OfferCustomizer", "Crystals": "Game.UI.Shop.CrystalCustomizer",
               "Managers": "Game.UI.Shop.ManagerCustomizer"}
# The time travels sold for crystals: (tile name, hours, price); each pays the income of its hours at once.
TIME_TRAVELS = [("TimeTravel2h", 2, 40), ("TimeTravel8h", 8, 120)]
# The skin chests (content/Game/Data/Skins/ChestsInfo.json gives their odds, icons and prices), and the number
# of odds rows a chest's tile and screen show.
CHESTS = ["SmallChest", "BigChest"]
CHEST_ROWS = 2
# The buy button of a chest's screen once every skin is unlocked.
DISABLED = {"face": "#6F7480", "border": "#4A4F59", "text": "#FFFFFF"}

PANEL_MARGIN = [12, 32]
TITLE_HEIGHT = 56
TAB_HEIGHT = 44
DIVIDER = [2, 28]
HEADER_HEIGHT = 40
TILE = [196, 168]
TILE_GAP = 12
COLUMNS = 2
SECTION_GAP = 16
NOTE_HEIGHT = 48
PANEL, TILE_COLOR, BUTTON, TAB = "#1F3A5FF0", "#2C5585", "#3FA34D", "#2C5585"


def write(path, data):
    write_json(CONTENT, path, data)


def text(value, size, color="#FFFFFF", alignment=4):
    return {"$type": "Engine.UI.UiText", "Text": value, "FontSize": size, "Color": color, "Alignment": alignment}


def fill():
    return element([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])


def close_button():
    return {"name": "CloseButton", "components": [
        element([1, 1], [1, 1], [0.5, 0.5], [-32, -28], [44, 44]),
        {"$type": "Game.UI.RoundedRect", "Color": "#E2574C", "Radius": [12]}, {"$type": "Game.UI.ButtonPlus"}],
        "children": [{"name": "Label", "components": [fill(), text("X", 26)]}]}


def lot_tile(path, product, index):
    # A tile of one store product: what the lot gives, over the button with the store's price. A bundle of the
    # offers' section names each bonus with its title over its text, under a ribbon that goes once the
    # bundle's bonuses are owned; a manager lot tells what its managers do and names them, under a banner
    # that goes once they are at work; a crystal pack names its crystals.
    name = "Lot_" + product
    tile = path + "/" + name
    section = LOT_SECTIONS.get(product, "Crystals")
    money = {"$type": "Game.Monetisation.MoneyReal", "id": PRODUCT_PREFIX + product}
    if section == "Offers":
        lot = {"$type": "Game.UI.Shop.OfferLotUI", "tradeButton": tile + "/Buy:Game.UI.TradeButton",
               "titleColor": "#FFE9A8", "iconColor": "#FFD25E",
               "rewardLabels": [{"parent": tile + "/Reward", "title": tile + "/Reward/Title:Engine.UI.UiText",
                                 "description": tile + "/Reward/Text:Engine.UI.UiText"}]}
        icon = {"name": "Icon", "components": [
            element([0.5, 1], [0.5, 1], [0.5, 1], [0, -8], [48, 48]),
            {"$type": "Engine.UI.UiImage", "Sprite": "money_soft", "RaycastTarget": False}]}
        reward = {"name": "Reward", "active": False, "components": [
            element([0, 1], [1, 1], [0.5, 1], [0, -58], [-16, 52])], "children": [
            {"name": "Title", "components": [element([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 26]), text("", 22)]},
            {"name": "Text", "components": [element([0, 0], [1, 0], [0.5, 0], [0, 0], [0, 26]),
                                            text("", 18, "#B8C7DA")]}]}
        extra = [{"name": "Ribbon", "components": [
            element([1, 1], [1, 1], [1, 1], [-6, -6], [64, 24]),
            {"$type": "Game.UI.RoundedRect", "Color": "#E2574C", "Radius": [8]},
            {"$type": "Game.UI.Shop.PopupPromo", "money": money}],
            "children": [{"name": "Label", "components": [fill(), text("HOT", 16)]}]}]
    elif section == "Managers":
        lot = {"$type": "Game.UI.Shop.ManagerLotUI", "tradeButton": tile + "/Buy:Game.UI.TradeButton",
               "descriptionLabel": tile + "/Description:Engine.UI.UiText",
               "rewardLabels": [{"parent": tile + "/Reward", "description": tile + "/Reward/Text:Engine.UI.UiText"}],
               "bonusSpriteColor": ["#FFD25E"]}
        icon = {"name": "Description", "components": [
            element([0, 1], [1, 1], [0.5, 1], [0, -70], [-16, 36]), text("", 16, "#B8C7DA")]}
        reward = {"name": "Reward", "active": False, "components": [
            element([0, 1], [1, 1], [0.5, 1], [0, -34], [-16, 32])],
            "children": [{"name": "Text", "components": [fill(), text("", 24)]}]}
        # A banner that goes once the managers are at work.
        extra = [{"name": "Ribbon", "components": [
            element([1, 1], [1, 1], [1, 1], [-6, -6], [64, 24]),
            {"$type": "Game.UI.RoundedRect", "Color": "#3FA34D", "Radius": [8]},
            {"$type": "Game.UI.Shop.BonusPromo", "bonusCategories": ["Managers"]}],
            "children": [{"name": "Label", "components": [fill(), text("NEW", 16)]}]}]
    else:
        lot = {"$type": "Game.UI.Shop.CrystalLotUI", "tradeButton": tile + "/Buy:Game.UI.TradeButton",
               "rewardLabels": [{"parent": tile + "/Reward", "description": tile + "/Reward/Text:Engine.UI.UiText"}]}
        icon = {"name": "Icon", "components": [
            element([0.5, 1], [0.5, 1], [0.5, 1], [0, -12], [56, 56]),
            {"$type": "Engine.UI.UiImage", "Sprite": "icon_crystal", "RaycastTarget": False}]}
        reward = {"name": "Reward", "active": False, "components": [
            element([0, 1], [1, 1], [0.5, 1], [0, -72], [-16, 36])],
            "children": [{"name": "Text", "components": [fill(), text("", 24)]}]}
        extra = []
    return {"name": name, "components": [
        element([0, 1], [0, 1], [0, 1], tile_place(index), TILE),
        {"$type": "Game.UI.RoundedRect", "Color": TILE_COLOR, "Radius": [16]}, lot,
        # The remote shop configuration may switch the lot off, by its id without the prefix.
        {"$type": CUSTOMIZERS[section], "lotId": product}],
        "children": [icon, reward,
            {"name": "Buy", "components": [
                element([0.5, 0], [0.5, 0], [0.5, 0], [0, 12], [TILE[0] - 32, 44]),
                {"$type": "Game.UI.RoundedRect", "Color": BUTTON, "Radius": [12]}, {"$type": "Game.UI.ButtonPlus"},
                {"$type": "Game.UI.TradeButton", "action": 0, "money": money,
                 "label": tile + "/Buy/Price:Engine.UI.UiText"},
                {"$type": "Game.UI.Shop.TradeButtonFirebaseAnalytics", "inappId": "",
                 "isManager": section == "Managers"}],
             "children": [{"name": "Price", "components": [fill(), text("", 22)]}]}] + extra}


def no_ads_badge(size, font):
    # The ad-free lot's mark: "AD" on a grey plate under a red bar.
    return [{"name": "Plate", "components": [
        element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [size, size * 0.7]),
        {"$type": "Game.UI.RoundedRect", "Color": "#B8C7DA", "Radius": [size * 0.15]}],
        "children": [{"name": "Label", "components": [fill(), text("AD", font, "#1F3A5F")]}]},
        {"name": "Bar", "components": [
            element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [size * 1.1, size * 0.12]),
            {"$type": "Game.UI.RoundedRect", "Color": "#E2574C", "Radius": [size * 0.06]}]}]


def no_ads_tile(path, index):
    # The ad-free lot: its name and what it does, and a button to its own screen, which sells it; once
    # bought, the button goes (as a bundle's ribbon does) and uncovers the note under it that the clinic is
    # free of ads.
    name = "Lot_no_ads"
    button = element([0.5, 0], [0.5, 0], [0.5, 0], [0, 12], [TILE[0] - 32, 44])
    return {"name": name, "components": [
        element([0, 1], [0, 1], [0, 1], tile_place(index), TILE),
        {"$type": "Game.UI.RoundedRect", "Color": TILE_COLOR, "Radius": [16]},
        {"$type": "Game.UI.Shop.OfferCustomizer", "lotId": "no_ads"}],
        "children": [
            {"name": "Icon", "components": [element([0.5, 1], [0.5, 1], [0.5, 1], [0, -8], [48, 48])],
             "children": no_ads_badge(40, 18)},
            {"name": "Title", "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, -58], [-16, 26])] + localized("bonus_noads", 22, "#FFE9A8")},
            {"name": "Text", "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, -84], [-16, 26])] + localized("shop_noads_short", 16, "#B8C7DA")},
            {"name": "Owned", "components": [button] + localized("shop_noads_owned", 20, "#B8C7DA")},
            {"name": "More", "components": [
                button, {"$type": "Game.UI.RoundedRect", "Color": BUTTON, "Radius": [12]},
                {"$type": "Game.UI.ButtonPlus"},
                {"$type": "Game.UI.Modals.ShowModalButton", "modal": {"type": "Game.UI.Shop.NoAdsModal"},
                 "modalsInfo": "Game/UI/ModalsInfo"},
                {"$type": "Game.UI.Shop.PopupPromo",
                 "money": {"$type": "Game.Monetisation.MoneyReal", "id": PRODUCT_PREFIX + "no_ads"}}],
             "children": [{"name": "Label", "components": [fill()] + localized("shop_noads_more", 22)}]}]}


def no_ads_screen():
    # The screen of the ad-free lot: its mark, what it does, and the buy button at the store's price; it
    # hides once the clinic is free of ads.
    panel = "NoAds/Panel"
    buy = panel + "/BuyButton"
    return {"name": "NoAds", "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": 100},
        {"$type": "Engine.UI.UiCanvasGroup"},
        {"$type": "Game.UI.Modals.CanvasModal"},
        {"$type": "Game.UI.ModalSound", "openSound": "sounds/pop.wav", "closeSound": ""},
        {"$type": "Game.UI.Shop.NoAdsModal", "tradeButton": buy + ":Game.UI.TradeButton",
         "closeButton": panel + "/CloseButton:Game.UI.ButtonPlus"},
        {"$type": "Game.UI.Modals.BackButtonModalReaction", "reactions": ["Hide"]}], "children": [
        {"name": "Dim", "components": [fill(), {"$type": "Engine.UI.UiImage", "Color": "#0A1420A0"}]},
        {"name": "Panel", "components": [
            element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [420, 380]),
            {"$type": "Game.UI.RoundedRect", "Color": OFFER_PANEL, "Radius": [24]},
            {"$type": "Game.UI.AdvancedOutline", "Color": "#0A142099", "Radius": 1.5, "Pattern": 8}], "children": [
            {"name": "Title", "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, -18], [-96, 44])] + localized("offer_noads_title", 32)},
            {"name": "Icon", "components": [element([0.5, 1], [0.5, 1], [0.5, 1], [0, -72], [96, 96])],
             "children": no_ads_badge(84, 36)},
            {"name": "Description", "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, -184], [-48, 72])] +
                localized("bonus_noads_desc", 22, "#FFE9A8")},
            {"name": "BuyButton", "components": [
                element([0.5, 0], [0.5, 0], [0.5, 0], [0, 24], [240, 60]),
                {"$type": "Game.UI.RoundedRect", "Color": BUTTON, "Radius": [16]}, {"$type": "Game.UI.ButtonPlus"},
                {"$type": "Game.UI.TradeButton", "action": 0,
                 "money": {"$type": "Game.Monetisation.MoneyReal", "id": PRODUCT_PREFIX + "no_ads"},
                 "label": buy + "/Price:Engine.UI.UiText"},
                {"$type": "Game.UI.Shop.TradeButtonFirebaseAnalytics", "inappId": "", "isManager": False}],
             "children": [{"name": "Price", "components": [fill(), text("", 28)]}]},
            close_button()]}]}


def tile_place(index):
    column, row = index % COLUMNS, index // COLUMNS
    return [column * (TILE[0] + TILE_GAP), -(HEADER_HEIGHT + row * (TILE[1] + TILE_GAP))]


def time_travel_tile(path, travel, index):
    # A tile of a time travel: its hours, what it pays now (following the clinic's income), and its price in
    # crystals. A tap opens the reward's screen when the crystals suffice; else the shop shows its crystals.
    name, hours, price = travel
    tile = path + "/" + name
    return {"name": name, "components": [
        element([0, 1], [0, 1], [0, 1], tile_place(index), TILE),
        {"$type": "Game.UI.RoundedRect", "Color": TILE_COLOR, "Radius": [16]},
        {"$type": "Game.UI.Shop.RewardUI",
         "rewardInfo": {"$type": "Game.Logic.Rewards.TimeTravelMoneyRewardInfo", "hours": hours,
                        "targetParam": "MoneySoft"},
         "paramId": "MoneyGeneration", "rewardTitle": tile + "/Title:Engine.UI.UiText",
         "rewardDescription": tile + "/Description:Engine.UI.UiText", "rewardIcon": tile + "/Icon:Engine.UI.UiImage",
         "rewardTitleFormat": "{0}", "tradeButton": tile + "/Buy:Game.UI.TradeButton",
         "categoryToScroll": CATEGORY["Crystals"], "button": tile + "/Buy:Game.UI.ButtonPlus"},
        {"$type": "Game.UI.Shop.TimeTravelCustomizer", "lotId": name}],
        "children": [
            {"name": "Icon", "components": [
                element([0, 1], [0, 1], [0, 1], [12, -12], [40, 40]),
                {"$type": "Engine.UI.UiImage", "Sprite": "money_soft", "RaycastTarget": False}]},
            {"name": "Title", "components": [
                element([0, 1], [1, 1], [0.5, 1], [24, -12], [-72, 40]), text("", 26)]},
            {"name": "Description", "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, -58], [-16, 48]), text("", 22, "#FFE9A8")]},
            {"name": "Buy", "components": [
                element([0.5, 0], [0.5, 0], [0.5, 0], [0, 12], [TILE[0] - 32, 44]),
                {"$type": "Game.UI.RoundedRect", "Color": BUTTON, "Radius": [12]}, {"$type": "Game.UI.ButtonPlus"},
                {"$type": "Game.UI.TradeButton", "action": 2,
                 "money": {"$type": "Game.Core.Trade.MoneyHard", "amount": price},
                 "label": tile + "/Buy/Price:Engine.UI.UiText"},
                {"$type": "Game.UI.Shop.ShopModalOpenerOnTradeFail", "sourceName": "Shop"}],
             "children": [{"name": "Price", "components": [fill(), text("", 22)]}]}]}


def odds_rows(path, top, height, size, split=0.5):
    # A row per rarity a chest can give: the rarity's name on the left, its chance on the right of `split`.
    rows = []
    for i in range(CHEST_ROWS):
        y = -(top + i * height)
        rows.append({"name": "Rarity%d" % i, "components": [
            element([0, 1], [split, 1], [0, 1], [10, y], [-10, height]), text("", size, "#FFFFFF", 3)]})
        rows.append({"name": "Chance%d" % i, "components": [
            element([split, 1], [1, 1], [1, 1], [-10, y], [-10, height]), text("", size, "#FFE9A8", 5)]})
    texts = {"nameChest": path + "/Name:Engine.UI.UiText",
             "skinRarityText": [path + "/Rarity%d:Engine.UI.UiText" % i for i in range(CHEST_ROWS)],
             "dropChanceText": [path + "/Chance%d:Engine.UI.UiText" % i for i in range(CHEST_ROWS)]}
    return rows, texts


def chest_tile(path, chest, index):
    # A tile of a skin chest: its name, odds and icon over the button with its crystal price; a tap opens the
    # chest's screen when the crystals suffice, else the shop shows its crystals.
    name = "Chest_" + chest
    tile = path + "/" + name
    rows, texts = odds_rows(tile, 56, 24, 16, 0.4)
    return {"name": name, "components": [
        element([0, 1], [0, 1], [0, 1], tile_place(index), TILE),
        {"$type": "Game.UI.RoundedRect", "Color": TILE_COLOR, "Radius": [16]},
        dict({"$type": "Game.UI.Shop.ChestLotUI", "chestId": chest, "chestIcon": tile + "/Icon:Engine.UI.UiImage",
              "tradeButton": tile + "/Buy:Game.UI.TradeButton", "button": tile + "/Buy:Game.UI.ButtonPlus"},
             **texts),
        {"$type": "Game.UI.Shop.ChestCustomizer", "lotId": chest}],
        "children": [
            {"name": "Icon", "components": [
                element([0, 1], [0, 1], [0, 1], [8, -8], [44, 38]),
                {"$type": "Engine.UI.UiImage", "RaycastTarget": False}]},
            {"name": "Name", "components": [
                element([0, 1], [1, 1], [0.5, 1], [26, -10], [-68, 36]), text("", 22)]}] + rows + [
            {"name": "Buy", "components": [
                element([0.5, 0], [0.5, 0], [0.5, 0], [0, 12], [TILE[0] - 32, 44]),
                {"$type": "Game.UI.RoundedRect", "Color": BUTTON, "Radius": [12]}, {"$type": "Game.UI.ButtonPlus"},
                {"$type": "Game.UI.TradeButton", "action": 2, "label": tile + "/Buy/Price:Engine.UI.UiText"},
                {"$type": "Game.UI.Shop.ShopModalOpenerOnTradeFail", "sourceName": "Shop"}],
             "children": [{"name": "Price", "components": [fill(), text("", 22)]}]}]}


def video_tile(path, index):
    # The tile of crystals for a rewarded video: how many a video gives, the button, and in its place the
    # remaining cooldown while one runs.
    name = "CrystalsForVideo"
    tile = path + "/" + name
    return {"name": name, "components": [
        element([0, 1], [0, 1], [0, 1], tile_place(index), TILE),
        {"$type": "Game.UI.RoundedRect", "Color": TILE_COLOR, "Radius": [16]},
        {"$type": "Game.UI.Shop.RVCrystalLotUI", "crystalCountText": tile + "/Count:Engine.UI.UiText",
         "tradeButton": tile + "/Watch:Game.UI.TradeButton", "timerText": tile + "/Timer/Text:Engine.UI.UiText",
         "timerBlock": tile + "/Timer", "format": "+{0}", "rewardSource": "Store", "timerKey": "will_available_via"}],
        "children": [
            {"name": "Icon", "components": [
                element([0.5, 1], [0.5, 1], [0.5, 1], [0, -12], [56, 56]),
                {"$type": "Engine.UI.UiImage", "Sprite": "icon_crystal", "RaycastTarget": False}]},
            {"name": "Count", "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, -72], [-16, 36]), text("", 24)]},
            {"name": "Watch", "components": [
                element([0.5, 0], [0.5, 0], [0.5, 0], [0, 12], [TILE[0] - 32, 44]),
                {"$type": "Game.UI.RoundedRect", "Color": BUTTON, "Radius": [12]}, {"$type": "Game.UI.ButtonPlus"},
                {"$type": "Game.UI.TradeButton", "action": 0, "money": {"$type": "Game.Core.Trade.MoneyAds"},
                 "label": tile + "/Watch/Price:Engine.UI.UiText"},
                {"$type": "Game.UI.Shop.TradeButtonFirebaseAnalytics", "inappId": "", "isManager": False}],
             "children": [{"name": "Price", "components": [fill(), text("", 22)]}]},
            {"name": "Timer", "active": False, "components": [
                element([0.5, 0], [0.5, 0], [0.5, 0], [0, 12], [TILE[0] - 32, 44]),
                {"$type": "Game.UI.RoundedRect", "Color": "#1B2F4C", "Radius": [12]}],
             "children": [{"name": "Text", "components": [fill(), text("", 20, "#B8C7DA")]}]}]}


def section(category, header, lots, top):
    # A section: its header, then its tiles in rows, or a note while it has none. Returns it and its height.
    path = "Shop/Panel/Scroll/Content/" + category
    travels = TIME_TRAVELS if category == "TimeTravel" else []
    chests = CHESTS if category == "SkinChests" else []
    videos = 1 if category == "Crystals" else 0
    count = len(lots) + len(travels) + len(chests) + videos
    rows = (count + COLUMNS - 1) // COLUMNS
    height = HEADER_HEIGHT + (rows * (TILE[1] + TILE_GAP) - TILE_GAP if rows else NOTE_HEIGHT)
    children = [{"name": "Header", "components": [
        element([0, 1], [1, 1], [0.5, 1], [0, 0], [0, HEADER_HEIGHT]), text(header, 28, "#FFE9A8", 3)]}]
    children += [no_ads_tile(path, i) if product == "no_ads" else lot_tile(path, product, i)
                 for i, product in enumerate(lots)]
    children += [time_travel_tile(path, travel, len(lots) + i) for i, travel in enumerate(travels)]
    children += [chest_tile(path, chest, len(lots) + len(travels) + i) for i, chest in enumerate(chests)]
    if videos:
        children.append(video_tile(path, len(lots)))
    if not count:
        children.append({"name": "Note", "components": [
            element([0, 1], [1, 1], [0.5, 1], [0, -HEADER_HEIGHT], [0, NOTE_HEIGHT]),
            text(EMPTY_NOTE, 20, "#B8C7DA", 3)]})
    return {"name": category, "components": [
        element([0, 1], [1, 1], [0.5, 1], [0, -top], [0, height])], "children": children}, height


def shop():
    with open(os.path.join(CONTENT, "Game/Data/Shop/ShopInfo.json")) as f:
        lots = [lot["productId"][len(PRODUCT_PREFIX):] for lot in json.load(f)["lots"]]
    sections, top = [], SECTION_GAP / 2
    for category, header in SECTIONS:
        made, height = section(category, header, [p for p in lots if LOT_SECTIONS.get(p) == category], top)
        sections.append(made)
        top += height + SECTION_GAP
    content_height = top

    # The tabs share the row; a divider stands between two tabs, and the dividers beside the current
    # category's tab are hidden (the offers' at first).
    tabs, dividers = [], []
    width = 1.0 / len(TABS)
    for i, (category, label) in enumerate(TABS):
        tabs.append({"name": "Tab" + category, "components": [
            element([i * width, 0], [(i + 1) * width, 1], [0.5, 0.5], [0, 0], [-4, 0]),
            {"$type": "Game.UI.RoundedRect", "Color": TAB, "Radius": [10]}, {"$type": "Game.UI.ButtonPlus"}],
            "children": [{"name": "Label", "components": [fill(), text(label, 20)]}]})
        if i > 0:
            dividers.append({"name": "Divider%d" % i, "active": i != 1, "components": [
                element([i * width, 0.5], [i * width, 0.5], [0.5, 0.5], [0, 0], DIVIDER),
                {"$type": "Engine.UI.UiImage", "Color": "#FFFFFF80", "RaycastTarget": False}]})
    separators = []
    for i, (category, _) in enumerate(TABS):
        near = [d for d in (i, i + 1) if 1 <= d < len(TABS)]
        separators.append({"id": CATEGORY[category],
                           "separators": ["Shop/Panel/Tabs/Divider%d" % d for d in near]})
    categories = []
    for category, _ in SECTIONS:
        entry = {"id": CATEGORY[category],
                 "content": "Shop/Panel/Scroll/Content/%s:Engine.UI.UiElement" % category}
        if any(c == category for c, _ in TABS):
            entry["button"] = "Shop/Panel/Tabs/Tab%s:Game.UI.ButtonPlus" % category
        categories.append(entry)

    scroll_top = TITLE_HEIGHT + TAB_HEIGHT + 12
    return {"name": "Shop", "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": 100},
        {"$type": "Engine.UI.UiCanvasGroup"},
        {"$type": "Game.UI.Modals.CanvasModal", "isReusable": True},
        {"$type": "Game.UI.Shop.ShopModal", "scrollRect": "Shop/Panel/Scroll:Engine.UI.UiScrollRect",
         "scrollDuration": 0.3, "categories": categories, "separatorCategories": separators,
         "closeButton": "Shop/Panel/CloseButton:Game.UI.ButtonPlus"},
        {"$type": "Game.UI.Modals.BackButtonModalReaction", "reactions": ["Hide"]}], "children": [
        {"name": "Dim", "components": [fill(), {"$type": "Engine.UI.UiImage", "Color": "#0A1420A0"}]},
        {"name": "Panel", "components": [
            element([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-2 * PANEL_MARGIN[0], -2 * PANEL_MARGIN[1]]),
            {"$type": "Game.UI.RoundedRect", "Color": PANEL, "Radius": [24]}], "children": [
            {"name": "Title", "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, -8], [-120, TITLE_HEIGHT - 8]), text("Shop", 36)]},
            close_button(),
            {"name": "Tabs", "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, -TITLE_HEIGHT], [-24, TAB_HEIGHT])],
             "children": tabs + dividers},
            {"name": "Scroll", "components": [
                element([0, 0], [1, 1], [0.5, 1], [0, -scroll_top], [-24, -scroll_top - 12]),
                {"$type": "Engine.UI.UiScrollRect", "Content": "Shop/Panel/Scroll/Content:Engine.UI.UiElement",
                 "Horizontal": False, "Vertical": True}], "children": [
                {"name": "Content", "components": [
                    element([0, 1], [1, 1], [0.5, 1], [0, 0], [0, content_height])],
                 "children": sections}]}]}]}


def purchase():
    # The confirmation of a purchase: what was bought, and the button that closes it.
    return {"name": "Purchase", "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": 100},
        {"$type": "Engine.UI.UiCanvasGroup"},
        {"$type": "Game.UI.Modals.CanvasModal"},
        {"$type": "Game.UI.Shop.PurchaseModal", "rewardLabel": "Purchase/Panel/Reward:Engine.UI.UiText",
         "iconInfos": [{"bonus": "DoubleIncome", "color": "#FFD25E"}],
         "closeButton": "Purchase/Panel/OkButton:Game.UI.ButtonPlus"},
        {"$type": "Game.UI.Modals.BackButtonModalReaction", "reactions": ["Hide"]}], "children": [
        {"name": "Dim", "components": [fill(), {"$type": "Engine.UI.UiImage", "Color": "#0A1420A0"}]},
        {"name": "Panel", "components": [
            element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [360, 260]),
            {"$type": "Game.UI.RoundedRect", "Color": PANEL, "Radius": [24]}], "children": [
            {"name": "Title", "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, -20], [-40, 44]), text("Thank you!", 34)]},
            {"name": "Reward", "components": [
                element([0, 0.5], [1, 0.5], [0.5, 0.5], [0, 10], [-40, 60]), text("", 28, "#FFE9A8")]},
            {"name": "OkButton", "components": [
                element([0.5, 0], [0.5, 0], [0.5, 0], [0, 20], [160, 52]),
                {"$type": "Game.UI.RoundedRect", "Color": BUTTON, "Radius": [14]}, {"$type": "Game.UI.ButtonPlus"}],
             "children": [{"name": "Label", "components": [fill(), text("OK", 26)]}]}]}]}


def reward():
    # The price-and-buy screen of a reward paid in crystals: what it is, what it pays now, the buy button.
    button = "Reward/Panel/BuyButton"
    return {"name": "Reward", "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": 100},
        {"$type": "Engine.UI.UiCanvasGroup"},
        {"$type": "Game.UI.Modals.CanvasModal"},
        {"$type": "Game.UI.Shop.RewardModal", "rewardImage": "Reward/Panel/Icon:Engine.UI.UiImage",
         "rewardTitle": "Reward/Panel/Title:Engine.UI.UiText", "rewardLabel": "Reward/Panel/Reward:Engine.UI.UiText",
         "tradeButton": button + ":Game.UI.TradeButton",
         "tradeButtonAnalytics": button + ":Game.Monetisation.Analytics.AnalyticalTradeButton",
         "closeButton": "Reward/Panel/CloseButton:Game.UI.ButtonPlus"},
        {"$type": "Game.UI.Modals.BackButtonModalReaction", "reactions": ["Hide"]}], "children": [
        {"name": "Dim", "components": [fill(), {"$type": "Engine.UI.UiImage", "Color": "#0A1420A0"}]},
        {"name": "Panel", "components": [
            element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [380, 340]),
            {"$type": "Game.UI.RoundedRect", "Color": PANEL, "Radius": [24]}], "children": [
            {"name": "Title", "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, -20], [-80, 72]), text("", 24)]},
            {"name": "CloseButton", "components": [
                element([1, 1], [1, 1], [0.5, 0.5], [-32, -28], [44, 44]),
                {"$type": "Game.UI.RoundedRect", "Color": "#E2574C", "Radius": [12]}, {"$type": "Game.UI.ButtonPlus"}],
             "children": [{"name": "Label", "components": [fill(), text("X", 26)]}]},
            {"name": "Icon", "components": [
                element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 36], [64, 64]),
                {"$type": "Engine.UI.UiImage", "Sprite": "money_soft", "RaycastTarget": False}]},
            {"name": "Reward", "components": [
                element([0, 0.5], [1, 0.5], [0.5, 0.5], [0, -30], [-40, 44]), text("", 28, "#FFE9A8")]},
            {"name": "BuyButton", "components": [
                element([0.5, 0], [0.5, 0], [0.5, 0], [0, 20], [200, 56]),
                {"$type": "Game.UI.RoundedRect", "Color": BUTTON, "Radius": [14]}, {"$type": "Game.UI.ButtonPlus"},
                {"$type": "Game.UI.TradeButton", "action": 0, "label": button + "/Price:Engine.UI.UiText"},
                {"$type": "Game.UI.Shop.TradeButtonFirebaseAnalytics", "inappId": "", "isManager": False},
                {"$type": "Game.Monetisation.Analytics.AnalyticalTradeButton", "itemId": "",
                 "currencies": ["Hard"]},
                {"$type": "Game.UI.Shop.RewardPurchaseAnalytics"},
                {"$type": "Game.UI.Shop.ShopModalOpenerOnTradeFail", "sourceName": "Reward"}],
             "children": [{"name": "Price", "components": [fill(), text("", 26)]}]}]}]}


def chest_screen():
    # The screen of a skin chest: its name, odds and icon, and the button that buys it for crystals.
    panel = "Chest/Panel"
    button = panel + "/BuyButton"
    rows, texts = odds_rows(panel, 150, 34, 24)
    return {"name": "Chest", "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": 100},
        {"$type": "Engine.UI.UiCanvasGroup"},
        {"$type": "Game.UI.Modals.CanvasModal"},
        dict({"$type": "Game.UI.Shop.ChestPopupModal", "priceText": button + "/Price:Engine.UI.UiText",
              "chestImage": panel + "/Icon:Engine.UI.UiImage",
              "analyticalTradeButton": button + ":Game.Monetisation.Analytics.AnalyticalTradeButton",
              "tradeButton": button + ":Game.UI.TradeButton", "buttonPlus": button + ":Game.UI.ButtonPlus",
              "tradeButtonColor": button + ":Game.UI.ButtonColor", "disableState": DISABLED,
              "closeButton": panel + "/CloseButton:Game.UI.ButtonPlus"}, **texts),
        {"$type": "Game.UI.Modals.BackButtonModalReaction", "reactions": ["Hide"]}], "children": [
        {"name": "Dim", "components": [fill(), {"$type": "Engine.UI.UiImage", "Color": "#0A1420A0"}]},
        {"name": "Panel", "components": [
            element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [380, 320]),
            {"$type": "Game.UI.RoundedRect", "Color": PANEL, "Radius": [24]}], "children": [
            {"name": "Name", "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, -20], [-80, 44]), text("", 32)]},
            {"name": "CloseButton", "components": [
                element([1, 1], [1, 1], [0.5, 0.5], [-32, -28], [44, 44]),
                {"$type": "Game.UI.RoundedRect", "Color": "#E2574C", "Radius": [12]}, {"$type": "Game.UI.ButtonPlus"}],
             "children": [{"name": "Label", "components": [fill(), text("X", 26)]}]},
            {"name": "Icon", "components": [
                element([0.5, 1], [0.5, 1], [0.5, 1], [0, -70], [84, 70]),
                {"$type": "Engine.UI.UiImage", "RaycastTarget": False}]}] + rows + [
            {"name": "BuyButton", "components": [
                element([0.5, 0], [0.5, 0], [0.5, 0], [0, 20], [200, 56]),
                {"$type": "Game.UI.RoundedRect", "Color": BUTTON, "Radius": [14]}, {"$type": "Game.UI.ButtonPlus"},
                {"$type": "Game.UI.ButtonColor", "text": "Price",
                 "interactable": {"face": BUTTON, "border": "#2E7A39", "text": "#FFFFFF"},
                 "nonInteractable": {"face": "#5C8F63", "border": "#2E7A39", "text": "#D0D6DE"}},
                {"$type": "Game.UI.TradeButton", "action": 0, "label": button + "/Price:Engine.UI.UiText"},
                {"$type": "Game.UI.Shop.ChestTradeFirebaseAnalytics"},
                {"$type": "Game.Monetisation.Analytics.AnalyticalTradeButton", "itemId": "",
                 "currencies": ["Hard"]},
                {"$type": "Game.UI.Shop.ShopModalOpenerOnTradeFail", "sourceName": "Chest"}],
             "children": [{"name": "Price", "components": [fill(), text("", 26)]}]}]}]}


def new_skin_screen():
    # The screen of a newly unlocked skin: whose it is, its name and rarity on the rarity's colour, its
    # picture and slogan.
    panel = "NewSkin/Panel"
    return {"name": "NewSkin", "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": 100},
        {"$type": "Engine.UI.UiCanvasGroup"},
        {"$type": "Game.UI.Modals.CanvasModal"},
        {"$type": "Game.UI.Shop.NewSkinPopupModal", "employeeNameText": panel + "/Employee:Engine.UI.UiText",
         "skinNameText": panel + "/Name:Engine.UI.UiText", "skinRarityText": panel + "/Rarity/Text:Engine.UI.UiText",
         "sloganText": panel + "/Slogan:Engine.UI.UiText", "skinImage": panel + "/Picture:Engine.UI.UiImage",
         "backgroundRarityImage": panel + "/Rarity:Game.UI.RoundedRect",
         "closeButton": panel + "/OkButton:Game.UI.ButtonPlus"},
        {"$type": "Game.UI.Modals.BackButtonModalReaction", "reactions": ["Hide"]}], "children": [
        {"name": "Dim", "components": [fill(), {"$type": "Engine.UI.UiImage", "Color": "#0A1420A0"}]},
        {"name": "Panel", "components": [
            element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [380, 460]),
            {"$type": "Game.UI.RoundedRect", "Color": PANEL, "Radius": [24]}], "children": [
            {"name": "Employee", "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, -18], [-40, 32]), text("", 22, "#B8C7DA")]},
            {"name": "Name", "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, -50], [-40, 44]), text("", 32)]},
            {"name": "Rarity", "components": [
                element([0.5, 1], [0.5, 1], [0.5, 1], [0, -100], [160, 34]),
                {"$type": "Game.UI.RoundedRect", "Color": "#FFFFFF", "Radius": [12]}],
             "children": [{"name": "Text", "components": [fill(), text("", 22)]}]},
            {"name": "Picture", "components": [
                element([0.5, 1], [0.5, 1], [0.5, 1], [0, -146], [90, 186]),
                {"$type": "Engine.UI.UiImage", "RaycastTarget": False}]},
            {"name": "Slogan", "components": [
                element([0, 0], [1, 0], [0.5, 0], [0, 84], [-40, 56]), text("", 20, "#FFE9A8")]},
            {"name": "OkButton", "components": [
                element([0.5, 0], [0.5, 0], [0.5, 0], [0, 20], [160, 52]),
                {"$type": "Game.UI.RoundedRect", "Color": BUTTON, "Radius": [14]}, {"$type": "Game.UI.ButtonPlus"}],
             "children": [{"name": "Label", "components": [fill(), text("OK", 26)]}]}]}]}


OFFER_PANEL = "#2A2350F2"
# The offers' screens: (template, screen kind, the product of its buy button's template price or None for a
# chest's crystals; the title, name, icon and the gradient behind it while the offer has no look of its own).
OFFER_SCREENS = [("StarterPackOffer", "IAPOfferModal", "starter_pack",
                  ("offer_starter_pack_title", "offer_starter_pack_name", "money_soft", ["#4FC3F7", "#1565C0"])),
                 ("CrystalsOffer", "CrystalIAPOfferModal", "crystals_medium",
                  ("offer_crystals_title", "offer_crystals_medium_name", "icon_crystal", ["#BA68C8", "#6A1B9A"])),
                 ("SkinChestOffer", "HardOfferModal", None,
                  ("offer_skin_chest_title", "offer_skin_chest_name", "chest_smallchest", ["#FFB74D", "#E65100"]))]
# The line titles of a bundle's bonuses, by the bonus kind.
BONUS_TITLE_KEYS = {"defenceKey": "offer_bonus_defence", "offlineKey": "offer_bonus_offline",
                    "bonuseKey": "offer_bonus_necessity", "extraExitPatientKey": "offer_bonus_extra_patient",
                    "multiplyExitRewardKey": "offer_bonus_discharge"}


def localized(key, size, color="#FFFFFF", alignment=4):
    return [text("", size, color, alignment), {"$type": "Game.UI.LocalizeText", "ID": key}]


def offer_panel_head(look):
    # The offer's title, the icon on its gradient and its name.
    title, name, icon, colors = look
    return [
        {"name": "Title", "components": [
            element([0, 1], [1, 1], [0.5, 1], [0, -18], [-96, 44])] + localized(title, 32)},
        {"name": "IconBack", "components": [
            element([0.5, 1], [0.5, 1], [0.5, 1], [0, -70], [112, 112]),
            {"$type": "Game.UI.RoundedRect", "Color": "#FFFFFF", "Radius": [56]},
            {"$type": "Game.UI.Gradient", "Style": 1,
             "Colors": {"ColorKeys": [{"Time": 0, "Color": colors[0]}, {"Time": 1, "Color": colors[1]}]}}],
         "children": [{"name": "Icon", "components": [
             element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [76, 76]),
             {"$type": "Engine.UI.UiImage", "Sprite": icon, "RaycastTarget": False}]}]},
        {"name": "Name", "components": [
            element([0, 1], [1, 1], [0.5, 1], [0, -190], [-40, 34])] + localized(name, 24, "#FFD54F")}]


def offer_buttons(root, product, opener):
    # The buy button (hidden for an offer that links to the shop) and the shop's link in its place.
    buy = root + "/Panel/BuyButton"
    money = ({"$type": "Game.Monetisation.MoneyReal", "id": PRODUCT_PREFIX + product} if product
             else {"$type": "Game.Core.Trade.MoneyHard", "amount": 0})
    components = [element([0.5, 0], [0.5, 0], [0.5, 0], [0, 24], [240, 60]),
                  {"$type": "Game.UI.RoundedRect", "Color": BUTTON, "Radius": [16]}, {"$type": "Game.UI.ButtonPlus"},
                  {"$type": "Game.UI.TradeButton", "action": 0, "money": money, "label": buy + "/Price:Engine.UI.UiText"}]
    if product:
        components.append({"$type": "Game.UI.Shop.TradeButtonFirebaseAnalytics", "inappId": "", "isManager": False})
    else:
        components.append({"$type": "Game.UI.Shop.ShopModalOpenerOnTradeFail", "sourceName": opener})
    return [
        {"name": "BuyButton", "components": components,
         "children": [{"name": "Price", "components": [fill(), text("", 28)]}]},
        {"name": "ShopButton", "components": [
            element([0.5, 0], [0.5, 0], [0.5, 0], [0, 24], [240, 60]),
            {"$type": "Game.UI.RoundedRect", "Color": BUTTON, "Radius": [16]}, {"$type": "Game.UI.ButtonPlus"}],
         "children": [{"name": "Label", "components": [fill()] + localized("offer_to_shop", 28)}]}]


def offer_screen(name, kind, product, look):
    # An offer's screen: the common head, what the offer gives, and its buy button or shop link.
    panel = name + "/Panel"
    common = {"titleText": panel + "/Title:Game.UI.LocalizeText", "nameText": panel + "/Name:Game.UI.LocalizeText",
              "titleColorText": panel + "/Title:Engine.UI.UiText", "nameColorText": panel + "/Name:Engine.UI.UiText",
              "travelButton": panel + "/ShopButton:Game.UI.ButtonPlus",
              "tradeButton": panel + "/BuyButton:Game.UI.TradeButton", "icon": panel + "/IconBack/Icon:Engine.UI.UiImage",
              "gradient": panel + "/IconBack:Game.UI.Gradient", "closeButton": panel + "/CloseButton:Game.UI.ButtonPlus"}
    body = {"name": "Content", "components": [element([0, 1], [1, 1], [0.5, 1], [0, -232], [-40, 76])]}
    if kind == "IAPOfferModal":
        rows = []
        for i in range(2):
            row = panel + "/Content/Reward%d" % i
            rows.append({"name": "Reward%d" % i, "active": False, "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, -i * 38], [0, 34])], "children": [
                {"name": "Title", "components": [element([0, 0], [0.5, 1], [0, 0.5], [0, 0], [0, 0]),
                                                 text("", 22, "#B8C7DA", 3)]},
                {"name": "Description", "components": [element([0.5, 0], [1, 1], [1, 0.5], [0, 0], [0, 0]),
                                                       text("", 24, "#FFFFFF", 5)]}]})
        body["children"] = rows
        own = dict({"content": panel + "/Content:Engine.UI.UiElement",
                    "rewardLabels": [{"parent": panel + "/Content/Reward%d" % i,
                                      "title": panel + "/Content/Reward%d/Title:Engine.UI.UiText" % i,
                                      "description": panel + "/Content/Reward%d/Description:Engine.UI.UiText" % i}
                                     for i in range(2)],
                    "firebaseAnalyticTradeButton": panel + "/BuyButton:Game.UI.Shop.TradeButtonFirebaseAnalytics"},
                   **BONUS_TITLE_KEYS)
    elif kind == "CrystalIAPOfferModal":
        body["children"] = [{"name": "Count", "components": [fill()] + localized("offer_crystals_count", 30, "#E1BEE7")}]
        own = {"content": panel + "/Content:Engine.UI.UiElement",
               "crystalCount": panel + "/Content/Count:Game.UI.LocalizeText"}
    else:
        body["children"] = [{"name": "Remainder", "components": [fill()] + localized("offer_chest_remainder", 22)}]
        own = {"remainderText": panel + "/Content/Remainder:Game.UI.LocalizeText",
               "remainderColorText": panel + "/Content/Remainder:Engine.UI.UiText"}
    analytic = {"$type": "Game.UI.Shop.ModalOfferAnalytic", "travelButton": panel + "/ShopButton:Game.UI.ButtonPlus",
                "tradeButton": panel + "/BuyButton:Game.UI.TradeButton"}
    return {"name": name, "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": 100},
        {"$type": "Engine.UI.UiCanvasGroup"},
        {"$type": "Game.UI.Modals.CanvasModal"},
        {"$type": "Game.UI.ModalSound", "openSound": "sounds/pop.wav", "closeSound": ""},
        dict({"$type": "Game.UI.Shop." + kind}, **common, **own), analytic,
        {"$type": "Game.UI.Modals.BackButtonModalReaction", "reactions": ["Hide"]}], "children": [
        {"name": "Panel", "components": [
            element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [420, 420]),
            {"$type": "Game.UI.RoundedRect", "Color": OFFER_PANEL, "Radius": [24]},
            {"$type": "Game.UI.AdvancedOutline", "Color": "#0A142099", "Radius": 1.5, "Pattern": 8}],
         "children": offer_panel_head(look) + [body] + offer_buttons(name, product, name) + [close_button()]}]}


def beginners_offer():
    # The beginners' screen of the starter pack: a title and a bonus line per reward of the lot, its
    # description, and its buy button; it hides once the pack's bonuses are owned.
    panel = "BeginnersOffer/Panel"
    rows = []
    for i in range(2):
        rows.append({"name": "Title%d" % i, "components": [
            element([0, 1], [0.5, 1], [0, 1], [24, -150 - i * 40], [-24, 34]), text("", 22, "#B8C7DA", 3)]})
        rows.append({"name": "Reward%d" % i, "components": [
            element([0.5, 1], [1, 1], [1, 1], [-24, -150 - i * 40], [-24, 34]), text("", 24, "#FFFFFF", 5)]})
    buy = panel + "/BuyButton"
    return {"name": "BeginnersOffer", "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": 100},
        {"$type": "Engine.UI.UiCanvasGroup"},
        {"$type": "Game.UI.Modals.CanvasModal"},
        {"$type": "Game.UI.ModalSound", "openSound": "sounds/pop.wav", "closeSound": ""},
        {"$type": "Game.UI.Shop.BeginnersOfferModal", "titlePopup": panel + "/Title:Game.UI.LocalizeText",
         "tradeButton": buy + ":Game.UI.TradeButton",
         "titleLabels": [panel + "/Title%d:Engine.UI.UiText" % i for i in range(2)],
         "rewardLabels": [panel + "/Reward%d:Engine.UI.UiText" % i for i in range(2)],
         "titleValueColor": "#FFD54F", "colorBonusIcon": "#FFD25E",
         "descriptionLabel": panel + "/Description:Engine.UI.UiText",
         "closeButton": panel + "/CloseButton:Game.UI.ButtonPlus"},
        {"$type": "Game.UI.Shop.ModalOfferAnalytic", "tradeButton": buy + ":Game.UI.TradeButton"},
        {"$type": "Game.UI.Modals.BackButtonModalReaction", "reactions": ["Hide"]}], "children": [
        {"name": "Panel", "components": [
            element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [420, 400]),
            {"$type": "Game.UI.RoundedRect", "Color": OFFER_PANEL, "Radius": [24]},
            {"$type": "Game.UI.AdvancedOutline", "Color": "#0A142099", "Radius": 1.5, "Pattern": 8}], "children": [
            {"name": "Title", "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, -18], [-96, 44])] + localized("", 32)},
            {"name": "Icon", "components": [
                element([0.5, 1], [0.5, 1], [0.5, 1], [0, -66], [72, 72]),
                {"$type": "Engine.UI.UiImage", "Sprite": "money_soft", "RaycastTarget": False}]}] + rows + [
            {"name": "Description", "components": [
                element([0, 0], [1, 0], [0.5, 0], [0, 96], [-48, 64]), text("", 20, "#FFE9A8")]},
            {"name": "BuyButton", "components": [
                element([0.5, 0], [0.5, 0], [0.5, 0], [0, 24], [240, 60]),
                {"$type": "Game.UI.RoundedRect", "Color": BUTTON, "Radius": [16]}, {"$type": "Game.UI.ButtonPlus"},
                {"$type": "Game.UI.TradeButton", "action": 0,
                 "money": {"$type": "Game.Monetisation.MoneyReal", "id": PRODUCT_PREFIX + "starter_pack"},
                 "label": buy + "/Price:Engine.UI.UiText"},
                {"$type": "Game.UI.Shop.TradeButtonFirebaseAnalytics", "inappId": "", "isManager": False}],
             "children": [{"name": "Price", "components": [fill(), text("", 28)]}]},
            close_button()]}]}


SKIN_CELL = [96, 132]
SKIN_BLOCK_HEIGHT = 48 + 28 + SKIN_CELL[1]
SKIN_STYLES = {"lockedStyle": {"interactable": True, "faceColor": "#E2A23B", "borderColor": "#8A5A12",
                               "localize": "skin_to_chests"},
               "selectedStyle": {"interactable": False, "faceColor": "#6F7480", "borderColor": "#4A4F59",
                                 "localize": "skin_selected"},
               "unselectedStyle": {"interactable": True, "faceColor": BUTTON, "borderColor": "#2E7A39",
                                   "localize": "skin_select"}}
LOCKED_FILL = "#2A2F3AFF"
# What a skins' screen left unpaid: the small chest, offered as crystals once the screen closes.
SKINS_CALL_MARK = {"$type": "Game.UI.Shop.SkinsCloseOfferCallMark", "offerType": "Crystals",
                   "offerGroupName": "Crystals", "chestId": "SmallChest"}


def locked_look():
    # The grey wash over a locked skin's icon.
    return {"$type": "Game.UI.Gradient", "Style": 1,
            "Colors": {"ColorKeys": [{"Time": 0, "Color": "#4A4F59"}, {"Time": 1, "Color": "#8A8F99"}]}}


def skins_group():
    # The block of one units group: its name, its skin bonus (shown when it has one) and its cards' grid.
    return {"name": "SkinsGroup", "components": [
        element([0, 1], [1, 1], [0.5, 1], [0, 0], [0, SKIN_BLOCK_HEIGHT]),
        {"$type": "Game.UI.Shop.SkinsGroupUI", "title": "SkinsGroup/Title:Engine.UI.UiText",
         "bonusLocalizeText": "SkinsGroup/Bonus:Game.UI.LocalizeText", "bonusContainer": "SkinsGroup/Bonus",
         "content": "SkinsGroup/Cards:Engine.UI.UiElement", "gridLayoutGroup": "SkinsGroup/Cards:Engine.UI.UiGridLayout"}],
        "children": [
            {"name": "Title", "components": [element([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 40]),
                                             text("", 28, "#FFE9A8", 3)]},
            {"name": "Bonus", "active": False, "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, -42], [0, 26])] + localized("", 18, "#B8C7DA", 3)},
            {"name": "Cards", "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, -72], [0, SKIN_CELL[1]]),
                {"$type": "Engine.UI.UiGridLayout", "CellSize": SKIN_CELL, "Spacing": [0, 0]}]}]}


def skin_card():
    # A skin's card: its icon, name and rarity; the frame in the rarity's colour while selected, the lock
    # while locked.
    return {"name": "SkinCard", "components": [
        element([0, 1], [0, 1], [0, 1], [0, 0], SKIN_CELL),
        {"$type": "Engine.UI.UiImage", "Color": "#00000000"}, {"$type": "Game.UI.ButtonPlus"},
        {"$type": "Game.UI.Shop.SkinCardUI", "icon": "SkinCard/Icon:Engine.UI.UiImage",
         "effect": "SkinCard/Icon:Game.UI.Gradient", "selected": "SkinCard/Frame:Engine.UI.UiImage",
         "rarityTag": "SkinCard/Rarity:Game.UI.RoundedRect", "locked": "SkinCard/Lock:Engine.UI.UiImage",
         "title": "SkinCard/Title:Engine.UI.UiText", "rarityName": "SkinCard/Rarity/Text:Engine.UI.UiText",
         "lockedString": "???", "lockedColorFill": LOCKED_FILL, "button": "SkinCard:Game.UI.ButtonPlus"}],
        "children": [
            {"name": "Frame", "active": False, "components": [
                element([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-4, -4]), {"$type": "Engine.UI.UiImage"}]},
            {"name": "Body", "components": [
                element([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-10, -10]),
                {"$type": "Game.UI.RoundedRect", "Color": TILE_COLOR, "Radius": [12]}]},
            {"name": "Icon", "components": [
                element([0.5, 1], [0.5, 1], [0.5, 1], [0, -10], [40, 66]),
                {"$type": "Engine.UI.UiImage", "RaycastTarget": False}, locked_look()]},
            {"name": "Lock", "components": [
                element([1, 1], [1, 1], [1, 1], [-8, -8], [20, 20]),
                {"$type": "Engine.UI.UiImage", "Color": "#E2574C", "RaycastTarget": False}]},
            {"name": "Title", "components": [
                element([0, 0], [1, 0], [0.5, 0], [0, 30], [-12, 22]), text("", 14)]},
            {"name": "Rarity", "components": [
                element([0.5, 0], [0.5, 0], [0.5, 0], [0, 8], [72, 20]),
                {"$type": "Game.UI.RoundedRect", "Color": "#FFFFFF", "Radius": [8]}],
             "children": [{"name": "Text", "components": [fill(), text("", 13)]}]}]}


def skins_screen():
    # The skins' collection: a block per units group in a vertical scroll view.
    with open(os.path.join(CONTENT, "Game/Data/Skins/SkinsInfo.json")) as f:
        paths = json.load(f)["skinsInfos"]
    found = set()
    for path in paths:
        with open(os.path.join(CONTENT, path + ".json")) as f:
            found.add(json.load(f)["group"])
    groups = len(found) or 1
    panel = "Skins/Panel"
    return {"name": "Skins", "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": 100},
        {"$type": "Engine.UI.UiCanvasGroup"},
        {"$type": "Game.UI.Modals.CanvasModal"},
        {"$type": "Game.UI.Shop.SkinsModal", "groupUI": "Game/UI/Shop/SkinsGroup", "skinCardUI": "Game/UI/Shop/SkinCard",
         "content": panel + "/Scroll/Content:Engine.UI.UiElement", "localizeInfos": [],
         "closeButton": panel + "/CloseButton:Game.UI.ButtonPlus"},
        SKINS_CALL_MARK,
        {"$type": "Game.UI.Modals.BackButtonModalReaction", "reactions": ["Hide"]}], "children": [
        {"name": "Dim", "components": [fill(), {"$type": "Engine.UI.UiImage", "Color": "#0A1420A0"}]},
        {"name": "Panel", "components": [
            element([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-2 * PANEL_MARGIN[0], -2 * PANEL_MARGIN[1]]),
            {"$type": "Game.UI.RoundedRect", "Color": PANEL, "Radius": [24]}], "children": [
            {"name": "Title", "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, -8], [-120, TITLE_HEIGHT - 8])] + localized("skins_title", 36)},
            close_button(),
            {"name": "Scroll", "components": [
                element([0, 0], [1, 1], [0.5, 1], [0, -TITLE_HEIGHT], [-24, -TITLE_HEIGHT - 12]),
                {"$type": "Engine.UI.UiScrollRect", "Content": panel + "/Scroll/Content:Engine.UI.UiElement",
                 "Horizontal": False, "Vertical": True}], "children": [
                {"name": "Content", "components": [
                    element([0, 1], [1, 1], [0.5, 1], [0, 0], [0, groups * SKIN_BLOCK_HEIGHT]),
                    {"$type": "Engine.UI.UiVerticalLayout", "ControlHeight": False}]}]}]}]}


def skin_screen():
    # One skin at a time, paged through every skin, with the button of its state.
    panel = "Skin/Panel"
    button = panel + "/SelectButton"
    return {"name": "Skin", "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": 100},
        {"$type": "Engine.UI.UiCanvasGroup"},
        {"$type": "Game.UI.Modals.CanvasModal"},
        dict({"$type": "Game.UI.Shop.SkinModal", "icon": panel + "/Icon:Engine.UI.UiImage",
              "effect": panel + "/Icon:Game.UI.Gradient", "rarityTag": panel + "/Rarity:Game.UI.RoundedRect",
              "groupTitle": panel + "/Group:Engine.UI.UiText", "title": panel + "/Name:Engine.UI.UiText",
              "description": panel + "/Description:Engine.UI.UiText",
              "rarityName": panel + "/Rarity/Text:Engine.UI.UiText", "selectButton": button + ":Game.UI.ButtonPlus",
              "lockedString": "???", "lockedColorFill": LOCKED_FILL,
              "previousButton": panel + "/Previous:Game.UI.ButtonPlus", "nextButton": panel + "/Next:Game.UI.ButtonPlus",
              "closeButton": panel + "/CloseButton:Game.UI.ButtonPlus"}, **SKIN_STYLES),
        SKINS_CALL_MARK,
        {"$type": "Game.UI.Modals.BackButtonModalReaction", "reactions": ["Hide"]}], "children": [
        {"name": "Dim", "components": [fill(), {"$type": "Engine.UI.UiImage", "Color": "#0A1420A0"}]},
        {"name": "Panel", "components": [
            element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [400, 500]),
            {"$type": "Game.UI.RoundedRect", "Color": PANEL, "Radius": [24]}], "children": [
            {"name": "Group", "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, -18], [-100, 30]), text("", 22, "#B8C7DA")]},
            {"name": "Name", "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, -50], [-100, 40]), text("", 30)]},
            close_button(),
            {"name": "Rarity", "components": [
                element([0.5, 1], [0.5, 1], [0.5, 1], [0, -98], [150, 30]),
                {"$type": "Game.UI.RoundedRect", "Color": "#FFFFFF", "Radius": [10]}],
             "children": [{"name": "Text", "components": [fill(), text("", 20)]}]},
            {"name": "Icon", "components": [
                element([0.5, 1], [0.5, 1], [0.5, 1], [0, -140], [90, 180]),
                {"$type": "Engine.UI.UiImage", "RaycastTarget": False}, locked_look()]},
            {"name": "Previous", "components": [
                element([0, 0.5], [0, 0.5], [0, 0.5], [16, 20], [52, 52]),
                {"$type": "Game.UI.RoundedRect", "Color": TAB, "Radius": [14]}, {"$type": "Game.UI.ButtonPlus"}],
             "children": [{"name": "Label", "components": [fill(), text("<", 30)]}]},
            {"name": "Next", "components": [
                element([1, 0.5], [1, 0.5], [1, 0.5], [-16, 20], [52, 52]),
                {"$type": "Game.UI.RoundedRect", "Color": TAB, "Radius": [14]}, {"$type": "Game.UI.ButtonPlus"}],
             "children": [{"name": "Label", "components": [fill(), text(">", 30)]}]},
            {"name": "Description", "components": [
                element([0, 0], [1, 0], [0.5, 0], [0, 92], [-48, 56]), text("", 20, "#FFE9A8")]},
            {"name": "SelectButton", "components": [
                element([0.5, 0], [0.5, 0], [0.5, 0], [0, 20], [240, 56]),
                {"$type": "Game.UI.RoundedRect", "Color": BUTTON, "Radius": [14]},
                {"$type": "Game.UI.AdvancedOutline", "Color": "#2E7A39", "Radius": 1.5, "Pattern": 8},
                {"$type": "Game.UI.ButtonPlus"}],
             "children": [{"name": "Label", "components": [fill()] + localized("skin_select", 26)}]}]}]}


# The feedback screen's dialog, and the field of its review.
FEEDBACK_PANEL = [420, 440]
REVIEW_FIELD = [360, 150]
REVIEW_LIMIT = 1000


def feedback_button(name, key, color, position, width=170):
    return {"name": name, "components": [
        element([0.5, 0], [0.5, 0], [0.5, 0], position, [width, 56]),
        {"$type": "Game.UI.RoundedRect", "Color": color, "Radius": [14]}, {"$type": "Game.UI.ButtonPlus"}],
        "children": [{"name": "Label", "components": [fill()] + localized(key, 24)}]}


# The feedback controller's own review view draws over every screen, under the reward effects.
REVIEW_VIEW_ORDER = 20000


def feedback_screen(name="Feedback", modal=True):
    # The question whether the player likes the game (a yes rates it in the store, a no leads to a review),
    # the review with its send button, and the thanks; the icon, title and description follow the mode. Every
    # mode's objects start active, so that their controls are made before the screen starts and shows one.
    # Without `modal` it is the feedback controller's own review view (ReviewView.json): a canvas of its own
    # that starts at the review and destroys itself when closed.
    panel = name + "/Panel"
    field = panel + "/Review/Field"
    frame = ([{"$type": "Engine.UI.UiCanvas", "SortingOrder": 100}, {"$type": "Engine.UI.UiCanvasGroup"},
              {"$type": "Game.UI.Modals.CanvasModal"},
              {"$type": "Game.UI.ModalSound", "openSound": "sounds/pop.wav", "closeSound": ""}] if modal else
             [{"$type": "Engine.UI.UiCanvas", "SortingOrder": REVIEW_VIEW_ORDER}, {"$type": "Engine.UI.UiCanvasGroup"}])
    reaction = [{"$type": "Game.UI.Modals.BackButtonModalReaction", "reactions": ["Hide"]}] if modal else []
    return {"name": name, "components": frame + [
        {"$type": "Game.UI.Shop.FeedbackBehaviour"},
        {"$type": "Game.UI.Shop.FeedbackUI", "panel": panel + ":Engine.UI.UiElement",
         "icon": panel + "/Icon:Engine.UI.UiImage", "title": panel + "/Title:Game.UI.LocalizeText",
         "description": panel + "/Description:Game.UI.LocalizeText", "initialMode": 0 if modal else 1,
         "rateUsUI": [panel + "/RateUs"], "reviewUI": [panel + "/Review"], "finishUI": [panel + "/Finish"],
         "reteUsIcon": "icon_star", "reviewIcon": "icon_letter", "finishIcon": "icon_heart",
         "reviewField": field + ":Engine.UI.UiInputField",
         "reviewSubmit": panel + "/Review/SendButton:Game.UI.ButtonPlus",
         "rateButton": panel + "/RateUs/YesButton:Game.UI.ButtonPlus",
         "feedbackBehaviour": name + ":Game.UI.Shop.FeedbackBehaviour",
         "reviewButton": panel + "/RateUs/NoButton:Game.UI.ButtonPlus",
         "closeButtons": [panel + "/CloseButton:Game.UI.ButtonPlus", panel + "/Finish/OkButton:Game.UI.ButtonPlus"]}]
        + reaction, "children": [
        {"name": "Dim", "components": [fill(), {"$type": "Engine.UI.UiImage", "Color": "#0A1420A0"}]},
        {"name": "Panel", "components": [
            element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], FEEDBACK_PANEL),
            {"$type": "Game.UI.RoundedRect", "Color": PANEL, "Radius": [24]}], "children": [
            {"name": "Icon", "components": [
                element([0.5, 1], [0.5, 1], [0.5, 1], [0, -20], [72, 72]),
                {"$type": "Engine.UI.UiImage", "Sprite": "icon_star", "RaycastTarget": False}]},
            {"name": "Title", "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, -98], [-80, 40])] + localized("feedback_rateus_title", 30)},
            {"name": "Description", "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, -142], [-60, 56])] + localized("feedback_rateus_desc", 20, "#B8C7DA")},
            close_button(),
            {"name": "RateUs", "components": [fill()], "children": [
                feedback_button("NoButton", "feedback_no", "#6F7480", [-95, 28]),
                feedback_button("YesButton", "feedback_yes", BUTTON, [95, 28])]},
            {"name": "Review", "components": [fill()], "children": [
                {"name": "Field", "components": [
                    element([0.5, 0], [0.5, 0], [0.5, 0], [0, 96], REVIEW_FIELD),
                    {"$type": "Engine.UI.UiImage", "Color": "#F4F1EA"},
                    {"$type": "Engine.UI.UiInputField", "TextComponent": field + "/Text:Engine.UI.UiText",
                     "Placeholder": field + "/Placeholder:Engine.UI.UiText", "CharacterLimit": REVIEW_LIMIT,
                     "MultiLine": True}], "children": [
                    {"name": "Text", "components": [
                        element([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-20, -16]), text("", 20, "#1F2430", 0)]},
                    {"name": "Placeholder", "components": [
                        element([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-20, -16])] +
                        localized("feedback_review_placeholder", 20, "#8A8F99", 0)}]},
                feedback_button("SendButton", "feedback_send", BUTTON, [0, 24], 240)]},
            {"name": "Finish", "components": [fill()], "children": [
                feedback_button("OkButton", "feedback_ok", BUTTON, [0, 28], 240)]}]}]}


# Where reviews are mailed to (a setting of ours), and how many of the latest error lines they carry.
SUPPORT_EMAIL = "support@brightward-lane.example"
REVIEW_LOG_LINES = 3


def feedback_controller():
    # The feedback controller of the run, made from this template when it is first asked for.
    return {"name": "FeedbackController", "components": [
        {"$type": "Game.UI.Shop.FeedbackController", "startupCooldownSeconds": 60, "reshowCooldownSeconds": 86400,
         "reviewTemplate": "Game/UI/Shop/ReviewView", "logMax": REVIEW_LOG_LINES, "reviewAnalyticsEvent": "feedback",
         "reviewEmail": SUPPORT_EMAIL}]}


def main():
    for name, kind, product, look in OFFER_SCREENS:
        write("Game/UI/Modals/" + name, offer_screen(name, kind, product, look))
    write("Game/UI/Modals/BeginnersOffer", beginners_offer())
    write("Game/UI/Modals/NoAds", no_ads_screen())
    write("Game/UI/Modals/Skins", skins_screen())
    write("Game/UI/Modals/Skin", skin_screen())
    write("Game/UI/Shop/SkinsGroup", skins_group())
    write("Game/UI/Shop/SkinCard", skin_card())
    write("Game/UI/Modals/Shop", shop())
    write("Game/UI/Modals/Purchase", purchase())
    write("Game/UI/Modals/Reward", reward())
    write("Game/UI/Modals/Chest", chest_screen())
    write("Game/UI/Modals/NewSkin", new_skin_screen())
    write("Game/UI/Modals/Feedback", feedback_screen())
    write("Game/UI/Shop/ReviewView", feedback_screen("ReviewView", modal=False))
    write("Game/UI/Shop/FeedbackController", feedback_controller())


if __name__ == "__main__":
    main()
