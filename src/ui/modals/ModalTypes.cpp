/*
 * Ties the names that content uses to C++ classes and declares the bases and interfaces under
 * which the registry knows them. ModalsInfo and ModalComponentType ask the registry's types what a
 * component is, so their answers rest on these entries.
 */
#include "ui/modals/ModalTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "ui/clinic/ModuleConstructionModal.h"
#include "ui/clinic/ModuleUpgradeModal.h"
#include "ui/clinic/quests/QuestArchiveModal.h"
#include "ui/modals/BackButtonModalReaction.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/HUDModal.h"
#include "ui/modals/IModuleModal.h"
#include "ui/modals/LoadingUI.h"
#include "ui/modals/ModalsInfo.h"
#include "ui/modals/QuitModal.h"
#include "ui/modals/ShowModalButton.h"
#include "ui/modals/UIScope.h"

namespace bw {

void ModalTypes::Register(engine::TypeRegistry& registry) {
    // The IModal interface makes a template's root count as a screen: ModalsInfo::Rebuild skips a
    // root on which no component's type is an IModal.
    registry.Register<CanvasModal>("Game.UI.Modals.CanvasModal")
        .Base<engine::Component>()
        .Interface<IModal>();
    registry.Register<ModalsInfo>("Game.UI.Modals.ModalsInfo").Base<engine::Asset>();
    registry.Register<UIScope>("Game.UI.UIScope").Base<engine::Component>();
    // The registered name is SimpleModal, not the C++ name SimpleModuleModal; content depends on
    // the string, so the class can be renamed but the string cannot.
    registry.Register<SimpleModuleModal>("Game.UI.UIScope.SimpleModal").Interface<IModuleModal>();
    // Both the derived interface and its base are declared, so the entry is known under either.
    registry.Register<ShopModuleModal>("Game.UI.UIScope.ShopModal")
        .Interface<IModuleModalWithArguments>()
        .Interface<IModuleModal>();
    registry.Register<BackButtonModalReaction>("Game.UI.Modals.BackButtonModalReaction")
        .Base<engine::Component>();
    registry.Register<ShowModalButton>("Game.UI.Modals.ShowModalButton").Base<engine::Component>();
    registry.Register<QuitModal>("Game.UI.Modals.QuitModal").Base<engine::Component>();
    registry.Register<HUDModal>("Game.UI.Modals.HUDModal").Base<engine::Component>();
    registry.Register<LoadingUI>("Game.UI.Modals.LoadingUI").Base<engine::Component>();
    registry.Register<ModuleConstructionModal>("Game.UI.Clinic.ModuleConstructionModal")
        .Base<engine::Component>();
    registry.Register<ModuleUpgradeModal>("Game.UI.Clinic.ModuleUpgradeModal").Base<engine::Component>();
    registry.Register<QuestArchiveModal>("Game.UI.Clinic.QuestArchiveModal").Base<engine::Component>();
}

}  // namespace bw
