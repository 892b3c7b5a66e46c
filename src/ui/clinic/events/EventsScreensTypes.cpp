/*
 * Makes the event screens' components known to the engine's type registry and, for the two that
 * deal in offers, adds an entry to the injectable kinds as well.
 */
#include "ui/clinic/events/EventsScreensTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "scene/InjectableKinds.h"
#include "ui/clinic/events/NewBuildingPopupModal.h"
#include "ui/clinic/events/NewBuildingUI.h"
#include "ui/clinic/events/NewTalentModal.h"
#include "ui/clinic/events/RealEventEndedModal.h"
#include "ui/clinic/events/RealEventView.h"
#include "ui/clinic/events/RealEventsUI.h"
#include "ui/clinic/events/ResearchedTalentsUI.h"
#include "ui/shop/IOfferValidator.h"
#include "ui/shop/OfferModal.h"

namespace bw::EventsScreensTypes {

void Register(engine::TypeRegistry& registry) {
    // The string is the name by which content refers to the type, so the C++ class can be renamed
    // freely while the string has to stay as the content has it.
    registry.Register<RealEventsUI>("Game.UI.Clinic.RealEventsUI").Base<engine::Component>();
    registry.Register<RealEventView>("Game.UI.Clinic.RealEventView").Base<engine::Component>();
    registry.Register<RealEventEndedModal>("Game.UI.Clinic.RealEventEndedModal").Base<engine::Component>();
    // Offers of the scope's validators, as the shop's offers are.
    registry.Register<NewBuildingUI>("Game.UI.Clinic.NewBuildingUI").Base<engine::Component>();
    // A separate step from the registration above, which states only the Component base: this one
    // links the type with IOfferValidator and OfferModal.
    InjectableKinds::Add<NewBuildingUI, IOfferValidator, OfferModal>();
    registry.Register<ResearchedTalentsUI>("Game.UI.Clinic.ResearchedTalentsUI").Base<engine::Component>();
    InjectableKinds::Add<ResearchedTalentsUI, IOfferValidator, OfferModal>();
    registry.Register<NewBuildingPopupModal>("Game.UI.Clinic.NewBuildingPopupModal")
        .Base<engine::Component>();
    registry.Register<NewTalentModal>("Game.UI.Clinic.NewTalentModal").Base<engine::Component>();
}

}  // namespace bw::EventsScreensTypes
