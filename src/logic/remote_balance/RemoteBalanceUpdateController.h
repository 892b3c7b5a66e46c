#pragma once

#include "core/remote/RemoteBalanceController.h"
#include "core/remote/RemoteBalanceKeysInfo.h"
#include "core/time/TimeInfo.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "foundation/IReadOnlyReactive.h"
#include "foundation/ReactiveValue.h"

namespace bw {

class AdsInfo;
class ChestsInfo;
class DependentPremiumModulesInfo;
class GiftsInfo;
class LocationEventsInfo;
class LocationsController;
class LocationsInfo;
class ModulesInfo;
class PremiumModulesSlot;
class ProfilesInfo;
class QuestsInfo;
class RemoteAggregateInfo;
class RemoteBalanceInfo;
class RemotePremiumModulesInfo;
class RemoteShopInfo;
class RemoteUnitsLimits;
class ScheduleInfo;
class UnitsInfo;

// The records the remote balance rewrites and reads. A record the game does not hold is none, and the
// steps that rewrite it have nothing to do.
struct RemoteBalanceRecords {
    ModulesInfo* modules = nullptr;
    RemoteBalanceInfo* balance = nullptr;
    UnitsInfo* units = nullptr;
    ScheduleInfo* schedule = nullptr;
    LocationsController* locations = nullptr;
    RemoteShopInfo* shop = nullptr;
    LocationEventsInfo* locationEvents = nullptr;
    RemoteAggregateInfo* aggregate = nullptr;
    RemotePremiumModulesInfo* premiumModules = nullptr;
    PremiumModulesSlot* premiumModulesSlot = nullptr;
    DependentPremiumModulesInfo* dependentPremiumModules = nullptr;
    AdsInfo* ads = nullptr;
    GiftsInfo* gifts = nullptr;
    LocationsInfo* locationsInfo = nullptr;
    ChestsInfo* chests = nullptr;
    ProfilesInfo* profiles = nullptr;
    RemoteUnitsLimits* unitsLimits = nullptr;
    QuestsInfo* quests = nullptr;

    // Those the container holds; the locations controller only where the locations table is registered.
    static RemoteBalanceRecords Resolve(engine::Container& container);
};

// Rewrites the authored game data from the remote values once per run, as soon as the remote-configuration
// controller has applied them, then raises IsFetchComplete, which the global controllers wait for. The
// steps run in order; most keep their own failure to themselves, a failure of the unit limits or the
// quests ends the update; the flag turns true whatever failed. Nothing is saved: the rewrite is made
// anew at every start. Main thread only.
class RemoteBalanceUpdateController final {
public:
    static constexpr const char* CooldownKey = "int_min_interval";
    static constexpr const char* LoanOfferInterval = "loan_offer_min_interval";
    static constexpr const char* RevenueInterval = "revenue_interval";
    static constexpr const char* TalentsMode = "talents_mode";
    static constexpr double defaultIntervalPeriod = 30;
    // The need of the last listed location, which opens no further one.
    static constexpr double LastLocationNeed = 10000;

    RemoteBalanceUpdateController(RemoteBalanceController& remoteBalance, RemoteBalanceKeysInfo& keys,
                                  TimeInfo& timeInfo, RemoteBalanceRecords records);
    explicit RemoteBalanceUpdateController(engine::Container& container);
    RemoteBalanceUpdateController(const RemoteBalanceUpdateController&) = delete;
    RemoteBalanceUpdateController& operator=(const RemoteBalanceUpdateController&) = delete;

    IReadOnlyReactive<bool>& IsFetchComplete() { return isFetchComplete; }

private:
    void UpdateBalance();
    void UpdateBalancesInfo();
    void UpdatePrices();
    void UpdateLocationInitialBalance();
    void UpdateLocationNeedHealingPatient();
    void UpdateProfilesNeedHealingPatient();
    void UpdateTimeInfo();
    void UpdateChestsInfo();
    void UpdateInternalEventsInfo();
    void CheckModulesDependentOnPremiumModules();
    void ModifyUnitsLimits();
    void ModifyQuests();

    // The value of a listed plain key; none when the key is not listed.
    const std::string* KeyValue(const char* key) const;

    RemoteBalanceKeysInfo& keys;
    TimeInfo& timeInfo;
    RemoteBalanceRecords records;
    ReactiveValue<bool> isFetchComplete;
    engine::Subscription onRemoteApplied;
};

}  // namespace bw
