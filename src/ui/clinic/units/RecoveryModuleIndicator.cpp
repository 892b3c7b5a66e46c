/*
 * Fills in the icon and name of one module kind and colours both by whether the location owns such
 * a module. `Inject` hands the resolved location and module id to `Init`, which gathers the
 * modules, paints the present state and listens for ownership only while none is owned.
 * `UpdateModuleOwned` does the painting for the first display and for later changes alike.
 */
#include "ui/clinic/units/RecoveryModuleIndicator.h"

#include "data/modules/ModuleId.h"
#include "data/modules/ModuleInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/ColorField.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiNode.h"
#include "logic/locations/LocationController.h"
#include "logic/modules/ModuleController.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

namespace {

// The text graphic is looked up on the element's node; a missing widget, element or graphic gives
// null.
engine::Text* TextOf(UiLocalizeText* widget) {
    engine::UiElement* element = widget ? engine::UiElement::Of(widget->Object()) : nullptr;
    return element ? element->Node().GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void RecoveryModuleIndicator::Fields(engine::FieldVisitor& v) {
    v("icon", icon);
    v("nameLabel", nameLabel);
    v("unownedForegroundColor", unownedForegroundColor);
    v("ownedNameColor", ownedNameColor);
}

void RecoveryModuleIndicator::Inject(engine::Container& container) {
    auto* location = container.TryResolve<LocationController>();
    auto* moduleId = container.TryResolve<ModuleId>();
    if (location && moduleId) Init(*location, moduleId);
}

void RecoveryModuleIndicator::Init(LocationController& location, const ModuleId* moduleId) {
    // Drops the listeners of an earlier `Init` before `modules` is replaced.
    owned.clear();
    modules = location.Get(moduleId);
    // With the nulls gone, `front()` and the loops below can dereference without checks.
    std::erase(modules, nullptr);
    if (modules.empty()) return;
    moduleInfo = &modules.front()->Info();
    if (engine::UiImage* image = icon.Get()) image->SetSprite(moduleInfo->Icon());
    if (UiLocalizeText* widget = nameLabel.Get(); widget && widget->Get())
        widget->Get()->SetID(moduleInfo->LocalizationNameId());
    // The label's own colour takes the place of the field's value, and has to be read before
    // `UpdateModuleOwned` paints over it.
    if (engine::Text* text = TextOf(nameLabel.Get())) ownedNameColor = text->color;
    bool someOwned = false;
    for (ModuleController* module : modules) someOwned = someOwned || module->IsOwned();
    UpdateModuleOwned(someOwned);
    // One owned module is enough for the owned colour, so no listener is needed.
    if (someOwned) return;
    for (ModuleController* module : modules) {
        owned.push_back(module->Owned().OnChanged().Subscribe(
            Listener<const bool&>(ListenerKey::Of<&RecoveryModuleIndicator::UpdateModuleOwned>(this), Life(),
                                  [this](const bool& isOwned) { UpdateModuleOwned(isOwned); })));
    }
}

void RecoveryModuleIndicator::OnDestroy() {
    owned.clear();
}

void RecoveryModuleIndicator::UpdateModuleOwned(bool isOwned) {
    const engine::Color& color = isOwned ? ownedNameColor : unownedForegroundColor;
    if (engine::UiImage* image = icon.Get(); image && image->Get()) image->Get()->color = color;
    if (engine::Text* text = TextOf(nameLabel.Get())) text->color = color;
}

}  // namespace bw
