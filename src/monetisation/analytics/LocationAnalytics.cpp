/*
 * Connects the controllers of a location's scene to the analytics service when the container
 * injects the component. Inject looks up each controller and hooks up the reports it can feed;
 * apart from the service and the units controller, a missing one just drops its own reports.
 * Counts of guests and staff are pushed once at injection and then recounted on events, while
 * gifts, penalties and researches are sent as they happen. The handlers hold raw pointers and
 * references to these controllers, so OnDestroy ends the subscriptions and the item counters.
 */
#include "monetisation/analytics/LocationAnalytics.h"

#include <algorithm>
#include <cmath>

#include "data/economy/BonusRewardInfo.h"
#include "data/research/ModuleResearchInfo.h"
#include "data/research/TalentResearchInfo.h"
#include "data/supplies/FoodInfo.h"
#include "data/units/UnitsInfo.h"
#include "engine/di/Container.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/economy/BonusesController.h"
#include "logic/economy/GiftController.h"
#include "logic/economy/IncomeMultiplierController.h"
#include "logic/location_events/LocationEventsController.h"
#include "logic/locations/LocationController.h"
#include "logic/research/ResearchesController.h"
#include "logic/supplies/ItemsController.h"
#include "logic/supplies/NecessitiesController.h"
#include "logic/units/UnitsController.h"
#include "monetisation/analytics/GameAnalyticsController.h"

