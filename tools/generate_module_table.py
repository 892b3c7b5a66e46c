#!/usr/bin/env python3
"""Writes the shipped module table, content/Game/Data/Modules/ModulesInfo.json.

Prices grow geometrically with a module's tier (its place in the order a player builds), faster than the
income each grade adds, so every next step takes longer to afford. The first grades of rooms, and of the
modules priced from rooms, are repriced at every start by the room economy model from the remote balance
(content/Resources/remote_balance_economy.json); the prices written here stand where the model gives none. The tier of a grade is the kind's
position in its location's build order, plus a step per instance and per grade. Each grade's after effects
hold the module's totals (a later grade's effect replaces the earlier one of the same module).

Run from the repository root: python3 tools/generate_module_table.py
"""

import json
import pathlib

# Growth per tier: price, income, construction time.
PRICE_GROWTH = 1.55
INCOME_GROWTH = 1.3
DURATION_GROWTH = 1.45
# Tiers added by the next instance of a kind and by the next grade of one instance.
INSTANCE_STEP = 2
GRADE_STEP = 3
# The first tiers build at once, so that a new player's first purchases need no waiting.
INSTANT_TIERS = 2

LOCATIONS = {
    # first price (soft money), income of the first grade (per game hour), first construction (s). The most
    # guests a location holds is no cell: its units count it from the last grades of its wards.
    "TownClinic": {"price": 10, "income": 6, "duration": 5},
    "HillsideSanatorium": {"price": 400, "income": 90, "duration": 20},
}

# What one use of a module gives a patient, per grade (each value reaches the patient over one use), and
# how long one use lasts in game seconds. A ward rests its patients, a therapy treats them faster, a
# pharmacy treats them a little and meets their sickness; the dining room and the bathroom meet the needs.
# The pharmacy's and the therapy's health per seance and seance lengths are what the remote balance writes
# into them ("PatientRecovery" and the boosters' "recovery" and "usageDuration"), so that both agree.
CARE = {
    "Registration": {"UsageDuration": 300},
    "Room": {"Recovery": [25, 30, 35], "UsageDuration": 3600},
    "Rooms": {"Recovery": [25, 30, 35], "UsageDuration": 3600},
    "Psychotherapy": {"Recovery": [50, 60, 70], "UsageDuration": 1800},
    "DinningRoom": {"Hunger": [50, 60, 70], "UsageDuration": 1200},
    "Bathroom": {"Hygiene": [50, 60], "UsageDuration": 900},
    "Pharmacy": {"Recovery": [10, 15, 20], "Sickness": [40, 50, 60], "UsageDuration": 900},
}
CARE_COLUMNS = ["Recovery", "Hunger", "Hygiene", "Sickness", "UsageDuration"]

# The grid's last column is the Vip flag, after every effect column.
# Per location, in build order: kind, instances, grades, parent kind for submodules, what a grade gives.
# "beds" are guests held per grade (the room's total), "food"/"clothes" the stock capacity, "vip" marks it,
# "makes" the seconds of location time a producer takes for one item per grade; "free_first": the first
# instance's first grade is given, so that a new clinic has a ward for its first patients and a kitchen with
# a stove whose cook fills the food cart from the start; "uncopied_first":
# the first instance's first grade names no construction time, so that the room economy, which would copy
# the price of the first ward into it, leaves it the price its booster record gives (a town pharmacy).
KINDS = {
    "TownClinic": [
        {"kind": "Registration", "instances": 1, "grades": 1, "free": True},
        {"kind": "Room", "instances": 6, "grades": 3, "beds": [2, 3, 4], "free_first": True},
        {"kind": "Kitchen", "instances": 1, "grades": 1, "food": [20], "free_first": True},
        {"kind": "KitchenBurner", "instances": 1, "grades": 2, "food": [10, 20], "makes": [600, 450], "free_first": True},
        {"kind": "DinningRoom", "instances": 1, "grades": 2},
        {"kind": "Pharmacy", "instances": 1, "grades": 2, "uncopied_first": True},
        {"kind": "Bathroom", "instances": 1, "grades": 2},
        {"kind": "Laundry", "instances": 1, "grades": 1, "clothes": [20]},
        {"kind": "LaundryWasher", "instances": 1, "grades": 2, "clothes": [10, 20], "makes": [900, 600]},
        {"kind": "KitchenFryer", "instances": 1, "grades": 2, "food": [10, 20], "makes": [600, 450]},
        {"kind": "Psychotherapy", "instances": 1, "grades": 3, "vip": True},
        {"kind": "VisitingRoom", "instances": 2, "grades": 1},
        {"kind": "Infirmary", "instances": 1, "grades": 2},
    ],
    "HillsideSanatorium": [
        {"kind": "Registration", "instances": 1, "grades": 1, "free": True},
        {"kind": "Rooms", "instances": 8, "grades": 3, "beds": [3, 4, 6]},
        {"kind": "Kitchen", "instances": 1, "grades": 1, "food": [40]},
        {"kind": "KitchenBurner", "instances": 2, "grades": 2, "food": [15, 30], "makes": [480, 360]},
        {"kind": "DinningRoom", "instances": 1, "grades": 3},
        {"kind": "Pharmacy", "instances": 1, "grades": 3},
        {"kind": "Sector", "instances": 2, "grades": 2},
        {"kind": "Bathroom", "instances": 2, "grades": 2},
        {"kind": "Laundry", "instances": 1, "grades": 1, "clothes": [40]},
        {"kind": "LaundryWasher", "instances": 2, "grades": 2, "clothes": [15, 30], "makes": [720, 480]},
        {"kind": "KitchenFryer", "instances": 1, "grades": 2, "food": [15, 30], "makes": [480, 360]},
        {"kind": "Infirmary", "instances": 1, "grades": 2},
        {"kind": "Psychotherapy", "instances": 2, "grades": 3, "vip": True},
        {"kind": "ResearchBureau", "instances": 1, "grades": 3},
        {"kind": "VisitingRoom", "instances": 3, "grades": 2},
        # The hypnotherapy room leads to the mini-game; its grades raise the clinic's income like any room's.
        {"kind": "Hypnotherapy", "instances": 1, "grades": 3},
    ],
}

