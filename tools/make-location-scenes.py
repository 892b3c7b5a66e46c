#!/usr/bin/env python3
"""Writes the scenes of the clinic's locations (content/Game/Scenes/<Location>.json) from their module
layouts (content/Game/Data/Locations/<Location>Layout.json), so that a scene shows the same modules under
the same ids and indices: the top-level modules on a grid of floors centred on the camera, each with its
furniture per level, its supply cart and its sub-modules inside it, then the research bureau (where the
layout has none to buy), the street in front with the guests' vehicle, the trader of the clinic's money,
and the camera with its range and the area the player pans it over; every floor is walkable. Also writes the shared meshes, materials and
placeholder clips, the vehicles' animator, the highlight materials that content/Game/Data/StyleInfo.json
names, the unit templates with their animator, the templates of the garbage that lies about, the
modules' signs and particles (what the player can buy, what locks it, what it costs in research), and the
HUD screen (with its toasts of the location's messages and their template) and the scope of the scenes'
screens (content/Game/UI/). The
pictures they name come from tools/make-art.py. Deterministic; run it again after changing a layout."""
import json
import os
from content_json import write_json

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
LOCATIONS = ["TownClinic", "HillsideSanatorium"]
COLUMNS = 3
CELL = (4.5, 3.5)  # width (x) and depth (z) of a top-level module's floor
CLIPS = ["Idle", "Walk", "Run", "Action", "Item"]
VIEW = "Game.Scene.Modules.ModuleView"

PIXELS_PER_UNIT = 128  # of the furniture and people drawn by tools/make-art.py

# The floor picture of each module kind, and its furniture by level as (sprite, x, z) in fractions of the
# module's floor, from its front left corner. A level's pieces show from that level on; the vacant pieces
# only while the module is not built.
FLOORS = {
    "Registration": "floor_registration", "Room": "floor_ward", "Rooms": "floor_ward",
    "Kitchen": "floor_kitchen", "DinningRoom": "floor_dining", "Pharmacy": "floor_pharmacy",
    "Bathroom": "floor_bathroom", "Laundry": "floor_laundry", "Psychotherapy": "floor_therapy",
    "VisitingRoom": "floor_visiting", "Infirmary": "floor_infirmary", "ResearchBureau": "floor_research",
    "Hypnotherapy": "floor_therapy",
}
DEFAULT_FLOOR = "floor_plain"
PLANT = ("furniture_plant", 0.07, 0.2)
FURNITURE = {
    "Registration": [[("furniture_desk", 0.3, 0.56), ("furniture_queue", 0.66, 0.18)],
                     [("furniture_cabinet_blue", 0.86, 0.62)], [PLANT]],
    # The ward's two beds stand from the start, behind its first two places, where its patients lie.
    "Room": [[("furniture_bed_blue", 0.28, 0.55), ("furniture_bed_rose", 0.72, 0.55)],
             [("furniture_plant", 0.5, 0.64)], [("furniture_cabinet_white", 0.94, 0.62)]],
    # The kitchen's counter and table, clear of its burner and fryer at the front left.
    "Kitchen": [[("furniture_counter", 0.3, 0.62), ("furniture_table", 0.74, 0.18)],
                [("furniture_cabinet_white", 0.58, 0.64)], [("furniture_plant", 0.05, 0.64)]],
    "KitchenBurner": [[("furniture_stove", 0.5, 0.2)], [], []],
    "KitchenFryer": [[("furniture_fryer", 0.5, 0.2)], [], []],
    "DinningRoom": [[("furniture_table", 0.3, 0.5)], [("furniture_table", 0.72, 0.5)], [PLANT]],
    "Pharmacy": [[("furniture_medicine_shelf", 0.3, 0.62), ("furniture_desk", 0.62, 0.25)],
                 [("furniture_medicine_shelf", 0.55, 0.62)], [("furniture_plant", 0.9, 0.62)]],
    "Bathroom": [[("furniture_bathtub", 0.3, 0.6), ("furniture_sink", 0.75, 0.6)],
                 [("furniture_sink", 0.9, 0.6)], [PLANT]],
    "Laundry": [[("furniture_cabinet_white", 0.55, 0.62)], [("furniture_cabinet_white", 0.72, 0.62)],
                [("furniture_plant", 0.92, 0.2)]],
    "LaundryWasher": [[("furniture_washer", 0.5, 0.2)], [], []],
    # The treatment room: the couch the patient lies on and the doctor's armchair beside it.
    "Psychotherapy": [[("furniture_couch", 0.32, 0.55), ("furniture_armchair_rose", 0.7, 0.5)],
                      [("furniture_cabinet_wood", 0.88, 0.62)], [PLANT]],
    # The hypnotherapy room: the couch of the trance and the therapist's armchair, books once upgraded.
    "Hypnotherapy": [[("furniture_couch", 0.3, 0.55), ("furniture_armchair_green", 0.7, 0.5)],
                     [("furniture_bookshelf", 0.88, 0.62)], [PLANT]],
    "VisitingRoom": [[("furniture_armchair_green", 0.3, 0.5), ("furniture_armchair_green", 0.6, 0.5)],
                     [("furniture_table", 0.45, 0.18)], [("furniture_plant", 0.9, 0.62)]],
    "Infirmary": [[("furniture_bed_red", 0.3, 0.55), ("furniture_cabinet_white", 0.72, 0.62)],
                  [("furniture_bed_red", 0.62, 0.22)], [PLANT]],
    "ResearchBureau": [[("furniture_bookshelf", 0.2, 0.62), ("furniture_research_desk", 0.6, 0.5)],
                       [("furniture_cabinet_blue", 0.385, 0.64)], [("furniture_plant", 0.92, 0.62)]],
}
DEFAULT_FURNITURE = [[("furniture_desk", 0.3, 0.55)], [("furniture_cabinet_wood", 0.7, 0.62)], [PLANT]]
VACANT = [("furniture_crate", 0.45, 0.4)]
# What units use in each kind of module: the interaction mode, the usage-duration param, and its slots as
# (group admitted, x, z) in fractions of the module's floor, a slot's waiting line as anchors (x, z) from
# its head. Solo: each user on its own; FirstServesOther: the first slot serves the others.
SOLO, FIRST_SERVES_OTHER = 1, 2
USES = {
    # The line waits in front of the rope's posts and bends round their right end to the door.
    # The guard keeps the desk from behind it while the patients register in front.
    "Registration": {"mode": SOLO, "slots": [("Guests", 0.3, 0.4), ("Guards", 0.3, 0.8)],
                     "line": [(0.42, 0.36), (0.6, 0.32), (0.9, 0.3), (0.94, 0.14), (0.94, 0.02)]},
    "Room": {"mode": SOLO, "slots": [("Guests", 0.28, 0.45), ("Guests", 0.72, 0.45), ("Guests", 0.28, 0.22),
                                     ("Guests", 0.72, 0.22)]},
    "Rooms": {"mode": SOLO, "slots": [("Guests", 0.28, 0.45), ("Guests", 0.72, 0.45), ("Guests", 0.28, 0.22),
                                      ("Guests", 0.72, 0.22), ("Guests", 0.5, 0.12), ("Guests", 0.5, 0.34)]},
    "Psychotherapy": {"mode": FIRST_SERVES_OTHER, "slots": [("Doctors", 0.7, 0.4), ("Guests", 0.32, 0.45)]},
    "DinningRoom": {"mode": SOLO, "slots": [("Guests", 0.22, 0.5), ("Guests", 0.38, 0.5), ("Guests", 0.64, 0.5),
                                            ("Guests", 0.8, 0.5)]},
    "Bathroom": {"mode": SOLO, "slots": [("Guests", 0.3, 0.45), ("Guests", 0.75, 0.45)]},
    "Pharmacy": {"mode": SOLO, "slots": [("Guests", 0.62, 0.12)]},
    # A producer's use lasts as long as its grade takes to make one item.
    "KitchenBurner": {"mode": SOLO, "slots": [("Chefs", 0.5, -0.1)], "param": "ProductionDuration"},
    "KitchenFryer": {"mode": SOLO, "slots": [("Chefs", 0.5, -0.1)], "param": "ProductionDuration"},
    "LaundryWasher": {"mode": SOLO, "slots": [("Cleaners", 0.5, -0.1)], "param": "ProductionDuration"},
}
USAGE_PARAM = "UsageDuration"
# Where the items travel: the stoves make the serving of the day (or another meal) into the food cart and the
# washer clean clothes into the cloth cart at the end of every use; the dining room's counter hands a meal
# from the cart to a patient as they leave the table, which they eat at their next meal there, and the
# bathroom hands out and uses up clothes alike.
PRODUCERS = {
    "KitchenBurner": {"$type": "Game.Scene.Modules.FoodProducer", "items": ["Meal"], "carts": ["FoodCart"]},
    "KitchenFryer": {"$type": "Game.Scene.Modules.FoodProducer", "items": ["Meal"], "carts": ["FoodCart"]},
    "LaundryWasher": {"$type": "Game.Scene.Modules.ItemProducer", "items": ["Clothes"], "carts": ["ClothCart"]},
}
ITEM_USES = {
    "DinningRoom": [{"$type": "Game.Scene.Modules.FoodDistributor", "targetUnitsGroup": "Guests",
                     "sourceCartIds": ["FoodCart"], "info": "Game/Data/Carts/FoodInfo"},
                    {"$type": "Game.Scene.Modules.FoodConsumer", "info": "Game/Data/Carts/FoodInfo"}],
    "Bathroom": [{"$type": "Game.Scene.Modules.ItemDistributor", "targetUnitsGroup": "Guests",
                  "sourceCartIds": ["ClothCart"]},
                 {"$type": "Game.Scene.Modules.ItemConsumer", "durationParamId": USAGE_PARAM}],
}
# A therapy session lasts as long as the longest clip of the people in it: the patient's on the couch.
ANIMATED_DURATION = {"Psychotherapy": USAGE_PARAM}
# The wards: a patient standing in one recovers by the ward's Recovery per hour.
AREAS = {"Room"}


def body_clip(length, loop=True, x=(), y=(), z=(), roll=(), height=()):
    """A clip of the body's picture (the child "Body" of a unit, its pivot at its feet): keys as (time,
    value) of its offset (x, y, z), its roll about the view axis in degrees and its height scale. Every
    property a body clip may change is written by each of them, so that the next clip starts from the
    body upright in its place whatever the last one did."""
    tracks = []
    for prop, keys, rest in (("Position.x", x, 0), ("Position.y", y, 0), ("Position.z", z, 0),
                             ("Rotation.z", roll, 0), ("Scale.y", height, 1)):
        tracks.append({"Path": "Body", "Property": prop,
                       "Keys": [{"Time": t, "Value": v} for t, v in (keys or [(0, rest)])]})
    return {"$type": "Engine.Animation.AnimationClip", "Length": length, "Loop": loop, "Tracks": tracks}


def cycle(length, low, high, steps=2):
    """Keys from `low` to `high` and back, `steps` times over the length."""
    keys = []
    for k in range(steps):
        keys += [(round(length * k / steps, 4), low), (round(length * (k + 0.5) / steps, 4), high)]
    return keys + [(length, low)]


# What a body does by itself: breathe while it stands, bob and sway while it walks or runs, a small nod
# while it acts without a clip of its module, and stoop a little under what it carries (the item layer,
# which blends over the others and so only changes the height).
BODY_CLIPS = {
    "Idle": body_clip(2.4, height=cycle(2.4, 1, 1.025, 1)),
    "Walk": body_clip(0.5, y=cycle(0.5, 0, 0.06), roll=[(0, -4), (0.25, 4), (0.5, -4)]),
    "Run": body_clip(0.36, y=cycle(0.36, 0, 0.1), roll=[(0, -7), (0.18, 7), (0.36, -7)]),
    "Action": body_clip(1.2, roll=cycle(1.2, 0, 3, 1)),
    "Item": {"$type": "Engine.Animation.AnimationClip", "Length": 1, "Loop": True,
             "Tracks": [{"Path": "Body", "Property": "Scale.y", "Keys": [{"Time": 0, "Value": 0.95}]}]},
}
# How a patient's symptoms change the way it stands and walks, by trait: (idle, walk, run), each a clip or
# None to keep the body's own.
TRAITS = "Game/Animations/Traits/"
TRAIT_CLIPS = {
    "Pacing": (None, body_clip(0.4, y=cycle(0.4, 0, 0.08), roll=[(0, -6), (0.2, 6), (0.4, -6)]), None),
    "Restless": (body_clip(0.8, x=cycle(0.8, -0.03, 0.03, 1), roll=cycle(0.8, -3, 3, 1)), None, None),
    "Tearful": (body_clip(3, height=cycle(3, 0.96, 0.98, 1)), body_clip(0.7, y=cycle(0.7, 0, 0.03), roll=[(0, -2), (0.35, 2), (0.7, -2)]), None),
    "Withdrawn": (body_clip(3.2, height=[(0, 0.93)], roll=[(0, -4)]), None, None),
}
# What a patient holds while it acts: a cup at the table and a book while it rests (the book ranks above
# the cup where both would show).
PROPS = {"Cup": ("prop_cup", [0.2, 0.5, -0.01], ["SitAtTable"]), "Book": ("prop_book", [0.2, 0.55, -0.01], ["Rest"])}

# What a body does while it uses a module: lie in the bed behind its place (on its back, head to the left,
# on the mattress), lie on the couch, sit in the armchair or at the table, talk at a desk, wash, work.
ACTIONS = "Game/Animations/Actions/"
ACTION_CLIPS = {
    "LieInBed": body_clip(3, x=[(0, 0.62)], y=cycle(3, 0.46, 0.475, 1), z=[(0, 0.35)], roll=[(0, 90)]),
    # One session on the couch, half an hour of the clinic's time: a breath every three seconds.
    "LieOnCouch": body_clip(30, x=[(0, 0.62)], y=cycle(30, 0.36, 0.375, 10), z=[(0, 0.35)], roll=[(0, 90)]),
    "SitInArmchair": body_clip(2.4, y=[(0, 0.14)], z=[(0, 0.35)], height=cycle(2.4, 0.8, 0.815, 1)),
    "SitAtTable": body_clip(1.6, y=[(0, 0.06)], height=[(0, 0.82)], roll=cycle(1.6, 0, 3, 1)),
    "Rest": body_clip(2.4, height=cycle(2.4, 0.8, 0.815, 1)),
    "Talk": body_clip(1.2, roll=[(0, 0), (0.3, 3), (0.6, 0), (0.9, -2), (1.2, 0)]),
    "Wash": body_clip(0.8, y=cycle(0.8, 0, 0.03), roll=cycle(0.8, -3, 3, 1)),
    "Work": body_clip(0.6, y=cycle(0.6, 0, 0.03, 1), roll=cycle(0.6, -5, 5, 1)),
}
# The clip a slot of a module kind plays while it is used, by slot; a kind not listed plays "Work".
SLOT_ACTIONS = {
    "Registration": ["Talk", "Talk"], "Room": ["LieInBed", "LieInBed", "Rest", "Rest"],
    "Rooms": ["Rest"] * 6,
    "Psychotherapy": ["SitInArmchair", "LieOnCouch"], "DinningRoom": ["SitAtTable"] * 4,
    "Bathroom": ["Wash", "Wash"], "Pharmacy": ["Talk"],
}
# What a machine does while it is used: the piece of furniture of its first level that plays the clip (its
# own animator), and the clip. The pieces keep their place: a clip moves them only up and down, tilts and
# stretches them, and the still clip puts them back upright.
MODULES = "Game/Animations/Modules/"
def machine_clip(length, y=(), roll=(), height=()):
    """A clip of the piece itself (an empty path): its height above its place, its tilt and its height scale."""
    tracks = []
    for prop, keys, rest in (("Position.y", y, 0), ("Rotation.z", roll, 0), ("Scale.y", height, 1)):
        tracks.append({"Path": "", "Property": prop,
                       "Keys": [{"Time": t, "Value": v} for t, v in (keys or [(0, rest)])]})
    return {"$type": "Engine.Animation.AnimationClip", "Length": length, "Loop": True, "Tracks": tracks}


MACHINE_CLIPS = {
    "Still": machine_clip(1),
    # A pot that simmers on the stove, a fryer that sizzles, a drum that spins and rocks the washer.
    "Simmer": machine_clip(1.2, height=cycle(1.2, 1, 1.04, 2)),
    "Sizzle": machine_clip(0.5, y=cycle(0.5, 0, 0.015, 2)),
    "Spin": machine_clip(0.4, roll=[(0, -2), (0.2, 2), (0.4, -2)], y=cycle(0.4, 0, 0.01, 1)),
}
MACHINES = {"KitchenBurner": ("Stove", "Simmer"), "KitchenFryer": ("Fryer", "Sizzle"),
            "LaundryWasher": ("Washer", "Spin")}

# The builders' slots at every module that is built over time, in fractions of its width at its front.
BUILD_SLOTS = [0.15, 0.85]

# While the managers look after the clinic, one patient of the wards goes home early in every discharge hour,
# paying twice.
EARLY_DISCHARGE = {"$type": "Game.Scene.Units.ExtraPatientDischargingEvent", "group": "Guests",
                   "activatedBonus": "Managers", "jobId": "Exit", "roomId": "Room",
                   "unitBonusIncomeMessage": {"group": "Guests", "prefixMessageId": "bonus_managers",
                                              "messageId": "early_discharge"}}

# The sign that shows once the managers' bonus is active, by location.
MANAGERS_SIGN = {"TownClinic": "Managers"}

STREET_DEPTH = 2.2  # in front of the clinic: a pavement of PAVEMENT_DEPTH, then the road
PAVEMENT_DEPTH = 0.7  # the top third of the street picture
VEHICLE_AT = [1.9, 0, 0.45]  # where the guests' vehicle stops, in the street's coordinates
VEHICLE_DOOR = [0.3, 0, 1.5]  # where its passengers step out on the pavement, from the vehicle
VEHICLE_DRIVE = 14  # how far off the vehicle drives in from the left and out to the right
VEHICLE_DRIVE_SECONDS = 2
VISITORS_COUNT = 3  # the relatives the visitors' bus brings for the visiting hours
HEARSE = "Game/Scenes/Hearse/"
# The scaffolding a module shows while its build waits for builders and goes on, before its front left.
SCAFFOLDING = "Game/Scenes/Construction/Scaffolding"
SCAFFOLDING_PLACE = [1.0, 0, 0.3]
ISOLATOR_MODULE = "Sector"  # the module kind of content/Game/Data/Isolator/IsolatorInfo.json
PATIENT_EFFECTS = "Game/Scenes/Effects/"
# The effect over a patient whose need is critical, by need, and its colour; then healed and dead.
NEED_EFFECTS = {"Hunger": "#F2A93B", "Hygiene": "#5AA9E6", "Sickness": "#7BC86C"}
HEALED_EFFECT = "#FFE066"
DEATH_EFFECT = "#6F7480"
CAMERA_CLOSEST = 3  # the camera's smallest orthographic size (half the visible height): one room
HUD_CRYSTALS_SIZE = [136, 48]  # the crystals indicator, in canvas pixels, and its margin from the top right
HUD_CRYSTALS_MARGIN = [8, 16]
# The HUD's panels: rounded, lit from the top by a gradient, ringed by a soft dark outline; the alpha is the
# panel's own. They keep clear of a notch (or of the screen outside the safe area) by sliding left or down.
HUD_PANEL_RADIUS = 14
HUD_PANEL_ALPHA = "D0"
HUD_PANEL_BOTTOM, HUD_PANEL_TOP = "#1A3152", "#2C5585"
HUD_OUTLINE = {"Color": "#0A142099", "Radius": 1.2, "Pattern": 8}
NOTCH_LEFT_OR_DOWN = {"AdaptationType": 10, "Directions": 1 | 4}
UNIT_OVERLAYS_ORDER = 50  # the canvas of the units' overlays, under the screens' draw orders
REWARD_EFFECTS_ORDER = 30000  # the reward effects' canvas, above the stack of screens
HUD_SETTINGS_SIZE = [48, 48]  # the settings button, under the crystals at their right edge
# The location's messages: a column of toasts at the top left, clear of the crystals on a phone's width,
# the newest at the bottom; each toast as high as TOAST_HEIGHT.
HUD_MESSAGES_WIDTH = 264
HUD_MESSAGES_SPACING = 6
TOAST_HEIGHT = 56
TOAST_TEMPLATE = "Game/UI/Widgets/GameMessage"

