#!/usr/bin/env python3
"""Writes the scenes of the clinic's locations (content/Game/Scenes/<Location>.json) from their module
layouts (content/Game/Data/Locations/<Location>Layout.json), so that a scene shows the same modules under
the same ids and indices: the top-level modules on a grid of floors centred on the camera, each with its
furniture per level and its sub-modules inside it. Also writes the shared meshes, materials, placeholder
clips and the highlight style they use. Deterministic; run it again after changing a layout."""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
LOCATIONS = ["TownClinic", "HillsideSanatorium"]
COLUMNS = 3
CELL = (4.5, 3.5)  # width (x) and depth (z) of a top-level module's floor
CLIPS = ["Idle", "Walk", "Run", "Action", "Item"]
VIEW = "Game.Scene.Modules.ModuleView"

# Floor and furniture tints per module kind, RGBA.
TINTS = {
    "Registration": ("#C9D7E8FF", "#4F7CAEFF"),
    "Room": ("#E8DCC8FF", "#8C6A4AFF"),
    "Rooms": ("#E8DCC8FF", "#8C6A4AFF"),
    "Kitchen": ("#D8E6D0FF", "#6E8F5AFF"),
    "KitchenBurner": ("#D8E6D0FF", "#B5533CFF"),
    "KitchenFryer": ("#D8E6D0FF", "#C48A2EFF"),
    "DinningRoom": ("#EFE3D0FF", "#A0784EFF"),
    "Pharmacy": ("#D6EAEAFF", "#3E9A9AFF"),
    "Bathroom": ("#D5E3F0FF", "#6A8DB5FF"),
    "Laundry": ("#E2DDF0FF", "#7A6AA8FF"),
    "LaundryWasher": ("#E2DDF0FF", "#5B5B7AFF"),
    "Psychotherapy": ("#F0DDE4FF", "#A8607AFF"),
    "Infirmary": ("#F3E0E0FF", "#B54A4AFF"),
    "Sector": ("#E4E8D8FF", "#7F8A5AFF"),
    "ResearchBureau": ("#DCE0F0FF", "#4A5A9AFF"),
}
DEFAULT_TINT = ("#E0E0E0FF", "#707070FF")


