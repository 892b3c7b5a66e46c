/*
 * Writes the remote values into the data records in place. UpdateBalance is the one entry: the
 * constructor calls it at once when the fetch is complete, and otherwise a listener does when that
 * flag changes. The steps share `records`, whose pointers may be none, and read plain keys through
 * KeyValue. Their order matters where one step reads what an earlier one wrote. The result flag is
 * set after the last step, so whoever waits for it finds the rewrite finished.
 */
#include "logic/remote_balance/RemoteBalanceUpdateController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/remote/KeyInfo.h"
#include "core/remote/RemoteNumbers.h"
#include "data/economy/AdsInfo.h"
#include "data/economy/ChestsInfo.h"
#include "data/economy/GiftsInfo.h"
#include "data/economy/RemoteShopInfo.h"
#include "data/location_events/LocationEventsInfo.h"
#include "data/locations/LocationIds.h"
#include "data/locations/LocationsInfo.h"
#include "data/modules/DependentPremiumModulesInfo.h"
#include "data/modules/ModulePrices.h"
#include "data/modules/ModulesInfo.h"
#include "data/modules/PremiumModuleEffects.h"
#include "data/modules/PremiumModulesSlot.h"
#include "data/modules/RemotePremiumModulesInfo.h"
#include "data/profiles/ProfilesInfo.h"
#include "data/quests/QuestsInfo.h"
#include "data/remote_balance/RemoteAggregateInfo.h"
#include "data/remote_balance/RemoteBalanceInfo.h"
#include "data/schedule/ScheduleInfo.h"
#include "data/units/RemoteUnitsLimits.h"
#include "data/units/UnitsInfo.h"
#include "engine/log/Log.h"
#include "engine/text/CompositeFormat.h"
#include "framework/extensions/To.h"
#include "logic/locations/LocationController.h"
#include "logic/locations/LocationsController.h"

