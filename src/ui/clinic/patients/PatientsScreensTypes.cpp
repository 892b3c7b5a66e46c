/*
 * Ties the type names used by the content to the component classes behind them, so that
 * "Game.UI.Clinic.TraitOverlay" stands for bw::TraitOverlay. One function does all the work: it
 * writes to the registry it is handed and keeps no state of its own. Each class is entered with
 * engine::Component as its base.
 */
#include "ui/clinic/patients/PatientsScreensTypes.h"

#include "engine/objects/Component.h"
#include "engine/reflect/TypeRegistry.h"
#include "ui/clinic/patients/BattleOutcomeModal.h"
#include "ui/clinic/patients/BattlesUI.h"
#include "ui/clinic/patients/FatalUnitsRemovalUI.h"
#include "ui/clinic/patients/IntentOverlay.h"
#include "ui/clinic/patients/IntentUI.h"
#include "ui/clinic/patients/NecessityOverlay.h"
#include "ui/clinic/patients/TraitActivityIndicator.h"
#include "ui/clinic/patients/TraitOverlay.h"
#include "ui/clinic/patients/TraitsChangeBinary.h"
#include "ui/clinic/patients/TraitsChangeSlotMachine.h"
#include "ui/clinic/patients/UnitNecessities.h"
#include "ui/clinic/patients/UnitsNecessitiesModal.h"
#include "ui/clinic/patients/UnitsNecessitiesPanel.h"

namespace bw::PatientsScreensTypes {

// The strings are the contract with the content, not the C++ names: the classes live in namespace
// bw, while the names start with "Game.UI.Clinic.". A class can be renamed in C++ as long as its
// string stays, but a changed string no longer matches content that holds the old one. A new
// component of these screens needs its own entry here.
void Register(engine::TypeRegistry& registry) {
    registry.Register<TraitOverlay>("Game.UI.Clinic.TraitOverlay").Base<engine::Component>();
    registry.Register<TraitActivityIndicator>("Game.UI.Clinic.TraitActivityIndicator")
        .Base<engine::Component>();
    registry.Register<TraitsChangeBinary>("Game.UI.Clinic.TraitsChangeBinary").Base<engine::Component>();
    registry.Register<TraitsChangeSlotMachine>("Game.UI.Clinic.TraitsChangeSlotMachine")
        .Base<engine::Component>();
    registry.Register<NecessityOverlay>("Game.UI.Clinic.NecessityOverlay").Base<engine::Component>();
    registry.Register<IntentOverlay>("Game.UI.Clinic.IntentOverlay").Base<engine::Component>();
    registry.Register<IntentUI>("Game.UI.Clinic.IntentUI").Base<engine::Component>();
    registry.Register<UnitNecessities>("Game.UI.Clinic.UnitNecessities").Base<engine::Component>();
    registry.Register<UnitsNecessitiesModal>("Game.UI.Clinic.UnitsNecessitiesModal")
        .Base<engine::Component>();
    registry.Register<UnitsNecessitiesPanel>("Game.UI.Clinic.UnitsNecessitiesPanel")
        .Base<engine::Component>();
    registry.Register<FatalUnitsRemovalUI>("Game.UI.Clinic.FatalUnitsRemovalUI").Base<engine::Component>();
    registry.Register<BattlesUI>("Game.UI.Clinic.BattlesUI").Base<engine::Component>();
    registry.Register<BattleOutcomeModal>("Game.UI.Clinic.BattleOutcomeModal").Base<engine::Component>();
}

}  // namespace bw::PatientsScreensTypes
