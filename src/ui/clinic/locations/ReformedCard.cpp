/*
 * Builds the cards of a totals screen and keeps their counts current. Make opens a child scope for
 * each kind, puts the group record and the shared location list in it, and injects a copy of the
 * template from it; the card's Start uses both to find one exits param per owned location. A
 * change in one of these params recomputes the card's sum through ReformedTotal, which the screens
 * use for their own totals as well.
 */
#include "ui/clinic/locations/ReformedCard.h"

#include "data/locations/LocationInfo.h"
#include "data/params/IParam.h"
#include "data/units/UnitInfo.h"
#include "data/units/UnitsGroup.h"
#include "data/units/UnitsGroupInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "logic/locations/LocationsController.h"
#include "logic/modules/RootModuleController.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

std::string ReformedTotal(const std::vector<IParam*>& exitsCounts) {
    // Besides giving the text for no params, this return protects front() below. The entries
    // themselves must not be null, so callers add only params they have found. Values 3, 4 and 5
    // are formatted as one number, 12.
    if (exitsCounts.empty()) return "0";
    double total = 0;
    for (const IParam* exits : exitsCounts) total += exits->Value();
    const ParamInfo* info = exitsCounts.front()->Info();
    return info ? info->FormatValue(total, false) : ParamInfo::UniversalFormat(total);
}

void ReformedCards::Make(engine::Component& screen, engine::Container& container,
                         const std::vector<std::shared_ptr<UnitInfo>>& kinds, const UnitsGroup* excludeGroup,
                         const std::shared_ptr<ReformedLocations>& locations,
                         const engine::TemplateRef& cardTemplate, engine::UiElement* place) {
    if (!place || !cardTemplate) return;
    for (const std::shared_ptr<UnitInfo>& kind : kinds) {
        const UnitsGroupInfo* groupInfo = kind ? kind->GroupInfo() : nullptr;
        // Only the exclusion is tested here; the callers have already asked for kinds within
        // includeGroup. A kind without a group record is skipped, since the card takes its name,
        // icon and param from it.
        if (!groupInfo || !groupInfo->Group() || IsWithin(groupInfo->Group(), excludeGroup)) continue;
        auto scope = container.CreateChild(
            kind->Id() ? kind->Id()->Name() : std::string("Kind"), [&](engine::ContainerBuilder& builder) {
                // The cast is there to register a const record; the card reads it back into a
                // const pointer and does not write to it.
                builder.RegisterInstance(const_cast<UnitsGroupInfo&>(*groupInfo));
                builder.RegisterInstance(locations);
            });
        engine::SceneObject* copy = cardTemplate->Instantiate(screen.GetWorld(), &place->Object());
        if (!copy) return;
        // A failed injection is logged and the card is still kept, so the other kinds get theirs.
        // Start checks each injected pointer, and such a card can end up showing "0".
        try {
            scope->InjectObject(*copy);
        } catch (...) {
            engine::Log::Exception(std::current_exception(), screen.Object().Name());
        }
        auto* card = copy->GetComponent<ReformedCard>();
        if (!card) {
            engine::Log::Error("The totals card's template carries no ReformedCard", screen.Object().Name());
            // The copy is already in the world, so it has to be destroyed here. The loop stops
            // because the next kind would use the same template; cards made earlier stay.
            screen.GetWorld().Destroy(*copy);
            return;
        }
        cards.push_back(card);
        // The scope has to be stored: the card keeps raw pointers resolved from it, and the local
        // one would be gone at the end of this turn.
        scopes.push_back(std::move(scope));
    }
}

// Forgets the cards and releases their scopes, but does not destroy the card objects. The pointers
// the cards took from those scopes must not be used afterwards.
void ReformedCards::Clear() {
    cards.clear();
    scopes.clear();
}

ReformedCard::ReformedCard() = default;
ReformedCard::~ReformedCard() = default;

void ReformedCard::Fields(engine::FieldVisitor& v) {
    v("titleLabel", titleLabel);
    v("icon", icon);
    v("countLabel", countLabel);
}

void ReformedCard::Inject(engine::Container& container) {
    locationsController = container.TryResolve<LocationsController>();
    unitsGroupInfo = container.TryResolve<UnitsGroupInfo>();
    locations = container.TryResolve<ReformedLocations>();
}

void ReformedCard::Start() {
    // A non-null group implies a non-null unitsGroupInfo, which is why the icon code below uses
    // the latter without a check.
    const UnitsGroup* group = unitsGroupInfo ? unitsGroupInfo->Group() : nullptr;
    if (group) {
        if (UiLocalizeText* widget = titleLabel.Get(); widget && widget->Get())
            widget->Get()->SetID(group->ToLocalizationId());
        if (engine::UiImage* image = icon.Get(); image && !unitsGroupInfo->Icon().empty())
            image->SetSprite(unitsGroupInfo->Icon());
    }
    if (group && group->ExitsCountParamId() && locations && locationsController) {
        for (const LocationInfo* location : locations->locations) {
            LocationController* owned = nullptr;
            IParam* exits = nullptr;
            // The list may name a location that is not owned, as the single-location screen passes
            // its location either way. Such a location adds nothing to the count.
            if (!location || !locationsController->TryGetOwned(location->Id(), owned) || !owned) continue;
            if (!owned->RootModule().TryGetParam(group->ExitsCountParamId(), exits) || !exits) continue;
            unitExitsCounts.push_back(exits);
            subscriptions.push_back(exits->OnChanged().Subscribe(
                Listener<const double&>(ListenerKey::Of<&ReformedCard::UpdateExitsCount>(this), Life(),
                                        [this](const double&) { UpdateExitsCount(); })));
        }
    }
    // Writes the first count, as the subscriptions only bring later changes.
    UpdateExitsCount();
}

void ReformedCard::OnDestroy() {
    subscriptions.clear();
    unitExitsCounts.clear();
}

void ReformedCard::UpdateExitsCount() {
    if (engine::UiText* widget = countLabel.Get(); widget && widget->Get())
        widget->Get()->SetText(ReformedTotal(unitExitsCounts));
}

}  // namespace bw
