/*
 * Links the object's visibility to the owned flag of the research module, which Start looks up by
 * the id in the research configuration.
 */
#include "scene/ResearchesButton.h"

#include "data/research/ResearchesInfo.h"
#include "engine/di/Container.h"
#include "logic/locations/LocationController.h"
#include "logic/modules/ModuleController.h"

namespace bw {

void ResearchesButton::Inject(engine::Container& container) {
    location = container.TryResolve<LocationController>();
    researches = container.TryResolve<ResearchesInfo>();
}

void ResearchesButton::Start() {
    // If a dependency or the module is absent, the object stays as active as the scene left it.
    if (!location || !researches) return;
    const ModuleDescriptor descriptor(researches->ModuleId(), 0);
    if (!location->TryGet(descriptor, researchModule) || !researchModule) return;
    owned = researchModule->Owned().OnChanged().Subscribe(
        [this](const bool& isOwned) { UpdateVisibility(isOwned); });
    // The subscription is stored before this call, so for a module already owned UpdateVisibility
    // can drop it at once.
    UpdateVisibility(researchModule->IsOwned());
}

void ResearchesButton::OnDestroy() {
    owned.Reset();
}

void ResearchesButton::UpdateVisibility(bool isOwned) {
    Object().SetActive(isOwned);
    if (isOwned) owned.Reset();
}

}  // namespace bw
