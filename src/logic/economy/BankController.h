#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "core/trade/TradeController.h"
#include "data/params/IParamsContainer.h"
#include "data/params/ParamAccumulator.h"
#include "data/schedule/ScheduleInfo.h"
#include "data/units/UnitsInfo.h"
#include "engine/core/Subscription.h"
#include "engine/di/IAsyncStartable.h"
#include "engine/text/TimeSpan.h"
#include "foundation/ReactiveValue.h"
#include "logic/economy/BankReward.h"
#include "logic/economy/IOfflineBank.h"
#include "logic/locations/LocationController.h"
#include "logic/units/UnitsController.h"

namespace bw {

// The offline bank of one location: bounds the absence that counts by the bank duration (the root's
// "BankDuration" param, lengthened by bank bonuses), estimates what an absence is worth (soft money from
// the money generator, discharges per unit kind) as its Reward, and pays it out when the player takes it.
// The estimates also price the time-travel rewards and the money-box notification. Keeps no saved state:
// the absence is the location's. Main thread only; everything given must outlive it.
class BankController final : public IOfflineBank, public engine::IAsyncStartable {
public:
    static constexpr double DefaultDurationSeconds = 3600;
    static constexpr std::string_view MaxIntervalKey = "offline_income_max_interval";

    BankController(LocationController& location, const ScheduleInfo& schedule, const UnitsInfo& unitsInfo,
                   UnitsController& units, IParamsContainer& params, TradeController& trade,
                   const RemoteBalanceKeysInfo& keys);
    BankController(const BankController&) = delete;
    BankController& operator=(const BankController&) = delete;

    // Looks for the money generator every frame until it is found.
    engine::Task<> StartAsync(engine::CancellationToken cancellation) override;

    ReactiveValue<BankReward>& Reward() { return reward; }
    // The bank-duration param in seconds; none when the location could not take it.
    ParamAccumulator* BankDuration() const { return bankDuration; }
    void AddBankDuration(const std::string& sourceId, engine::TimeSpan duration);
    void RemoveBankDuration(const std::string& sourceId);

    // The money `period` away brings: at the generator's rate, or with `shouldBeMaximum` at the largest
    // of the base income, the generator's sum and its value. Empty until the generator is found.
    std::vector<std::unique_ptr<IMoney>> GetRewardMoney(engine::TimeSpan period, bool shouldBeMaximum) const;
    // The discharges of `period` per unit kind: shared out over each group's own capacity among the kinds
    // that may leave (`useExitRequirements`), or from each kind's stay alone.
    BankReward::ExitCounts GetRewardUnitsExitCount(engine::TimeSpan period, bool useExitRequirements) const;
    // Earns the reward's money times `multiplier`, adds its discharges and consumes the absence.
    void ApplyReward(float multiplier);

    bool TryGetBankDuration(double& seconds) const override;
    std::vector<std::unique_ptr<IMoney>> GetRewardMoney(double seconds, bool shouldBeMaximum) const override {
        return GetRewardMoney(engine::TimeSpan::FromSeconds(seconds), shouldBeMaximum);
    }

private:
    double InitialDurationSeconds(const RemoteBalanceKeysInfo& keys) const;
    bool TryFindGenerator();
    void UpdateReward(const Absence& absence);
    void AbsenceChanged(const Absence& before, const Absence& after);
    void AddCountsWithRequirements(double periodDays, BankReward::ExitCounts& counts) const;
    void AddCountsWithoutRequirements(double periodDays, BankReward::ExitCounts& counts) const;

    LocationController& location;
    const ScheduleInfo& schedule;
    const UnitsInfo& unitsInfo;
    UnitsController& units;
    IParamsContainer& params;
    TradeController& trade;
    ReactiveValue<BankReward> reward;
    ParamAccumulator* bankDuration = nullptr;
    ParamAccumulator* generator = nullptr;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