namespace bw {
namespace {

constexpr std::string_view Context = "RemoteBalanceUpdateController";

// Call it from inside a catch block: it takes the text from the exception being handled. `format`
// needs a {0} where that text goes.
void LogStepError(const char* format) {
    engine::Log::Error(engine::CompositeFormat::FormatInvariant(
                           format, engine::Log::ExceptionText(std::current_exception())),
                       Context);
}

// Throws on an absent section, which the calling step's catch turns into one log entry. The
// reference returned points into `section`, so the optional must outlive its use.
template <class T>
const T& Required(const std::optional<T>& section, const char* name) {
    if (!section) throw std::runtime_error(std::string("the balance has no \"") + name + "\" section");
    return *section;
}

}  // namespace

RemoteBalanceRecords RemoteBalanceRecords::Resolve(engine::Container& container) {
    RemoteBalanceRecords records;
    records.modules = container.TryResolve<ModulesInfo>();
    records.balance = container.TryResolve<RemoteBalanceInfo>();
    records.units = container.TryResolve<UnitsInfo>();
    records.schedule = container.TryResolve<ScheduleInfo>();
    records.locationsInfo = container.TryResolve<LocationsInfo>();
    // The controller owns the first location when it is made: only a game with locations has one.
    if (records.locationsInfo) records.locations = container.TryResolve<LocationsController>();
    records.shop = container.TryResolve<RemoteShopInfo>();
    records.locationEvents = container.TryResolve<LocationEventsInfo>();
    records.aggregate = container.TryResolve<RemoteAggregateInfo>();
    records.premiumModules = container.TryResolve<RemotePremiumModulesInfo>();
    records.premiumModulesSlot = container.TryResolve<PremiumModulesSlot>();
    records.dependentPremiumModules = container.TryResolve<DependentPremiumModulesInfo>();
    records.ads = container.TryResolve<AdsInfo>();
    records.gifts = container.TryResolve<GiftsInfo>();
    records.chests = container.TryResolve<ChestsInfo>();
    records.profiles = container.TryResolve<ProfilesInfo>();
    records.unitsLimits = container.TryResolve<RemoteUnitsLimits>();
    records.quests = container.TryResolve<QuestsInfo>();
    return records;
}

RemoteBalanceUpdateController::RemoteBalanceUpdateController(RemoteBalanceController& remoteBalance,
                                                             RemoteBalanceKeysInfo& keys, TimeInfo& timeInfo,
                                                             RemoteBalanceRecords records)
    : keys(keys), timeInfo(timeInfo), records(records) {
    // Here the whole rewrite runs inside the constructor, so isFetchComplete is already true
    // before anyone can subscribe to it. A waiter has to read the value first and not rely on a
    // change alone.
    if (remoteBalance.IsFetchComplete().Value()) {
        UpdateBalance();
        return;
    }
    // The price step ends this listener, so that the update runs once.
    onRemoteApplied =
        remoteBalance.IsFetchComplete().OnChanged().Subscribe([this](const bool&) { UpdateBalance(); });
}

RemoteBalanceUpdateController::RemoteBalanceUpdateController(engine::Container& container)
    : RemoteBalanceUpdateController(container.Resolve<RemoteBalanceController>(),
                                    container.Resolve<RemoteBalanceKeysInfo>(), container.Resolve<TimeInfo>(),
                                    RemoteBalanceRecords::Resolve(container)) {}

void RemoteBalanceUpdateController::UpdateBalance() {
    try {
        UpdateBalancesInfo();
        UpdatePrices();
        UpdateLocationInitialBalance();
        // Must run before the profiles step, which computes its ranges from the amounts written
        // here; swapped, it would use the authored ones.
        UpdateLocationNeedHealingPatient();
        UpdateProfilesNeedHealingPatient();
        UpdateTimeInfo();
        UpdateChestsInfo();
        UpdateInternalEventsInfo();
        CheckModulesDependentOnPremiumModules();
        // This step and the next have no catch of their own, so a throw in the unit limits also
        // skips the quests.
        ModifyUnitsLimits();
        ModifyQuests();
    } catch (...) {
        LogStepError("UpdateBalance {0}");
    }
    isFetchComplete.SetValue(true);
}

// The pointer leads to the string the key's record hands out and not to a copy, so callers read it
// at once and do not keep it. None means "leave the authored value" to the steps that use it.
const std::string* RemoteBalanceUpdateController::KeyValue(const char* key) const {
    KeyInfo* info = nullptr;
    return keys.TryGet(key, info) && info ? &info->Value() : nullptr;
}

void RemoteBalanceUpdateController::UpdateBalancesInfo() {
    try {
        // An absent key keeps the authored cooldown, but a text that is no number sets it to 0.
        // Through the cast below, 65566 becomes 30 and -1 becomes 65535.
        if (const std::string* cooldown = KeyValue(CooldownKey); cooldown && records.ads) {
            // Kept in 16 bits, as the cooldown is: only the low bits of a larger number remain.
            records.ads->SetInterstitialCooldown(static_cast<uint16_t>(To::Int(*cooldown).value_or(0)));
        }
        if (const std::string* interval = KeyValue(LoanOfferInterval); interval && records.gifts) {
            records.gifts->SetAvailableInterval(To::Int(*interval).value_or(0));
        }
    } catch (...) {
        LogStepError("UpdateBalancesInfo {0}");
    }
}

void RemoteBalanceUpdateController::UpdatePrices() {
    try {
        // The update's listeners of the remote flag end here, so that a later change of it runs nothing.
        onRemoteApplied.Reset();
        // Returns after the reset above, so the listener ends even in a game without these
        // records. The schedule and the units are not required: they are handed on as pointers,
        // none included.
        if (!records.balance || !records.modules || !records.locationsInfo) return;
        ModulePrices prices(*records.balance, *records.modules, records.schedule, records.units);
        for (const LocationId* location : LocationIds::All()) {
            const auto& all = records.locationsInfo->All();
            const auto info = std::find_if(
                all.begin(), all.end(), [location](const auto& record) { return record->Id() == location; });
            // An id without a record, or with an unlisted one, gets no price update.
            if (info == all.end() || !(*info)->IsListed()) continue;
            prices.Update(location);
        }
    } catch (...) {
        LogStepError("UpdatePrices {0}");
    }
}

void RemoteBalanceUpdateController::UpdateLocationInitialBalance() {
    try {
        if (!records.balance || !records.locationsInfo) return;
        const LocationParameters& parameters = Required(records.balance->Locations(), "LocationParameters");
        for (const auto& info : records.locationsInfo->All()) {
            const LocationData* data = nullptr;
            // The general starting balance is a fallback for the owned controller alone. With a
            // general 500 and an entry of 800, the record and the controller both get 800; without
            // an entry the record keeps its authored amount and the controller gets 500.
            double balance = parameters.StartingBalance();
            if (parameters.TryGetLocation(info->Id(), data)) {
                balance = data->StartingBalance();
                info->SetInitialMoneySof(balance);
            }
            // Goes on to the next record and does not return, so the records are rewritten even
            // without a locations controller.
            if (!records.locations) continue;
            for (LocationController* owned : records.locations->OwnedLocations()) {
                if (owned->Id() != info->Id()) continue;
                owned->UpdateInitialBalance(balance);
                break;
            }
        }
    } catch (...) {
        LogStepError("UpdateLocationInitialBalance {0}");
    }
}

void RemoteBalanceUpdateController::UpdateLocationNeedHealingPatient() {
    try {
        if (!records.balance || !records.locationsInfo) return;
        const LocationParameters& parameters = Required(records.balance->Locations(), "LocationParameters");
        for (const auto& info : records.locationsInfo->All()) {
            const LocationData* data = nullptr;
            // A location without an entry keeps its authored amount. A missing section is treated
            // differently: Required throws and this step ends.
            if (parameters.TryGetLocation(info->Id(), data))
                info->SetRequirePreviousParamAmount(data->HealedPatients());
        }
    } catch (...) {
        LogStepError("UpdateLocationNeedHealingPatient {0}");
    }
}

// Spreads the patients needed for the next listed location over the profile rows of the current
// one, in proportion to their trait counts, as ranges that follow one another. Locations are taken
// in the order of the table, so that order decides which one counts as next.
void RemoteBalanceUpdateController::UpdateProfilesNeedHealingPatient() {
    try {
        if (!records.locationsInfo || !records.profiles) return;
        std::vector<const LocationInfo*> listed;
        for (const auto& info : records.locationsInfo->All()) {
            if (info->IsListed()) listed.push_back(info.get());
        }
        const int32_t mode = keys.LocationOpenType();
        ProfilesInfo& profiles = *records.profiles;
        std::vector<const ProfileId*> updated;
        for (size_t i = 0; i < listed.size(); ++i) {
            // The rows are written in place: the location's rows are a run of the table's rows.
            std::vector<ProfileInfo*> rows;
            for (const ProfileInfo& row : profiles.GetProfileInfos(listed[i]->Id())) {
                // A profile belongs to the first listed location that has it. Its rows under later
                // locations are skipped: they keep their range and their traits do not count in
                // that location's total.
                if (std::find(updated.begin(), updated.end(), row.Id()) != updated.end()) continue;
                // The distance from the table's first row is the index of the writable row. This
                // holds only while GetProfileInfos returns rows of that same table, not copies.
                rows.push_back(
                    &profiles.RemoteProfiles()[static_cast<size_t>(&row - profiles.RemoteProfiles().data())]);
            }
            // The mode is the same for all locations, so either all the rows get 0 to 0 or none
            // takes this path. `updated` stays empty here, and a repeated row is simply set to
            // zero again.
            if (mode <= 0) {
                for (ProfileInfo* row : rows) row->SetNeedUnitExit(IntRange(0, 0));
                continue;
            }
            // With listed locations A and B, where B asks for 100, the rows of A share 100 and
            // those of B share LastLocationNeed.
            const double need =
                i + 1 < listed.size() ? listed[i + 1]->RequirePreviousParamAmount() : LastLocationNeed;
            std::vector<int32_t> traitCounts;
            int64_t total = 0;
            for (const ProfileInfo* row : rows) {
                const CommonProfileInfo* common = nullptr;
                // A profile without a common record counts as having no traits; its range is then
                // empty, starting and ending at the same number.
                const int32_t count = profiles.TryGet(row->Id(), common)
                                          ? static_cast<int32_t>(common->EnumerateTraitIds(false).size())
                                          : 0;
                traitCounts.push_back(count);
                total += count;
            }
            // Without traits every range is empty, whatever share each would have had.
            const int32_t k =
                total > 0 ? static_cast<int32_t>(std::ceil(need / static_cast<double>(total))) : 0;
            // Example: a need of 100 and rows with 3, 3 and 1 traits give k = ceil(100 / 7) = 15
            // and the ranges 0-45, 45-90 and 90-105. Rounding up lets the ranges reach the need,
            // and the last may pass it.
            int32_t start = 0;
            for (size_t r = 0; r < rows.size(); ++r) {
                // Keeps a start from lying beyond the need. With a need of 4 and six rows of one
                // trait, k is 1; the fifth range is 4-5, and the sixth would start at 5 but is
                // drawn back to 4-5 as well.
                const int32_t s = start > need ? static_cast<int32_t>(need) : start;
                const int32_t e = traitCounts[r] * k + s;
                // The ends are put in order because a negative need makes k negative, and `e` then
                // falls below `s`.
                rows[r]->SetNeedUnitExit(IntRange(std::min(s, e), std::max(s, e)));
                updated.push_back(rows[r]->Id());
                start = e;
            }
        }
    } catch (...) {
        LogStepError("UpdateProfilesNeedHealingPatient {0}");
    }
}

void RemoteBalanceUpdateController::UpdateTimeInfo() {
    try {
        const std::string* interval = KeyValue(RevenueInterval);
        // An absent key leaves the period as it is, whereas a value that cannot be read sets it to
        // defaultIntervalPeriod.
        if (!interval) return;
        timeInfo.SetSoftIntervalPeriod(
            RemoteNumbers::Read(RevenueInterval, *interval).value_or(defaultIntervalPeriod));
    } catch (...) {
        LogStepError("UpdateTimeInfo {0}");
    }
}

void RemoteBalanceUpdateController::UpdateChestsInfo() {
    try {
        if (!records.chests || !records.shop) return;
        for (const auto& chest : records.chests->Chests()) {
            // A throw here or below ends the step: chests already passed keep their new price, and
            // the rest keep the authored one.
            if (!chest->Id()) throw std::invalid_argument("a chest has no id");
            std::string key = chest->Id()->Name();
            // The shop is asked for the id's name without underscores, so a chest named big_chest
            // is looked up as bigchest.
            std::erase(key, '_');
            std::string price;
            if (!records.shop->TryGetPrice(key, price)) continue;
            const IMoney* current = chest->Price();
            // Needed even when the remote price is readable, because the argument of value_or is
            // evaluated in either case. An unreadable price writes the current amount back.
            if (!current) throw std::invalid_argument("the chest " + key + " has no price");
            chest->UpdatePrice(To::Double(price).value_or(current->Amount()));
        }
    } catch (...) {
        LogStepError("UpdateChestsInfo {0}");
    }
}

void RemoteBalanceUpdateController::UpdateInternalEventsInfo() {
    try {
        if (!records.locationEvents || !records.aggregate) return;
        std::vector<LocationEventInfo*> events;
        records.locationEvents->TryGetEvents(events);
        for (LocationEventInfo* event : events) {
            const std::vector<std::string>* eventKeys = nullptr;
            if (!records.aggregate->TryGet(event->Id(), eventKeys)) continue;
            // Events that point at the same condition entry share what is written to it, and the
            // last event handled wins.
            if (!event->LocationEventConditionInfo())
                throw std::invalid_argument("an event has no condition");
            // The condition records are the enumeration's entries, which the balance rewrites in place.
            auto& condition = const_cast<LocationEventConditionInfo&>(*event->LocationEventConditionInfo());
            for (size_t i = 0; i < eventKeys->size(); ++i) {
                const std::string* text = KeyValue((*eventKeys)[i].c_str());
                if (!text) continue;
                const std::optional<float> value = To::Float(*text);
                // A bad text costs just its own key; the event's other keys are still applied.
                if (!value) {
                    engine::Log::Error("Parsing error! Remote key name - " + (*eventKeys)[i], Context);
                    continue;
                }
                // The position of the key decides its target: the first is the probability, any
                // later one the upper coefficient. Keys that read 0.25 and 3 give a probability of
                // 0.25 and a coefficient of 3. A third key would replace the second's value.
                if (i == 0)
                    condition.UpdateProbability(*value);
                else
                    condition.UpdateCoefMax(*value);
            }
        }
    } catch (...) {
        LogStepError("UpdateInternalEventsInfo {0}");
    }
}

void RemoteBalanceUpdateController::CheckModulesDependentOnPremiumModules() {
    try {
        if (!records.premiumModules) return;
        // Without a slot record nothing counts as owned, and the statuses stay as they are.
        const std::vector<const ModuleId*> owned = records.premiumModulesSlot
                                                       ? records.premiumModulesSlot->GetOwnedModules()
                                                       : std::vector<const ModuleId*>{};
        for (PremiumModuleInfo& premium : records.premiumModules->PremiumModules()) {
            if (!premium.Status()) {
                // A module the player owns is turned on even though its status is off; one that is
                // off and not owned is passed over, its dependent modules included.
                if (std::find(owned.begin(), owned.end(), premium.ModuleId()) == owned.end()) continue;
                premium.SetStatus(true);
            }
            if (records.dependentPremiumModules && records.modules) {
                PremiumModuleEffects::ModifyModulesDependentOnPremiumModules(
                    premium.ModuleId(), *records.dependentPremiumModules, *records.modules);
            }
        }
        // Comes after the loop because SetStatus may have changed statuses there, and the update
        // has to see the final ones.
        records.premiumModules->UpdateListEnablePremiumModules();
    } catch (...) {
        engine::Log::Exception(std::current_exception(), Context);
    }
}

void RemoteBalanceUpdateController::ModifyUnitsLimits() {
    if (!records.unitsLimits || !records.units) return;
    const std::string* mode = KeyValue(TalentsMode);
    // An absent key changes no limits, but an unreadable one counts as off: "1" picks
    // GetLimit(true), while "0" and "abc" pick GetLimit(false).
    if (!mode) return;
    const std::optional<int32_t> value = To::Int(*mode);
    const bool enable = value && *value > 0;
    for (const RemoteUnitsLimits::UnitLimit& entry : records.unitsLimits->UnitLimits()) {
        // A limit that names no unit or location is a broken table: it ends the update, as a failure here
        // would end it anyway.
        if (!entry.unitId) throw std::invalid_argument("the unit limit " + entry.key + " names no unit");
        const RemoteUnitsLimits::Limit& limit = entry.GetLimit(enable);
        for (const LocationId* location : entry.locationIds) {
            if (!location) throw std::invalid_argument("the unit limit " + entry.key + " names no location");
            std::shared_ptr<UnitInfo> unit;
            // A unit the location does not have is an ordinary case and is skipped, unlike the
            // null ids above.
            if (!records.units->TryGet(location, entry.unitId, unit) || !unit) continue;
            unit->SetAmountInitial(limit.Initial());
            unit->SetAmountMax(limit.Max());
        }
    }
}

void RemoteBalanceUpdateController::ModifyQuests() {
    if (!records.quests) return;
    // Collected first and removed after the loop, since removing during it would change the list
    // being walked.
    QuestsInfo::List removed;
    for (const auto& quest : records.quests->Quests()) {
        const auto& depends = quest->FirebaseDependsInfo();
        if (!depends) continue;
        const std::string* text = KeyValue(depends->RemoteKey().c_str());
        if (!text) continue;
        const std::optional<int32_t> value = To::Int(*text);
        // A quest stays when it depends on no key or its key is not listed. With an expected value
        // of 1, the text "1" keeps it, while "0" and "abc" remove it.
        if (!value || *value != depends->Value()) removed.push_back(quest);
    }
    if (!removed.empty()) records.quests->RemoveQuests(removed);
}

}  // namespace bw
