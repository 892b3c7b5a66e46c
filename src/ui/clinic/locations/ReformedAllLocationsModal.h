#pragma once

#include <memory>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "ui/clinic/locations/ReformedCard.h"

namespace bw {

namespace engine {
class UiText;
}  // namespace engine

class UiButtonPlus;
class IParam;
class LocationsController;
class UnitsInfo;

// The patients discharged over every owned location: the total of `includeGroup`'s exits counts, and one
// card per patient kind of the first owned location within `includeGroup`, kinds within `excludeGroup`
// left out.
class ReformedAllLocationsModal final : public engine::Component, public engine::IInjectable {
public:
    ReformedAllLocationsModal();
    ~ReformedAllLocationsModal() override;

    engine::Handle<UiButtonPlus> closeButton;
    engine::Handle<engine::UiText> totalCountLabel;
    const UnitsGroup* includeGroup = nullptr;
    const UnitsGroup* excludeGroup = nullptr;
    engine::TemplateRef unitCardTemplate;
    engine::Handle<engine::UiElement> unitCardsPlace;

    const std::vector<ReformedCard*>& Cards() const { return cards.cards; }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    void UpdateTotalCard();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Container* container = nullptr;
    LocationsController* locations = nullptr;
    const UnitsInfo* unitsInfo = nullptr;
    std::vector<IParam*> totalExitsCounts;
    ReformedCards cards;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