# The unit templates: the picture of each body, and the template each unit id makes its bodies from.
BODIES = {
    "PatientInsomnia": "person_patient_insomnia", "PatientAnxiety": "person_patient_anxiety",
    "PatientMelancholy": "person_patient_melancholy", "Doctor": "person_doctor", "Builder": "person_builder",
    "Cleaner": "person_cleaner", "Cook": "person_cook", "Visitor": "person_visitor", "Guard": "person_guard",
}
# The behaviour graph of each body (content/Game/Graphs/), and the unit params it reads as variables.
PATIENT_PARAMS = ["Recovery", "Hunger", "Hygiene", "Sickness"]
GRAPHS = {
    "PatientInsomnia": "Patient", "PatientAnxiety": "Patient", "PatientMelancholy": "Patient",
    "Doctor": "Doctor", "Builder": "Builder", "Cleaner": "Cleaner", "Cook": "Cook", "Visitor": "StayHome",
    "Guard": "Guard",
}
# The bodies that riot or put riots down: fight slots around them (the attacker's agent radius in each), their
# hit points and the damage they take per attacker (their graphs join a riot and fight).
FIGHTERS = ["PatientInsomnia", "PatientAnxiety", "PatientMelancholy", "Guard"]
FIGHT_SLOTS = 3
FIGHT_RADIUS = 0.35


def write(path, data):
    write_json(CONTENT, path, data)


def shared_assets():
    # A floor quad in the x-z plane, a little inside its cell so that neighbours show their borders; its
    # picture's top edge lies at the far side.
    write("Game/Scenes/Meshes/Floor", {
        "$type": "Engine.World.Mesh",
        "Vertices": [[0.03, 0, 0.03], [0.97, 0, 0.03], [0.97, 0, 0.97], [0.03, 0, 0.97]],
        "Uvs": [[0, 1], [1, 1], [1, 0], [0, 0]],
        "Triangles": [0, 1, 2, 0, 2, 3],
    })
    # The same over the whole cell, for ground that runs on into its neighbour.
    write("Game/Scenes/Meshes/Ground", {
        "$type": "Engine.World.Mesh",
        "Vertices": [[0, 0, 0], [1, 0, 0], [1, 0, 1], [0, 0, 1]],
        "Uvs": [[0, 1], [1, 1], [1, 0], [0, 0]],
        "Triangles": [0, 1, 2, 0, 2, 3],
    })
    for sprite in sorted(set(FLOORS.values()) | {DEFAULT_FLOOR, "floor_street"}):
        write("Game/Scenes/Materials/" + material_name(sprite), {"$type": "Engine.World.Material",
                                                                  "Texture": sprite})
    write("Game/Scenes/Materials/HighlightOwned", {"$type": "Engine.World.Material", "Color": "#FFF27A80"})
    write("Game/Scenes/Materials/HighlightVacant", {"$type": "Engine.World.Material", "Color": "#7AC8FFB0"})
    for name, clip in BODY_CLIPS.items():
        write("Game/Scenes/Animations/" + name, clip)
    for name, clip in ACTION_CLIPS.items():
        write(ACTIONS + name, clip)
    for name, clip in MACHINE_CLIPS.items():
        write(MODULES + name, clip)
    # A machine stands still until a use of its module plays the use's clip in place of the scene's
    # placeholder "Action".
    write(MODULES + "MachineAnimator", {
        "$type": "Engine.Animation.AnimatorController",
        "Parameters": [{"Name": "Action", "Kind": "Bool"}, {"Name": "ActionSpeed", "Kind": "Float", "Default": 1}],
        "Layers": [{"Name": "Base", "DefaultState": "Still", "States": [
            {"Name": "Still", "Clip": MODULES + "Still", "Transitions": [transition("Action", "Action", "If")]},
            {"Name": "Action", "Clip": "Game/Scenes/Animations/Action", "SpeedParameter": "ActionSpeed",
             "Transitions": [transition("Still", "Action", "IfNot")]},
        ]}],
    })
    for trait, clips in TRAIT_CLIPS.items():
        for way, clip in zip(("Idle", "Walk", "Run"), clips):
            if clip:
                write(TRAITS + trait + way, clip)
    for name, (sprite, position, _) in PROPS.items():
        write("Game/Props/" + name, {"name": name, "position": position, "components": [
            {"$type": "Engine.World.SpriteRenderer", "Sprite": sprite, "PixelsPerUnit": PIXELS_PER_UNIT,
             "SortingOrder": 1}]})


def vehicle_assets():
    # The vehicles' animator: "IsRequested" drives the vehicle in from the left, and its drive-in ends by
    # telling the vehicle that it has arrived; without it the vehicle drives out to the right and is gone.
    clips = "Game/Scenes/Vehicles/"

    def drive(name, start, end, events=()):
        write(clips + name, {
            "$type": "Engine.Animation.AnimationClip", "Length": VEHICLE_DRIVE_SECONDS, "Loop": False,
            "Tracks": [{"Path": "Body", "Property": "Position.x",
                        "Keys": [{"Time": 0, "Value": start}, {"Time": VEHICLE_DRIVE_SECONDS, "Value": end}]},
                       {"Path": "Body", "Property": "Enabled", "Keys": [{"Time": 0, "Value": 1}]}],
            "Events": list(events)})

    def hold(name, shown):
        write(clips + name, {
            "$type": "Engine.Animation.AnimationClip", "Length": 1, "Loop": True,
            "Tracks": [{"Path": "Body", "Property": "Position.x", "Keys": [{"Time": 0, "Value": 0}]},
                       {"Path": "Body", "Property": "Enabled", "Keys": [{"Time": 0, "Value": shown}]}]})

    drive("DriveIn", -VEHICLE_DRIVE, 0, [{"Time": VEHICLE_DRIVE_SECONDS, "Function": "SetArrivalAnimated"}])
    drive("DriveOut", 0, VEHICLE_DRIVE)
    hold("Away", 0)
    hold("Parked", 1)
    requested = lambda to: transition(to, "IsRequested", "If")
    released = lambda to: transition(to, "IsRequested", "IfNot")
    ended = lambda to: {"To": to, "HasExitTime": True, "ExitTime": 1, "Duration": 0}
    write(clips + "VehicleAnimator", {
        "$type": "Engine.Animation.AnimatorController",
        "Parameters": [{"Name": "IsRequested", "Kind": "Bool"}],
        "Layers": [{"Name": "Base", "DefaultState": "Away", "States": [
            {"Name": "Away", "Clip": clips + "Away", "Transitions": [requested("DriveIn")]},
            {"Name": "DriveIn", "Clip": clips + "DriveIn", "Transitions": [ended("Parked")]},
            {"Name": "Parked", "Clip": clips + "Parked", "Transitions": [released("DriveOut")]},
            {"Name": "DriveOut", "Clip": clips + "DriveOut",
             "Transitions": [requested("DriveIn"), ended("Away")]},
        ]}],
    })
def hearse_assets():
    # The hearse's carriers walk as people do; their second layer, the carrying pose, weighs nothing until
    # they lift a coffin. The holder lays the dead body into the coffin it follows.
    write(HEARSE + "CarrierAnimator", {
        "$type": "Engine.Animation.AnimatorController",
        "Parameters": [],
        "Layers": [
            {"Name": "Base", "DefaultState": "Walk", "States": [
                {"Name": "Walk", "Clip": "Game/Scenes/Animations/Walk"}]},
            {"Name": "Carry", "Weight": 0, "DefaultState": "Carry", "States": [
                {"Name": "Carry", "Clip": "Game/Scenes/Animations/Item"}]},
        ]})
    write(HEARSE + "Carrier", {"name": "Carrier", "components": [
        {"$type": "Engine.AI.NavMeshAgent", "Speed": 2, "AngularSpeed": 360, "Acceleration": 12,
         "Radius": 0.2, "Height": 1.2, "StoppingDistance": 0.05, "UpdateRotation": False},
        {"$type": "Engine.Animation.Animator", "Controller": HEARSE + "CarrierAnimator"},
    ], "children": [{"name": "Body", "components": [
        {"$type": "Engine.World.SpriteRenderer", "Sprite": "person_carrier", "PixelsPerUnit": PIXELS_PER_UNIT}]}]})
    write(HEARSE + "Coffin", {"name": "Coffin", "children": [{"name": "Body", "components": [
        {"$type": "Engine.World.SpriteRenderer", "Sprite": "furniture_coffin", "PixelsPerUnit": PIXELS_PER_UNIT}]}]})
    write(HEARSE + "Holder", {"name": "Holder", "components": [{"$type": "Engine.World.ParentConstraint"}]})


def construction_assets():
    write(SCAFFOLDING, {"name": "Scaffolding", "position": SCAFFOLDING_PLACE, "components": [
        {"$type": "Game.Scene.Modules.ModuleConstructionView"}], "children": [{"name": "Body", "components": [
        {"$type": "Engine.World.SpriteRenderer", "Sprite": "furniture_scaffolding",
         "PixelsPerUnit": PIXELS_PER_UNIT}]}]})


def effect_assets():
    # A patient's effects: a slow rise of coloured motes over its head, one colour per need, gold once
    # healed, grey once dead.
    def motes(name, color):
        write(PATIENT_EFFECTS + name, {"name": name, "position": [0, 1.5, 0], "components": [
            {"$type": "Engine.Particles.ParticleSystem", "Seed": 11,
             "Main": {"Duration": 1, "Looping": True, "PlayOnAwake": True, "StartLifetime": {"Min": 0.8, "Max": 1.2},
                      "StartSpeed": {"Min": 0.2, "Max": 0.4}, "StartSize": {"Min": 0.06, "Max": 0.1},
                      "StartColorMin": color, "StartColorMax": "#FFFFFF", "GravityModifier": -0.05},
             "Emission": {"RateOverTime": 6, "Bursts": []},
             "Shape": {"Kind": "Circle", "Radius": 0.2}},
            {"$type": "Engine.Particles.ParticleRenderer"}]})
    for need, color in NEED_EFFECTS.items():
        motes("Need" + need, color)
    motes("Healed", HEALED_EFFECT)
    motes("Death", DEATH_EFFECT)


def patient_effects(name):
    return {"$type": "Game.Scene.Units.GuestParticlesController", "unitView": name + ":Game.Scene.Units.UnitView",
            "necessitiesParticles": [{"necessity": need, "particle": PATIENT_EFFECTS + "Need" + need, "parent": name}
                                     for need in NEED_EFFECTS],
            "deathParticle": PATIENT_EFFECTS + "Death", "healingParticle": PATIENT_EFFECTS + "Healed", "parent": name}


# The pieces of garbage that lie about (sprite by template name), and the shader value that tells the
# outdoor ones from the indoor ones.
GARBAGE = {"Paper": "garbage_paper", "Bottle": "garbage_bottle", "Peel": "garbage_peel"}
OUTDOORS_KEY = "Outdoors"


def garbage_assets():
    for name, sprite in GARBAGE.items():
        write("Game/Scenes/Garbage/" + name, {
            "name": name,
            "components": [{"$type": "Game.Scene.Garbage.GarbageItemView", "activities": [{}],
                            "renderers": [name + "/Body"]}],
            "children": [{"name": "Body", "components": [
                {"$type": "Engine.World.SpriteRenderer", "Sprite": sprite, "PixelsPerUnit": PIXELS_PER_UNIT}]}],
        })


# What the player buys in the scenes, and what holds it back. The wards of the town are bought in order
# under their vacant signs; a module that waits for other modules (by descriptor) shows a lock sign over it;
# an area research locks its module under a research sign; a remote key switches a module off; a premium
# module is recorded once owned. Every bought module bursts into its purchase particles and sparkles at
# each upgrade.
SIGNS = "Game/Scenes/Signs/"
PARTICLES = "Game/Scenes/Particles/ModuleParticles"
PURCHASABLE = {"TownClinic": {"Room", "Infirmary", "Kitchen", "Laundry"},
               "HillsideSanatorium": {"Psychotherapy", "Hypnotherapy"}}
LOCKED_BY = {"TownClinic": {"Infirmary": ["Pharmacy"]}}
RESEARCHED = {"HillsideSanatorium": {"Psychotherapy_1"}}
REMOTE_KEYS = {"TownClinic": {"VisitingRoom_1": "module_visiting_room_2"}}
PREMIUM = {"TownClinic": {"VisitingRoom"}}
EFFECTS = {"TownClinic": {"Room"}}


def sign_text(name, key, size, color, y):
    return {"name": name, "position": [0, 0, y], "components": [
        {"$type": "Engine.World.WorldText", "FontSize": size, "CharacterSize": 0.02, "Bold": True,
         "Color": color, "SortingOrder": 50},
        {"$type": "Core.Localization.LocalizeWorldText", "Id": key}]}


def sign_assets():
    centre = [round(CELL[0] / 2, 3), 0, round(CELL[1] / 2, 3)]
    write(SIGNS + "VacantSign", {"name": "VacantSign", "position": centre, "components": [
        {"$type": "Game.Scene.Modules.ModuleVacantView", "moduleNameLabel": "VacantSign/Name:Core.Localization.LocalizeWorldText"}],
        "children": [sign_text("Name", "", 28, "#1F3A5F", 0.3), sign_text("Buy", "sign_vacant", 20, "#2F7A3A", -0.3)]})
    write(SIGNS + "LockSign", {"name": "LockSign", "position": centre, "components": [
        {"$type": "Game.Scene.Modules.ModuleLockView", "tapSize": [2, 1, 1],
         "title": "LockSign/Title:Core.Localization.LocalizeWorldText",
         "description": "LockSign/Needs:Core.Localization.LocalizeWorldText"}],
        "children": [sign_text("Title", "", 28, "#5F1F1F", 0.6), sign_text("Needs", "sign_locked", 20, "#5F1F1F", -0.35)]})
    write(SIGNS + "ResearchSign", {"name": "ResearchSign", "position": centre, "components": [
        {"$type": "Game.Scene.Modules.ModuleResearchView", "tapSize": [2, 1, 1],
         "labelsUI": "ResearchSign/Labels", "label": "ResearchSign/Labels/Name:Core.Localization.LocalizeWorldText"}],
        "children": [{"name": "Labels", "children": [sign_text("Name", "", 28, "#3A1F5F", 0.3),
                                                     sign_text("Needs", "sign_research", 20, "#3A1F5F", -0.3)]}]})
    # Gold confetti once at a purchase, a few sparks at an upgrade; neither plays by itself.
    burst = lambda name, count, color: {"name": name, "components": [
        {"$type": "Engine.Particles.ParticleSystem", "Seed": 7,
         "Main": {"Duration": 1, "Looping": False, "PlayOnAwake": False, "StartLifetime": {"Min": 0.6, "Max": 1.2},
                  "StartSpeed": {"Min": 1.5, "Max": 3}, "StartSize": {"Min": 0.08, "Max": 0.16},
                  "StartColorMin": color, "StartColorMax": "#FFFFFF", "GravityModifier": 0.3},
         "Emission": {"RateOverTime": 0, "Bursts": [{"Time": 0, "Count": count}]},
         "Shape": {"Kind": "Circle", "Radius": 1}},
        {"$type": "Engine.Particles.ParticleRenderer"}]}
    write(PARTICLES, {"name": "ModuleParticles", "children": [
        burst("PurchaseBurst", 40, "#FFD54A"), burst("UpgradeSparks", 16, "#7AC8FF")]})


def module_parts(location, entry, path):
    """The components of what the player buys on a module object, and what shows it."""
    kind, name = entry["module"], descriptor(entry)
    parts = []
    if kind in PURCHASABLE.get(location, ()):
        parts.append({"$type": "Game.Scene.Modules.UpgradableModule", "vacantViewTemplate": SIGNS + "VacantSign"})
    lockers = LOCKED_BY.get(location, {}).get(name)
    if lockers:
        parts.append({"$type": "Game.Scene.Modules.LockedModule", "lockViewTemplate": SIGNS + "LockSign",
                      "lockerModules": ["Location/" + locker + ":" + VIEW for locker in lockers]})
    if name in RESEARCHED.get(location, ()):
        parts.append({"$type": "Game.Scene.Modules.ResearchableModule", "researchViewTemplate": SIGNS + "ResearchSign",
                      "lockOverlayOffset": [round(CELL[0] / 2, 3), 0, round(CELL[1] / 2, 3)]})
    key = REMOTE_KEYS.get(location, {}).get(name)
    if key:
        parts.append({"$type": "Game.Scene.Modules.ModuleViewRemoteBalance", "remoteKey": key})
    if kind in PREMIUM.get(location, ()):
        parts.append({"$type": "Game.Scene.Modules.PremiumModuleSaver"})
    if kind in EFFECTS.get(location, ()):
        parts.append({"$type": "Game.Scene.Modules.ModuleLevelParticleView", "rootTemplate": PARTICLES,
                      "localPosition": [round(CELL[0] / 2, 3), 0, round(CELL[1] / 2, 3)]})
        parts.append({"$type": "Game.Scene.Modules.ModuleLevelEffectView",
                      "onOwned": {"calls": [{"target": path, "method": "BuyParticlePlay"}]}})
    return parts


def material_name(sprite):
    return "".join(part.capitalize() for part in sprite.split("_"))


def transition(to, parameter, mode, threshold=0):
    return {"To": to, "Conditions": [{"Parameter": parameter, "Mode": mode, "Threshold": threshold}],
            "Duration": 0.1}


