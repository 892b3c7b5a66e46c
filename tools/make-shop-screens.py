#!/usr/bin/env python3
"""Writes the shop's screens (content/Game/UI/Modals/Shop.json, Purchase.json and those below): the shop with a
row of tabs over a vertical scroll view of one section per category (its dividers between the tabs), a tile
per lot of content/Game/Data/Shop/ShopInfo.json, per time travel and per skin chest below, one of crystals
for a video; the confirmation of a purchase, the price-and-buy screen of a reward paid in crystals
(Reward.json), the screen of a skin chest (Chest.json) and that of a newly unlocked skin (NewSkin.json). The
tiles' places are computed here, so the scroll view's content has its height without a layout pass.
Deterministic; run it again after changing the lots."""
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
                "crystals_large": "Crystals"}
EMPTY_NOTE = "More is coming soon"
# The remote switch of a tile, by its section.
CUSTOMIZERS = {"Offers": "Game.UI.Shop.OfferCustomizer", "Crystals": "Game.UI.Shop.CrystalCustomizer"}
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
    # A tile of one store product: what the lot gives, over the button with the store's price.
    name = "Lot_" + product
    tile = path + "/" + name
    return {"name": name, "components": [
        element([0, 1], [0, 1], [0, 1], tile_place(index), TILE),
        {"$type": "Game.UI.RoundedRect", "Color": TILE_COLOR, "Radius": [16]},
        {"$type": "Game.UI.Shop.CrystalLotUI", "tradeButton": tile + "/Buy:Game.UI.TradeButton",
         "rewardLabels": [{"parent": tile + "/Reward", "description": tile + "/Reward/Text:Engine.UI.UiText"}]},
        # The remote shop configuration may switch the lot off, by its id without the prefix.
        {"$type": CUSTOMIZERS[LOT_SECTIONS.get(product, "Crystals")], "lotId": product}],
        "children": [
            {"name": "Icon", "components": [
                element([0.5, 1], [0.5, 1], [0.5, 1], [0, -12], [56, 56]),
                {"$type": "Engine.UI.UiImage", "Sprite": "icon_crystal", "RaycastTarget": False}]},
            {"name": "Reward", "active": False, "components": [
                element([0, 1], [1, 1], [0.5, 1], [0, -72], [-16, 36])],
             "children": [{"name": "Text", "components": [fill(), text("", 24)]}]},
            {"name": "Buy", "components": [
                element([0.5, 0], [0.5, 0], [0.5, 0], [0, 12], [TILE[0] - 32, 44]),
                {"$type": "Game.UI.RoundedRect", "Color": BUTTON, "Radius": [12]}, {"$type": "Game.UI.ButtonPlus"},
                {"$type": "Game.UI.TradeButton", "action": 0,
                 "money": {"$type": "Game.Monetisation.MoneyReal", "id": PRODUCT_PREFIX + product},
                 "label": tile + "/Buy/Price:Engine.UI.UiText"},
                {"$type": "Game.UI.Shop.TradeButtonFirebaseAnalytics", "inappId": "", "isManager": False}],
             "children": [{"name": "Price", "components": [fill(), text("", 22)]}]}]}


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
    children += [lot_tile(path, product, i) for i, product in enumerate(lots)]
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


def main():
    write("Game/UI/Modals/Shop", shop())
    write("Game/UI/Modals/Purchase", purchase())
    write("Game/UI/Modals/Reward", reward())
    write("Game/UI/Modals/Chest", chest_screen())
    write("Game/UI/Modals/NewSkin", new_skin_screen())


if __name__ == "__main__":
    main()
