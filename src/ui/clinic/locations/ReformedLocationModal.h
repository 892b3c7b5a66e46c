#pragma once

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
class LocationInfo;
class LocationsController;
class UiLocalizeText;
class UnitsInfo;

// The patients discharged at one location (the screen's argument): its name and description, the total of
// `includeGroup`'s exits count while it is owned, and one card per patient kind of the location within
// `includeGroup`, kinds within `excludeGroup` left out.
class ReformedLocationModal final : public engine::Component, public engine::IInjectable {
public:
    ReformedLocationModal();
    ~ReformedLocationModal() override;

    engine::Handle<UiButtonPlus> closeButton;
    engine::Handle<UiLocalizeText> titleLabel;
    engine::Handle<UiLocalizeText> descriptionLabel;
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
    const LocationInfo* locationInfo = nullptr;
    const UnitsInfo* unitsInfo = nullptr;
    IParam* totalExitsCount = nullptr;
    ReformedCards cards;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