def unit_assets():
    # The animator of every body: its speed walks or runs it, the action and the held item play the scene's
    # placeholder clips that the unit's animator controller overrides with the clips of the moment.
    clip = lambda name: "Game/Scenes/Animations/" + name
    to_action = transition("Action", "Action", "If")
    write("Game/Units/UnitAnimator", {
        "$type": "Engine.Animation.AnimatorController",
        "Parameters": [{"Name": "Speed", "Kind": "Float"}, {"Name": "Action", "Kind": "Bool"},
                       {"Name": "ActionSpeed", "Kind": "Float", "Default": 1}, {"Name": "Item", "Kind": "Bool"}],
        "Layers": [
            {"Name": "Base", "DefaultState": "Idle", "States": [
                {"Name": "Idle", "Clip": clip("Idle"), "Transitions": [to_action, transition("Walk", "Speed", "Greater", 0.1)]},
                {"Name": "Walk", "Clip": clip("Walk"), "Transitions": [
                    to_action, transition("Idle", "Speed", "Less", 0.1), transition("Run", "Speed", "Greater", 3)]},
                {"Name": "Run", "Clip": clip("Run"), "Transitions": [to_action, transition("Walk", "Speed", "Less", 3)]},
                {"Name": "Action", "Clip": clip("Action"), "SpeedParameter": "ActionSpeed",
                 "Transitions": [transition("Idle", "Action", "IfNot")]},
            ]},
            {"Name": "Item", "DefaultState": "Empty", "States": [
                {"Name": "Empty", "Transitions": [transition("Item", "Item", "If")]},
                {"Name": "Item", "Clip": clip("Item"), "Transitions": [transition("Empty", "Item", "IfNot")]},
            ]},
        ],
    })
    for name, sprite in BODIES.items():
        write("Game/Units/" + name, {
            "name": name,
            "components": [
                # A body is a flat picture facing the camera: the agent does not turn it, its facing
                # mirrors it by the way it walks.
                {"$type": "Engine.AI.NavMeshAgent", "Speed": 2.5, "AngularSpeed": 360, "Acceleration": 12,
                 "Radius": 0.25, "Height": 1.2, "StoppingDistance": 0.05, "UpdateRotation": False},
                {"$type": "Game.Scene.Units.BodyFacing", "body": name + "/Body:Engine.World.SpriteRenderer"},
                {"$type": "Engine.Physics.CircleCollider", "Radius": 0.25, "IsTrigger": True},
                {"$type": "Engine.Animation.Animator", "Controller": "Game/Units/UnitAnimator"},
                {"$type": "Game.Scene.Units.UnitAnimatorController"},
                {"$type": "Game.Scene.Units.UnitView", "bodyAnchor": name + "/Anchor"},
            ] + behaviour(name) + [
                # A tap on the body opens the unit's summary.
                {"$type": "Game.Scene.Units.UnitClickable"}],
            "children": [
                {"name": "Body", "tag": "Main", "components": [
                    {"$type": "Engine.World.SpriteRenderer", "Sprite": sprite, "PixelsPerUnit": PIXELS_PER_UNIT}]},
                {"name": "Anchor", "position": [0, 1.4, 0]},
            ],
        })


def behaviour(name):
    """What lets a body's graph drive it: the object variables, the broker of its events (without the
    variables the broker stays off), the module use turned into its params, and the graph itself."""
    patient = GRAPHS[name] == "Patient"
    components = [{"$type": "Engine.Graph.GraphVariables"},
                  {"$type": "Game.Scene.Units.Graphs.UnitBroker", "paramsAsVars": PATIENT_PARAMS if patient else []}]
    if patient:
        # A better ward gives its patients a head start on their recovery.
        components += [{"$type": "Game.Scene.Units.InteractionUnitParamEffects"},
                       {"$type": "Game.Scene.Units.ModuleAreaUnitEffects"},
                       {"$type": "Game.Scene.Units.HomeModuleParamsAffected", "effectedParamIds": ["Recovery"]}]
    if patient:
        components += [patient_props(name), trait_locomotion(), patient_effects(name)]
    if name in FIGHTERS:
        components.append({"$type": "Game.Scene.Units.Fightable", "hpId": "HitPoints", "damageId": "Damage",
                           "activities": [{"radius": FIGHT_RADIUS} for _ in range(FIGHT_SLOTS)]})
    components.append({"$type": "Engine.Graph.GraphBehaviour", "graph": "Game/Graphs/" + GRAPHS[name]})
    return components


def patient_props(name):
    return {"$type": "Game.Scene.Units.UnitTemplateByAnimation",
            "templates": [{"template": "Game/Props/" + prop, "place": name + "/Body",
                           "clips": [ACTIONS + clip for clip in clips]} for prop, (_, _, clips) in PROPS.items()],
            "exclusives": [{"sames": ["Game/Props/Cup", "Game/Props/Book"]}]}


def trait_locomotion():
    records = []
    for trait, clips in TRAIT_CLIPS.items():
        record = {"trait": trait}
        for way, clip in zip(("idle", "walk", "run"), clips):
            record[way] = TRAITS + trait + way.capitalize() if clip else None
        records.append(record)
    return {"$type": "Game.Scene.Units.LocomotionByTraitAnimations", "traitedAnimations": records}


def descriptor(entry):
    return entry["module"] + ("_%d" % entry["index"] if entry.get("index", 0) > 0 else "")


# Furniture that nothing walks through, as the box it blocks on the floor (centre and size, from its foot):
# the rope between the waiting line's posts.
OBSTACLES = {"furniture_queue": {"Center": [0, 0.5, 0], "Size": [1.32, 1, 0.12]}}


def piece(sprite, position):
    components = [{"$type": "Engine.World.SpriteRenderer", "Sprite": sprite, "PixelsPerUnit": PIXELS_PER_UNIT}]
    if sprite in OBSTACLES:
        components.append(dict({"$type": "Engine.AI.NavMeshObstacle"}, **OBSTACLES[sprite]))
    return {"name": sprite.split("_", 1)[1].capitalize(), "position": position, "components": components}


def pieces(placed, size):
    w, d = size
    made = [piece(sprite, [round(w * x, 3), 0, round(d * z, 3)]) for sprite, x, z in placed]
    # Siblings keep distinct names, so that a path names one of them.
    for k, item in enumerate(made):
        if any(other["name"] == item["name"] for other in made[:k]):
            item["name"] += str(k)
    return made


# The supply cart of a module kind (its cart id and place in fractions of the floor): units take a meal or
# clean clothes from it at a spot in front of it, whatever the module's level.
CARTS = {"Kitchen": ("FoodCart", 0.86, 0.58), "Laundry": ("ClothCart", 0.75, 0.3)}
# Parts a daily job needs: while the room is built and the part is not, the job's start brings a toast.
JOB_NEEDS = {"KitchenFryer": "Lunch"}
# Usable modules whose use a unit group must run (the unit overlays' messages ask whether one is at it).
USAGE_REQUIRES = {"Psychotherapy": "Doctors"}
# The clean clothes ride on a trolley that the cleaner pushes from the washer to the laundry's door before
# anybody may take from it: its end (x, z) in fractions of the floor, and the speed it is pushed at.
TROLLEYS = {"ClothCart": ((0.3, 0.3), 1.5)}
# Where patients idle between their treatments (their graph's "TryInteract" with "Idle"), in the first ward
# and the first visiting room: (name, x, z, clip) in fractions of the floor. The ward also has a tour along
# its front that stops for a look out of its door.
IDLE_PLACES = {"Room": [("IdleWindow", 0.5, 0.86, "Rest")], "Rooms": [("IdleWindow", 0.5, 0.86, "Rest")],
               "VisitingRoom": [("IdleSeat", 0.84, 0.3, "SitInArmchair")]}
WARD_TOUR = {"anchors": [(0.08, 0.1), (0.5, 0.05), (0.92, 0.1)], "stop": ("Door", 0.5, 0.0, "Talk"),
             "speed": 1.2, "points": 4}


def cart(kind, size, path):
    cart_id, x, z = CARTS[kind]
    body = piece("furniture_cart", [0, 0, 0])
    body["name"] = "Body"
    spot = {"name": "Spot", "position": [0, 0, -0.6]}
    components = [{"$type": "Game.Scene.CartView", "id": cart_id, "requiredModuleView": path + ":" + VIEW},
                  {"$type": "Game.Scene.Interaction.InteractableCart",
                   "activities": [{"place": path + "/" + cart_id + "/Spot"}]}]
    children = [body, spot]
    if cart_id in TROLLEYS:
        _, speed = TROLLEYS[cart_id]
        components.append({"$type": "Game.Scene.Interaction.Moveable", "activities": [{
            "place": path + "/" + cart_id + "/Grip", "object": path + "/" + cart_id,
            "from": path + "/" + cart_id + "From", "to": path + "/" + cart_id + "To", "speed": speed,
            "threshold": 0.3}]})
        children.append({"name": "Grip", "position": [0.55, 0, 0]})
    return {"name": cart_id, "position": [round(size[0] * x, 3), 0, round(size[1] * z, 3)],
            "components": components, "children": children}


def trolley_ends(kind, size):
    """The two ends a pushed cart goes between, beside it in its module (they stay where they are while
    it moves)."""
    cart_id, x, z = CARTS[kind]
    if cart_id not in TROLLEYS:
        return []
    (to_x, to_z), _ = TROLLEYS[cart_id]
    w, d = size
    return [{"name": cart_id + "From", "position": [round(w * x, 3), 0, round(d * z, 3)]},
            {"name": cart_id + "To", "position": [round(w * to_x, 3), 0, round(d * to_z, 3)]}]


def place_object(name, position, activity):
    return {"name": name, "position": position,
            "components": [{"$type": "Game.Scene.Interaction.InteractablePlace", "activities": [activity]}]}


# The restless and the withdrawn patients idle in their own way, and their overlays show the trait's bubble
# while they do.
IDLE_TRAITS = ["Restless", "Withdrawn"]


def idle_by_trait(clip):
    return {"actorAnimationResolver": {"$type": "Game.Scene.Interaction.PriorityResolver", "randomize": False,
                                       "list": [{"$type": "Game.Scene.Units.TraitAnimationResolver", "trait": trait,
                                                 "clip": TRAITS + trait + "Idle"} for trait in IDLE_TRAITS] +
                                       [{"$type": "Game.Scene.Interaction.ActiveAnimationResolver",
                                         "clip": ACTIONS + clip}]}}


def idle_places(kind, size, path):
    """The places patients idle at in a module of this kind, and the ward's tour."""
    w, d = size
    at = lambda x, z: [round(w * x, 3), 0, round(d * z, 3)]
    children = [place_object(name, at(x, z), {"place": path + "/" + name, "actorAnimation": ACTIONS + clip,
                                              **idle_by_trait(clip)})
                for name, x, z, clip in IDLE_PLACES.get(kind, [])]
    if kind in ("Room", "Rooms"):
        tour = path + "/WardTour"
        anchors = [{"name": "Anchor%d" % k, "position": at(x, z)} for k, (x, z) in enumerate(WARD_TOUR["anchors"])]
        name, x, z, clip = WARD_TOUR["stop"]
        stop = place_object(name, at(x, z), {"actorAnimation": ACTIONS + clip})
        children.append(place_object("IdleTour", at(*WARD_TOUR["anchors"][0]), {
            "place": path + "/IdleTour", "path": tour + ":Game.Scene.Interaction.ActionPath"}))
        children.append({"name": "WardTour", "components": [{
            "$type": "Game.Scene.Interaction.ActionPath", "trackSpeed": WARD_TOUR["speed"],
            "waypointsCount": WARD_TOUR["points"], "path": [tour + "/" + a["name"] for a in anchors]}],
            "children": anchors + [stop]})
    return children


def level_view(name, level, show, children, pop):
    components = [{"$type": "Game.Scene.Modules.ModuleLevelView", "show": show, "level": level}]
    if pop:
        components.append({"$type": "Game.Scene.ScaleTween"})
    return {"name": name, "components": components, "children": children}


def ground(name, sprite, size, mesh, walkable=((0, 0), (1, 0), (1, 1), (0, 1)), components=()):
    w, d = size
    return {"name": name, "scale": [w, 1, d],
            "components": list(components) + [
                {"$type": "Engine.World.MeshRenderer", "Mesh": "Game/Scenes/Meshes/" + mesh,
                 "Materials": ["Game/Scenes/Materials/" + material_name(sprite)], "SortingOrder": -10},
                {"$type": "Engine.AI.NavMeshSurface", "Outline": [list(p) for p in walkable]}]}


def construction(size, path):
    """Where the builders stand while they build the module: its front corners."""
    w, d = size
    children = [{"name": "BuildPlace%d" % k, "position": [round(w * x, 3), 0, round(d * 0.08, 3)]}
                for k, x in enumerate(BUILD_SLOTS)]
    activities = [{"place": path + "/" + child["name"],
                   "filter": {"$type": "Game.Scene.Units.UnitFromGroup", "group": "Builders"}} for child in children]
    return [{"$type": "Game.Scene.Modules.ConstructableModule", "activities": activities,
             "constructionViewTemplate": SCAFFOLDING}], children


def uses(kind, size, path):
    """The usable module of a kind with its slots' places and waiting line, or nothing."""
    use = USES.get(kind)
    if not use:
        return [], []
    w, d = size
    children = []
    activities = []
    for k, (group, x, z) in enumerate(use["slots"]):
        place = "Place%d" % k
        children.append({"name": place, "position": [round(w * x, 3), 0, round(d * z, 3)]})
        actions = SLOT_ACTIONS.get(kind, [])
        activity = {"place": path + "/" + place,
                    "filter": {"$type": "Game.Scene.Units.UnitFromGroup", "group": group},
                    "actorAnimation": ACTIONS + (actions[k] if k < len(actions) else "Work")}
        if kind in MACHINES:
            activity["interactableAnimation"] = MODULES + MACHINES[kind][1]
        if use.get("line") and group == "Guests":
            activity["queue"] = path + "/Line:Game.Scene.Modules.QueueView"
        activities.append(activity)
    if use.get("line"):
        anchors = [{"name": "Anchor%d" % k, "position": [round(w * x, 3), 0, round(d * z, 3)]}
                   for k, (x, z) in enumerate(use["line"])]
        children.append({"name": "Line", "components": [
            {"$type": "Game.Scene.Modules.QueueView", "lineCapacity": len(anchors) * 2,
             "line": [path + "/Line/" + a["name"] for a in anchors]}], "children": anchors})
    usable = dict(PRODUCERS.get(kind, {"$type": "Game.Scene.Modules.UsableModule"}), mode=use["mode"],
                  activities=activities)
    param = use.get("param", USAGE_PARAM)
    if param:
        usable["usageDurationParam"] = param
    extras = [dict(part) for part in ITEM_USES.get(kind, [])]
    if kind in ANIMATED_DURATION:
        extras.append({"$type": "Game.Scene.Modules.ActorAnimationParam", "animationParam": ANIMATED_DURATION[kind]})
    if kind in AREAS:
        extras += [{"$type": "Engine.Physics.BoxCollider", "IsTrigger": True, "Center": [w / 2, 0, d / 2],
                    "Size": [w, 1, d]},
                   {"$type": "Game.Scene.Modules.ModuleArea"}]
    return [usable] + extras, children


def module_object(entry, size, position, top_level, subs, references, location=None):
    kind = entry["module"]
    w, d = size
    # Every room takes the guest-exit extra bonuses into its own params.
    components = [{"$type": VIEW, "id": kind,
                   "rect": {"x": 0, "y": 0, "width": w, "height": d}, "styleInfo": "Game/Data/StyleInfo"},
                  {"$type": "Game.UI.Clinic.ConstructionBonusUpdater", "applyBonuses": ["ExtraRecovery"]}]
    if entry.get("forcedTargets"):
        components[0]["forceEffectModules"] = [references[t] + ":" + VIEW for t in entry["forcedTargets"]]
    if entry.get("params"):
        components.append({"$type": "Game.Scene.ParamsContainer", "params": entry["params"]})
    # The level views first, in level order: a new level pops its own view.
    levels = FURNITURE.get(kind, DEFAULT_FURNITURE)
    children = [level_view("Level%d" % (i + 1), i + 1, "GreaterOrEquals", pieces(placed, size), True)
                for i, placed in enumerate(levels)]
    if kind in MACHINES:
        machine = next(p for p in children[0]["children"] if p["name"] == MACHINES[kind][0])
        machine["components"] += [{"$type": "Engine.Animation.Animator", "Controller": MODULES + "MachineAnimator"},
                                  {"$type": "Game.Scene.Modules.ModuleAnimatorController"}]
    children.append(level_view("Vacant", 1, "Less", pieces(VACANT, size), False))
    if top_level:
        shown = {"$type": "Game.Scene.Modules.ModuleLevelView", "show": "GreaterOrEquals", "level": 0}
        children.append(ground("Floor", FLOORS.get(kind, DEFAULT_FLOOR), size, "Floor",
                               components=[shown, {"$type": "Game.Scene.Highlight"}]))
    if kind in CARTS:
        children.append(cart(kind, size, references[descriptor(entry)]))
        children.extend(trolley_ends(kind, size))
    if entry.get("index", 0) == 0:
        children.extend(idle_places(kind, size, references[descriptor(entry)]))
    if kind == "ResearchBureau":
        # The way into research shows once the bureau is the clinic's.
        children.append({"name": "ResearchesBoard", "position": [round(w * 0.5, 3), 0, round(d * 0.9, 3)],
                         "components": [{"$type": "Game.Scene.ResearchesButton"}],
                         "children": [sign_text("Text", "sign_researches", 22, "#3A1F5F", 0)]})
    children.extend(subs)
    usable, places = uses(kind, size, references[descriptor(entry)])
    components.extend(usable)
    children.extend(places)
    if usable and kind in USAGE_REQUIRES:
        components.append({"$type": "Game.UI.Clinic.UsageRequireUnit", "requiredActorsGroup": USAGE_REQUIRES[kind]})
        # A treatment started with none of its staff at it tells the player, at most twice a minute.
        components.append({"$type": "Game.UI.Clinic.UsageRequireUnitMessage",
                           "requiredUsage": references[descriptor(entry)] + ":Game.UI.Clinic.UsageRequireUnit",
                           "message": "Game/Data/Recovery/UsageNeedsStaffMessage", "mergeMessagesDuration": 30})
    if kind in JOB_NEEDS:
        components.append({"$type": "Game.UI.Clinic.JobRequireModuleMessage", "job": JOB_NEEDS[kind],
                           "message": "Game/Data/Recovery/JobNeedsModuleMessage", "mergeMessagesDuration": 30})
    if "UpgradeDuration" in entry.get("params", []):
        built, spots = construction(size, references[descriptor(entry)])
        components.extend(built)
        children.extend(spots)
    if location and top_level:
        components.extend(module_parts(location, entry, references[descriptor(entry)]))
    return {"name": descriptor(entry), "position": position, "components": components, "children": children}


def research_bureau(position):
    # Where the layout has no bureau to buy, the one where the clinic's research is done stands from the
    # start, fully furnished.
    furnished = [p for placed in FURNITURE["ResearchBureau"] for p in placed]
    return {"name": "ResearchBureau", "position": position,
            "children": pieces(furnished, CELL) + [ground("Floor", FLOORS["ResearchBureau"], CELL, "Floor")]}


