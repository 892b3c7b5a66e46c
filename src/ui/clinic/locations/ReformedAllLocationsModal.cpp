/*
 * Totals one exits-count param over the owned locations and lays out a card per unit kind. Inject
 * stores the services; Start then makes the cards, collects the params and subscribes to them, and
 * each change leads to UpdateTotalCard, which sums the whole list again. The owned locations are
 * read once, in Start, so one gained while the screen is open is not counted.
 */
#include "ui/clinic/locations/ReformedAllLocationsModal.h"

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

namespace bw {

ReformedAllLocationsModal::ReformedAllLocationsModal() = default;
ReformedAllLocationsModal::~ReformedAllLocationsModal() = default;

void ReformedAllLocationsModal::Fields(engine::FieldVisitor& v) {
    v("closeButton", closeButton);
    v("totalCountLabel", totalCountLabel);
    v("includeGroup", includeGroup);
    v("excludeGroup", excludeGroup);
    v("unitCardTemplate", unitCardTemplate);
    v("unitCardsPlace", unitCardsPlace);
}

void ReformedAllLocationsModal::Inject(engine::Container& scope) {
    // The scope itself is kept because Start opens a child scope of it for each card, so it must
    // still exist then.
    container = &scope;
    locations = scope.TryResolve<LocationsController>();
    unitsInfo = scope.TryResolve<UnitsInfo>();
}

void ReformedAllLocationsModal::Start() {
    subscriptions.push_back(HideOnClick(*this, closeButton));
    const std::vector<LocationController*> owned =
        locations ? locations->OwnedLocations() : std::vector<LocationController*>{};
    if (!owned.empty() && unitsInfo && container && includeGroup) {
        // One list is shared by all the cards; each card looks up its own group's param at these
        // locations.
        auto sequence = std::make_shared<ReformedLocations>();
        for (LocationController* location : owned) {
            if (location) sequence->locations.push_back(&location->Info());
        }
        // The kinds come from the first owned location alone, so a kind present only at another
        // one gets no card. The total does not add up the cards: it reads includeGroup's own
        // param, and excludeGroup takes nothing off it.
        cards.Make(*this, *container, unitsInfo->Get(owned.front()->Id(), includeGroup), excludeGroup,
                   sequence, unitCardTemplate, unitCardsPlace.Get());
    }
    const ParamId* exitsId = includeGroup ? includeGroup->ExitsCountParamId() : nullptr;
    for (LocationController* location : owned) {
        IParam* exits = nullptr;
        // A location without the param is passed over: with three owned and one lacking it, the
        // total sums two.
        if (!exitsId || !location || !location->RootModule().TryGetParam(exitsId, exits) || !exits) continue;
        totalExitsCounts.push_back(exits);
        subscriptions.push_back(exits->OnChanged().Subscribe(
            Listener<const double&>(ListenerKey::Of<&ReformedAllLocationsModal::UpdateTotalCard>(this),
                                    Life(), [this](const double&) { UpdateTotalCard(); })));
    }
    // The subscriptions report later changes only, so the first text is written here; it is "0"
    // when no param was found.
    UpdateTotalCard();
}

void ReformedAllLocationsModal::OnDestroy() {
    // Subscriptions go first, so no change can call UpdateTotalCard while the params are being
    // dropped.
    subscriptions.clear();
    totalExitsCounts.clear();
    cards.Clear();
}

void ReformedAllLocationsModal::UpdateTotalCard() {
    if (engine::UiText* widget = totalCountLabel.Get(); widget && widget->Get())
        widget->Get()->SetText(ReformedTotal(totalExitsCounts));
}

}  // namespace bw
