#pragma once

#include <memory>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class Container;
class UiElement;
}  // namespace engine

class IModalsController;
class IParam;
class LocationCard;
class LocationsController;
class UiButtonPlus;
class UiLocalizeText;
class UnitsGroup;

// The locations map: one card per listed location of the table, in its order (a locked one too), and the
// patients discharged over all owned locations on the statistics button, which opens the totals screen.
// The cards are made once, when the screen starts; each follows its location's state on its own.
class LocationsModal final : public engine::Component, public engine::IInjectable {
public:
    LocationsModal();
    ~LocationsModal() override;

    engine::Handle<UiButtonPlus> closeButton;
    engine::Handle<UiButtonPlus> statisticsButton;
    engine::Handle<UiLocalizeText> statisticsLabel;
    const UnitsGroup* unitsGroup = nullptr;
    engine::TemplateRef locationTemplate;
    engine::Handle<engine::UiElement> locationsPlace;

    const std::vector<LocationCard*>& Cards() const { return cards; }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    // Writes the total of the owned locations' exits counts into the statistics label.
    void UpdateExitsCount();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CreateCards();
    void WatchExitsCounts();

    engine::Container* container = nullptr;
    LocationsController* locations = nullptr;
    IModalsController* modals = nullptr;
    std::vector<IParam*> unitExitsCounts;
    std::vector<LocationCard*> cards;
    // The cards' scopes, each holding its location's record, kept while the screen lives.
    std::vector<std::unique_ptr<engine::Container>> cardScopes;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
