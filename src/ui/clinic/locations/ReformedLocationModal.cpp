/*
 * Shows one location's texts, its exits total and a card per unit kind. Inject takes the location
 * record from the scope, and Start fills the texts, finds and watches the total's param, then
 * makes the cards. The cards do not depend on the location being owned, while the total does.
 * Later changes of the param reach the label through UpdateTotalCard.
 */
#include "ui/clinic/locations/ReformedLocationModal.h"

#include "data/locations/LocationInfo.h"
#include "data/params/IParam.h"
#include "data/units/UnitsGroup.h"
#include "data/units/UnitsInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiText.h"
#include "logic/locations/LocationsController.h"
#include "logic/modules/RootModuleController.h"
#include "ui/clinic/locations/ScreenClose.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

ReformedLocationModal::ReformedLocationModal() = default;
ReformedLocationModal::~ReformedLocationModal() = default;

void ReformedLocationModal::Fields(engine::FieldVisitor& v) {
    v("closeButton", closeButton);
    v("titleLabel", titleLabel);
    v("descriptionLabel", descriptionLabel);
    v("totalCountLabel", totalCountLabel);
    v("includeGroup", includeGroup);
    v("excludeGroup", excludeGroup);
    v("unitCardTemplate", unitCardTemplate);
    v("unitCardsPlace", unitCardsPlace);
}

void ReformedLocationModal::Inject(engine::Container& scope) {
    // Kept for Start, which makes the cards in child scopes of this one.
    container = &scope;
    locations = scope.TryResolve<LocationsController>();
    locationInfo = scope.TryResolve<LocationInfo>();
    unitsInfo = scope.TryResolve<UnitsInfo>();
}

void ReformedLocationModal::Start() {
    // Connected before the early return below, so the screen can be closed even when it has no
    // location.
    subscriptions.push_back(HideOnClick(*this, closeButton));
    if (!locationInfo || !locationInfo->Id()) {
        UpdateTotalCard();
        return;
    }
    const LocationId* id = locationInfo->Id();
    if (UiLocalizeText* widget = titleLabel.Get(); widget && widget->Get())
        widget->Get()->SetID(id->ToLocalizationId());
    if (UiLocalizeText* widget = descriptionLabel.Get(); widget && widget->Get())
        widget->Get()->SetID(id->ToLocalizationDescriptionId());
    LocationController* owned = nullptr;
    const ParamId* exitsId = includeGroup ? includeGroup->ExitsCountParamId() : nullptr;
    // The order matters: TryGetOwned fills `owned`, which the next test uses to look up the param.
    // For a location that is not owned the chain stops early, totalExitsCount stays null and the
    // total reads "0".
    if (exitsId && locations && locations->TryGetOwned(id, owned) && owned &&
        owned->RootModule().TryGetParam(exitsId, totalExitsCount) && totalExitsCount) {
        subscriptions.push_back(totalExitsCount->OnChanged().Subscribe(
            Listener<const double&>(ListenerKey::Of<&ReformedLocationModal::UpdateTotalCard>(this), Life(),
                                    [this](const double&) { UpdateTotalCard(); })));
    }
    if (unitsInfo && container && includeGroup) {
        auto sequence = std::make_shared<ReformedLocations>();
        // A list of one makes the shared card code count this location alone. Each card checks
        // ownership again by itself, so the cards of a location that is not owned show "0".
        sequence->locations.push_back(locationInfo);
        cards.Make(*this, *container, unitsInfo->Get(id, includeGroup), excludeGroup, sequence,
                   unitCardTemplate, unitCardsPlace.Get());
    }
    // Needed even after subscribing, because the subscription does not write the current value.
    UpdateTotalCard();
}

void ReformedLocationModal::OnDestroy() {
    // Subscriptions end before the param pointer is reset, so no update runs halfway through.
    subscriptions.clear();
    totalExitsCount = nullptr;
    cards.Clear();
}

void ReformedLocationModal::UpdateTotalCard() {
    engine::UiText* widget = totalCountLabel.Get();
    if (!widget || !widget->Get()) return;
    // The single param is wrapped in a list of none or one to reuse ReformedTotal, which keeps the
    // number format and the "0" for a missing param the same as on the cards.
    std::vector<IParam*> exits;
    if (totalExitsCount) exits.push_back(totalExitsCount);
    widget->Get()->SetText(ReformedTotal(exits));
}

}  // namespace bw
