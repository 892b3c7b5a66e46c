"""What a unit's overlay carries for its patient: the trait and intent bubbles, the traits' change
animations and the need marks. Shared by tools/make-clinic-screens.py (the overlay) and
tools/make-patient-widgets.py (the bubbles' templates)."""
import json
import os

from content_json import element

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

FOLDER = "Game/UI/Clinic/Patients/"
TRAIT_BUBBLE = FOLDER + "TraitBubble"
INTENT_BUBBLE = FOLDER + "IntentBubble"
TRAITS_REEL = FOLDER + "TraitsReel"
TRAITS_SWAP = FOLDER + "TraitsSwap"
# The profiles whose patients show their traits changing: the reel over the traits the profile draws one of
# among several, the swap between the two pairs a mood swing draws anew.
CHANGE_ANIMATIONS = {"Anxiety": TRAITS_REEL, "Melancholy": TRAITS_SWAP}
REEL_TRAITS = ["Smoker", "Pacing", "Restless"]
SWAP_TRAITS = ("Tearful", "Sleepless")
GOOD, FAIR, BAD = "#5BBF7A", "#F2A541", "#E2574C"


def _records(path, key):
    with open(os.path.join(CONTENT, path), encoding="utf-8") as f:
        return json.load(f)[key]


def traits():
    """The traits of the shipped profiles: id and icon."""
    return [(t["id"], t["icon"]) for t in _records("Game/Data/Profiles/ProfilesInfo.json", "traits")]


def intents():
    """The intents units may wish: id and icon."""
    return [(i["id"], i["icon"]) for i in _records("Game/Data/Intents/IntentsInfo.json", "intents")]


def overlay_components(root):
    """The overlay's components that drive the patient's bubbles."""
    return [
        {"$type": "Game.UI.Clinic.TraitOverlay",
         "templates": [{"trait": trait, "template": TRAIT_BUBBLE + trait} for trait, _ in traits()],
         "changeTraitsTemplates": [{"profileId": profile, "template": template}
                                   for profile, template in CHANGE_ANIMATIONS.items()]},
        {"$type": "Game.UI.Clinic.IntentOverlay",
         "templates": [{"intent": intent, "template": INTENT_BUBBLE} for intent, _ in intents()]},
        {"$type": "Game.UI.Clinic.NecessityOverlay",
         "generalUI": root + "/Needs:Game.UI.Clinic.UnitOverlayElement",
         "generalIndicator": root + "/Needs/Mood:Engine.UI.UiElement",
         "generalColors": {"ColorKeys": [{"Time": 0.2, "Color": BAD}, {"Time": 0.45, "Color": FAIR},
                                         {"Time": 0.8, "Color": GOOD}]},
         "specificUI": root + "/Needs/Worst:Game.UI.Clinic.UnitOverlayPeriodicElement",
         "specificIcon": root + "/Needs/Worst:Engine.UI.UiImage",
         "whiteIconColor": "#B8C4D0"}]


def needs_element():
    """The overlay's first element: a mood dot, and the worst critical need's icon popping in beside it."""
    return {"name": "Needs", "active": False, "components": [
        element([0.5, 0], [0.5, 0], [0.5, 0], [0, 0], [40, 40]),
        {"$type": "Game.UI.Clinic.UnitOverlayElement"}], "children": [
        {"name": "Mood", "components": [element([0.5, 0], [0.5, 0], [0.5, 0], [0, 0], [12, 12]),
                                        {"$type": "Game.UI.RoundedRect", "Color": GOOD, "Radius": [6]}]},
        # Hidden until a need is critical: the pop starts from nothing.
        {"name": "Worst", "components": [dict(element([0.5, 0], [0.5, 0], [0.5, 0], [0, 14], [28, 28]),
                                              LocalScale=[0, 0]),
                                         {"$type": "Engine.UI.UiImage", "RaycastTarget": False},
                                         {"$type": "Game.UI.Clinic.UnitOverlayPeriodicElement",
                                          "showDuration": 2, "hideDuration": 4}]}]}
