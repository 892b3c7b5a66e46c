/*
 * Builds one card for each special unit kind of the location and keeps the cards of presented
 * kinds in front, along with a count of presented against all. Start creates the cards, each
 * injected from its own child container, then listens for newly presented units. Each such event
 * refreshes the count and moves the matching card.
 */
#include "ui/clinic/units/UnitsSpecial.h"

#include "data/units/UnitId.h"
#include "data/units/UnitInfo.h"
#include "data/units/UnitsInfo.h"
#include "data/units/UnitsSlot.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiNode.h"
#include "logic/locations/LocationController.h"
#include "logic/units/UnitController.h"
#include "logic/units/UnitsController.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

UnitsSpecial::UnitsSpecial() = default;
UnitsSpecial::~UnitsSpecial() = default;

void UnitsSpecial::Fields(engine::FieldVisitor& v) {
    v("specialGroup", specialGroup);
    v("countLabel", countLabel);
    v("specialUnitCard", specialUnitCard);
    v("specialUnitsPlace", specialUnitsPlace);
}

void UnitsSpecial::Inject(engine::Container& scope) {
    // Kept because Start makes the child containers from it, so it has to live at least until
    // then.
    container = &scope;
    units = scope.TryResolve<UnitsController>();
    unitsSlot = scope.TryResolve<UnitsSlot>();
    location = scope.TryResolve<LocationController>();
    unitsInfo = scope.TryResolve<UnitsInfo>();
}

engine::SceneObject* UnitsSpecial::Card(const UnitId* id) const {
    const auto found = cards.find(id);
    return found == cards.end() ? nullptr : found->second.Get();
}

void UnitsSpecial::Start() {
    if (location && unitsInfo && specialGroup) specialUnits = unitsInfo->Get(location->Id(), specialGroup);
    engine::UiElement* place = specialUnitsPlace.Get();
    if (place && specialUnitCard && container) {
        for (const std::shared_ptr<UnitInfo>& info : specialUnits) {
            if (!info) continue;
            // The child container adds this one kind's info, which is how a card made from the
            // shared template can resolve the kind it stands for.
            auto scope = container->CreateChild(
                info->Id()->Name(),
                [&info](engine::ContainerBuilder& builder) { builder.RegisterInstance(*info); });
            engine::SceneObject* card = specialUnitCard->Instantiate(GetWorld(), &place->Object());
            if (!card) break;
            // A card that fails to inject is logged and stays in place, so the remaining cards are
            // still built.
            try {
                scope->InjectObject(*card);
            } catch (...) {
                engine::Log::Exception(std::current_exception(), Object().Name());
            }
            // The scope is kept until OnDestroy, so what the card resolved from it lives as long
            // as this component.
            cardScopes.push_back(std::move(scope));
            // For a repeated id the first card stays the registered one; the second remains on
            // screen but is never moved.
            if (cards.contains(info->Id())) continue;
            cards.emplace(info->Id(), engine::Handle<engine::SceneObject>(card));
            UpdateCard(info->Id());
        }
    }
    UpdateCount();
    if (!units) return;
    presented = units->OnUnitPresented.Subscribe(
        Listener<UnitController*>(ListenerKey::Of<&UnitsSpecial::UpdateUI>(this), Life(),
                                  [this](UnitController* unit) { UpdateUI(unit); }));
}

void UnitsSpecial::OnDestroy() {
    presented = {};
    cards.clear();
    cardScopes.clear();
}

// Presented cards take increasing indices in the order they get here. With kinds A, B and C where
// A and C are presented, A takes the counter's value, C the next one, and B the one after once it
// is met. Each pass beyond the checks uses up an index, so a kind should come through once. The
// slot must already report the kind as presented when the event arrives.
void UnitsSpecial::UpdateCard(const UnitId* id) {
    engine::SceneObject* card = Card(id);
    if (!card || !unitsSlot || !unitsSlot->IsPresented(id)) return;
    engine::UiElement* element = engine::UiElement::Of(*card);
    if (element) element->Node().SetSiblingIndex(nextPresentedIndex);
    ++nextPresentedIndex;
}

void UnitsSpecial::UpdateCount() {
    UiLocalizeText* widget = countLabel.Get();
    LocalizeText* label = widget ? widget->Get() : nullptr;
    if (!label) return;
    // Argument 0 is the presented count, 0 without a units controller, and argument 1 the total.
    label->SetArgument(0, engine::FormatArg(units ? units->GetCountPresented(specialGroup) : 0));
    label->SetArgument(1, engine::FormatArg(static_cast<int32_t>(specialUnits.size())));
}

void UnitsSpecial::UpdateUI(UnitController* unit) {
    UpdateCount();
    // A unit whose kind has no card here is ignored by the lookup in UpdateCard.
    if (unit) UpdateCard(unit->Record().Id());
}

}  // namespace bw
