/*
 * Registers the kinds of the tutorial with the type registry, tying each C++ type to the text name
 * that content uses for it and to its base type. The kinds fall into two families: assets, where
 * the concrete lessons hang under the shared lesson base, and components, which are the screens
 * and the pointer.
 */
#include "ui/tutorial/TutorialTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "ui/tutorial/AreaModal.h"
#include "ui/tutorial/BattleDuring.h"
#include "ui/tutorial/BattleWinGuests.h"
#include "ui/tutorial/Build.h"
#include "ui/tutorial/CutsceneModal.h"
#include "ui/tutorial/Finger.h"
#include "ui/tutorial/GardenEvent.h"
#include "ui/tutorial/GuestSpecial.h"
#include "ui/tutorial/Hire.h"
#include "ui/tutorial/Hypnotherapy.h"
#include "ui/tutorial/Inspection.h"
#include "ui/tutorial/Profile.h"
#include "ui/tutorial/Quest.h"
#include "ui/tutorial/Registration.h"
#include "ui/tutorial/Research.h"
#include "ui/tutorial/Scenarios.h"
#include "ui/tutorial/TutorialSpeechModal.h"
#include "ui/tutorial/Upgrade.h"

namespace bw {

// A new lesson needs a line here besides its class before content can name it. The quoted name is
// separate from the C++ name: renaming a class leaves content valid, changing the string does not.
void TutorialTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<Scenarios>("Game.Tutorial.Scenarios").Base<engine::Asset>();
    registry.Register<Scenario>("Game.Tutorial.Scenario").Base<engine::Asset>();
    // The base given here mirrors the C++ inheritance, so a lesson is known as a Scenario and,
    // through it, as an Asset.
    registry.Register<Build>("Game.Tutorial.Build").Base<Scenario>();
    registry.Register<Upgrade>("Game.Tutorial.Upgrade").Base<Scenario>();
    registry.Register<BattleDuring>("Game.Tutorial.BattleDuring").Base<Scenario>();
    registry.Register<BattleWinGuests>("Game.Tutorial.BattleWinGuests").Base<Scenario>();
    registry.Register<GuestSpecial>("Game.Tutorial.GuestSpecial").Base<Scenario>();
    registry.Register<GardenEvent>("Game.Tutorial.GardenEvent").Base<Scenario>();
    registry.Register<Quest>("Game.Tutorial.Quest").Base<Scenario>();
    registry.Register<Inspection>("Game.Tutorial.Inspection").Base<Scenario>();
    registry.Register<Hypnotherapy>("Game.Tutorial.Hypnotherapy").Base<Scenario>();
    registry.Register<Profile>("Game.Tutorial.Profile").Base<Scenario>();
    registry.Register<Research>("Game.Tutorial.Research").Base<Scenario>();
    registry.Register<Registration>("Game.Tutorial.Registration").Base<Scenario>();
    registry.Register<Hire>("Game.Tutorial.Hire").Base<Scenario>();
    // These live on scene objects, hence Component as their base instead of Asset.
    registry.Register<TutorialSpeechModal>("Game.Tutorial.TutorialSpeechModal").Base<engine::Component>();
    registry.Register<AreaModal>("Game.Tutorial.AreaModal").Base<engine::Component>();
    registry.Register<CutsceneModal>("Game.Tutorial.CutsceneModal").Base<engine::Component>();
    registry.Register<Finger>("Game.Tutorial.Finger").Base<engine::Component>();
}

}  // namespace bw