def vehicle(name, sprite, delivery):
    # A vehicle at the clinic's gate: they all stop at the same place, one at a time.
    body = piece(sprite, [0, 0, 0])
    body["name"] = "Body"
    path = "Location/Street/" + name
    return {"name": name, "position": VEHICLE_AT, "components": [
        {"$type": "Engine.Animation.Animator", "Controller": "Game/Scenes/Vehicles/VehicleAnimator"},
        dict({"animator": path + ":Engine.Animation.Animator", "spawnPlace": path + "/Door"}, **delivery),
    ], "children": [body, {"name": "Door", "position": VEHICLE_DOOR}]}


def vehicles():
    # The guests' vehicle brings the location's new patients on the countdown of their deliveries; the
    # visitors' bus comes at the start and the end of the visiting hours; the hearse comes for the dead
    # when the day's removal job starts.
    return [
        vehicle("Vehicle", "vehicle_van", {"$type": "Game.Scene.Units.UnitsDeliveryView", "group": "Guests"}),
        vehicle("VisitorsVehicle", "vehicle_bus",
                {"$type": "Game.Scene.Units.VisitingView", "visitorsCount": VISITORS_COUNT}),
        vehicle("Hearse", "vehicle_hearse", {
            "$type": "Game.Scene.Units.FatalUnitsRemovalView", "deathAnimation": "Game/Scenes/Animations/Idle",
            "carrierTemplate": HEARSE + "Carrier", "coffinTemplate": HEARSE + "Coffin",
            "holderTemplate": HEARSE + "Holder", "coffinSize": [0.5, 0.3, 0.9], "coffinAltitude": 0.5,
            "noFatalsMessage": {"icon": "unit_guest", "backgroundColor": "#455A64E6",
                                "backgroundIconColor": "#263238FF", "sound": "pop", "messageId": "fatal_none"},
            "anyFatalsMessage": {"icon": "unit_guest", "backgroundColor": "#37474FE6",
                                 "backgroundIconColor": "#212121FF", "sound": "pop", "messageId": "fatal_removed"}}),
    ]


def street(width, front):
    # The road the guests' vehicle stops on, and the pavement from it to the clinic's front rooms.
    pavement = 1 - PAVEMENT_DEPTH / STREET_DEPTH
    return {"name": "Street", "position": [-width / 2, 0, front - STREET_DEPTH], "children": [
        ground("Ground", "floor_street", (width, STREET_DEPTH), "Ground",
               walkable=((0, pavement), (1, pavement), (1, 1), (0, 1))),
        # Where the gift's sign floats, over the pavement in front of the clinic.
        {"name": "GiftAnchor", "tag": "GiftAnchor", "position": [width / 2, 1, STREET_DEPTH * 0.75]}] + vehicles()}


def camera(depth):
    # Centred on the clinic and its street, the whole of it in view at the start and at the farthest zoom.
    farthest = round((depth + STREET_DEPTH) / 2 + 0.5, 2)
    return {"name": "Camera", "position": [0, 0, -STREET_DEPTH / 2], "components": [
        {"$type": "Game.Scene.CameraController", "orthographicSize": farthest,
         "sizeRange": {"min": CAMERA_CLOSEST, "max": farthest}}]}


def camera_area(width, depth):
    # The player pans the view centre over the clinic and its street, no further.
    return {"name": "CameraArea", "components": [
        {"$type": "Game.Scene.CameraMoveArea", "camera": "Camera:Game.Scene.CameraController",
         "bounds": {"position": [0, -STREET_DEPTH / 2], "size": [width, depth + STREET_DEPTH]}}]}


def kit_panel(radius, bottom, top, alpha, outline):
    # A panel drawn by the UI kit: a rounded rectangle, a vertical gradient from `bottom` to `top` (the
    # gradient goes first, so the outline keeps its own colour) and an outline.
    return [{"$type": "Game.UI.RoundedRect", "Color": "#FFFFFF" + alpha, "Radius": [radius]},
            {"$type": "Game.UI.Gradient", "Style": 1, "Colors": {"ColorKeys": [
                {"Time": 0, "Color": bottom}, {"Time": 1, "Color": top}]}},
            dict({"$type": "Game.UI.AdvancedOutline"}, **outline)]


def hud():
    # The HUD screen, the first screen of every clinic scene, over the clinic at the top right, in the corner
    # that the grid of rooms leaves free at the start: the player's crystals, their icon and the balance the
    # trade record keeps. The back key there asks whether to quit.
    element = lambda anchor, pivot, size, position: {
        "$type": "Engine.UI.UiElement", "AnchorMin": anchor, "AnchorMax": anchor, "Pivot": pivot,
        "AnchoredPosition": position, "SizeDelta": size}
    return {"name": "HUD", "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": 100},
        {"$type": "Engine.UI.UiCanvasGroup"},
        {"$type": "Game.UI.Modals.CanvasModal"},
        {"$type": "Game.UI.Modals.HUDModal"},
        {"$type": "Game.UI.Modals.BackButtonModalReaction", "reactions": ["ShowQuit"]}], "children": [
        {"name": "Crystals", "components": [
            element([1, 1], [1, 1], HUD_CRYSTALS_SIZE, [-HUD_CRYSTALS_MARGIN[0], -HUD_CRYSTALS_MARGIN[1]]),
            *kit_panel(HUD_PANEL_RADIUS, HUD_PANEL_BOTTOM, HUD_PANEL_TOP, HUD_PANEL_ALPHA, HUD_OUTLINE),
            dict({"$type": "Game.UI.RectNotchAdapter"}, **NOTCH_LEFT_OR_DOWN),
            {"$type": "Game.UI.Params.ParamUITarget", "paramName": "MoneyHard"}],
         "children": [
             {"name": "Icon", "components": [
                 element([0, 0.5], [0, 0.5], [36, 36], [8, 0]),
                 {"$type": "Engine.UI.UiImage", "Sprite": "icon_crystal", "RaycastTarget": False}]},
             {"name": "Balance", "components": [
                 {"$type": "Engine.UI.UiElement", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "Pivot": [0.5, 0.5],
                  "AnchoredPosition": [22, 0], "SizeDelta": [-52, 0]},
                 {"$type": "Engine.UI.UiText", "Text": "", "FontSize": 30, "Color": "#FFFFFF", "Alignment": 4},
                 {"$type": "Game.Core.Trade.MoneyIndicatorElement", "money": {"$type": "Game.Core.Trade.MoneyHard"}}]}]},
        hud_settings_button(element), hud_shop_button(element), hud_staff_button(element), hud_locations_button(element),
        hud_skins_button(element), hud_research_button(element), hud_messages(),
        hud_multiplier_button(element), hud_bank_button(element), hud_gift(), hud_delivery_timer(element),
        hud_schedule_indicator(element), hud_profiles_button(element), hud_real_events(element),
        hud_profiles_progress(element), hud_quests(element),
        hud_needs_button(element)]}


def hud_profiles_progress(element):
    # Left of the profiles button, in the location-open mode: the research of each profile this clinic
    # brings first; the row removes itself in the other mode.
    y = -HUD_CRYSTALS_MARGIN[1] * 4.5 - HUD_CRYSTALS_SIZE[1] - HUD_SETTINGS_SIZE[1] * 6
    return {"name": "ProfilesProgress", "components": [
        element([1, 1], [1, 1], [140, 44], [-HUD_CRYSTALS_MARGIN[0] - HUD_SETTINGS_SIZE[0] - 6, y - 2]),
        {"$type": "Engine.UI.UiGridLayout", "CellSize": [44, 44], "Spacing": [4, 4], "Columns": 3},
        {"$type": "Game.UI.Clinic.ProfilesProgressIndicator",
         "profilesPlace": "HUD/ProfilesProgress:Engine.UI.UiElement",
         "indicatorTemplate": "Game/UI/Clinic/ProfileProgress"}]}


def hud_quests(element):
    # The quest stack at the left edge, over the delivery countdown: a zero-wide column, so that a card's
    # anchor (its pivot too) places it by its own width: it enters from off the left edge, the quest in
    # progress sits at the bottom, the completed ones pile up above it and an archived one flies up and
    # away. The quest lesson finds the stack as "Quests" and fades it in through its alpha group.
    return {"name": "Quests", "components": [
        element([0, 0], [0, 0], [0, 200], [HUD_CRYSTALS_MARGIN[0], HUD_CRYSTALS_MARGIN[1] + 116]),
        {"$type": "Engine.UI.UiCanvasGroup"},
        {"$type": "Game.UI.Clinic.QuestsUI", "maxCompletedQuestsInStack": 3,
         "questTemplate": "Game/UI/Widgets/QuestCard", "questViewsPlace": "HUD/Quests:Engine.UI.UiElement",
         "animationDuration": 1, "introAnchor": [1.2, 0], "inProgressAnchor": [0, 0], "completeAnchor": [0, 0.5],
         "outroAnchor": [-0.4, 1.4]}]}


def hud_delivery_timer(element):
    # The countdown to the next patients' arrival, over the income multiplier's button at the left edge, in
    # game time: it slides in from off the screen for the last minutes only. The timer comes after its
    # label, whose text it needs when it wakes.
    return {"name": "Delivery", "components": [
        element([0, 0], [0, 0], [220, 36], [HUD_CRYSTALS_MARGIN[0], HUD_CRYSTALS_MARGIN[1] + 72])], "children": [
        {"name": "Slide", "components": [
            stretched([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]),
            *kit_panel(HUD_PANEL_RADIUS, HUD_PANEL_BOTTOM, HUD_PANEL_TOP, HUD_PANEL_ALPHA, HUD_OUTLINE)], "children": [
            {"name": "Label", "components": [
                stretched([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]),
                {"$type": "Engine.UI.UiText", "Text": "", "FontSize": 20, "Color": "#FFFFFF", "Alignment": 4},
                {"$type": "Game.UI.LocalizeText", "ID": "units_delivery_timer"}]}]},
        {"name": "Timer", "components": [
            stretched([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]),
            {"$type": "Game.UI.Clinic.SlideTimerUI", "slidePanel": "HUD/Delivery/Slide:Engine.UI.UiElement",
             "timerLabel": "HUD/Delivery/Slide/Label:Game.UI.LocalizeText"},
            {"$type": "Game.UI.Clinic.UnitsDeliveryUI"}]}]}


def hud_schedule_indicator(element):
    # The clinic's clock at the top centre, between the toasts and the crystals: the location time, the
    # running job's icon, name and progress; it opens the day's schedule.
    path = "HUD/Schedule"
    return {"name": "Schedule", "components": [
        element([0.5, 1], [0.5, 1], [200, 60], [0, -HUD_CRYSTALS_MARGIN[1]]),
        {"$type": "Game.UI.RoundedRect", "Color": "#1F3A5FD0", "Radius": [14]}, {"$type": "Game.UI.ButtonPlus"},
        {"$type": "Game.UI.Clinic.ScheduleIndicator", "jobIcon": path + "/Icon:Engine.UI.UiImage",
         "jobTitleLabel": path + "/Job:Game.UI.LocalizeText", "jobProgressBar": path + "/Bar:Game.UI.Slider",
         "timeLabel": path + "/Time:Engine.UI.UiText", "button": path + ":Game.UI.ButtonPlus",
         "hiddenJobs": []}], "children": [
        {"name": "Icon", "components": [element([0, 0.5], [0, 0.5], [40, 40], [8, 2]),
                                        {"$type": "Engine.UI.UiImage", "Sprite": "icon_clock",
                                         "RaycastTarget": False}]},
        {"name": "Time", "components": [
            stretched([0, 1], [1, 1], [0, 1], [56, -4], [-64, 26]),
            {"$type": "Engine.UI.UiText", "Text": "", "FontSize": 22, "Color": "#FFFFFF", "Alignment": 3}]},
        {"name": "Job", "components": [
            stretched([0, 1], [1, 1], [0, 1], [56, -30], [-64, 18]),
            {"$type": "Engine.UI.UiText", "Text": "", "FontSize": 14, "Color": "#DDE6F0", "Alignment": 3},
            # The day's title until the first job starts.
            {"$type": "Game.UI.LocalizeText", "ID": "schedule_title"}]},
        {"name": "Bar", "components": [
            stretched([0, 0], [1, 0], [0.5, 0], [0, 5], [-16, 5]),
            {"$type": "Game.UI.RoundedRect", "Color": "#0A1420C0", "Radius": [2]},
            {"$type": "Game.UI.Slider", "Fill": path + "/Bar/Fill:Engine.UI.UiElement", "Interactable": False}],
         "children": [{"name": "Fill", "components": [
             stretched([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]),
             {"$type": "Game.UI.RoundedRect", "Color": "#5BBF7A", "Radius": [2]}]}]}]}


def hud_real_events(element):
    # The real events announced or running, one entry each, at the left edge above the quest stack and its
    # pile of completed cards.
    return {"name": "RealEvents", "components": [
        element([0, 0], [0, 0], [250, 134], [HUD_CRYSTALS_MARGIN[0], HUD_CRYSTALS_MARGIN[1] + 340]),
        {"$type": "Engine.UI.UiVerticalLayout", "Spacing": 6},
        {"$type": "Game.UI.Clinic.RealEventsUI", "placeEventView": "HUD/RealEvents:Engine.UI.UiElement",
         "viewEvent": "Game/UI/Clinic/RealEventEntry", "eventAnnouncementTimer": 259200}]}


def hud_gift():
    # The gift's sign over the clinic's street (the scene object tagged "GiftAnchor"), and the opening of
    # its screen when it is asked for.
    return {"name": "Gift", "components": [
        stretched([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]),
        {"$type": "Game.UI.Shop.GiftOverlay", "giftAnchorTag": "GiftAnchor", "giftUITemplate": "Game/UI/Effects/GiftSign"},
        {"$type": "Game.UI.Shop.GiftUI"}]}


def hud_bank_button(element):
    # The offline bank's button at the bottom right, over the street, shown while a reward waits for the
    # server clock.
    return {"name": "Bank", "components": [
        element([1, 0], [1, 0], [120, 48], [-HUD_CRYSTALS_MARGIN[0], HUD_CRYSTALS_MARGIN[1]]),
        {"$type": "Engine.UI.UiImage", "Color": "#1F3A5FD0"}, {"$type": "Engine.UI.UiButton"},
        {"$type": "Game.UI.Shop.BankButton"}], "children": [
        {"name": "Icon", "components": [
            element([0, 0.5], [0, 0.5], [36, 36], [8, 0]),
            {"$type": "Engine.UI.UiImage", "Sprite": "money_soft", "RaycastTarget": False}]},
        {"name": "Label", "components": [
            stretched([0, 0], [1, 1], [0.5, 0.5], [20, 0], [-48, 0]),
            {"$type": "Engine.UI.UiText", "Text": "", "FontSize": 20, "Color": "#FFFFFF", "Alignment": 4},
            {"$type": "Game.UI.LocalizeText", "ID": "bank_button"}]}]}


def stretched(anchor_min, anchor_max, pivot, position, size):
    return {"$type": "Engine.UI.UiElement", "AnchorMin": anchor_min, "AnchorMax": anchor_max, "Pivot": pivot,
            "AnchoredPosition": position, "SizeDelta": size}


def hud_multiplier_button(element):
    # The income multiplier's button at the bottom left, over the street, clear of the rooms' labels and of
    # the toasts that stack from the top left: the multiplier (or, once bonuses replace it, their rate) and
    # its time left; it opens the multiplier's screen, or the shop's finances once it is off.
    path = "HUD/IncomeMultiplier"
    return {"name": "IncomeMultiplier", "components": [
        element([0, 0], [0, 0], [120, 64], [HUD_CRYSTALS_MARGIN[0], HUD_CRYSTALS_MARGIN[1]]),
        {"$type": "Engine.UI.UiImage", "Color": "#1F3A5FD0"}, {"$type": "Engine.UI.UiButton"},
        {"$type": "Game.UI.Shop.IncomeMultiplierButton"},
        {"$type": "Game.UI.Shop.IncomeMultiplierUI", "timerLabel": path + "/Timer:Engine.UI.UiText",
         "unlimitedTimerFormat": "multiplier_unlimited", "hideTimerLabelOnExpire": True,
         "maxMultiplierLabel": path + "/Multiplier:Engine.UI.UiText", "multiplierLabelFormat": "{0}"}],
        "children": [
            {"name": "Multiplier", "components": [
                stretched([0, 1], [1, 1], [0.5, 1], [0, -4], [0, 32]),
                {"$type": "Engine.UI.UiText", "Text": "x2", "FontSize": 28, "Color": "#FFE9A8", "Alignment": 4}]},
            {"name": "Timer", "components": [
                stretched([0, 0], [1, 0], [0.5, 0], [0, 4], [0, 24]),
                {"$type": "Engine.UI.UiText", "Text": "", "FontSize": 18, "Color": "#FFFFFF", "Alignment": 4}]}]}


def hud_messages():
    # The toasts of the location's messages (its income, fines, admissions and discharges), stacked by a
    # column that sizes their width and lets each toast set its own height while it grows and shrinks.
    return {"name": "Messages", "components": [
        {"$type": "Engine.UI.UiElement", "AnchorMin": [0, 1], "AnchorMax": [0, 1], "Pivot": [0, 1],
         "AnchoredPosition": [HUD_CRYSTALS_MARGIN[0], -HUD_CRYSTALS_MARGIN[1]],
         "SizeDelta": [HUD_MESSAGES_WIDTH, 6 * (TOAST_HEIGHT + HUD_MESSAGES_SPACING)]},
        {"$type": "Engine.UI.UiVerticalLayout", "Spacing": HUD_MESSAGES_SPACING},
        {"$type": "Game.UI.Messages.GameMessengerUI", "messageTemplate": TOAST_TEMPLATE,
         "messagesPlace": "HUD/Messages:Engine.UI.UiElement"}]}


def toast():
    # One toast: the message's background, its icon on a round of its colour, the title over the text, and
    # the source badge at the right, hidden until a message names a source icon.
    def element(anchor_min, anchor_max, pivot, position, size):
        return {"$type": "Engine.UI.UiElement", "AnchorMin": anchor_min, "AnchorMax": anchor_max,
                "Pivot": pivot, "AnchoredPosition": position, "SizeDelta": size}

    def image(parts):
        return parts + [{"$type": "Engine.UI.UiImage", "RaycastTarget": False}]

    def text(parts, size):
        return parts + [{"$type": "Engine.UI.UiText", "FontSize": size, "Alignment": 3}]
    left, right = [0, 0.5], [1, 0.5]
    return {"name": "GameMessage", "components": image([
        element([0, 1], [0, 1], [0, 1], [0, 0], [HUD_MESSAGES_WIDTH, TOAST_HEIGHT]),
        {"$type": "Engine.UI.UiLayoutElement", "PreferredHeight": TOAST_HEIGHT},
        {"$type": "Engine.UI.UiCanvasGroup"}]) + [
        {"$type": "Game.UI.Messages.GameMessageUI", "layoutElement": "GameMessage:Engine.UI.UiLayoutElement",
         "group": "GameMessage:Engine.UI.UiCanvasGroup", "background": "GameMessage:Engine.UI.UiImage",
         "icon": "GameMessage/IconBack/Icon:Engine.UI.UiImage",
         "iconBackground": "GameMessage/IconBack:Engine.UI.UiImage",
         "titleLabel": "GameMessage/Title:Engine.UI.UiText", "messageLabel": "GameMessage/Text:Engine.UI.UiText",
         "sourceObject": "GameMessage/Source", "sourceIcon": "GameMessage/Source/Icon:Engine.UI.UiImage",
         "sourceBorder": "GameMessage/Source:Engine.UI.UiImage",
         "sourceBackground": "GameMessage/Source/Back:Engine.UI.UiImage"}], "children": [
        {"name": "IconBack", "components": image([element(left, left, left, [6, 0], [44, 44])]),
         "children": [{"name": "Icon", "components": image([element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0],
                                                                    [36, 36])])}]},
        {"name": "Title", "components": text([element([0, 1], [1, 1], [0, 1], [58, -5], [-104, 22])], 16)},
        {"name": "Text", "components": text([element([0, 0], [1, 0], [0, 0], [58, 5], [-104, 26])], 20)},
        {"name": "Source", "active": False, "components": image([element(right, right, right, [-8, 0], [36, 36])]),
         "children": [
             {"name": "Back", "components": image([element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [32, 32])])},
             {"name": "Icon", "components": image([element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0],
                                                           [26, 26])])}]}]}


