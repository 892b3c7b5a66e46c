/*
 * Enters the component classes of the room screens in the type registry, each under a string name
 * and with Component as its base.
 */
#include "ui/clinic/ModuleScreensTypes.h"

#include "ui/clinic/AnalyticalModuleUpgrade.h"
#include "ui/clinic/ConstructionBonusUpdater.h"
#include "ui/clinic/ConstructionPriceBonusUI.h"
#include "ui/clinic/HardCurrencyPurchaseModuleSender.h"
#include "ui/clinic/ModuleToggle.h"
#include "ui/clinic/ModuleUI.h"
#include "ui/clinic/QuarterModal.h"
#include "ui/clinic/UpgradeModuleButton.h"

namespace bw::ModuleScreensTypes {

// The strings are the names that content uses, so they are independent of the C++ class names: a
// class can be renamed freely, but a changed string no longer matches content that holds the old
// one. A new component of these screens needs its own entry here.
void Register(engine::TypeRegistry& registry) {
    registry.Register<ModuleToggle>("Game.UI.Clinic.ModuleToggle").Base<engine::Component>();
    registry.Register<ModuleUI>("Game.UI.Clinic.ModuleUI").Base<engine::Component>();
    registry.Register<QuarterModal>("Game.UI.Clinic.QuarterModal").Base<engine::Component>();
    registry.Register<UpgradeModuleButton>("Game.UI.Clinic.UpgradeModuleButton").Base<engine::Component>();
    registry.Register<AnalyticalModuleUpgrade>("Game.UI.Clinic.AnalyticalModuleUpgrade")
        .Base<engine::Component>();
    registry.Register<ConstructionPriceBonusUI>("Game.UI.Clinic.ConstructionPriceBonusUI")
        .Base<engine::Component>();
    registry.Register<HardCurrencyPurchaseModuleSender>("Game.UI.Clinic.HardCurrencyPurchaseModuleSender")
        .Base<engine::Component>();
    registry.Register<ConstructionBonusUpdater>("Game.UI.Clinic.ConstructionBonusUpdater")
        .Base<engine::Component>();
}

}  // namespace bw::ModuleScreensTypes
