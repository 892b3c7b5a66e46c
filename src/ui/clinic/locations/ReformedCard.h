#pragma once

#include <memory>
#include <string>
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
class UiImage;
class UiText;
}  // namespace engine

class IParam;
class LocationInfo;
class LocationsController;
class UiLocalizeText;
class UnitInfo;
class UnitsGroup;
class UnitsGroupInfo;

// The locations a totals card sums over, registered in the card's scope beside its kind's group record.
struct ReformedLocations {
    std::vector<const LocationInfo*> locations;
};

// One patient kind of a totals screen: its group's name and icon, and how many of the group have been
// discharged over the card's owned locations, following their exits-count params.
class ReformedCard final : public engine::Component, public engine::IInjectable {
public:
    ReformedCard();
    ~ReformedCard() override;

    engine::Handle<UiLocalizeText> titleLabel;
    engine::Handle<engine::UiImage> icon;
    engine::Handle<engine::UiText> countLabel;

    const UnitsGroupInfo* GroupInfo() const { return unitsGroupInfo; }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    void UpdateExitsCount();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    LocationsController* locationsController = nullptr;
    const UnitsGroupInfo* unitsGroupInfo = nullptr;
    const ReformedLocations* locations = nullptr;
    std::vector<IParam*> unitExitsCounts;
    std::vector<engine::Subscription> subscriptions;
};

// The cards of a totals screen: one per patient kind of `kinds` within `includeGroup` and not within
// `excludeGroup`, in their order, each made from the template under `place` in a child scope of
// `container` that holds the kind's group record and `locations`.
struct ReformedCards {
    std::vector<ReformedCard*> cards;
    std::vector<std::unique_ptr<engine::Container>> scopes;

    void Make(engine::Component& screen, engine::Container& container,
              const std::vector<std::shared_ptr<UnitInfo>>& kinds, const UnitsGroup* excludeGroup,
              const std::shared_ptr<ReformedLocations>& locations, const engine::TemplateRef& cardTemplate,
              engine::UiElement* place);
    void Clear();
};

// The text of a total: the sum of the params in the first one's format (not extended), "0" without any.
std::string ReformedTotal(const std::vector<IParam*>& exitsCounts);

}  // namespace bw
