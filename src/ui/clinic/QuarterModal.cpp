/*
 * Compares guards with guests and previews what a part's next grade does to the guards' stats.
 * Start picks the stats to list and subscribes: a new selection redraws the stats, a trade redraws
 * stats and powers, and a persistence event for a guard or guest redraws the powers. PowersUpdate
 * gathers both sides, sets the labels and the health bar, and hands the same lists to
 * BadgesUpdate. Rows and badges are not updated in place; they are destroyed and built again on
 * each redraw.
 */
#include "ui/clinic/QuarterModal.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/trade/TradeButton.h"
#include "data/params/IParamIdsContainer.h"
#include "data/params/ParamAccumulator.h"
#include "data/units/UnitInfo.h"
#include "data/units/UnitsGroup.h"
#include "data/units/UnitsGroupInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "engine/render/ColorField.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "logic/modules/ModuleController.h"
#include "logic/units/UnitController.h"
#include "logic/units/UnitsController.h"
#include "scene/ModuleView.h"
#include "ui/clinic/ClinicTexts.h"
#include "ui/clinic/ModuleUpgradeModal.h"
#include "ui/params/ParamUI.h"

namespace bw {

void QuarterModal::Fields(engine::FieldVisitor& v) {
    v("hpParam", hpParam);
    v("damageParam", damageParam);
    v("powerSlider", powerSlider);
    v("badgeTemplate", badgeTemplate);
    v("badgesPlace", badgesPlace);
    v("guardId", guardId);
    v("guardsLabel", guardsLabel);
    v("guestsLabel", guestsLabel);
    v("guestsGroups", guestsGroups);
    v("statsPlace", statsPlace);
    v("baseStatColor", baseStatColor);
    v("paramTemplate", paramTemplate);
    v("boostParamIds", boostParamIds);
    v("guardsFormat", guardsFormat);
    v("guestsFormat", guestsFormat);
}

void QuarterModal::Inject(engine::Container& scope) {
    // The scope is kept because stat rows are created and injected later, on each StatsUpdate.
    container = &scope;
    units = scope.TryResolve<UnitsController>();
    moduleView = scope.TryResolve<ModuleView>();
}

double QuarterModal::Balance(double guardsHealth, double guestsHealth) {
    const double sum = guardsHealth + guestsHealth;
    // Guards with 300 health against guests with 100 give 0.75. The test also keeps two empty
    // sides from dividing zero by zero.
    return sum < Nothing ? 0.5 : guardsHealth / sum;
}

double QuarterModal::BadgePosition(double guardsDamage, double groupDamage, double fallback) {
    const double sum = guardsDamage + groupDamage;
    // Guards' damage 30 and the group's 10 give 10 / 40 = 0.25; 5 against 95 gives 0.95, which the
    // clamp lowers to 0.9.
    return std::clamp(sum < Nothing ? fallback : groupDamage / sum, 0.1, 0.9);
}

// The part's present contribution is taken out before the next grade's effect goes in: a stat of
// 50 with 10 from the part and a next effect of 15 becomes 55. The contribution's sign does not
// matter, as its size is what is subtracted.
double QuarterModal::NextStat(double current, double contribution, double effect) {
    return std::abs(current + effect - std::abs(contribution));
}

void QuarterModal::Start() {
    upgradeModal = Object().GetComponent<ModuleUpgradeModal>();
    // Without the upgrade modal on the same object nothing is subscribed or drawn, the powers
    // included.
    if (!upgradeModal) return;
    stats = boostParamIds;
    // A configured list wins. Otherwise the ids come from the containers on the room's view, in
    // the order first met, and an id offered by two containers is listed once.
    if (stats.empty()) {
        if (ModuleView* view = moduleView.Get()) {
            for (const IParamIdsContainer* provider : view->Object().GetComponents<IParamIdsContainer>())
                for (const ParamId* id : provider->ParamIds())
                    if (std::find(stats.begin(), stats.end(), id) == stats.end()) stats.push_back(id);
        }
    }
    subscriptions.push_back(upgradeModal->SelectedSubmodule().OnChanged().Subscribe(
        [this](ModuleView* const&) { StatsUpdate(); }));
    // The trade's flag is not read, so both parts are redrawn whatever its outcome.
    if (TradeButton* button = upgradeModal->SubmoduleUpgradeButton())
        subscriptions.push_back(button->OnTraded().Subscribe([this](const IMoney*, bool) {
            StatsUpdate();
            PowersUpdate();
        }));
    if (units)
        subscriptions.push_back(units->OnUnitPersisted.Subscribe([this](UnitController* unit, bool) {
            // Other units cannot change either side. The event's flag is not needed, because
            // PowersUpdate counts both sides afresh.
            if (unit && (unit->Record().Id() == guardId || IsGuest(*unit))) PowersUpdate();
        }));
    // The subscriptions report later changes, so the first picture has to be drawn here.
    StatsUpdate();
    PowersUpdate();
}

void QuarterModal::Clear(const engine::Handle<engine::UiElement>& place) {
    if (engine::UiElement* element = place.Get())
        for (engine::SceneObject* child : element->Object().Children()) GetWorld().Destroy(*child);
}

void QuarterModal::StatsUpdate() {
    // Clearing comes before the checks, so that losing the selection leaves an empty list and not
    // the rows of the former part.
    Clear(statsPlace);
    ModuleView* selected = upgradeModal ? upgradeModal->SelectedSubmodule().Value() : nullptr;
    ModuleController* part = selected ? selected->Module() : nullptr;
    ModuleView* room = moduleView.Get();
    engine::UiElement* place = statsPlace.Get();
    if (!part || !room || !room->Module() || !place || !paramTemplate) return;
    UnitController* guard = nullptr;
    // The first guard found stands for them all: the rows show one unit's stats, not a sum. With
    // no guard the current values are 0.
    if (units && guardId && !units->Get(guardId).empty()) guard = units->Get(guardId).front();
    for (const ParamId* id : stats) {
        IParam* param = nullptr;
        const double current = guard && guard->TryGetParam(id, param) ? std::abs(param->Value()) : 0.0;
        ParamAccumulator* accumulator = nullptr;
        // The room's accumulator is asked for the share added under the selected part's
        // descriptor; a room without this param counts as 0.
        const double contribution = room->Module()->TryGetParam(id, accumulator)
                                        ? accumulator->GetAddition(part->Descriptor().ToString())
                                        : 0.0;
        engine::SceneObject* line = paramTemplate->Instantiate(GetWorld(), &place->Object());
        if (!line) continue;
        // Injection comes before Show, so the row has its dependencies by the time it is filled.
        if (container) container->InjectObject(*line);
        ParamUI* ui = line->GetComponent<ParamUI>();
        if (!ui) continue;
        ParamEffect effect;
        if (part->IsNextGradeAvailable() && part->NextGrade().TryGet(id, effect)) {
            ui->Show(id, current, NextStat(current, contribution, effect.Value()), effect.IsMultiplier(),
                     baseStatColor, false);
        } else {
            // At the last grade, or when the next grade does not touch this stat, both values are
            // the same and the row shows no change.
            ui->Show(id, current, current, false, baseStatColor, false);
        }
    }
}

// A unit is a guest when its group compares as less than or equal to a listed one. Units without a
// group never are, and null entries in the list are skipped.
bool QuarterModal::IsGuest(const UnitController& unit) const {
    const UnitsGroup* group = unit.Group();
    if (!group) return false;
    return std::any_of(guestsGroups.begin(), guestsGroups.end(),
                       [group](const UnitsGroup* listed) { return listed && *group <= *listed; });
}

// Null units, a null param and units lacking the param add nothing, so an empty side gives 0.
double QuarterModal::Sum(const std::vector<UnitController*>& members, const ParamId* param) const {
    double sum = 0;
    for (UnitController* unit : members) {
        IParam* value = nullptr;
        if (unit && param && unit->TryGetParam(param, value)) sum += value->Value();
    }
    return sum;
}

void QuarterModal::PowersUpdate() {
    std::vector<UnitController*> guards;
    std::vector<UnitController*> guests;
    if (units) {
        if (guardId) guards = units->Get(guardId);
        // Guests must be persisted units, while guards are taken as the controller returns them
        // for their id.
        for (UnitController* unit : units->All())
            if (unit && units->IsPersisted(*unit) && IsGuest(*unit)) guests.push_back(unit);
    }
    ClinicTexts::Localize(guardsLabel.Get(), guardsFormat,
                          {engine::FormatArg(static_cast<int>(guards.size()))});
    ClinicTexts::Localize(guestsLabel.Get(), guestsFormat,
                          {engine::FormatArg(static_cast<int>(guests.size()))});
    // Stored even when there is no bar to draw, since ShownBalance reports it.
    balance = Balance(Sum(guards, hpParam), Sum(guests, hpParam));
    if (engine::UiImage* bar = powerSlider.Get()) {
        if (engine::Image* image = bar->Get()) {
            image->fillMethod = engine::Image::FillMethod::Horizontal;
            image->fillAmount = static_cast<float>(balance);
        }
    }
    BadgesUpdate(guards, guests);
}

void QuarterModal::BadgesUpdate(const std::vector<UnitController*>& guards,
                                const std::vector<UnitController*>& guests) {
    Clear(badgesPlace);
    positions.clear();
    const double guardsDamage = Sum(guards, damageParam);
    engine::UiElement* place = badgesPlace.Get();
    // Groups without any damage on either side line up from half the badge's width on, each twice as far.
    double fallback = -1;
    // Reads the width from a short-lived copy of the template, made under the same parent as the
    // real badges. It returns 0 if there is no template or the copy has no node.
    const auto halfBadgeWidth = [this, place] {
        double half = 0;
        engine::SceneObject* probe =
            badgeTemplate ? badgeTemplate->Instantiate(GetWorld(), place ? &place->Object() : nullptr)
                          : nullptr;
        if (!probe) return half;
        if (engine::UiElement* element = engine::UiElement::Of(*probe); element && element->HasNode())
            half = element->Node().Rect().sizeDelta.x / 2;
        GetWorld().Destroy(*probe);
        return half;
    };
    for (const UnitsGroup* group : guestsGroups) {
        std::vector<UnitController*> members;
        // A unit is counted for every listed group it falls under, so nested groups share members.
        for (UnitController* unit : guests)
            if (group && unit->Group() && *unit->Group() <= *group) members.push_back(unit);
        // A group with nobody present gets neither a badge nor a position, so indices in positions
        // do not match those in guestsGroups.
        if (members.empty()) continue;
        const double groupDamage = Sum(members, damageParam);
        const bool none = guardsDamage + groupDamage < Nothing;
        if (none) fallback = fallback < 0 ? halfBadgeWidth() : fallback * 2;
        const double position = BadgePosition(guardsDamage, groupDamage, std::max(fallback, 0.0));
        // Recorded before the checks on place and template, so BadgePositions is filled even when
        // no badge can be drawn.
        positions.push_back(position);
        if (!place || !badgeTemplate) continue;
        engine::SceneObject* badge = badgeTemplate->Instantiate(GetWorld(), &place->Object());
        if (!badge) continue;
        if (auto* image = badge->GetComponent<engine::UiImage>()) {
            // The list is not empty at this point, so the first member can lend its group's icon.
            // An empty icon leaves the template's sprite.
            const UnitsGroupInfo* info = members.front()->Record().GroupInfo();
            if (info && !info->Icon().empty()) image->SetSprite(info->Icon());
        }
        if (engine::UiElement* element = engine::UiElement::Of(*badge); element && element->HasNode()) {
            engine::RectTransform& rect = element->Node().Rect();
            // Both anchors go to one point, so the badge moves along the bar without being
            // stretched.
            rect.anchorMin = rect.anchorMax = {static_cast<float>(position), 0.0f};
        }
    }
}

void QuarterModal::OnDestroy() {
    subscriptions.clear();
}

}  // namespace bw
