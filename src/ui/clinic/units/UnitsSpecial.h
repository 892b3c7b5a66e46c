#pragma once

#include <map>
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
class SceneObject;
class UiElement;
}  // namespace engine

class LocationController;
class UiLocalizeText;
class UnitController;
class UnitId;
class UnitInfo;
class UnitsController;
class UnitsGroup;
class UnitsInfo;
class UnitsSlot;

// The collection of the location's special units: a card per kind of `specialGroup`, those met gathered at
// the front (met before the panel opened in the table's order, later ones as they are met), and the count
// of kinds met out of the collection's.
class UnitsSpecial final : public engine::Component, public engine::IInjectable {
public:
    UnitsSpecial();
    ~UnitsSpecial() override;

    const UnitsGroup* specialGroup = nullptr;
    engine::Handle<UiLocalizeText> countLabel;
    engine::TemplateRef specialUnitCard;
    engine::Handle<engine::UiElement> specialUnitsPlace;

    const std::vector<std::shared_ptr<UnitInfo>>& SpecialUnits() const { return specialUnits; }
    // The card of the kind; none without one.
    engine::SceneObject* Card(const UnitId* id) const;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateCard(const UnitId* id);
    void UpdateCount();
    void UpdateUI(UnitController* unit);

    engine::Container* container = nullptr;
    UnitsController* units = nullptr;
    UnitsSlot* unitsSlot = nullptr;
    LocationController* location = nullptr;
    const UnitsInfo* unitsInfo = nullptr;
    std::vector<std::shared_ptr<UnitInfo>> specialUnits;
    int nextPresentedIndex = 0;
    std::map<const UnitId*, engine::Handle<engine::SceneObject>> cards;
    std::vector<std::unique_ptr<engine::Container>> cardScopes;
    engine::Subscription presented;
};

}  // namespace bw
