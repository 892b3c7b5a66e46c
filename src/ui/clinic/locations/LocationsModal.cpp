/*
 * Builds the locations map at Start: it wires the close and statistics buttons, makes the cards,
 * then subscribes to the exits counts and writes their first total. Each card is injected from a
 * child container that holds its own LocationInfo, so cards and scopes are stored and dropped
 * together. WatchExitsCounts has to fill the list before UpdateExitsCount can sum it. Without a
 * LocationsController neither cards nor total are made, and only the buttons are wired.
 */
#include "ui/clinic/locations/LocationsModal.h"

#include "data/locations/LocationInfo.h"
#include "data/locations/LocationsInfo.h"
#include "data/params/IParam.h"
#include "data/units/UnitsGroup.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/ui/UiElement.h"
#include "logic/locations/LocationsController.h"
#include "logic/modules/RootModuleController.h"
#include "ui/clinic/locations/LocationCard.h"
#include "ui/clinic/locations/ReformedAllLocationsModal.h"
#include "ui/clinic/locations/ScreenClose.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModalsController.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

LocationsModal::LocationsModal() = default;
LocationsModal::~LocationsModal() = default;

void LocationsModal::Fields(engine::FieldVisitor& v) {
    v("closeButton", closeButton);
    v("statisticsButton", statisticsButton);
    v("statisticsLabel", statisticsLabel);
    v("unitsGroup", unitsGroup);
    v("locationTemplate", locationTemplate);
    v("locationsPlace", locationsPlace);
}

void LocationsModal::Inject(engine::Container& scope) {
    container = &scope;
    locations = scope.TryResolve<LocationsController>();
    modals = scope.TryResolve<IModalsController>();
}

void LocationsModal::Start() {
    subscriptions.push_back(HideOnClick(*this, closeButton));
    if (UiButtonPlus* button = statisticsButton.Get(); button && button->Get()) {
        subscriptions.push_back(button->Get()->OnClick.Connect([this] {
            if (modals) modals->Show<ReformedAllLocationsModal>();
        }));
    }
    if (!locations) return;
    CreateCards();
    WatchExitsCounts();
    UpdateExitsCount();
}

// Subscriptions end first, so no change of a count calls UpdateExitsCount once the list it sums is
// being emptied.
void LocationsModal::OnDestroy() {
    subscriptions.clear();
    unitExitsCounts.clear();
    cards.clear();
    cardScopes.clear();
}

void LocationsModal::CreateCards() {
    engine::UiElement* place = locationsPlace.Get();
    if (!place || !locationTemplate || !container) return;
    for (const std::shared_ptr<LocationInfo>& record : locations->Info().All()) {
        // A null record, one without an id or one that is not listed is passed over and the loop
        // goes on; a failed copy below ends it, as the same template serves every card.
        if (!record || !record->Id() || !record->IsListed()) continue;
        // All cards come from one template; the record registered in this scope is what tells one
        // card from the next.
        auto scope = container->CreateChild(
            record->Id()->Name(),
            [&record](engine::ContainerBuilder& builder) { builder.RegisterInstance(*record); });
        engine::SceneObject* copy = locationTemplate->Instantiate(GetWorld(), &place->Object());
        if (!copy) return;
        // An exception from injection is logged and goes no further, so the copy still reaches the
        // component check and can be kept as a card.
        try {
            scope->InjectObject(*copy);
        } catch (...) {
            engine::Log::Exception(std::current_exception(), Object().Name());
        }
        auto* card = copy->GetComponent<LocationCard>();
        // The copy already sits under the place, so it is destroyed before leaving; its scope was
        // not stored yet and ends with this return.
        if (!card) {
            engine::Log::Error("The location card's template carries no LocationCard", Object().Name());
            GetWorld().Destroy(*copy);
            return;
        }
        cards.push_back(card);
        cardScopes.push_back(std::move(scope));
    }
}

// Only the first of the group's exits ids is used, and an owned location without that param is
// left out of the sum. The owned locations are read once, during Start.
void LocationsModal::WatchExitsCounts() {
    const std::vector<const ParamId*> ids =
        unitsGroup ? unitsGroup->GetExitsCountParamIds(true) : std::vector<const ParamId*>{};
    if (ids.empty()) return;
    for (LocationController* owned : locations->OwnedLocations()) {
        IParam* exits = nullptr;
        if (!owned || !owned->RootModule().TryGetParam(ids.front(), exits) || !exits) continue;
        unitExitsCounts.push_back(exits);
        subscriptions.push_back(exits->OnChanged().Subscribe(
            Listener<const double&>(ListenerKey::Of<&LocationsModal::UpdateExitsCount>(this), Life(),
                                    [this](const double&) { UpdateExitsCount(); })));
    }
}

// Sums all watched params afresh, so it does not matter which one changed: 120 and 45 give 165,
// formatted by the first param's info. With none watched, or no info on the first, the text is a
// plain 0.
void LocationsModal::UpdateExitsCount() {
    UiLocalizeText* widget = statisticsLabel.Get();
    LocalizeText* label = widget ? widget->Get() : nullptr;
    if (!label) return;
    double total = 0;
    for (IParam* exits : unitExitsCounts) total += exits->Value();
    const ParamInfo* info = unitExitsCounts.empty() ? nullptr : unitExitsCounts.front()->Info();
    std::string text = info ? info->FormatValue(total, false) : std::string("0");
    label->SetArgument(0, engine::FormatArg(std::move(text)));
}

}  // namespace bw
