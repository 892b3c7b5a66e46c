#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/render/Color.h"
#include "engine/world/Gradient.h"

namespace bw {

namespace engine {
class UiElement;
class UiImage;
}  // namespace engine

class NecessitiesController;
class ParamId;
class UnitController;
class UnitNecessity;
class UnitOverlayElement;
class UnitOverlayPeriodicElement;
class UnitView;
class UnitsController;

// The need part of a patient's overlay: a mark coloured by the patient's mean need, shown while the patient
// is registered, and the icon of its most critical need popping in and out while any need is critical.
class NecessityOverlay final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<UnitOverlayElement> generalUI;
    engine::Handle<engine::UiElement> generalIndicator;
    engine::Gradient generalColors;
    engine::Handle<UnitOverlayPeriodicElement> specificUI;
    engine::Handle<engine::UiImage> specificIcon;
    engine::Color whiteIconColor = engine::Color::Black();

    void UpdateGeneralVisibility(UnitController* unit, bool visible);
    void UpdateGeneralUI(float value);
    void UpdateSpecificUI(const ParamId* id, bool critical);

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    NecessitiesController* necessities = nullptr;
    UnitsController* units = nullptr;
    engine::Handle<UnitView> unitView;
    UnitNecessity* unitNecessity = nullptr;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
