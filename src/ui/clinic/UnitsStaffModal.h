#pragma once

#include <memory>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/tween/Tween.h"

namespace bw {

namespace engine {
class Container;
class UiElement;
class UiScrollRect;
}  // namespace engine

class LocationController;
class ParamUI;
class UiButtonPlus;
class UiLocalizeText;
class UnitId;
class UnitStaffUI;
class UnitsGroup;
class UnitsInfo;

// The staff screen of the current location: one card per staff kind of `staffGroup` that the location
// may hold (a maximum above 0) and whose home module it owns when the screen opens, the staff count over
// the sum of those maximums, and the total salary of all cards.
class UnitsStaffModal final : public engine::Component, public engine::IInjectable {
public:
    UnitsStaffModal();
    ~UnitsStaffModal() override;

    engine::Handle<UiButtonPlus> closeButton;
    const UnitsGroup* staffGroup = nullptr;
    engine::Handle<engine::UiScrollRect> unitsScrollRect;
    engine::Handle<engine::UiElement> unitsPlace;
    engine::TemplateRef unitTemplate;
    engine::Handle<ParamUI> staffCountUI;
    engine::Handle<UiLocalizeText> salaryLabel;

    UiButtonPlus* CloseButton() const { return closeButton.Get(); }
    const std::vector<UnitStaffUI*>& UnitUIs() const { return unitUIs; }
    // Scrolls the list to the first card of the kind; nothing without one.
    void Highlight(const UnitId* unitId);

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CreateCards();
    void ShowCount(double count);
    void UpdateSalary();

    engine::Container* container = nullptr;
    LocationController* location = nullptr;
    const UnitsInfo* unitsInfo = nullptr;
    std::vector<UnitStaffUI*> unitUIs;
    // The cards' scopes, each holding its kind's record, kept while the screen lives.
    std::vector<std::unique_ptr<engine::Container>> cardScopes;
    int32_t unitsCountMax = 0;
    std::shared_ptr<engine::Tween> scroll;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
