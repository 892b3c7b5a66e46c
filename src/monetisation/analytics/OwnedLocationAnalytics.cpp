/*
 * Turns the state of one location into analytics user properties and events. Each time the
 * location registers, OnRegistered sends the current values; the first time it also subscribes to
 * their changes, so the listeners are added once. Params go through Follow, which keeps a setter
 * that later registrations call again, while buildings, upgrades and quests are read anew. The
 * property names carry no location name, so the resend puts this location's values back after
 * another one has written its own. The handlers hold plain pointers and references to params,
 * modules and entries of `buildings`, which must stay in place as long as the subscriptions do.
 */
#include "monetisation/analytics/OwnedLocationAnalytics.h"

#include <cmath>
#include <utility>

#include "data/params/ParamIds.h"
#include "data/params/ParamInfo.h"
#include "data/units/UnitsGroup.h"
#include "foundation/ReactivePreferenceInt.h"
#include "framework/extensions/StringExtensions.h"
#include "logic/locations/LocationController.h"
#include "logic/locations/LocationsController.h"
#include "monetisation/analytics/GameAnalyticsController.h"

namespace bw {
namespace {

// Searches on from the place of the last cut, so a repeated word goes too. "DoctorsCount" gives
// "Doctors", and a name without the word comes back unchanged.
std::string WithoutCount(std::string name) {
    static const std::string count = "Count";
    for (size_t at = name.find(count); at != std::string::npos; at = name.find(count, at))
        name.erase(at, count.size());
    return name;
}

// A count as a whole number, the fraction dropped toward zero.
int Whole(double value) {
    return static_cast<int>(std::trunc(value));
}

// A null module counts as one without submodules, so a caller may pass a pointer it has not
// checked.
bool HasSubmodules(const ModuleController* module) {
    return module && !module->Submodules().empty();
}

}  // namespace

OwnedLocationAnalytics::OwnedLocationAnalytics(GameAnalyticsController& analytics,
                                               LocationController& location, engine::Preferences& preferences)
    : analytics(analytics), location(location), preferences(preferences) {
    // Nothing is sent here: the location's params and modules are first read when it registers.
    registered = location.OnRegistered().Subscribe([this] { OnRegistered(); });
}

void OwnedLocationAnalytics::OnRegistered() {
    const std::string name = location.Id() ? location.Id()->Name() : std::string();
    // Counted in the preferences under the location's name, from 0: the first registration sends
    // 1, and a stored 4 becomes 5.
    ReactivePreferenceInt visits(preferences, name, 0);
    visits.SetValue(visits.Value() + 1);
    analytics.SetUntracked(VisitsProperty, static_cast<int>(visits.Value()));
    analytics.SetUntracked("player_location", name);
    if (first) {
        FollowRootParams();
    } else {
        // The listeners already exist, so only the stored setters run again, with the values the
        // params have now.
        for (const Followed& followed : followedParams) followed.set(followed.param->Value());
    }
    IParam* staff = nullptr;
    const UnitsGroup* staffGroup = analytics.GameInfo().StaffGroup();
    if (staffGroup && location.RootModule().TryGetParam(staffGroup->CountParamId(), staff)) {
        // Subscribed once. The direct call below seeds the count on the first load; on later loads
        // it compares with the last count seen, so an unchanged staff adds nothing.
        if (first)
            subscriptions.push_back(
                staff->OnChanged().Subscribe([this](const double& count) { CountStaff(count); }));
        CountStaff(staff->Value());
    }
    if (first) {
        FollowUnitGroups();
        ListenConstructions();
    }
    ListenBuildings();
    ReactiveValue<int32_t>& quests = location.Slot().ArchivedQuestCount;
    analytics.SetUntracked("m_quest_complete", static_cast<int>(quests.Value()));
    if (first)
        subscriptions.push_back(quests.OnChanged().Subscribe([this](const int32_t& count) {
            analytics.SetUntracked("m_quest_complete", static_cast<int>(count));
        }));
    // Cleared last, since ListenBuildings and the branches above still read it.
    first = false;
}

void OwnedLocationAnalytics::Follow(IParam& param, std::function<void(double)> set) {
    set(param.Value());
    // The listener copies `set` before the next line moves the original into `followedParams`, so
    // these two lines must keep their order. The param is kept by address and has to outlive the
    // listener.
    subscriptions.push_back(param.OnChanged().Subscribe([set](const double& value) { set(value); }));
    followedParams.push_back({&param, std::move(set)});
}

void OwnedLocationAnalytics::FollowRootParams() {
    RootModuleController& root = location.RootModule();
    for (const ParamId* id : analytics.Locations().Info().RootParamIds()) {
        IParam* param = nullptr;
        // An id that the root has no param for is skipped, and no property is set for it.
        if (!id || !root.TryGetParam(id, param)) continue;
        const std::string base =
            "player_" + (id == ParamIds::MoneySoft() ? std::string("money_soft")
                                                     : StringExtensions::ToSnakeCase(id->Name()));
        // `base` is captured by value because the setter outlives this loop step. Soft money gives
        // "player_money_soft"; its linked params give "player_money_soft_gen" and
        // "player_money_soft_limit", each only if the info names the param and the root has it.
        Follow(*param, [this, base](double value) { analytics.SetUntracked(base, value); });
        const ParamInfo* info = param->Info();
        if (!info) continue;
        const ParamId* linked = nullptr;
        IParam* linkedParam = nullptr;
        if (info->TryGet(LinkedParamPurpose::Generator, linked) && root.TryGetParam(linked, linkedParam))
            Follow(*linkedParam,
                   [this, base](double value) { analytics.SetUntracked(base + "_gen", value); });
        if (info->TryGet(LinkedParamPurpose::Capacity, linked) && root.TryGetParam(linked, linkedParam))
            Follow(*linkedParam,
                   [this, base](double value) { analytics.SetUntracked(base + "_limit", value); });
    }
}

void OwnedLocationAnalytics::CountStaff(double count) {
    // A negative `oldStaffCount` means that no count has been seen yet: the first value only sets
    // the defaults and is neither a hire nor a dismissal. After that the direction of a change
    // decides, not its size: 5, 6, 6, 4 gives the defaults, one hire, nothing, one dismissal.
    if (oldStaffCount < 0) {
        analytics.SetDefault("m_staff_hire", 0);
        analytics.SetDefault("m_staff_fire", 0);
    } else if (count > oldStaffCount) {
        Inc(analytics, "m_staff_hire");
    } else if (count < oldStaffCount) {
        Inc(analytics, "m_staff_fire");
    }
    oldStaffCount = count;
}

void OwnedLocationAnalytics::FollowUnitGroups() {
    RootModuleController& root = location.RootModule();
    for (const UnitsGroup* group : UnitsGroups::All()) {
        if (!group) continue;
        IParam* param = nullptr;
        if (group->CountParamId() && root.TryGetParam(group->CountParamId(), param)) {
            // A count param named "DoctorsCount" goes to "player_doctors", while the exits param
            // below keeps its full name after "m_".
            const std::string name =
                "player_" + StringExtensions::ToSnakeCase(WithoutCount(group->CountParamId()->Name()));
            // Unit counts are sent as whole numbers, 3.9 as 3, whereas the root's params keep
            // their fraction.
            Follow(*param, [this, name](double value) { analytics.SetUntracked(name, Whole(value)); });
        }
        if (group->ExitsCountParamId() && root.TryGetParam(group->ExitsCountParamId(), param)) {
            const std::string name = "m_" + StringExtensions::ToSnakeCase(group->ExitsCountParamId()->Name());
            Follow(*param, [this, name](double value) { analytics.SetUntracked(name, Whole(value)); });
        }
    }
}

void OwnedLocationAnalytics::ListenConstructions() {
    for (ModuleController* module : location.RootModule().EnumerateDescending(false)) {
        // Chosen by the state at the first load: a module owned by then has no construction left
        // to report, and one without submodules is not treated as a building.
        if (module && !module->IsOwned() && HasSubmodules(module)) ListenConstruction(*module);
    }
}

void OwnedLocationAnalytics::ListenConstruction(ModuleController& module) {
    subscriptions.push_back(module.UpgradeDurationRemain().OnChange().Subscribe(
        [this, &module](const float& old, const float& now) {
            // Catches the moment a build begins: the remaining time has to rise, and to pass from
            // a value that IsUpgradingDuration rejects to one it accepts. The countdown that
            // follows only falls and is ignored, as is a rise between two upgrading values.
            if (!(old < now) ||
                ModuleController::IsUpgradingDuration(old) == ModuleController::IsUpgradingDuration(now))
                return;
            ParamEffect price;
            // The size of the price effect is sent, so -500 becomes 500. A next grade without a
            // soft-money grading gives 0.
            const double amount = module.NextGrade().TryGetGrading(ParamIds::MoneySoft(), price)
                                      ? std::abs(price.Value())
                                      : 0.0;
            // The index is sent plus one, here and in "Build_End": index 0 has the ID 1.
            analytics.LogEventFirebase(
                "Build_Start", {{"ID", JsonValue(static_cast<int64_t>(module.Descriptor().Index()) + 1)},
                                {"Type", JsonValue(module.Info().LocalizationNameId())},
                                {"Price", JsonValue(amount)},
                                {"Income", JsonValue(analytics.GetMoneyGeneration())}});
        }));
    subscriptions.push_back(module.Owned().OnChanged().Subscribe([this, &module](const bool& owned) {
        if (!owned) return;
        const int32_t index = module.Descriptor().Index();
        // The price type depends on the module index stored in the analytics, so it has to be read
        // before ResetModuleIndex at the end of this handler.
        const char* priceType = analytics.ModuleIndex() == index ? "Crystals" : "Free";
        const std::string id = module.Descriptor().Id() ? module.Descriptor().Id()->Name() : std::string();
        analytics.LogEvent("building_complete",
                           {{"name", JsonValue(id)}, {"id", JsonValue(module.Descriptor().ToString())}});
        analytics.LogEventFirebase("Build_End", {{"ID", JsonValue(static_cast<int64_t>(index) + 1)},
                                                 {"Type", JsonValue(module.Info().LocalizationNameId())},
                                                 {"PriceType", JsonValue(priceType)},
                                                 {"Income", JsonValue(analytics.GetMoneyGeneration())}});
        analytics.ResetModuleIndex();
    }));
}

void OwnedLocationAnalytics::ListenBuildings() {
    if (first) {
        // A scene shown again registers the same modules: they are taken once.
        for (ModuleController* module : location.Modules()) {
            if (module) modules.push_back(module);
        }
        for (const ModuleId* id : location.ModuleIds()) {
            Building building{
                id, "m_buildings_" + id->ToLocalizationId(), "m_upgrades_" + id->ToLocalizationId(), {}};
            bool equipped = false;
            for (ModuleController* module : location.Get(id)) {
                if (!module) continue;
                building.modules.push_back(module);
                equipped = equipped || HasSubmodules(module);
            }
            // One module with submodules is enough to keep the whole kind, and its modules without
            // any then stay in the list too.
            if (equipped) buildings.push_back(std::move(building));
        }
        // Subscribing waits until `buildings` is complete, because the handlers capture references
        // to its entries: a push_back after that could reallocate the vector and leave them
        // dangling. For the same reason nothing may be added to it on later loads.
        for (const Building& building : buildings) {
            for (ModuleController* module : building.modules) {
                subscriptions.push_back(module->Owned().OnChanged().Subscribe(
                    [this, &building](const bool&) { LogOwned(building, CountTotals().buildings); }));
                for (ModuleController* submodule : module->Submodules()) {
                    subscriptions.push_back(submodule->Level().OnChanged().Subscribe(
                        [this, &building, submodule](const int32_t& level) {
                            OnEquipmentUp(building, *submodule, level);
                        }));
                }
            }
        }
    }
    // The totals are the same for every kind: counted once, sent with each.
    const Totals totals = CountTotals();
    for (const Building& building : buildings) {
        LogOwned(building, totals.buildings);
        LogUpgrades(building, totals.upgrades);
    }
}

void OwnedLocationAnalytics::LogOwned(const Building& building, int buildingsTotal) {
    int owned = 0;
    for (const ModuleController* module : building.modules) owned += module->IsOwned() ? 1 : 0;
    analytics.SetUntracked(building.ownedProperty, owned);
    analytics.SetUntracked("m_buildings", buildingsTotal);
}

void OwnedLocationAnalytics::LogUpgrades(const Building& building, int upgradesTotal) {
    // Sums the levels of the owned submodules of one kind: two owned at levels 2 and 3 and one not
    // owned give 5. The total comes from the caller and is counted over all modules registered in
    // the location.
    int levels = 0;
    for (ModuleController* module : building.modules) {
        for (ModuleController* submodule : module->Submodules())
            levels += submodule->IsOwned() ? submodule->Level().Value() : 0;
    }
    analytics.SetUntracked(building.upgradesProperty, levels);
    analytics.SetUntracked("m_upgrades", upgradesTotal);
}

OwnedLocationAnalytics::Totals OwnedLocationAnalytics::CountTotals() const {
    Totals totals;
    // `modules` holds no null pointers, as ListenBuildings leaves them out. An owned module with
    // submodules adds one building but not its own level. One such room and two owned items in the
    // list at levels 2 and 3 give 1 building and 5 upgrades.
    for (ModuleController* module : modules) {
        if (!module->IsOwned()) continue;
        if (HasSubmodules(module)) {
            ++totals.buildings;
        } else {
            totals.upgrades += module->Level().Value();
        }
    }
    return totals;
}

void OwnedLocationAnalytics::OnEquipmentUp(const Building& building, ModuleController& submodule,
                                           int32_t level) {
    // The properties are refreshed before the early return below, so equipment held by "rooms" or
    // "sector" still counts in them and only its event is left out.
    LogUpgrades(building, CountTotals().upgrades);
    ModuleController* holder = submodule.Parent();
    const std::string holderName = holder ? holder->Info().LocalizationNameId() : std::string();
    if (holderName == "rooms" || holderName == "sector") return;
    const std::string& id = submodule.Info().LocalizationNameId();
    const JsonValue income(analytics.GetMoneyGeneration());
    // Without a named holder the event goes out with no "Type" at all, rather than an empty one.
    if (holderName.empty()) {
        analytics.LogEventFirebase(
            "Equipment_Up",
            {{"ID", JsonValue(id)}, {"Level", JsonValue(static_cast<int64_t>(level))}, {"Income", income}});
    } else {
        analytics.LogEventFirebase("Equipment_Up", {{"ID", JsonValue(id)},
                                                    {"Type", JsonValue(holderName)},
                                                    {"Level", JsonValue(static_cast<int64_t>(level))},
                                                    {"Income", income}});
    }
}

}  // namespace bw