namespace bw {

void LocationAnalytics::Fields(engine::FieldVisitor& v) {
    v("moneyParam", moneyParam);
    v("moneyGenerationParam", moneyGenerationParam);
    v("nodAdsInAppPurchaseId", nodAdsInAppPurchaseId);
    v("shopInfo", shopInfo);
}

void LocationAnalytics::Inject(engine::Container& container) {
    // Clearing first makes a repeated injection replace the old listeners; otherwise each event
    // would be reported twice.
    subscriptions.clear();
    itemCounters.clear();
    analytics = container.TryResolve<GameAnalyticsController>();
    location = container.TryResolve<LocationController>();
    auto* units = container.TryResolve<UnitsController>();
    // A missing location does not stop the component: RootValue then gives 0 for the money values.
    if (!analytics || !units) return;
    const GameAnalyticsInfo& info = analytics->GameInfo();
    if (const UnitsGroup* special = info.GuestsSpecialGroup()) {
        // Captures pointers by value, because the copy kept by the subscription outlives this
        // block. It recounts rather than adding one, so the first call and later events give the
        // same figure for the same state.
        auto setSpecial = [this, units, special] {
            analytics->SetUntracked("m_guests_special_open",
                                    static_cast<int>(units->GetCountPresented(special)));
        };
        setSpecial();
        subscriptions.push_back(
            units->OnUnitPresented.Subscribe([setSpecial](UnitController*) { setSpecial(); }));
    }
    if (auto* researches = container.TryResolve<ResearchesController>()) ListenResearches(*researches);
    analytics->SetDefault("m_guests_died", 0);
    subscriptions.push_back(units->OnUnitSilentUnpersisted.Subscribe(
        [this](UnitController*) { Inc(*analytics, "m_guests_died"); }));
    if (auto* necessities = container.TryResolve<NecessitiesController>()) ListenNeeds(*necessities, *units);
    ListenStaff(*units, container.TryResolve<UnitsInfo>());
    if (auto* gift = container.TryResolve<GiftController>())
        ListenGift(*gift, container.TryResolve<BonusesController>());
    if (auto* multiplier = container.TryResolve<IncomeMultiplierController>()) {
        // The time is the amount the event hands over, in seconds: half an hour goes out as 1800.
        // The income is read when the event comes.
        subscriptions.push_back(
            multiplier->OnAddedMultiplierTime().Subscribe([this](const engine::TimeSpan& time) {
                analytics->LogEventFirebase("Income_Multiplier",
                                            {{"Time", JsonValue(time.TotalSeconds())},
                                             {"Income", JsonValue(RootValue(moneyGenerationParam))}});
            }));
    }
    if (auto* events = container.TryResolve<LocationEventsController>()) {
        subscriptions.push_back(events->OnInvokeEvent().Subscribe([this](const LocationEventId* id,
                                                                         const ModuleDescriptor&,
                                                                         const ConsequenceResult&) {
            analytics->LogEventFirebase("Penalty", {{"Name", JsonValue(id ? id->Name() : std::string())}});
        }));
    }
    // Counting needs both the schedule and the items. The food table may be none; the meal
    // counters then count nothing.
    auto* schedule = container.TryResolve<ScheduleController>();
    auto* items = container.TryResolve<ItemsController>();
    if (schedule && items) CountItems(*schedule, *items, container.TryResolve<FoodInfo>());
}

void LocationAnalytics::OnDestroy() {
    itemCounters.clear();
    subscriptions.clear();
}

// Gives 0 for an unset param, a missing location or a root module without the param. The checks
// run left to right, so the value pointer is read only after a successful lookup.
double LocationAnalytics::RootValue(const ParamId* param) const {
    IParam* value = nullptr;
    return param && location && location->RootModule().TryGetParam(param, value) ? value->Value() : 0;
}

// Reports finished researches by their concrete type: modules as opened areas, talents with how
// they were finished. Other kinds send nothing.
void LocationAnalytics::ListenResearches(ResearchesController& researches) {
    subscriptions.push_back(
        researches.OnResearchFinished().Subscribe([this, &researches](const IResearchInfo& research) {
            if (const auto* area = dynamic_cast<const ModuleResearchInfo*>(&research)) {
                const ModuleId* module = area->Module().Id();
                const std::string name = module ? module->Name() : std::string();
                analytics->LogEventFirebase("Area_Open", {{"ID", JsonValue(name)}});
                // Uses the same event name that GameAnalyticsController sends for a newly owned
                // location, so opened areas and whole locations share one event and differ by name
                // alone.
                analytics->LogEvent("location_owned", {{"name", JsonValue(name)}});
            } else if (dynamic_cast<const TalentResearchInfo*>(&research)) {
                const auto& forced = researches.ForcedResearchIds();
                // A talent whose id is among the forced researches was finished with "Crystals";
                // one that is not found there is reported as "Free".
                const bool crystals = std::find(forced.begin(), forced.end(), research.Id()) != forced.end();
                analytics->LogEventFirebase(
                    "Research_Talent_End",
                    {{"ID", JsonValue(research.Id() ? research.Id()->Name() : std::string())},
                     {"Type", JsonValue(crystals ? "Crystals" : "Free")}});
            }
        }));
}

// The param's localization id becomes part of the property name: an id of "sleep" with 3 critical
// units sets player_guests_sleep_crit to 3. Changing such an id therefore starts a new property.
void LocationAnalytics::SetCritical(NecessitiesController& necessities, const ParamId* param) {
    if (!param) return;
    analytics->SetUntracked("player_guests_" + param->ToLocalizationId() + "_crit",
                            static_cast<int>(necessities.GetCriticalUnits(param).size()));
}

// Counts tracked units that are persisted and have no critical need. Of 6 entries, with 1 not
// persisted and 2 of the others critical, 3 are reported.
void LocationAnalytics::SetGuestsOk(NecessitiesController& necessities, UnitsController& units) {
    int ok = 0;
    for (const auto& [unit, necessity] : necessities.UnitNecessities()) {
        if (unit && units.IsPersisted(*unit) && !necessities.IsCriticalUnit(*unit)) ++ok;
    }
    analytics->SetUntracked("player_guests_ok", ok);
}

// Sends the starting values before subscribing, then keeps them current. A change of critical
// state updates that param's count and the total of guests who are well; a change in the tracked
// group recounts only the total.
void LocationAnalytics::ListenNeeds(NecessitiesController& necessities, UnitsController& unitsController) {
    auto* units = &unitsController;
    for (const ParamId* param : necessities.NecessityParamIds()) SetCritical(necessities, param);
    SetGuestsOk(necessities, *units);
    subscriptions.push_back(necessities.OnCriticalUnit.Subscribe(
        [this, &necessities, units](const ParamId* param, UnitController*, bool) {
            SetCritical(necessities, param);
            SetGuestsOk(necessities, *units);
        }));
    subscriptions.push_back(necessities.OnTrackedUnitInGroup.Subscribe(
        [this, &necessities, units](UnitController*, bool) { SetGuestsOk(necessities, *units); }));
}

// Recounts the units of one id, so additions and removals can share it.
void LocationAnalytics::SetStaffCount(UnitsController& units, const UnitId* id) {
    if (!id) return;
    analytics->SetUntracked("player_staff_" + id->ToLocalizationId(), static_cast<int>(units.Get(id).size()));
}

// Without a staff group nothing is reported. Without the units table, changes are still followed,
// but no starting counts are sent.
void LocationAnalytics::ListenStaff(UnitsController& units, const UnitsInfo* info) {
    const UnitsGroup* staff = analytics->GameInfo().StaffGroup();
    if (!staff) return;
    auto onUnit = [this, &units, staff](UnitController* unit) {
        // A unit without a group is ignored. The <= comparison with the staff group also admits a
        // group equal to it; the same test picks the ids below.
        if (unit && unit->Group() && *unit->Group() <= *staff) SetStaffCount(units, unit->Descriptor().Id());
    };
    subscriptions.push_back(units.OnUnitAdded.Subscribe(onUnit));
    subscriptions.push_back(units.OnUnitRemoved.Subscribe(onUnit));
    if (!info) return;
    for (const UnitsGroupInfo& group : info->GroupInfos()) {
        if (!group.Group() || !(*group.Group() <= *staff)) continue;
        // Goes through the ids of the table, not the units present, so a kind of staff with nobody
        // hired still gets its property.
        for (const auto& id : group.Ids()) SetStaffCount(units, id.Id());
    }
}

// The bonus is looked up when the gift is taken, not when the listener is made, so the type
// reflects what is active at that moment.
void LocationAnalytics::ListenGift(GiftController& gift, BonusesController* bonuses) {
    subscriptions.push_back(gift.OnTakeGift().Subscribe([this, bonuses](const Gift& taken) {
        const LotInfo* lot = shopInfo ? shopInfo->TryGet(nodAdsInAppPurchaseId) : nullptr;
        std::string type;
        // The type stays empty when there is no shop or no such lot. With a lot, an active bonus
        // gives "Free"; anything else, including a reward that is not a bonus or a missing bonuses
        // controller, gives "RV".
        if (lot) {
            const auto* reward = dynamic_cast<const BonusRewardInfo*>(lot->RewardInfo());
            const bool active = reward && bonuses && bonuses->IsActive(reward->GetBonusInfo());
            type = active ? "Free" : "RV";
        }
        analytics->LogEventFirebase("Gift_Get",
                                    {{"Type", JsonValue(type)},
                                     {"Money", JsonValue(taken.Money ? taken.Money->Amount() : 0.0)},
                                     {"MoneyBalance", JsonValue(RootValue(moneyParam))}});
    }));
}

// Makes one counter per daily job. Each sends its total when its job ends and starts from 0 at the
// next start, so a property holds the figure of the last finished run and not a running sum. A job
// left unset in the settings is never counted.
void LocationAnalytics::CountItems(ScheduleController& schedule, ItemsController& items,
                                   const FoodInfo* food) {
    const GameAnalyticsInfo& info = analytics->GameInfo();
    auto isFood = [food](const ItemId* item) { return food && food->IsFood(item); };
    // The inner lambda keeps the name as a bare pointer, so names must be string literals or
    // otherwise outlive the counters.
    auto setter = [this](const char* name) {
        return [this, name](int32_t count) { analytics->SetUntracked(name, static_cast<int>(count)); };
    };
    // Listens to added items for production and, below, to removed ones for consumption. If 4
    // meals and 1 piece of cloth are added while the production job runs, 4 is sent.
    itemCounters.push_back(std::make_unique<JobCounter<const ItemId*>>(
        schedule, info.FoodProductionJobId(), items.OnItemAdded, isFood, setter("player_res_meals_produce")));
    itemCounters.push_back(std::make_unique<JobCounter<const ItemId*>>(schedule, info.FoodConsumptionJobId(),
                                                                       items.OnItemRemoved, isFood,
                                                                       setter("player_res_meals_consume")));
    const ItemId* cloth = info.ClothItemId();
    // Compares id pointers, so exactly one item counts as clothes. With no such item set, the
    // job's end still sends 0.
    itemCounters.push_back(std::make_unique<JobCounter<const ItemId*>>(
        schedule, info.ClothProductionJobId(), items.OnItemAdded,
        [cloth](const ItemId* item) { return cloth && item == cloth; },
        setter("player_res_clothes_produce")));
}

}  // namespace bw
