#include "ui/clinic/ClinicTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "ui/clinic/BusyOverlay.h"
#include "ui/clinic/NecessityUI.h"
#include "ui/clinic/RecoveryOverlay.h"
#include "ui/clinic/SlideTimerUI.h"
#include "ui/clinic/UnitOverlay.h"
#include "ui/clinic/UnitOverlayElement.h"
#include "ui/clinic/UnitOverlayPeriodicElement.h"
#include "ui/clinic/UnitOverlays.h"
#include "ui/clinic/UnitStaffUI.h"
#include "ui/clinic/UnitsStaffModal.h"
#include "ui/clinic/locations/LocationsScreensTypes.h"

namespace bw::ClinicTypes {

void Register(engine::TypeRegistry& registry) {
    registry.Register<UnitsStaffModal>("Game.UI.Clinic.UnitsStaffModal").Base<engine::Component>();
    registry.Register<UnitStaffUI>("Game.UI.Clinic.UnitStaffUI").Base<engine::Component>();
    registry.Register<UnitOverlays>("Game.UI.Clinic.UnitOverlays").Base<engine::Component>();
    registry.Register<UnitOverlay>("Game.UI.Clinic.UnitOverlay").Base<engine::Component>();
    registry.Register<UnitOverlayElement>("Game.UI.Clinic.UnitOverlayElement").Base<engine::Component>();
    registry.Register<BusyOverlay>("Game.UI.Clinic.BusyOverlay").Base<engine::Component>();
    registry.Register<RecoveryOverlay>("Game.UI.Clinic.RecoveryOverlay").Base<engine::Component>();
    registry.Register<UnitOverlayPeriodicElement>("Game.UI.Clinic.UnitOverlayPeriodicElement")
        .Base<engine::Component>();
    registry.Register<NecessityUI>("Game.UI.Clinic.NecessityUI").Base<engine::Component>();
    registry.Register<SlideTimerUI>("Game.UI.Clinic.SlideTimerUI").Base<engine::Component>();
    LocationsScreensTypes::Register(registry);
}

}  // namespace bw::ClinicTypes