def write(path, data):
    full = os.path.join(CONTENT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def shared_assets():
    # A floor quad in the x-z plane, a little inside its cell so that neighbours show their borders.
    write("Game/Scenes/Meshes/Floor", {
        "$type": "Engine.World.Mesh",
        "Vertices": [[0.03, 0, 0.03], [0.97, 0, 0.03], [0.97, 0, 0.97], [0.03, 0, 0.97]],
        "Triangles": [0, 1, 2, 0, 2, 3],
    })
    # A unit block seen from the camera: its front face darker than its top.
    write("Game/Scenes/Meshes/Block", {
        "$type": "Engine.World.Mesh",
        "Vertices": [[0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0], [0, 1, 0], [1, 1, 0], [1, 1, 1], [0, 1, 1]],
        "Colors": ["#A6A6A6FF"] * 4 + ["#FFFFFFFF"] * 4,
        "Triangles": [0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7],
    })
    write("Game/Scenes/Materials/HighlightOwned", {"$type": "Engine.World.Material", "Color": "#FFF27A80"})
    write("Game/Scenes/Materials/HighlightVacant", {"$type": "Engine.World.Material", "Color": "#7AC8FFB0"})
    write("Game/Data/StyleInfo", {
        "$type": "Game.Data.StyleInfo",
        "highlightOwned": {"material": "Game/Scenes/Materials/HighlightOwned"},
        "highlightVacant": {"material": "Game/Scenes/Materials/HighlightVacant"},
    })
    for clip in CLIPS:
        write("Game/Scenes/Animations/" + clip, {"$type": "Engine.Animation.AnimationClip", "Length": 1,
                                                 "Loop": True})


def descriptor(entry):
    return entry["module"] + ("_%d" % entry["index"] if entry.get("index", 0) > 0 else "")


def block(name, position, size, tint):
    return {"name": name, "position": position, "scale": size,
            "components": [{"$type": "Engine.World.MeshRenderer", "Mesh": "Game/Scenes/Meshes/Block",
                            "Color": tint}]}


def level_view(name, level, show, children, pop):
    components = [{"$type": "Game.Scene.Modules.ModuleLevelView", "show": show, "level": level}]
    if pop:
        components.append({"$type": "Game.Scene.ScaleTween"})
    return {"name": name, "components": components, "children": children}


def module_object(entry, size, position, top_level, subs, references):
    floor_tint, tint = TINTS.get(entry["module"], DEFAULT_TINT)
    w, d = size
    components = [{"$type": VIEW, "id": entry["module"],
                   "rect": {"x": 0, "y": 0, "width": w, "height": d}, "styleInfo": "Game/Data/StyleInfo"}]
    if entry.get("forcedTargets"):
        components[0]["forceEffectModules"] = [references[t] + ":" + VIEW for t in entry["forcedTargets"]]
    if entry.get("params"):
        components.append({"$type": "Game.Scene.ParamsContainer", "params": entry["params"]})
    # The level views first, in level order: a new level pops its own view.
    unit = min(w, d)
    children = [
        level_view("Level1", 1, "GreaterOrEquals",
                   [block("Desk", [w * 0.12, 0, d * 0.55], [unit * 0.35, 0.5, unit * 0.22], tint)], True),
        level_view("Level2", 2, "GreaterOrEquals",
                   [block("Cabinet", [w * 0.62, 0, d * 0.6], [unit * 0.25, 0.8, unit * 0.2], tint)], True),
        level_view("Level3", 3, "GreaterOrEquals",
                   [block("Plant", [w * 0.85, 0, d * 0.15], [unit * 0.1, 0.45, unit * 0.1], "#4E8A3EFF")], True),
        level_view("Vacant", 1, "Less",
                   [block("Crate", [w * 0.4, 0, d * 0.4], [unit * 0.2, 0.25, unit * 0.2], "#B9A27EFF")], False),
    ]
    if top_level:
        floor = {"name": "Floor", "scale": [w, 1, d],
                 "components": [{"$type": "Game.Scene.Modules.ModuleLevelView", "show": "GreaterOrEquals",
                                 "level": 0},
                                {"$type": "Engine.World.MeshRenderer", "Mesh": "Game/Scenes/Meshes/Floor",
                                 "Color": floor_tint, "SortingOrder": -10},
                                {"$type": "Engine.AI.NavMeshSurface",
                                 "Outline": [[0, 0], [1, 0], [1, 1], [0, 1]]}]}
        children.append(floor)
    children.extend(subs)
    return {"name": descriptor(entry), "position": position, "components": components, "children": children}


def scene(location):
    with open(os.path.join(CONTENT, "Game/Data/Locations/%sLayout.json" % location)) as f:
        layout = json.load(f)
    entries = [e for e in layout["modules"] if e["module"] != "Root"]
    tops = [e for e in entries if not e.get("parent")]
    rows = (len(tops) + COLUMNS - 1) // COLUMNS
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
        objects.append(module_object(entry, CELL, position, True, sub_objects, references))
    return {
        "name": location,
        "objects": [
            {"name": "LocationViewScope", "components": [{
                "$type": "Game.Scene.LocationViewScope",
                "injectables": ["Location:Game.Scene.LocationView", "Location/Units:Game.Scene.Units.UnitsView"],
                "subscopeTemplates": [],
                "customAnimationMocks": [{"name": c, "mock": "Game/Scenes/Animations/" + c} for c in CLIPS],
            }]},
            {"name": "Location", "components": [{"$type": "Game.Scene.LocationView"}],
             "children": objects + [
                 {"name": "Units", "components": [{"$type": "Game.Scene.Units.UnitsView"}]},
                 # What the units' graphs hear of the location and read of it.
                 {"name": "Graphs", "components": [{"$type": "Game.Scene.Units.Graphs." + kind} for kind in
                                                   ("UnitsBroker", "BattleEvents", "NecessitiesEvents",
                                                    "ScheduleEvents", "LocationVariables")]},
             ]},
        ],
    }


def main():
    shared_assets()
    for location in LOCATIONS:
        write("Game/Scenes/" + location, scene(location))


if __name__ == "__main__":
    main()