def hud_side_button(element, name, y, action, sprite):
    # A square button of the HUD's right edge at height `y`, under the crystals: its action and its icon.
    return {"name": name, "components": [
        element([1, 1], [1, 1], HUD_SETTINGS_SIZE, [-HUD_CRYSTALS_MARGIN[0], y]),
        {"$type": "Engine.UI.UiImage", "Color": "#1F3A5FD0"}, {"$type": "Engine.UI.UiButton"}, action],
        "children": [{"name": "Icon", "components": [
            element([0.5, 0.5], [0.5, 0.5], [40, 40], [0, 0]),
            {"$type": "Engine.UI.UiImage", "Sprite": sprite, "RaycastTarget": False}]}]}


def hud_settings_button(element):
    # The settings screen's button, under the crystals in the same free corner.
    return hud_side_button(element, "Settings", -HUD_CRYSTALS_MARGIN[1] * 1.5 - HUD_CRYSTALS_SIZE[1],
                           {"$type": "Game.UI.Modals.ShowModalButton",
                            "modal": {"type": "Game.UI.Settings.SettingsModal"}, "modalsInfo": "Game/UI/ModalsInfo"},
                           "icon_settings")


def hud_shop_button(element):
    # The shop's button, under the settings button: it opens the shop at its special offers.
    return hud_side_button(element, "Shop", -HUD_CRYSTALS_MARGIN[1] * 2 - HUD_CRYSTALS_SIZE[1] - HUD_SETTINGS_SIZE[1],
                           {"$type": "Game.UI.Shop.ShopModalOpener", "sourceName": "", "category": 1}, "icon_shop")


def hud_staff_button(element):
    # The staff screen's button, under the shop's button, with the badge of the staff kinds the clinic could
    # hire and has none of.
    button = hud_side_button(element, "Staff",
                           -HUD_CRYSTALS_MARGIN[1] * 2.5 - HUD_CRYSTALS_SIZE[1] - HUD_SETTINGS_SIZE[1] * 2,
                           {"$type": "Game.UI.Modals.ShowModalButton",
                            "modal": {"type": "Game.UI.Clinic.UnitsStaffModal"}, "modalsInfo": "Game/UI/ModalsInfo"},
                           "icon_staff")
    button["children"].append({"name": "Badge", "components": [
        element([0, 1], [0.5, 0.5], [18, 18], [4, -4]),
        {"$type": "Engine.UI.UiImage", "Color": "#E2574C", "RaycastTarget": False},
        {"$type": "Game.UI.Clinic.UnitsEmptyBadge", "body": "", "icon": "Mark", "styleInfo": "Game/Data/StyleInfo",
         "group": "Staff"}], "children": [{"name": "Mark", "components": [
            element([0.5, 0.5], [0.5, 0.5], [18, 18], [0, 0]),
            {"$type": "Engine.UI.UiText", "Text": "!", "FontSize": 14, "Color": "#FFFFFF", "Alignment": 4}]}]})
    return button


def hud_locations_button(element):
    # The locations map's button, under the staff button, with the badge of the clinics ready to open.
    node = hud_side_button(element, "Locations",
                           -HUD_CRYSTALS_MARGIN[1] * 3 - HUD_CRYSTALS_SIZE[1] - HUD_SETTINGS_SIZE[1] * 3,
                           {"$type": "Game.UI.Modals.ShowModalButton",
                            "modal": {"type": "Game.UI.Clinic.LocationsModal"}, "modalsInfo": "Game/UI/ModalsInfo"},
                           "icon_map")
    node["children"].append({"name": "Badge", "components": [
        element([0, 1], [0.5, 0.5], [18, 18], [4, -4]),
        {"$type": "Engine.UI.UiImage", "Color": "#E2574C", "RaycastTarget": False},
        {"$type": "Game.UI.Clinic.VacantLocationBadge", "body": "", "icon": "Mark",
         "styleInfo": "Game/Data/StyleInfo"}], "children": [{"name": "Mark", "components": [
            element([0.5, 0.5], [0.5, 0.5], [18, 18], [0, 0]),
            {"$type": "Engine.UI.UiText", "Text": "!", "FontSize": 14, "Color": "#FFFFFF", "Alignment": 4}]}]})
    return node


# The crystal packs the crystals-price offers choose from, smallest first; each screen is priced with its own
# pack once remote configuration names the packs' price variant ("iap_prices"), else with the template's.
CRYSTAL_PACKS = [{"offerName": "Crystals%sOffer" % size.capitalize(), "shopKey": "crystals_" + size, "amount": amount,
                  "iapVariants": [{"variant": "base", "money": {"$type": "Game.Monetisation.MoneyReal",
                                                                 "id": "com.qz.idle.brightwardlane.crystals_" + size}}]}
                 for size, amount in (("small", 100), ("medium", 550), ("large", 1200))]

def hud_skins_button(element):
    # The skins' collection's button, under the map's, with the badge of a skin unlocked since.
    button = hud_side_button(element, "Skins",
                             -HUD_CRYSTALS_MARGIN[1] * 3.5 - HUD_CRYSTALS_SIZE[1] - HUD_SETTINGS_SIZE[1] * 4,
                             {"$type": "Game.UI.Modals.ShowModalButton",
                              "modal": {"type": "Game.UI.Shop.SkinsModal"}, "modalsInfo": "Game/UI/ModalsInfo"},
                             "chest_smallchest")
    button["children"].append({"name": "Badge", "components": [
        element([1, 1], [1, 1], [18, 18], [2, 2]),
        {"$type": "Engine.UI.UiImage", "Color": "#E2574C", "RaycastTarget": False},
        {"$type": "Game.UI.Shop.UnlockSkinBadge", "button": "HUD/Skins:Engine.UI.UiButton"}]})
    return button


def hud_research_button(element):
    # The research screen's button, under the skins' button; the research lesson finds it as "Research". Its
    # mark is lit while the clinic has research left and none runs.
    research = hud_side_button(element, "Research",
                               -HUD_CRYSTALS_MARGIN[1] * 4 - HUD_CRYSTALS_SIZE[1] - HUD_SETTINGS_SIZE[1] * 5,
                               {"$type": "Game.UI.Modals.ShowModalButton",
                                "modal": {"type": "Game.UI.Clinic.ResearchModal"}, "modalsInfo": "Game/UI/ModalsInfo"},
                               "icon_research")
    research["children"].append({"name": "Badge", "components": [
        element([1, 1], [1, 1], [20, 20], [2, 2]),
        {"$type": "Engine.UI.UiImage", "Sprite": "warning", "RaycastTarget": False},
        {"$type": "Game.UI.Clinic.AvailableResearchBadge"}]})
    return research


def hud_profiles_button(element):
    # The profiles screen's button, under the research button, with the badge of the profiles ready to be
    # owned; in the location-open mode a tap owns them first (but not one an offer still announces).
    profiles = hud_side_button(element, "Profiles",
                               -HUD_CRYSTALS_MARGIN[1] * 4.5 - HUD_CRYSTALS_SIZE[1] - HUD_SETTINGS_SIZE[1] * 6,
                               {"$type": "Game.UI.Modals.ShowModalButton",
                                "modal": {"type": "Game.UI.Clinic.ProfilesModal"}, "modalsInfo": "Game/UI/ModalsInfo"},
                               "avatar_guest")
    profiles["components"].append({"$type": "Game.UI.Clinic.ProfilesAutoOwner",
                                   "openButton": "HUD/Profiles:Engine.UI.UiButton"})
    profiles["children"].append({"name": "Badge", "components": [
        element([0, 1], [0.5, 0.5], [18, 18], [4, -4]),
        {"$type": "Engine.UI.UiImage", "Color": "#E2574C", "RaycastTarget": False},
        {"$type": "Game.UI.Clinic.AvailableProfileBadge", "body": "", "icon": "Mark",
         "styleInfo": "Game/Data/StyleInfo"}], "children": [{"name": "Mark", "components": [
            element([0.5, 0.5], [0.5, 0.5], [18, 18], [0, 0]),
            {"$type": "Engine.UI.UiText", "Text": "!", "FontSize": 14, "Color": "#FFFFFF", "Alignment": 4}]}]})
    return profiles


def hud_needs_button(element):
    # The needs screen's button, under the profiles button.
    return hud_side_button(element, "Needs",
                           -HUD_CRYSTALS_MARGIN[1] * 5 - HUD_CRYSTALS_SIZE[1] - HUD_SETTINGS_SIZE[1] * 7,
                           {"$type": "Game.UI.Modals.ShowModalButton",
                            "modal": {"type": "Game.UI.Clinic.UnitsNecessitiesModal"},
                            "modalsInfo": "Game/UI/ModalsInfo"},
                           "need_hunger")


# The automatic offers of every clinic's HUD, in the order the offer pipeline asks them: the starter pack
# (sold as the head physician's offer, while its income bonus is not owned), the same pack on the beginners'
# screen while the night's sleep runs, the announcement of the rouble store and a crystal pack after a room
# could not be built at once, a premium part or a skin chest could not be bought, and a skin chest for the
# staff.
OFFERS = [
    {"$type": "Game.UI.Shop.RussianShopUnlockedUI", "offerName": "RussianShopUnlocked"},
    {"$type": "Game.UI.Shop.ManagerHeadMedicalBuyOfferUI", "typeOffer": "Packs", "purchaseSource": "StarterPackOffer",
     "category": 1, "isTravel": True, "offerModalName": "StarterPackOffer", "shopKey": "starter_pack",
     "offerName": "StarterPackOffer", "groupId": "packs", "eventCountParamKey": "starter_pack_offer_events",
     "eventKey": "KitchenFire", "managerBonus": "DoubleIncome", "iapVariants": []},
    {"$type": "Game.UI.Shop.ManagerPuppyPriceOfferUI", "typeOffer": "Packs", "purchaseSource": "NightShiftOffer",
     "category": 1, "isTravel": False, "offerModalName": "BeginnersOffer", "shopKey": "starter_pack",
     "offerName": "NightShiftOffer", "groupId": "packs", "managerBonus": "DoubleIncome",
     "paramConditions": [{"paramId": "MoneySoft", "value": 0, "operator": 4}], "showJobId": "Sleep",
     "iapVariants": []},
    # A crystal pack large enough for the instant build the construction screen could not pay.
    {"$type": "Game.UI.Shop.BuildCloseCrystalsPriceOfferUI", "typeOffer": "Crystals", "offerModalName": "CrystalsOffer",
     "purchaseSource": "CrystalsOffer", "category": 6,
     "offers": CRYSTAL_PACKS},
    # The small skin chest, while the cooks or the cleaners have at most one skin and a kitchen fire or a
    # laundry flood has struck.
    {"$type": "Game.UI.Shop.SkinPriceOfferUI", "typeOffer": "Skins", "purchaseSource": "SkinChestOffer",
     "category": 7, "isTravel": True, "offerModalName": "SkinChestOffer", "shopKey": "SmallChest",
     "offerName": "SkinChestOffer", "groupId": "chests", "eventCountParamKey": "skin_offer_events",
     "chestId": "SmallChest", "locationEventIds": ["KitchenFire", "LaundryFlood"],
     "skinPairEvent": [{"group": "Chefs", "conditionInfo": "FewChefs"},
                       {"group": "Cleaners", "conditionInfo": "FewCleaners"}]},
    # The same packs for the premium part the upgrade screen could not pay.
    {"$type": "Game.UI.Shop.ModulesCloseCrystalsPriceOfferUI", "typeOffer": "Crystals", "offerModalName": "CrystalsOffer",
     "purchaseSource": "CrystalsOffer", "category": 6,
     "offers": CRYSTAL_PACKS},
    # And for the skin chest the skins' screens could not pay.
    {"$type": "Game.UI.Shop.SkinsCloseCrystalsPriceOfferUI", "typeOffer": "Crystals", "offerModalName": "CrystalsOffer",
     "purchaseSource": "CrystalsOffer", "category": 6,
     "offers": CRYSTAL_PACKS},
    # In the location-open mode: the next clinic once it is ready to open, and a greeting in each clinic
    # after the first (whose greeting is the tutorial).
    {"$type": "Game.UI.Clinic.OpenNewLocationUI", "offerModalName": "OpenNewLocation"},
    {"$type": "Game.UI.Clinic.WelcomeLocationUI", "offerModalName": "WelcomeLocation",
     "ignoreLocations": ["TownClinic"]},
    # The offline bank's screen after a time away, once per reward.
    {"$type": "Game.UI.Shop.BankUI"},
    # The rooms that finished area researches opened, presented once the offers allow it.
    {"$type": "Game.UI.Clinic.ResearchedAreasUI"},
    # The location events that struck, one message each in striking order.
    {"$type": "Game.UI.Clinic.LocationEventMessageUI"},
    # Once per save, after the first discharged patient: a reward of three patients' exit earnings.
    {"$type": "Game.UI.Clinic.FirstHealedPatientsUI", "exitsCountId": "GuestsExits", "guestId": "Guest",
     "multiplierValue": 3},
    # Whether the player likes the game, at most once a day once the clinic has archived a quest.
    {"$type": "Game.UI.Shop.FeedbackOffer"},
    # The rooms built since, shown together; the visiting room only while its remote key lets it be built.
    {"$type": "Game.UI.Clinic.NewBuildingUI",
     "modulesCongratulations": ["Kitchen", "Laundry", "Pharmacy", "Psychotherapy", "DinningRoom", "Bathroom",
                                "Infirmary", "VisitingRoom", "ResearchBureau", "Hypnotherapy"],
     "activeModuleInfos": [{"moduleId": "VisitingRoom", "key": "module_visiting_room_2"}]},
    # Each talent learned since, one per pop-up.
    {"$type": "Game.UI.Clinic.ResearchedTalentsUI"},
    # In the location-open mode: each profile that became available here, once, with its card's reward.
    {"$type": "Game.UI.Clinic.ResearchNewProfileCompleteUI", "offerModalName": "CompleteProfileResearch"}
]


def ui_scope():
    # The scope of the scene's screens, made under the scene's scope; the modal stack opens the HUD.
    # Its screens reach the targets that flying rewards head for (the HUD's crystals register theirs), and
    # its offers are the validators of the offer pipeline. The hypnotherapy room's taps open its own screen,
    # which leads to the mini-game; the research bureau's open its own, which leads to the research screen.
    hypnotherapy = {"$type": "Game.UI.UIScope.SimpleModal", "id": "Hypnotherapy",
                    "info": {"template": "Game/UI/Modals/Hypnotherapy"}}
    bureau = {"$type": "Game.UI.UIScope.SimpleModal", "id": "ResearchBureau",
              "info": {"template": "Game/UI/Modals/EngineeringBureau"}}
    offers = ["UIScope/Offers:" + offer["$type"] for offer in OFFERS]
    return {"name": "UIScope", "components": [{"$type": "Game.UI.UIScope",
                                               "injectables": ["UIScope/Targets:Game.UI.Params.ParamsUITargetProvider",
                                                               "UIScope/RewardEffects:Game.UI.Shop.RewardUIEffectsCanvas"] + offers
                                               + ["UIScope/Battles:Game.UI.Clinic.BattlesUI",
                                                  "UIScope/UnitSummaryOpener:Game.UI.Clinic.UnitSummaryOpener"],
                                               "templates": [], "instantiateTemplates": [],
                                               "modulesModals": [hypnotherapy, bureau]}],
            "children": [{"name": "Targets", "components": [{"$type": "Game.UI.Params.ParamsUITargetProvider"}]},
                         {"name": "Offers", "components": OFFERS}, unit_overlays(), module_overlays(), reward_effects(),
                         unit_summary_opener(), supply_overlays(), battles_watch()]}


def battles_watch():
    # Opens the outcome screen at the end of each riot that started while the scene is shown; one of the
    # scope's injectables, as it opens screens.
    return {"name": "Battles", "components": [{"$type": "Game.UI.Clinic.BattlesUI"}]}


def unit_summary_opener():
    # A tap on a unit in the scene opens its summary; one of the scope's injectables, as it opens screens.
    return {"name": "UnitSummaryOpener", "components": [{"$type": "Game.UI.Clinic.UnitSummaryOpener"}]}


def reward_effects():
    # The canvas of the paid rewards' flying icons and amounts, above every screen.
    return {"name": "RewardEffects", "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": REWARD_EFFECTS_ORDER},
        {"$type": "Game.UI.Shop.RewardUIEffectsCanvas"}]}


def unit_overlays():
    # The overlays over the bodies of the scene's units, on a canvas of their own under every screen.
    return {"name": "UnitOverlays", "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": UNIT_OVERLAYS_ORDER},
        {"$type": "Game.UI.Clinic.UnitOverlays", "unitOverlayTemplate": "Game/UI/Clinic/UnitOverlay"}]}


def module_overlays():
    # The overlays over the modules (builds under way, running area researches, rooms a research locks), on
    # a canvas of their own over the units' overlays.
    return {"name": "ModuleOverlays", "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": UNIT_OVERLAYS_ORDER + 1},
        {"$type": "Game.UI.Clinic.ModuleOverlays", "constructionOverlayTemplate": "Game/UI/Clinic/ConstructionOverlay",
         "researchOverlayTemplate": "Game/UI/Clinic/ResearchOverlay",
         "lockedResearchOverlay": "Game/UI/Clinic/LockedResearchOverlay"}]}


def supply_overlays():
    # The icons of the items the rooms make, the isolator's counter and the carts' fill counters, on a
    # canvas of their own beside the modules' overlays.
    return {"name": "SupplyOverlays", "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": UNIT_OVERLAYS_ORDER + 1},
        {"$type": "Game.UI.Clinic.ItemProducerOverlays", "overlayTemplate": "Game/UI/Clinic/ItemProducerOverlay"},
        {"$type": "Game.UI.Clinic.IsolatorOverlay", "isolatorModule": "Sector",
         "overlayTemplate": "Game/UI/Clinic/IsolatorOverlay"},
        {"$type": "Game.UI.Clinic.CartOverlays", "overlayTemplate": "Game/UI/Clinic/CartOverlay"}]}


