/*
 * Ties the component classes of the clinic's unit screens to the string names the type registry
 * knows them by, and gives each its base class. It is a single function without state of its own,
 * working only on the registry it is handed.
 */
#include "ui/clinic/units/UnitsScreensTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "ui/clinic/units/RecoveryModuleIndicator.h"
#include "ui/clinic/units/UnitRecoveryUI.h"
#include "ui/clinic/units/UnitSpecialCard.h"
#include "ui/clinic/units/UnitSummaryModal.h"
#include "ui/clinic/units/UnitSummaryOpener.h"
#include "ui/clinic/units/UnitUI.h"
#include "ui/clinic/units/UnitsDeliveryUI.h"
#include "ui/clinic/units/UnitsEmptyBadge.h"
#include "ui/clinic/units/UnitsSpecial.h"
#include "ui/clinic/units/UnitsSpecialModal.h"
#include "ui/clinic/units/UsageRequireSubModuleMessage.h"
#include "ui/clinic/units/UsageRequireUnitMessage.h"
#include "ui/widgets/Badge.h"

namespace bw::UnitsScreensTypes {

// The names are plain strings that do not follow the C++ namespace, so renaming a class here does
// not change its registered name, and changing a string breaks whatever looks the type up by it. A
// new component needs its header above as well, as the template is given the class itself.
void Register(engine::TypeRegistry& registry) {
    registry.Register<UnitSummaryModal>("Game.UI.Clinic.UnitSummaryModal").Base<engine::Component>();
    registry.Register<UnitSummaryOpener>("Game.UI.Clinic.UnitSummaryOpener").Base<engine::Component>();
    registry.Register<UnitUI>("Game.UI.Clinic.UnitUI").Base<engine::Component>();
    registry.Register<UnitsDeliveryUI>("Game.UI.Clinic.UnitsDeliveryUI").Base<engine::Component>();
    // The base named here follows the C++ inheritance: this class derives from Badge, where the
    // others are registered directly on Component. Badge itself is not registered by this
    // function.
    registry.Register<UnitsEmptyBadge>("Game.UI.Clinic.UnitsEmptyBadge").Base<Badge>();
    registry.Register<UsageRequireUnitMessage>("Game.UI.Clinic.UsageRequireUnitMessage")
        .Base<engine::Component>();
    registry.Register<UsageRequireSubModuleMessage>("Game.UI.Clinic.UsageRequireSubModuleMessage")
        .Base<engine::Component>();
    registry.Register<UnitRecoveryUI>("Game.UI.Clinic.UnitRecoveryUI").Base<engine::Component>();
    registry.Register<RecoveryModuleIndicator>("Game.UI.Clinic.RecoveryModuleIndicator")
        .Base<engine::Component>();
    registry.Register<UnitsSpecial>("Game.UI.Clinic.UnitsSpecial").Base<engine::Component>();
    registry.Register<UnitsSpecialModal>("Game.UI.Clinic.UnitsSpecialModal").Base<engine::Component>();
    registry.Register<UnitSpecialCard>("Game.UI.Clinic.UnitSpecialCard").Base<engine::Component>();
}

}  // namespace bw::UnitsScreensTypes
