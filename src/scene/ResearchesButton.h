#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class LocationController;
class ModuleController;
class ResearchesInfo;

// The way into research from the location scene (the bureau's board): hidden until the location's
// research module is owned, then shown for good. Nothing happens in a location without that module.
class ResearchesButton final : public engine::Component, public engine::IInjectable {
public:
    // Shows or hides the object; once shown it stops listening.
    void UpdateVisibility(bool isOwned);

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor&) override {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    LocationController* location = nullptr;
    // The research configuration the location's researches run on, which names the research module.
    const ResearchesInfo* researches = nullptr;
    ModuleController* researchModule = nullptr;
    engine::Subscription owned;
};

}  // namespace bw
