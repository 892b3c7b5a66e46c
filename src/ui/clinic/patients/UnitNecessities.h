#pragma once

#include <memory>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class UiElement;
}

class LocationId;
class NecessitiesController;
class UnitView;

// The need bars of one patient, one per need of its location, in the order of its needs.
class UnitNecessities final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::UiElement> necessitiesPlace;
    engine::TemplateRef necessityTemplate;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;

private:
    NecessitiesController* necessities = nullptr;
    const LocationId* locationId = nullptr;
    engine::Handle<UnitView> unitView;
};

}  // namespace bw