SECTIONS = ["", "", "before", "grading", "after", "", "", "", "", "", ""] + [""] * len(CARE_COLUMNS)
COLUMNS = ["Location", "Module", "UpgradeDuration", "MoneySoft_cost", "MoneyGeneration",
           "GuestsCapacity", "FoodCapacity", "ClothesCapacity", "Reputation", "ProductionDuration"] + CARE_COLUMNS + ["Vip"]


def number(value):
    """A cell: whole numbers without a decimal point."""
    return str(int(round(value)))


def care(kind, grade):
    """The care cells of a grade: a list per grade, or one value for every grade."""
    given = CARE.get(kind, {})
    cells = []
    for column in CARE_COLUMNS:
        value = given.get(column, "")
        if isinstance(value, list):
            value = value[min(grade, len(value) - 1)]
        cells.append(str(value))
    return cells


def rows_of(location, order, kind):
    base = LOCATIONS[location]
    rows = []
    for instance in range(kind["instances"]):
        for grade in range(kind["grades"]):
            # A given first instance takes no tier of its own: the next one is the first to buy.
            bought = instance - 1 if kind.get("free_first", False) and instance > 0 else instance
            tier = order + INSTANCE_STEP * bought + GRADE_STEP * grade
            free = kind.get("free", False) or (kind.get("free_first", False) and instance == 0 and grade == 0)
            price = "" if free else number(base["price"] * PRICE_GROWTH ** tier)
            # An instant grade still names its construction time, 0: the room economy prices only the grades
            # that have before effects.
            uncopied = kind.get("uncopied_first", False) and instance == 0 and grade == 0
            duration = "" if free or uncopied else "0" if tier < INSTANT_TIERS else number(
                base["duration"] * DURATION_GROWTH ** tier)
            income = number(base["income"] * INCOME_GROWTH ** tier) if not kind.get("food") and not kind.get(
                "clothes") else ""
            beds = kind.get("beds", [""] * kind["grades"])[grade]
            food = kind.get("food", [""] * kind["grades"])[grade]
            clothes = kind.get("clothes", [""] * kind["grades"])[grade]
            reputation = number(5 * (grade + 1)) if kind.get("vip") else ""
            makes = kind.get("makes", [""] * kind["grades"])[grade]
            last = grade == kind["grades"] - 1
            vip = ("1" if kind.get("vip") else "0") if last else ""
            first = grade == 0
            rows.append([location if first else "", kind["kind"] if first else "", duration, price, income,
                         str(beds), str(food), str(clothes), reputation, str(makes)] + care(kind["kind"], grade) + [vip])
    return rows


# The pictures of the parts that the room screens list.
COMMON = [{"id": kind, "icon": icon, "preview": icon} for kind, icon in (
    ("KitchenBurner", "furniture_stove"), ("KitchenFryer", "furniture_fryer"), ("LaundryWasher", "furniture_washer"))]


def table():
    grid = [SECTIONS, COLUMNS]
    for location, kinds in KINDS.items():
        grid.append([location, "Root", "", "", "", "", "", "", "", "", ""] + [""] * len(CARE_COLUMNS))
        for order, kind in enumerate(kinds):
            grid.extend(rows_of(location, order, kind))
    return grid


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    target = root / "content/Game/Data/Modules/ModulesInfo.json"
    lines = [
        "{",
        '  "$type": "Game.Data.Modules.ModulesInfo",',
        '  "paramsContainerId": "Modules",',
        '  "additionalConstructorRate": 0.1,',
        '  "paramResolvers": [{"$type": "Game.Data.Modules.ByNameResolver"}],',
        '  "common": ' + json.dumps(COMMON) + ",",
        '  "table": [',
        ",\n".join("    " + json.dumps(row) for row in table()),
        "  ]",
        "}",
    ]
    target.write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