def trade():
    # The trader of the clinic's money, held in the params of the shown location's root (the scene's scope
    # injects that root): registered while the scene is shown, so a location switch moves it to the other
    # clinic with the scenes.
    return {"name": "Trade", "components": [{"$type": "Game.Core.Trade.TraderBehaviour",
                                              "trader": {"$type": "Game.Data.Params.ParamTrader"}}]}


def analytics():
    # What the clinic reports to the analytics: its guests, staff, items and events, and every hire and
    # dismissal of a doctor, cook, cleaner, guard or builder; a gift reports whether the ad-free lot is
    # owned.
    return {"name": "Analytics", "components": [
        {"$type": "Game.Monetisation.Analytics.LocationAnalytics", "moneyParam": "MoneySoft",
         "moneyGenerationParam": "MoneyGeneration", "nodAdsInAppPurchaseId": "com.qz.idle.brightwardlane.no_ads",
         "shopInfo": "Game/Data/Shop/ShopInfo"},
        {"$type": "Game.Monetisation.Analytics.UnitsStaffChangeAnalytics",
         "group": ["Doctors", "Chefs", "Cleaners", "Guards", "Builders"], "paramId": "MoneyGeneration"}]}


def scene(location):
    with open(os.path.join(CONTENT, "Game/Data/Locations/%sLayout.json" % location)) as f:
        layout = json.load(f)
    entries = [e for e in layout["modules"] if e["module"] != "Root"]
    tops = [e for e in entries if not e.get("parent")]
    has_bureau = any(e["module"] == "ResearchBureau" for e in entries)
    cells = len(tops) + (0 if has_bureau else 1)
    rows = (cells + COLUMNS - 1) // COLUMNS
    width, depth = COLUMNS * CELL[0], rows * CELL[1]
    references = {descriptor(entry): "Location/" + descriptor(entry) for entry in tops}
    for entry in entries:
        if entry.get("parent"):
            references[descriptor(entry)] = references[entry["parent"]] + "/" + descriptor(entry)
    objects = []
    for i, entry in enumerate(tops):
        column, row = i % COLUMNS, i // COLUMNS
        # The first module stands at the front (lowest z), nearest the bottom of the screen.
        position = [-width / 2 + column * CELL[0], 0, -depth / 2 + row * CELL[1]]
        subs = [e for e in entries if e.get("parent") == descriptor(entry)]
        sub_objects = []
        for k, sub in enumerate(subs):
            size = (CELL[0] * 0.22, CELL[1] * 0.3)
            sub_position = [0.25 + k * (size[0] + 0.2), 0, CELL[1] * 0.08]
            sub_objects.append(module_object(sub, size, sub_position, False, [], references))
        objects.append(module_object(entry, CELL, position, True, sub_objects, references, location))
    if not has_bureau:
        free = len(tops)
        objects.append(research_bureau([-width / 2 + free % COLUMNS * CELL[0], 0,
                                        -depth / 2 + free // COLUMNS * CELL[1]]))
    objects.append(street(width, -depth / 2))
    if location in ISOLATION:
        for entry, made in zip(tops, objects):
            if entry["module"] == ISOLATION[location]:
                made.setdefault("children", []).append(isolation_door(references[descriptor(entry)]))
                break
    objects += environment(location, width, depth, references)
    isolators = [i for i, entry in enumerate(tops) if entry["module"] == ISOLATOR_MODULE]
    if isolators:
        # A released patient comes out at the door of the first isolator, on the front edge of its cell.
        i = isolators[0]
        objects.append({"name": "Isolator", "components": [
            {"$type": "Game.Scene.Units.Isolator", "exitPlace": "Location/Isolator/Exit"}], "children": [
            {"name": "Exit", "position": [round(-width / 2 + (i % COLUMNS + 0.5) * CELL[0], 3), 0,
                                          round(-depth / 2 + (i // COLUMNS) * CELL[1] + 0.4, 3)]}]})
    if location in MANAGERS_SIGN:
        # On the pavement in front of the first module: the managers run the clinic now.
        objects.append({"name": "ManagersSign", "position": [round(-width / 2 + CELL[0] / 2, 3), 0, round(-depth / 2 - 0.35, 3)],
                        "components": [{"$type": "Game.Scene.BonusView", "bonus": MANAGERS_SIGN[location]}],
                        "children": [sign_text("Text", "sign_managers", 24, "#2F7A3A", 0)]})
    return {
        "name": location,
        "objects": [
            {"name": "LocationViewScope", "components": [{
                "$type": "Game.Scene.LocationViewScope",
                "injectables": ["Location:Game.Scene.LocationView", "Location/Units:Game.Scene.Units.UnitsView",
                                "Location/Street/Vehicle:Game.Scene.Units.UnitsDeliveryView",
                                "Location/Street/VisitorsVehicle:Game.Scene.Units.VisitingView",
                                "Location/Street/Hearse:Game.Scene.Units.FatalUnitsRemovalView",
                                "Camera:Game.Scene.CameraController",
                                "Location/Garbage:Game.Scene.Garbage.GarbageView",
                                "Location/Carts:Game.Scene.CartsView"],
                "subscopeTemplates": ["Game/UI/UIScope"],
                "customAnimationMocks": [{"name": c, "mock": "Game/Scenes/Animations/" + c} for c in CLIPS],
            }]},
            trade(),
            analytics(),
            camera(depth),
            camera_area(width, depth),
            # The modules' highlights pulse while the scene is shown.
            {"name": "Style", "components": [{"$type": "Game.Scene.StyleView", "info": "Game/Data/StyleInfo"}]},
            {"name": "Location", "components": [{"$type": "Game.Scene.LocationView"}],
             "children": objects + [
                 {"name": "Units", "components": [{"$type": "Game.Scene.Units.UnitsView"}]},
                 {"name": "Carts", "components": [{"$type": "Game.Scene.CartsView"}]},
                 {"name": "Garbage", "components": [{
                     "$type": "Game.Scene.Garbage.GarbageView",
                     "itemTemplates": ["Game/Scenes/Garbage/" + name for name in GARBAGE],
                     "outsideModulesId": [],
                     "insideProperty": {"key": OUTDOORS_KEY, "value": 0},
                     "outsideProperty": {"key": OUTDOORS_KEY, "value": 1},
                 }]},
                 # What the units' graphs hear of the location and read of it.
                 {"name": "Graphs", "components": [{"$type": "Game.Scene.Units.Graphs." + kind} for kind in
                                                   ("UnitsBroker", "BattleEvents", "NecessitiesEvents",
                                                    "ResearchesEvents", "ScheduleEvents", "LocationVariables")]
                  + [EARLY_DISCHARGE]},
             ]},
        ],
    }


# The characters that are not units: the managers of the "Managers" bonus, the dog and the director. Flat
# pictures like the bodies: they are never turned by their walk (rotation speed 0), the facing mirrors them.
CHARACTERS = {"Manager": "person_manager", "Dog": "pet_dog", "Director": "person_director"}
# Where the dog sleeps during the schedule's sleep job, and the module the managers work in, by location.
DOG_BED = {"TownClinic": "Registration", "HillsideSanatorium": "Registration"}
MANAGERS_HOME = {"TownClinic": "Registration", "HillsideSanatorium": "Registration"}
# The isolation door: the module it closes, the job during which it only lets staff pass.
ISOLATION = {"HillsideSanatorium": "Sector"}
ISOLATION_JOB = "Isolation"
# The seconds of the day the night lights (fireflies) glow: from 20:00 over midnight to 06:00.
NIGHT = (72000, 21600)


def gradient(keys):
    return {"ColorKeys": [{"Time": t, "Color": c} for t, c in keys], "AlphaKeys": []}


def curve(keys):
    return {"Keys": [{"Time": t, "Value": v} for t, v in keys]}


def character(name, position=None, under=None, **fields):
    """A character's object; `under` is the path of its parent in a scene (none for its own template)."""
    path = (under + "/" if under else "") + name
    views = {"Manager": {"$type": "Game.Scene.Units.ManagerView", "minStayInterval": 2, "maxStayInterval": 5,
                         "rotationSpeed": 0},
             "Dog": {"$type": "Game.Scene.Units.DogView", "minStayInterval": 2, "maxStayInterval": 6,
                     "rotationSpeed": 0, "sleepId": "Sleep"},
             "Director": {"$type": "Game.Scene.Units.DirectorAnimatorController"}}
    agent = [] if name == "Director" else [
        {"$type": "Engine.AI.NavMeshAgent", "Speed": 1.2, "AngularSpeed": 360, "Acceleration": 8,
         "Radius": 0.25, "Height": 1.2, "StoppingDistance": 0.1, "UpdateRotation": False},
        {"$type": "Game.Scene.Units.BodyFacing", "body": path + "/Body:Engine.World.SpriteRenderer"}]
    made = {"name": name, "components": agent + [
        {"$type": "Engine.Animation.Animator", "Controller": "Game/Characters/CharacterAnimator"},
        dict(views[name], **fields)],
        "children": [{"name": "Body", "tag": "Main", "components": [
            {"$type": "Engine.World.SpriteRenderer", "Sprite": CHARACTERS[name], "PixelsPerUnit": PIXELS_PER_UNIT}]}]}
    if position:
        made["position"] = position
    return made


def character_assets():
    clip = lambda name: "Game/Scenes/Animations/" + name
    write("Game/Scenes/Animations/Sleep", body_clip(1, roll=[(0, 80), (1, 80)], height=[(0, 0.8), (1, 0.8)]))
    write("Game/Characters/CharacterAnimator", {
        "$type": "Engine.Animation.AnimatorController",
        "Parameters": [{"Name": n, "Kind": "Bool"} for n in ("Walk", "Sleep", "Action")],
        "Layers": [{"Name": "Base", "DefaultState": "Idle", "States": [
            {"Name": "Idle", "Clip": clip("Idle"), "Transitions": [
                transition("Walk", "Walk", "If"), transition("Sleep", "Sleep", "If"),
                transition("Action", "Action", "If")]},
            {"Name": "Walk", "Clip": clip("Walk"), "Transitions": [transition("Idle", "Walk", "IfNot")]},
            {"Name": "Sleep", "Clip": clip("Sleep"), "Transitions": [transition("Idle", "Sleep", "IfNot")]},
            {"Name": "Action", "Clip": clip("Action"), "Transitions": [transition("Idle", "Action", "IfNot")]},
        ]}],
    })
    views = {"Manager": {"$type": "Game.Scene.Units.ManagerView", "minStayInterval": 2, "maxStayInterval": 5,
                         "rotationSpeed": 0},
             "Dog": {"$type": "Game.Scene.Units.DogView", "minStayInterval": 2, "maxStayInterval": 6,
                     "rotationSpeed": 0, "sleepId": "Sleep"},
             "Director": {"$type": "Game.Scene.Units.DirectorAnimatorController"}}
    write("Game/Characters/Manager", character("Manager"))
    # The trees of the grounds sway by their animator, harder while any weather lasts.
    write("Game/Scenes/Animations/TreeSway", body_clip(4, roll=cycle(4, -1.5, 1.5, 1)))
    write("Game/Scenes/Animations/TreeSwayStrong", body_clip(1.6, roll=cycle(1.6, -5, 5, 1)))
    write("Game/Scenes/Animations/TreeAnimator", {
        "$type": "Engine.Animation.AnimatorController",
        "Parameters": [{"Name": "Offset", "Kind": "Float"}, {"Name": "IsWeatherEffect", "Kind": "Bool"}],
        "Layers": [{"Name": "Base", "DefaultState": "Calm", "States": [
            {"Name": "Calm", "Clip": clip("TreeSway"),
             "Transitions": [transition("Strong", "IsWeatherEffect", "If")]},
            {"Name": "Strong", "Clip": clip("TreeSwayStrong"),
             "Transitions": [transition("Calm", "IsWeatherEffect", "IfNot")]},
        ]}],
    })


def particles(name, color, rate, lifetime, speed, size, shape, gravity=0.0, play=False):
    return {"name": name, "components": [
        {"$type": "Engine.Particles.ParticleSystem", "Seed": 11,
         "Main": {"Duration": 5, "Looping": True, "PlayOnAwake": play,
                  "StartLifetime": {"Min": lifetime[0], "Max": lifetime[1]},
                  "StartSpeed": {"Min": speed[0], "Max": speed[1]},
                  "StartSize": {"Min": size[0], "Max": size[1]},
                  "StartColorMin": color, "StartColorMax": color, "GravityModifier": gravity, "MaxParticles": 400},
         "Emission": {"RateOverTime": rate, "Bursts": []},
         "Shape": shape},
        {"$type": "Engine.Particles.ParticleRenderer"}]}


def tree(name, position, tween=False):
    body = {"name": "Body", "components": [
        {"$type": "Engine.World.SpriteRenderer", "Sprite": "tree", "PixelsPerUnit": PIXELS_PER_UNIT}]}
    if tween:
        # A tree swaying by a looping sequence of turns of its crown; the weather does not reach it.
        return {"name": name, "position": position, "children": [body], "components": [
            {"$type": "Game.Scene.Environment.TreeTweenAnimation", "tree": "Location/" + name + "/Body",
             "silentWeatherTreeRotations": [[0, 0, 2], [0, 0, -2]],
             "strongWeatherTreeRotations": [[0, 0, 6], [0, 0, -6]],
             "silentChangeRotationDelay": 2, "strongChangeRotationDelay": 0.8, "maxOffset": 0.8}]}
    return {"name": name, "position": position, "children": [body], "components": [
        {"$type": "Engine.Animation.Animator", "Controller": "Game/Scenes/Animations/TreeAnimator"},
        {"$type": "Game.Scene.Environment.TreeAnimation", "maxOffset": 0.3}]}


def environment(location, width, depth, references):
    """The sun and its ambient, the night lights, the weather, the trees, the doors and the characters."""
    front = -depth / 2
    weathers = {"TownClinic": ["Rain"], "HillsideSanatorium": ["Rain", "Fog"]}[location]
    rain = particles("Rain", "#A8C8F0", 120, (0.8, 1.2), (6, 8), (0.03, 0.05),
                     {"Kind": "Box", "Position": [0, 6, 0], "Scale": [width, 0.1, depth]}, gravity=0.5)
    fog = particles("Fog", "#E8ECF2", 6, (6, 9), (0.05, 0.2), (1.5, 3),
                    {"Kind": "Box", "Position": [0, 0.5, 0], "Scale": [width, 0.1, depth]})
    effects = [e for e in (rain, fog) if e["name"] in weathers]
    objects = [
        # Ambient light below white lets the sun and the night show; at noon both add up to white.
        {"name": "Sun", "components": [
            {"$type": "Engine.World.AmbientLight", "Color": "#8A8FA3"},
            {"$type": "Engine.World.Light", "Kind": "Global", "Color": "#FFFFFF", "Intensity": 0.45},
            {"$type": "Game.Scene.Environment.DayNightCycle",
             "sunColor": gradient([(0, "#1A2A5A"), (0.25, "#FFB070"), (0.5, "#FFFFF0"), (0.75, "#FF9A60"),
                                   (1, "#1A2A5A")]),
             "sunIntensity": curve([(0, 0), (0.25, 0.3), (0.5, 0.45), (0.75, 0.3), (1, 0)])}]},
        {"name": "NightLights", "position": [0, 0.6, 0], "components": [
            {"$type": "Game.Scene.Environment.DayNightFXActive", "startActive": NIGHT[0], "endActive": NIGHT[1],
             "isInverseTime": True}] + particles("", "#F4F08A", 8, (1.5, 3), (0.1, 0.3), (0.05, 0.08),
                                               {"Kind": "Box", "Scale": [width, 0.1, depth]})["components"]},
        {"name": "Weather", "children": effects, "components": [
            {"$type": "Game.Scene.Environment.WeatherView",
             "viewEffects": [{"key": e["name"], "effect": "Location/Weather/%s:Engine.Particles.ParticleSystem"
                              % e["name"]} for e in effects]}]},
        # The trees stand at the ends of the pavement.
        tree("Tree", [round(-width / 2 + 0.35, 3), 0, round(front - 0.3, 3)]),
        tree("Tree_1", [round(width / 2 - 0.35, 3), 0, round(front - 0.3, 3)]),
        tree("Tree_2", [round(width / 2 - 1.2, 3), 0, round(front - 0.3, 3)], tween=True),
        # The rope of the pavement, where the guests walk in from the street: it slides aside for them.
        {"name": "Gate", "position": [-0.66, 0, round(front - 0.25, 3)], "components": [
            {"$type": "Engine.Physics.BoxCollider", "IsTrigger": True, "Center": [0.66, 0, 0], "Size": [1.6, 1, 0.8]},
            {"$type": "Game.Scene.Doors.TweenDoor", "door": "Location/Gate/Rope",
             "openTransformData": {"position": [1.4, 0, 0], "duration": 0.4},
             "closeTransformData": {"position": [0, 0, 0], "duration": 0.6}}],
         "children": [{"name": "Rope", "components": [
             {"$type": "Engine.World.SpriteRenderer", "Sprite": "furniture_queue", "PixelsPerUnit": PIXELS_PER_UNIT,
              "Pivot": [0, 0]}]}]},
        {"name": "Managers", "components": [{"$type": "Game.Scene.Units.ManagersView", "managers": [
            {"bonus": "Managers", "manager": "Game/Characters/Manager", "homeModule": MANAGERS_HOME[location]}]}]},
        {"name": "DogBed", "position": [round(-width / 2 + 0.6, 3), 0, round(front + 0.5, 3)], "components": [
            {"$type": "Engine.World.SpriteRenderer", "Sprite": "furniture_dog_bed", "PixelsPerUnit": PIXELS_PER_UNIT}]},
        character("Director", [round(width / 2 - 0.6, 3), 0, round(front + 0.4, 3)], "Location"),
        character("Dog", [round(-width / 2 + 1.2, 3), 0, round(front + 0.8, 3)], "Location", bedId=DOG_BED[location],
                  points=["Location/DogBed", "Location/Tree", "Location/Director"]),
    ]
    return objects


def isolation_door(path):
    """A sliding door at the front of the isolation sector: during the isolation job only staff pass."""
    return {"name": "IsolationDoor", "position": [round(CELL[0] / 2, 3), 0, 0.2], "components": [
        {"$type": "Engine.Physics.BoxCollider", "IsTrigger": True, "Size": [1.2, 1, 0.6]},
        {"$type": "Game.Scene.Doors.TweenIsolationDoor", "door": path + "/IsolationDoor/Leaf",
         "isolationJobId": ISOLATION_JOB, "groupCanEnter": "Staff", "groupCanExit": "Staff",
         "openTransformData": {"position": [0.9, 0, 0], "duration": 0.4},
         "closeTransformData": {"position": [0, 0, 0], "duration": 0.5}}],
        "children": [{"name": "Leaf", "components": [
            {"$type": "Engine.World.SpriteRenderer", "Sprite": "furniture_cabinet_white",
             "PixelsPerUnit": PIXELS_PER_UNIT}]}]}


# The hypnotherapy mini-game's location: not a clinic (its record is not listed, it has no modules), its
# scene the mini-game's. Each level: its floor (walkable but for its walls), where the player and the
# objects appear, and the fog and background the level is seen in.
MINIGAME_LOCATION = "HypnotherapyGame"
MINIGAME_GAME = "hypnotherapy_meta"
MINIGAME_LEVELS = {
    "hypno_level_1": {"template": "Level1", "floor": "floor_therapy", "size": (10, 14),
                      "walls": [((-2.5, 0, 1), (5, 1, 0.4))],
                      "player": (0, 0, -5.5), "enemies": [(-3, 0, 3.5)],
                      "objects": [("Chest", (3, 0, 2)), ("Portal", (0, 0, 5.5))],
                      "fog": "#7E57C240", "camera": "#1B1030"},
    "hypno_level_2": {"template": "Level2", "floor": "floor_plain", "size": (12, 16),
                      "walls": [((2.5, 0, -1.5), (6, 1, 0.4)), ((-3, 0, 3), (5, 1, 0.4))],
                      "player": (0, 0, -6.5), "enemies": [(-4, 0, 0.5), (3, 0, 3)],
                      "ranged": [(4.5, 0, 1.5), (-4.5, 0, 6)],
                      "objects": [("Chest", (-4, 0, -3)), ("Chest", (4, 0, 5)),
                                                          ("Portal", (0, 0, 7))],
                      "traps": [(-3, 0, -1.5), (1.5, 0, 3)],
                      "fog": "#26A69A48", "camera": "#0B2225"},
}
MINIGAME_PLAYER = "Guest"
MINIGAME_ENEMY = "Nightmare"
MINIGAME_RANGED = "Phantom"
# The physics layers of the mini-game's bodies: the player looks for enemies, the enemies for the player;
# the walls stop the ranged enemies' shots.
MINIGAME_PLAYER_LAYER, MINIGAME_ENEMY_LAYER, MINIGAME_OBJECT_LAYER, MINIGAME_WALL_LAYER = 1, 2, 3, 4
MINIGAME_UNITS = "Game/Scenes/Hypnotherapy/Units/"
MINIGAME_OBJECTS = "Game/Scenes/Hypnotherapy/Objects/"
MINIGAME_BARS = "Game/UI/Widgets/Hypnotherapy"
# The mini-game's own catalogue of screens, its HUD first: the clinic's catalogue lists none of them.
MINIGAME_MODALS = "Game/UI/HypnotherapyModalsInfo"
MINIGAME_STICK_BASE, MINIGAME_STICK_KNOB = 180, 76


def minigame_level(level_id, level):
    name = level["template"]
    w, d = level["size"]
    walls = [{"name": "Wall%d" % (i + 1), "position": list(center), "components": [
        {"$type": "Engine.World.MeshRenderer", "Mesh": "Game/Scenes/Meshes/Ground",
         "Materials": ["Game/Scenes/Materials/" + material_name("floor_street")], "SortingOrder": -9},
        {"$type": "Engine.AI.NavMeshObstacle", "Size": list(size)},
        {"$type": "Engine.Physics.BoxCollider", "Size": list(size), "Layer": MINIGAME_WALL_LAYER}]}
        for i, (center, size) in enumerate(level["walls"])]
    # The wall's quad is drawn from its object's corner: the object stands at the wall's centre, the quad
    # under it is moved back by half its size.
    for wall, (_, size) in zip(walls, level["walls"]):
        wall["children"] = [{"name": "Look", "position": [-size[0] / 2, 0, -size[2] / 2], "scale": [size[0], 1, size[2]],
                             "components": [wall["components"].pop(0)]}]
    player = {"name": "Spawn: " + MINIGAME_PLAYER, "position": list(level["player"]),
              "components": [{"$type": "Game.MiniGame.UnitSpawnPoint", "unitId": MINIGAME_PLAYER}]}
    enemies = [{"name": "Spawn: %s %d" % (MINIGAME_ENEMY, i + 1), "position": list(at),
                "components": [{"$type": "Game.MiniGame.UnitSpawnPoint", "unitId": MINIGAME_ENEMY}]}
               for i, at in enumerate(level.get("enemies", []))]
    enemies += [{"name": "Spawn: %s %d" % (MINIGAME_RANGED, i + 1), "position": list(at),
                 "components": [{"$type": "Game.MiniGame.UnitSpawnPoint", "unitId": MINIGAME_RANGED}]}
                for i, at in enumerate(level.get("ranged", []))]
    traps = [minigame_trap("Trap %d" % (i + 1), at) for i, at in enumerate(level.get("traps", []))]
    objects = [{"name": "Spawn Object: %s %d" % (kind, i + 1), "position": list(at),
                "components": [{"$type": "Game.MiniGame.InteractableSpawnPoint", "id": kind}]}
               for i, (kind, at) in enumerate(level["objects"])]
    floor = ground("Floor", level["floor"], (w, d), "Ground")
    floor["position"] = [-w / 2, 0, -d / 2]
    return {"name": name, "components": [{
        "$type": "Game.MiniGame.LevelView", "surface": name + "/Floor:Engine.AI.NavMeshSurface",
        "unitSpawnPoints": [name + "/" + p["name"] + ":Game.MiniGame.UnitSpawnPoint" for p in [player] + enemies],
        "interactableSpawnPoints": [name + "/" + o["name"] + ":Game.MiniGame.InteractableSpawnPoint" for o in objects]}],
        "children": [floor] + walls + traps + [player] + enemies + objects}


def minigame_animator():
    # The mini-game's bodies: they walk by their speed, fight while "Fight" is set (the hit frame and the
    # strike's end call back into the unit), use an object while "Action" is set (the use frame calls
    # back) and lie down while "Dead" is set. The ranged enemies shoot with a slower swing of their own.
    path = MINIGAME_UNITS + "Animations/"
    write(path + "Attack", {**body_clip(0.6, z=[(0, 0), (0.3, 0.25), (0.6, 0)]),
                            "Events": [{"Time": 0.3, "Function": "Attack"}, {"Time": 0.6, "Function": "CompleteAttack"}]})
    write(path + "Shoot", {**body_clip(1.4, y=[(0, 0), (0.7, 0.15), (0.9, 0), (1.4, 0)], height=[(0, 1), (0.7, 1.08), (0.9, 1)]),
                           "Events": [{"Time": 0.9, "Function": "Attack"}, {"Time": 1.4, "Function": "CompleteAttack"}]})
    for name, attack in (("HypnoAnimator", "Attack"), ("HypnoRangedAnimator", "Shoot")):
        minigame_controller(path + name, path + attack)


def minigame_controller(asset, attack):
    path = MINIGAME_UNITS + "Animations/"
    write(path + "Use", {**body_clip(0.5, height=[(0, 1), (0.25, 0.8), (0.5, 1)]),
                         "Events": [{"Time": 0.25, "Function": "Interact"}]})
    write(path + "Dead", body_clip(0.3, loop=False, roll=[(0, 0), (0.3, 90)]))
    dead = transition("Dead", "Dead", "If")
    write(asset, {
        "$type": "Engine.Animation.AnimatorController",
        "Parameters": [{"Name": "Speed", "Kind": "Float"}, {"Name": "Action", "Kind": "Bool"},
                       {"Name": "Fight", "Kind": "Bool"}, {"Name": "Dead", "Kind": "Bool"},
                       {"Name": "AttackSpeed", "Kind": "Float", "Default": 1}],
        "Layers": [{"Name": "Base", "DefaultState": "Idle", "States": [
            {"Name": "Idle", "Clip": "Game/Scenes/Animations/Idle", "Transitions": [
                dead, transition("Fight", "Fight", "If"), transition("Action", "Action", "If"),
                transition("Walk", "Speed", "Greater", 0.1)]},
            {"Name": "Walk", "Clip": "Game/Scenes/Animations/Walk", "Transitions": [
                dead, transition("Fight", "Fight", "If"), transition("Idle", "Speed", "Less", 0.1)]},
            {"Name": "Fight", "Clip": attack, "SpeedParameter": "AttackSpeed", "Transitions": [
                dead, transition("Idle", "Fight", "IfNot")]},
            {"Name": "Action", "Clip": path + "Use", "Transitions": [dead, transition("Idle", "Action", "IfNot")]},
            {"Name": "Dead", "Clip": path + "Dead", "Transitions": [transition("Idle", "Dead", "IfNot")]},
        ]}]})


def minigame_body(name, sprite, tag, layer, view, speed, animator="HypnoAnimator", children=()):
    return {"name": name, "tag": tag, "components": [
        {"$type": "Engine.AI.NavMeshAgent", "Speed": speed, "AngularSpeed": 720, "Acceleration": 16,
         "Radius": 0.3, "Height": 1.2, "StoppingDistance": 0.2, "UpdateRotation": False},
        {"$type": "Engine.Physics.CircleCollider", "Radius": 0.3, "Layer": layer},
        {"$type": "Engine.Animation.Animator", "Controller": MINIGAME_UNITS + "Animations/" + animator},
        {**view, "animator": name + ":Engine.Animation.Animator", "agent": name + ":Engine.AI.NavMeshAgent"},
        {"$type": "Game.MiniGame.AnimatorEvents", "unitView": name + ":" + view["$type"]},
        {"$type": "Game.MiniGame.UnitRecovery", "unit": name + ":" + view["$type"], "recoverySecondPeriod": 2},
        {"$type": "Game.MiniGame.FlatBody", "picture": name + "/Body:Engine.World.SpriteRenderer"},
    ], "children": [{"name": "Body", "components": [
        {"$type": "Engine.World.SpriteRenderer", "Sprite": sprite, "PixelsPerUnit": PIXELS_PER_UNIT}]}, *children]}


def minigame_object(name, sprite, components, size):
    return {"name": name, "components": components, "children": [
        {"name": "Look", "components": [
            {"$type": "Engine.World.SpriteRenderer", "Sprite": sprite, "PixelsPerUnit": PIXELS_PER_UNIT / size}]}]}


def minigame_bodies():
    minigame_animator()
    roles = {"healthId": "HitPoints", "speedId": "MoveSpeed", "recoveryParamId": "Recovery"}
    write(MINIGAME_UNITS + "Player", minigame_body("Player", "person_patient_anxiety", "Player", MINIGAME_PLAYER_LAYER, {
        "$type": "Game.MiniGame.PlayerView", "id": MINIGAME_PLAYER, "healthColor": "#43A047",
        "findLayers": 1 << MINIGAME_ENEMY_LAYER, **roles, "meleeDamageId": "Damage",
        "meleeSpeedAttackId": "AttackSpeed", "meleeAttackRadiusId": "AttackRadius", "repairId": "Repair",
        "interactRadiusId": "InteractRadius"}, 3.5))
    write(MINIGAME_UNITS + MINIGAME_ENEMY, minigame_body(MINIGAME_ENEMY, "person_patient_melancholy", "Enemy",
        MINIGAME_ENEMY_LAYER, {
        "$type": "Game.MiniGame.EnemyView", "id": MINIGAME_ENEMY, "healthColor": "#E53935",
        "findLayers": 1 << MINIGAME_PLAYER_LAYER, **roles, "meleeDamageId": "Damage",
        "aggressionRadiusId": "AggressionRadius", "meleeAttackRadiusId": "AttackRadius"}, 2))
    # The ranged enemy stands (its speed is 0) and shoots from over its head; hurt, it jumps away once.
    write(MINIGAME_UNITS + MINIGAME_RANGED, minigame_body(MINIGAME_RANGED, "person_patient_insomnia", "Enemy",
        MINIGAME_ENEMY_LAYER, {
        "$type": "Game.MiniGame.RangeEnemyView", "id": MINIGAME_RANGED, "healthColor": "#8E24AA",
        "findLayers": 1 << MINIGAME_PLAYER_LAYER, **roles, "meleeDamageId": "Damage",
        "aggressionRadiusId": "AggressionRadius", "meleeAttackRadiusId": "AttackRadius",
        "rangeAttackRadiusId": "RangeAttackRadius", "rangeDamageId": "RangeDamage",
        "projectile": MINIGAME_OBJECTS + "Shot", "spawnPoint": MINIGAME_RANGED + "/Muzzle",
        "teleportFX": MINIGAME_OBJECTS + "Teleport", "minTeleportDistance": 2, "maxTeleportDistance": 5},
        0, "HypnoRangedAnimator", [{"name": "Muzzle", "position": [0, 0.9, 0.35]}]))
    minigame_shot()
    minigame_teleport()
    minigame_trap_animator()
    for name, sprite, size in (("Chest", "furniture_armchair_green", 1.2), ("SmallChest", "furniture_armchair_green", 0.8)):
        write(MINIGAME_OBJECTS + name, minigame_object(name, sprite, [
            {"$type": "Engine.Physics.BoxCollider", "Size": [size, 1, size], "Layer": MINIGAME_OBJECT_LAYER},
            {"$type": "Engine.AI.NavMeshObstacle", "Size": [size, 1, size]},
            {"$type": "Game.MiniGame.InteractableView", "id": name, "isRequiredOverlay": True,
             "overlayAnchorOffset": [0, 1.2, 0], "strengthId": "Strength"}], size))
    write(MINIGAME_OBJECTS + "Portal", minigame_object("Portal", "furniture_couch", [
        {"$type": "Engine.Physics.CircleCollider", "Radius": 0.6, "IsTrigger": True, "Layer": MINIGAME_OBJECT_LAYER},
        {"$type": "Game.MiniGame.PortalView", "playerTag": "Player"}], 1))


def minigame_shot():
    # A ranged enemy's shot: a small trigger that flies through enemies, hurts the player it meets and ends
    # on anything else (a wall, an object); a trail of motes follows it.
    write(MINIGAME_OBJECTS + "Shot", {"name": "Shot", "components": [
        {"$type": "Engine.Physics.CircleCollider", "Radius": 0.15, "IsTrigger": True, "Layer": MINIGAME_ENEMY_LAYER},
        {"$type": "Game.MiniGame.ProjectileView", "lifeTimeSecond": 4, "power": 6, "afterHitLifeSecond": 0,
         "afterDestroyLifeSecond": 0, "targetOffset": [0, 0.5, 0]},
        {"$type": "Engine.Particles.ParticleSystem", "Seed": 5,
         "Main": {"Duration": 1, "Looping": True, "PlayOnAwake": True, "StartLifetime": {"Min": 0.25, "Max": 0.4},
                  "StartSpeed": {"Min": 0, "Max": 0.1}, "StartSize": {"Min": 0.12, "Max": 0.2},
                  "StartColorMin": "#CE93D8", "StartColorMax": "#FFFFFF", "WorldSpace": True},
         "Emission": {"RateOverTime": 40, "Bursts": []},
         "Shape": {"Kind": "Circle", "Radius": 0.05}},
        {"$type": "Engine.Particles.ParticleRenderer"}], "children": [
        {"name": "Look", "components": [
            {"$type": "Engine.World.SpriteRenderer", "Sprite": "icon_star", "PixelsPerUnit": PIXELS_PER_UNIT * 3}]}]})


def minigame_teleport():
    # Where a ranged enemy jumped from: one burst of violet motes.
    write(MINIGAME_OBJECTS + "Teleport", {"name": "Teleport", "components": [
        {"$type": "Engine.Particles.ParticleSystem", "Seed": 9,
         "Main": {"Duration": 1, "Looping": False, "PlayOnAwake": False, "StartLifetime": {"Min": 0.4, "Max": 0.8},
                  "StartSpeed": {"Min": 0.6, "Max": 1.4}, "StartSize": {"Min": 0.1, "Max": 0.22},
                  "StartColorMin": "#7E57C2", "StartColorMax": "#E1BEE7"},
         "Emission": {"RateOverTime": 0, "Bursts": [{"Time": 0, "Count": 24}]},
         "Shape": {"Kind": "Circle", "Radius": 0.3}},
        {"$type": "Engine.Particles.ParticleRenderer"}]})


MINIGAME_TRAP_CYCLE, MINIGAME_TRAP_FIRE = 2.5, 2.0


def minigame_trap_animator():
    # A trap swells towards its burst, fires (its event "Enable") and settles again, over and over.
    path = MINIGAME_OBJECTS + "Animations/"
    t, f = MINIGAME_TRAP_CYCLE, MINIGAME_TRAP_FIRE
    write(path + "TrapCycle", {"$type": "Engine.Animation.AnimationClip", "Length": t, "Loop": True, "Tracks": [
        {"Path": "Look", "Property": "Scale." + axis, "Keys": [
            {"Time": 0, "Value": 0.8}, {"Time": f - 0.1, "Value": 1.0}, {"Time": f, "Value": 1.35}, {"Time": t, "Value": 0.8}]}
        for axis in "xy"], "Events": [{"Time": f, "Function": "Enable"}]})
    write(path + "TrapAnimator", {
        "$type": "Engine.Animation.AnimatorController", "Parameters": [],
        "Layers": [{"Name": "Base", "DefaultState": "Cycle", "States": [
            {"Name": "Cycle", "Clip": path + "TrapCycle", "Transitions": []}]}]})


def minigame_trap(name, at):
    # A trap in a level: lying on the floor, it hurts the player standing on it when it fires.
    return {"name": name, "position": list(at), "components": [
        {"$type": "Engine.Animation.Animator", "Controller": MINIGAME_OBJECTS + "Animations/TrapAnimator"},
        {"$type": "Game.MiniGame.TrapView", "damage": 15, "size": [0.6, 0.5, 0.6], "layers": 1 << MINIGAME_PLAYER_LAYER}],
        "children": [{"name": "Look", "components": [
            {"$type": "Engine.World.SpriteRenderer", "Sprite": "garbage_peel", "PixelsPerUnit": PIXELS_PER_UNIT / 1.2}]}]}


def minigame_bar(name, kind, slider_field, extra, fill_color):
    # A bar over a body of the level: anchored over it, its fill stretched to the value.
    fill = name + "/Bar/Fill"
    bar = {"name": "Bar", "components": [
        {"$type": "Engine.UI.UiElement", "AnchorMin": [0.5, 0], "AnchorMax": [0.5, 0], "Pivot": [0.5, 0],
         "AnchoredPosition": [0, 0], "SizeDelta": [72, 10]},
        {"$type": "Game.UI.RoundedRect", "Color": "#0A1420C0", "Radius": [4]},
        {"$type": "Game.UI.Slider", "Fill": fill + ":Engine.UI.UiElement", "Interactable": False}], "children": [
        {"name": "Fill", "components": [
            {"$type": "Engine.UI.UiElement", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "Pivot": [0.5, 0.5],
             "AnchoredPosition": [0, 0], "SizeDelta": [0, 0]},
            {"$type": "Engine.UI.UiImage", "Color": fill_color, "RaycastTarget": False}]}]}
    return {"name": name, "components": [
        {"$type": "Engine.UI.UiElement", "AnchorMin": [0, 0], "AnchorMax": [0, 0], "Pivot": [0.5, 0],
         "AnchoredPosition": [0, 0], "SizeDelta": [72, 10]},
        {"$type": "Game.UI.WorldAnchor", "CanvasOffset": [0, 70, 0]},
        {"$type": "Game.MiniGame." + kind, "unitScaleCameraSize": 0.5, "sizeKoef": 0.5,
         slider_field: name + "/Bar:Game.UI.Slider", **extra(fill)}], "children": [bar]}


def minigame_param(name, y, param, format_text, opens=None):
    # A HUD line of one of the player's params: its icon and its value; a tap on it may open a screen.
    tap = [] if not opens else [
        {"$type": "Engine.UI.UiImage", "Color": "#00000000"}, {"$type": "Engine.UI.UiButton"},
        {"$type": "Game.UI.Modals.ShowModalButton", "modal": {"type": opens}, "modalsInfo": MINIGAME_MODALS}]
    return {"name": name, "components": [
        {"$type": "Engine.UI.UiElement", "AnchorMin": [0, 0], "AnchorMax": [0, 0], "Pivot": [0, 0],
         "AnchoredPosition": [24, y], "SizeDelta": [240, 36]}, *tap,
        {"$type": "Game.MiniGame.HypnotherapyParamUI", "param": param, "format": format_text, "iconColor": "#FFFFFF",
         "iconText": "HypnotherapyHUD/" + name + "/Icon:Engine.UI.UiText",
         "valueText": "HypnotherapyHUD/" + name + "/Value:Engine.UI.UiText"}], "children": [
        {"name": "Icon", "components": [
            {"$type": "Engine.UI.UiElement", "AnchorMin": [0, 0], "AnchorMax": [0, 1], "Pivot": [0, 0.5],
             "AnchoredPosition": [0, 0], "SizeDelta": [36, 0]},
            {"$type": "Engine.UI.UiText", "Text": "", "FontSize": 24, "Color": "#FFFFFF", "Alignment": 4}]},
        {"name": "Value", "components": [
            {"$type": "Engine.UI.UiElement", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "Pivot": [0, 0.5],
             "AnchoredPosition": [44, 0], "SizeDelta": [-44, 0]},
            {"$type": "Engine.UI.UiText", "Text": "", "FontSize": 24, "Color": "#FFFFFF", "Alignment": 3}]}]}


def minigame_hud():
    # The mini-game's first screen: the stick, shown where a drag begins, and the pause button at the top
    # right.
    element = lambda anchor_min, anchor_max, pivot, size, position: {
        "$type": "Engine.UI.UiElement", "AnchorMin": anchor_min, "AnchorMax": anchor_max, "Pivot": pivot,
        "AnchoredPosition": position, "SizeDelta": size}
    base, knob = MINIGAME_STICK_BASE, MINIGAME_STICK_KNOB
    stick = {"name": "Stick", "components": [element([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])], "children": [
        {"name": "Area", "components": [element([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])], "children": [
            {"name": "Base", "components": [
                element([0.5, 0.2], [0.5, 0.2], [0.5, 0.5], [base, base], [0, 0]),
                {"$type": "Game.UI.RoundedRect", "Color": "#FFFFFF40", "Radius": [base / 2]}], "children": [
                {"name": "Knob", "components": [
                    element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [knob, knob], [0, 0]),
                    {"$type": "Game.UI.RoundedRect", "Color": "#FFFFFFC0", "Radius": [knob / 2]}]}]}]}]}
    pause = {"name": "Pause", "components": [
        element([1, 1], [1, 1], [1, 1], HUD_SETTINGS_SIZE, [-HUD_CRYSTALS_MARGIN[0], -HUD_CRYSTALS_MARGIN[1]]),
        {"$type": "Engine.UI.UiImage", "Color": "#1F3A5FD0"}, {"$type": "Engine.UI.UiButton"},
        {"$type": "Game.UI.Modals.ShowModalButton", "modal": {"type": "Game.MiniGame.HypnotherapyPauseModal"},
         "modalsInfo": MINIGAME_MODALS}],
        "children": [{"name": "Bar%d" % i, "components": [
            element([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [8, 24], [x, 0]),
            {"$type": "Engine.UI.UiImage", "Color": "#FFFFFF", "RaycastTarget": False}]} for i, x in ((1, -7), (2, 7))]}
    def total(name, y, color, kind):
        return {"name": name, "components": [
            element([0, 1], [0, 1], [0, 1], [240, 40], [24, y]),
            {"$type": "Engine.UI.UiText", "Text": "0", "FontSize": 28, "Color": color, "Alignment": 3},
            {"$type": "Game.MiniGame." + kind, "text": "HypnotherapyHUD/" + name + ":Engine.UI.UiText"}]}
    totals = [total("Soft", -24, "#FFD54F", "SoftRewardView"), total("Crystals", -68, "#80DEEA", "HardRewardView")]
    # The bars over the bodies sit under the stick and the buttons.
    bars = {"name": "Bars", "components": [element([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]),
        {"$type": "Game.MiniGame.OverlaysUnits", "parent": "HypnotherapyHUD/Bars",
         "unitOverlay": MINIGAME_BARS + "HealthBar", "objectOverlay": MINIGAME_BARS + "ProgressBar"}]}
    params = [minigame_param("Damage", 24, "Damage", "{0:0}"), minigame_param("Health", 64, "HitPoints", "{0:0}",
                                                                                 "Game.MiniGame.HypnotherapyRecoveryModal")]
    return {"name": "HypnotherapyHUD", "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": 100},
        {"$type": "Engine.UI.UiCanvasGroup"},
        {"$type": "Game.UI.Modals.CanvasModal"},
        {"$type": "Game.MiniGame.JoystickView", "rootFrame": "HypnotherapyHUD/Stick/Area/Base",
         "area": "HypnotherapyHUD/Stick/Area:Engine.UI.UiElement",
         "background": "HypnotherapyHUD/Stick/Area/Base:Engine.UI.UiElement",
         "joystick": "HypnotherapyHUD/Stick/Area/Base/Knob:Engine.UI.UiElement"},
    ], "children": [bars, stick, pause] + totals + params}


def minigame_pause():
    # The pause: play stands and the drag is not read until it is hidden; resume, or leave for the clinic.
    element = lambda anchor, pivot, size, position: {
        "$type": "Engine.UI.UiElement", "AnchorMin": anchor, "AnchorMax": anchor, "Pivot": pivot,
        "AnchoredPosition": position, "SizeDelta": size}
    def button(name, y, color, key):
        return {"name": name, "components": [
            element([0.5, 0.5], [0.5, 0.5], [240, 64], [0, y]),
            {"$type": "Engine.UI.UiImage", "Color": color}, {"$type": "Engine.UI.UiButton"}], "children": [
            {"name": "Text", "components": [
                {"$type": "Engine.UI.UiElement", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "Pivot": [0.5, 0.5],
                 "AnchoredPosition": [0, 0], "SizeDelta": [0, 0]},
                {"$type": "Engine.UI.UiText", "Text": "", "FontSize": 28, "Color": "#FFFFFF", "Alignment": 4},
                {"$type": "Game.UI.LocalizeText", "ID": key}]}]}
    return {"name": "HypnotherapyPause", "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": 100},
        {"$type": "Engine.UI.UiCanvasGroup"},
        {"$type": "Game.UI.Modals.CanvasModal"},
        {"$type": "Game.MiniGame.HypnotherapyPauseModal",
         "returnButton": "HypnotherapyPause/Panel/Resume:Engine.UI.UiButton",
         "exitButton": "HypnotherapyPause/Panel/Leave:Engine.UI.UiButton"},
        {"$type": "Game.MiniGame.InputStateManager"},
        {"$type": "Game.UI.Modals.BackButtonModalReaction", "reactions": ["Hide"]}], "children": [
        {"name": "Dim", "components": [
            {"$type": "Engine.UI.UiElement", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "Pivot": [0.5, 0.5],
             "AnchoredPosition": [0, 0], "SizeDelta": [0, 0]},
            {"$type": "Engine.UI.UiImage", "Color": "#000000A0"}]},
        {"name": "Panel", "components": [
            element([0.5, 0.5], [0.5, 0.5], [320, 260], [0, 0]),
            *kit_panel(HUD_PANEL_RADIUS, HUD_PANEL_BOTTOM, HUD_PANEL_TOP, HUD_PANEL_ALPHA, HUD_OUTLINE)], "children": [
            {"name": "Title", "components": [
                element([0.5, 1], [0.5, 1], [300, 48], [0, -16]),
                {"$type": "Engine.UI.UiText", "Text": "", "FontSize": 32, "Color": "#FFFFFF", "Alignment": 4},
                {"$type": "Game.UI.LocalizeText", "ID": "hypno_pause"}]},
            button("Resume", -10, "#2E7D32", "hypno_resume"),
            button("Leave", -90, "#8E3B46", "hypno_leave")]}]}


def minigame_end_screen(name, title_key, components, children):
    element = lambda anchor, pivot, size, position: {
        "$type": "Engine.UI.UiElement", "AnchorMin": anchor, "AnchorMax": anchor, "Pivot": pivot,
        "AnchoredPosition": position, "SizeDelta": size}
    return {"name": name, "components": [
        {"$type": "Engine.UI.UiCanvas", "SortingOrder": 100},
        {"$type": "Engine.UI.UiCanvasGroup"},
        {"$type": "Game.UI.Modals.CanvasModal"},
        {"$type": "Game.MiniGame.InputStateManager"}] + components, "children": [
        {"name": "Dim", "components": [
            {"$type": "Engine.UI.UiElement", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "Pivot": [0.5, 0.5],
             "AnchoredPosition": [0, 0], "SizeDelta": [0, 0]},
            {"$type": "Engine.UI.UiImage", "Color": "#000000A0"}]},
        {"name": "Panel", "components": [
            element([0.5, 0.5], [0.5, 0.5], [360, 320], [0, 0]),
            *kit_panel(HUD_PANEL_RADIUS, HUD_PANEL_BOTTOM, HUD_PANEL_TOP, HUD_PANEL_ALPHA, HUD_OUTLINE)], "children": [
            {"name": "Title", "components": [
                element([0.5, 1], [0.5, 1], [340, 48], [0, -16]),
                {"$type": "Engine.UI.UiText", "Text": "", "FontSize": 32, "Color": "#FFFFFF", "Alignment": 4},
                {"$type": "Game.UI.LocalizeText", "ID": title_key}]}] + children}]}


def minigame_label(name, size, position, font, key=None):
    label = {"name": name, "components": [
        {"$type": "Engine.UI.UiElement", "AnchorMin": [0.5, 0.5], "AnchorMax": [0.5, 0.5], "Pivot": [0.5, 0.5],
         "AnchoredPosition": position, "SizeDelta": size},
        {"$type": "Engine.UI.UiText", "Text": "", "FontSize": font, "Color": "#FFFFFF", "Alignment": 4}]}
    if key:
        label["components"].append({"$type": "Game.UI.LocalizeText", "ID": key})
    return label


def minigame_button(name, y, color, key, extra=()):
    return {"name": name, "components": [
        {"$type": "Engine.UI.UiElement", "AnchorMin": [0.5, 0.5], "AnchorMax": [0.5, 0.5], "Pivot": [0.5, 0.5],
         "AnchoredPosition": [0, y], "SizeDelta": [260, 60]},
        {"$type": "Engine.UI.UiImage", "Color": color}, {"$type": "Engine.UI.UiButton"}, *extra], "children": [
        {"name": "Text", "components": [
            {"$type": "Engine.UI.UiElement", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "Pivot": [0.5, 0.5],
             "AnchoredPosition": [0, 0], "SizeDelta": [0, 0]},
            {"$type": "Engine.UI.UiText", "Text": "", "FontSize": 26, "Color": "#FFFFFF", "Alignment": 4},
            {"$type": "Game.UI.LocalizeText", "ID": key}]}]}


def minigame_win():
    # The win: the run's totals, paid as it opens; its button goes back to the clinic.
    return minigame_end_screen("HypnotherapyWin", "hypno_win", [
        {"$type": "Game.MiniGame.HypnotherapyWinModal", "rewardText": "HypnotherapyWin/Panel/Reward:Engine.UI.UiText",
         "exitButton": "HypnotherapyWin/Panel/Leave:Engine.UI.UiButton"}], [
        minigame_label("Reward", [340, 80], [0, 20], 28),
        minigame_button("Leave", -100, "#2E7D32", "hypno_leave")])


def minigame_game_over():
    # The game over: a ten-second countdown, then back to the clinic; crystals or a video revive the player.
    path = "HypnotherapyGameOver/Panel/"
    def trade(name, y, color, key, money):
        return minigame_button(name, y, color, key, [
            {"$type": "Game.UI.TradeButton", "action": 0, "money": money,
             "label": "HypnotherapyGameOver/Panel/" + name + "/Text:Engine.UI.UiText"}])
    return minigame_end_screen("HypnotherapyGameOver", "hypno_game_over", [
        {"$type": "Game.MiniGame.HypnotherapyGameOverModal", "startTimer": 10,
         "timerText": path + "Timer:Engine.UI.UiText", "progress": path + "Progress:Engine.UI.UiImage",
         "hardButton": path + "Crystals:Game.UI.TradeButton", "adsButton": path + "Video:Game.UI.TradeButton"}], [
        minigame_label("Timer", [120, 56], [0, 60], 44),
        {"name": "Progress", "components": [
            {"$type": "Engine.UI.UiElement", "AnchorMin": [0.5, 0.5], "AnchorMax": [0.5, 0.5], "Pivot": [0.5, 0.5],
             "AnchoredPosition": [0, 20], "SizeDelta": [260, 10]},
            {"$type": "Engine.UI.UiImage", "Color": "#FFD54F", "FillMethod": 1}]},
        trade("Crystals", -40, "#1565C0", "hypno_respawn_hard", {"$type": "Game.Core.Trade.MoneyHard", "amount": 5}),
        trade("Video", -110, "#6A1B9A", "hypno_respawn_ads", {"$type": "Game.Core.Trade.MoneyAds", "context": "HypnoRespawn"})])


def minigame_recovery():
    # How the player's health comes back; opened from the HUD's health line, hidden by the back key.
    return minigame_end_screen("HypnotherapyRecovery", "hypno_recovery", [
        {"$type": "Game.MiniGame.HypnotherapyRecoveryModal"},
        {"$type": "Game.UI.Modals.BackButtonModalReaction", "reactions": ["Hide"]}], [
        minigame_label("Text", [320, 160], [0, -20], 24, "hypno_recovery_text")])


def minigame_scene():
    levels = [{"id": level_id, "template": "Game/Scenes/Hypnotherapy/" + level["template"]}
              for level_id, level in MINIGAME_LEVELS.items()]
    fog = [{"id": level_id, "fogColor": level["fog"], "cameraColor": level["camera"]}
           for level_id, level in MINIGAME_LEVELS.items()]
    return {"name": MINIGAME_LOCATION, "objects": [
        {"name": "HypnotherapyUIScope", "components": [{
            "$type": "Game.MiniGame.HypnotherapyUIScope",
            "injectables": ["Levels:Game.MiniGame.LevelsView", "Fog:Game.MiniGame.LevelsFogSetting",
                            "Input:Game.MiniGame.InputController", "Camera:Game.MiniGame.CameraFollow",
                            "Units:Game.MiniGame.UnitsView", "Interactables:Game.MiniGame.InteractablesView",
                            "Rewards:Game.MiniGame.RewardControllerUI"],
            "templates": [], "instantiateTemplates": [], "modulesModals": [],
            "modalsInfo": MINIGAME_MODALS}]},
        # Above and in front of the player, easing after it; a hit shakes it across and along the floor.
        {"name": "Camera", "position": [0, 0, -1], "components": [
            {"$type": "Game.MiniGame.CameraFollow", "smoothSpeed": 4, "offset": [0, 0, 1.5], "duration": 0.3,
             "rangeX": {"min": -0.12, "max": 0.12}, "rangeY": {"min": -0.12, "max": 0.12},
             "orthographicSize": 9}]},
        {"name": "Input", "components": [{"$type": "Game.MiniGame.InputController"}]},
        {"name": "Fog", "components": [{"$type": "Game.MiniGame.LevelsFogSetting", "fogDatas": fog}]},
        {"name": "Units", "components": [{"$type": "Game.MiniGame.UnitsView", "playerId": MINIGAME_PLAYER}]},
        {"name": "Interactables", "components": [{
            "$type": "Game.MiniGame.InteractablesView", "portalId": "Portal", "levelChestId": "Chest",
            "smallChestId": "SmallChest"}]},
        {"name": "Rewards", "components": [{"$type": "Game.MiniGame.RewardControllerUI", "chestLevelId": "Chest",
                                             "playerSoftBonusId": "SoftBonus"}]},
        {"name": "Watchers", "components": [{"$type": "Game.MiniGame.HypnotherapyWinUI"},
                                            {"$type": "Game.MiniGame.HypnotherapyGameOverUI"}]},
        {"name": "Levels", "components": [{
            "$type": "Game.MiniGame.LevelsView", "levelsRoot": "Levels/Units", "gameId": MINIGAME_GAME,
            "levelPlace": "Levels/Place", "levelViews": levels}],
         "children": [{"name": "Place"}, {"name": "Units"}]},
    ]}


def minigame_assets():
    minigame_bodies()
    for level_id, level in MINIGAME_LEVELS.items():
        write("Game/Scenes/Hypnotherapy/" + level["template"], minigame_level(level_id, level))
    write(MINIGAME_BARS + "HealthBar", minigame_bar("HealthBar", "UnitOverlay", "healthSlider",
                                                    lambda fill: {"progressImage": fill + ":Engine.UI.UiImage"}, "#FFFFFF"))
    write(MINIGAME_BARS + "ProgressBar", minigame_bar("ProgressBar", "InteractableOverlay", "progressSlider",
                                                      lambda fill: {}, "#FFD54F"))
    write("Game/UI/Modals/HypnotherapyHUD", minigame_hud())
    write("Game/UI/Modals/HypnotherapyPause", minigame_pause())
    write("Game/UI/Modals/HypnotherapyWin", minigame_win())
    write("Game/UI/Modals/HypnotherapyGameOver", minigame_game_over())
    write("Game/UI/Modals/HypnotherapyRecovery", minigame_recovery())
    screens = [{"template": "Game/UI/Modals/" + name}
               for name in ("HypnotherapyHUD", "HypnotherapyPause", "HypnotherapyWin", "HypnotherapyGameOver",
                            "HypnotherapyRecovery")]
    write(MINIGAME_MODALS, {"$type": "Game.UI.Modals.ModalsInfo", "defaultInitialModal": screens[0],
                            "initialSceneModals": [], "modals": screens, "modalsOrderMin": 1000,
                            "modalsOrderDelta": 100})
    write("Game/Scenes/" + MINIGAME_LOCATION, minigame_scene())


def main():
    shared_assets()
    unit_assets()
    character_assets()
    vehicle_assets()
    hearse_assets()
    construction_assets()
    effect_assets()
    garbage_assets()
    write("Game/UI/Modals/HUD", hud())
    write(TOAST_TEMPLATE, toast())
    write("Game/UI/UIScope", ui_scope())
    sign_assets()
    for location in LOCATIONS:
        write("Game/Scenes/" + location, scene(location))
    minigame_assets()


if __name__ == "__main__":
    main()
