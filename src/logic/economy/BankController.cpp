/*
 * Works out what a location earned while the player was away and pays it out. A change of the
 * absence or of the income generator recomputes the reward, which holds money and the number of
 * exits per unit kind. ApplyReward pays that reward and resets the absence. The controller also
 * sets the absence limits: the longest from a param that bonuses can extend, the shortest when the
 * location is activated. Until StartAsync has found the generator, rewards carry no money.
 */
#include "logic/economy/BankController.h"

#include <cmath>

#include "core/remote/RemoteNumbers.h"
#include "data/params/LinkedParamPurpose.h"
#include "data/params/MoneyParam.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamsContainerExtensions.h"
#include "data/units/UnitsGroups.h"
#include "engine/log/Log.h"
#include "engine/tasks/Await.h"

namespace bw {
namespace {

constexpr double ActivatedMinimumSeconds = 1;
constexpr float ExitEstimateFactor = 1.1f;
// Added before truncation, so 2.5 becomes 3 and 2.4 becomes 2.
constexpr double RequiredRounding = 0.5;
// A stricter rounding: 1.75 becomes 2, but 1.7 stays 1.
constexpr double PlainRounding = 0.25;

// A count of 1 or more, truncated toward zero, adds to the kind's count; anything else (a fraction, a
// value that is not a number) adds nothing.
void AddCount(BankReward::ExitCounts& counts, const UnitId* unit, double value) {
    if (!std::isfinite(value) || value < 1) return;
    // The cap comes before the cast, because converting a double beyond the int32_t range is
    // undefined. A value of 2.75 adds 2.
    counts[unit] += static_cast<int32_t>(std::min(value, 2147483647.0));
}

}  // namespace

BankController::BankController(LocationController& location, const ScheduleInfo& schedule,
                               const UnitsInfo& unitsInfo, UnitsController& units, IParamsContainer& params,
                               TradeController& trade, const RemoteBalanceKeysInfo& keys)
    : location(location),
      schedule(schedule),
      unitsInfo(unitsInfo),
      units(units),
      params(params),
      trade(trade) {
    AbsenceController& absence = location.Absence();
    // Read first, as it is both the starting value of the param and the fixed maximum when there
    // is no usable param.
    const double initial = InitialDurationSeconds(keys);
    const ParamId* durationId = nullptr;
    IParam* durationParam = nullptr;
    if (ParamIds::TryGet("BankDuration", durationId) &&
        ParamsContainerExtensions::TryAddParam(params, durationId, initial, durationParam)) {
        // A param of another type gives null here, and the fixed maximum below is used instead.
        bankDuration = dynamic_cast<ParamAccumulator*>(durationParam);
    }
    if (bankDuration) {
        const auto setMax = [&absence](const double& seconds) {
            // The duration is a param, which saved bonuses add to: one beyond a time span keeps the maximum.
            if (!engine::TimeSpan::HoldsSeconds(seconds) || seconds < 0) {
                engine::Log::Warning("BankDuration of " + std::to_string(seconds) +
                                         " s cannot be the longest absence; the maximum stays as it was",
                                     "BankController");
                return;
            }
            absence.SetDurationMax(engine::TimeSpan::FromSeconds(seconds), false);
        };
        subscriptions.push_back(bankDuration->OnChanged().Subscribe(setMax));
        // The subscription covers later changes; this call applies the value the param has now.
        setMax(bankDuration->Value());
    } else {
        absence.SetDurationMax(engine::TimeSpan::FromSeconds(initial));
    }
    subscriptions.push_back(
        absence.Absence().OnChanged().Subscribe([this](const Absence& value) { UpdateReward(value); }));
    // An absence that was already there when the controller was made gets its reward here.
    UpdateReward(absence.Absence().Value());
    subscriptions.push_back(location.OnWillActivate().Subscribe([&absence](bool active) {
        if (active) absence.SetDurationMin(engine::TimeSpan::FromSeconds(ActivatedMinimumSeconds), false);
    }));
    subscriptions.push_back(absence.Absence().OnChange().Subscribe(
        [this](const Absence& before, const Absence& after) { AbsenceChanged(before, after); }));
}

double BankController::InitialDurationSeconds(const RemoteBalanceKeysInfo& keys) const {
    KeyInfo* key = nullptr;
    if (keys.TryGet(MaxIntervalKey, key) && key) {
        if (const auto seconds = RemoteNumbers::Read(MaxIntervalKey, key->Value())) return *seconds;
    }
    return DefaultDurationSeconds;
}

engine::Task<> BankController::StartAsync(engine::CancellationToken cancellation) {
    // The generator param may be added later than this controller starts, so it is looked for once
    // a frame until it turns up or the task is cancelled.
    while (!TryFindGenerator()) {
        co_await engine::NextFrame(cancellation);
    }
}

bool BankController::TryFindGenerator() {
    // Returning early keeps repeated calls from subscribing to the generator twice.
    if (generator) return true;
    IParam* found = nullptr;
    if (!ParamsContainerExtensions::TryGetParam(params, ParamIds::MoneySoft(), LinkedParamPurpose::Generator,
                                                found)) {
        return false;
    }
    generator = dynamic_cast<ParamAccumulator*>(found);
    if (!generator) return false;
    subscriptions.push_back(generator->OnChanged().Subscribe(
        [this](const double&) { UpdateReward(location.Absence().Absence().Value()); }));
    return true;
}

// The source id is the key under which RemoveBankDuration takes the same bonus away again. Without
// a duration param both do nothing.
void BankController::AddBankDuration(const std::string& sourceId, engine::TimeSpan duration) {
    if (bankDuration) bankDuration->Add(sourceId, duration.TotalSeconds());
}

void BankController::RemoveBankDuration(const std::string& sourceId) {
    if (bankDuration) bankDuration->UnAdd(sourceId);
}

// Writes 0 and returns false when there is no duration param, so the result tells a missing param
// from a duration of 0.
bool BankController::TryGetBankDuration(double& seconds) const {
    seconds = bankDuration ? bankDuration->Value() : 0;
    return bankDuration != nullptr;
}

void BankController::UpdateReward(const Absence& absence) {
    // Without an absence the reward is emptied, so ApplyReward then finds neither list and pays
    // nothing.
    if (!absence.IsAny()) {
        reward.SetValue(BankReward{});
        return;
    }
    auto money = std::make_shared<BankReward::MoneyList>();
    for (auto& amount : GetRewardMoney(absence.Duration, false)) money->push_back(std::move(amount));
    auto exits =
        std::make_shared<const BankReward::ExitCounts>(GetRewardUnitsExitCount(absence.Duration, true));
    reward.SetValue(BankReward{absence, std::move(money), std::move(exits)});
}

void BankController::AbsenceChanged(const Absence& before, const Absence& after) {
    // The reward was taken: the next absence must reach the default minimum again.
    if (before.IsAny() && before.IsVerified && !after.IsAny() && after.IsVerified) {
        location.Absence().ResetDurationMin(false);
    }
}

std::vector<std::unique_ptr<IMoney>> BankController::GetRewardMoney(engine::TimeSpan period,
                                                                    bool shouldBeMaximum) const {
    std::vector<std::unique_ptr<IMoney>> money;
    const ParamInfo* soft = nullptr;
    if (!generator || !params.Info().TryGet(ParamIds::MoneySoft(), soft) || !soft) return money;
    // Real hours become game hours: 2 hours away at a time speed of 3 are 6, and a rate of 50 then
    // pays 300.
    const double gameHours = period.TotalHours() * schedule.TimeSpeed();
    double rate = generator->Value();
    if (shouldBeMaximum) {
        // The maximum is the largest of the location's base income, the generator's sum and its
        // current value, so it never falls below the plain rate.
        rate = std::max({location.Info().MoneySoftBaseIncome(), generator->Sum(), generator->Value()});
    }
    const double amount = rate * gameHours;
    // An infinite or undefined amount is paid as 0, which keeps it out of the player's balance.
    money.push_back(std::make_unique<MoneyParam>(*soft, std::isfinite(amount) ? amount : 0.0));
    return money;
}

BankReward::ExitCounts BankController::GetRewardUnitsExitCount(engine::TimeSpan period,
                                                               bool useExitRequirements) const {
    BankReward::ExitCounts counts;
    const UnitsInfo::Records* records = nullptr;
    if (!unitsInfo.TryGet(location.Id(), records) || !records) return counts;
    if (useExitRequirements) {
        AddCountsWithRequirements(period.TotalDays(), counts);
    } else {
        AddCountsWithoutRequirements(period.TotalDays(), counts);
    }
    return counts;
}

// Shares each group's capacity among its kinds by spawn probability. Over 2 days with capacity 10,
// speed 1, a stay of 3 days and probability 0.5 out of a total of 1, the share is 2 * 10 * 0.5 / 4
// = 2.5, counted as 3.
void BankController::AddCountsWithRequirements(double periodDays, BankReward::ExitCounts& counts) const {
    for (const UnitsGroup* group : UnitsGroups::All()) {
        const int32_t capacity = units.GetCapacityIsolated(group);
        if (capacity <= 0) continue;
        std::vector<const UnitInfo*> kinds;
        float probabilities = 0;
        for (const auto& record : unitsInfo.Get(location.Id(), group)) {
            if (record->IsStayEndless() || record->AmountMax() <= 0) continue;
            const UnitId* required = record->ExitRequireUnitId();
            // A kind whose required unit is absent is left out of the total too, so the remaining
            // kinds take over its part.
            if (required && units.Get(required).empty()) continue;
            kinds.push_back(record.get());
            probabilities += record->SpawnProbability();
        }
        // Kinds that never arrive share nothing out.
        if (!(probabilities > 0)) continue;
        for (const UnitInfo* kind : kinds) {
            // The added day keeps the divisor above zero for a stay of 0 days.
            const double share = periodDays * capacity * schedule.TimeSpeed() * kind->SpawnProbability() /
                                 ((kind->StayDays() + 1.0) * probabilities);
            AddCount(counts, kind->Id(), share + RequiredRounding);
        }
    }
}

// A simpler estimate that ignores capacity, groups and required units. Over 3 days at speed 1,
// with probability 1 and a stay of 2 days, it gives 3 * 1.1 / 2 = 1.65, and with the rounding 1.9,
// counted as 1.
void BankController::AddCountsWithoutRequirements(double periodDays, BankReward::ExitCounts& counts) const {
    const UnitsInfo::Records* records = nullptr;
    if (!unitsInfo.TryGet(location.Id(), records) || !records) return;
    for (const auto& record : *records) {
        // The stay is the divisor below, so a stay of 0 days has to be skipped.
        if (record->IsStayEndless() || record->StayDays() == 0) continue;
        const double exits = periodDays * schedule.TimeSpeed() * record->SpawnProbability() *
                             static_cast<double>(ExitEstimateFactor) / record->StayDays();
        AddCount(counts, record->Id(), exits + PlainRounding);
    }
}

void BankController::ApplyReward(float multiplier) {
    // The copy shares ownership of both lists, so they stay valid if earning money sets off a new
    // reward meanwhile.
    const BankReward taken = reward.Value();
    if (taken.Money) {
        for (const auto& amount : *taken.Money) {
            if (!amount) continue;
            // The amount is changed on a clone, because the list is shared with whoever else holds
            // this reward. With a multiplier of 2, 300 is paid as 600.
            const std::unique_ptr<IMoney> paid = amount->Clone();
            paid->SetAmount(amount->Amount() * multiplier);
            trade.Earn(paid.get());
        }
    }
    if (taken.UnitExitsCount) {
        // The multiplier applies to money; exits are added as counted.
        for (const auto& [unit, count] : *taken.UnitExitsCount) units.AddExitsCount(unit, count);
    }
    // Comes last, since the absence change it causes recomputes the reward.
    location.Absence().Reset();
}

}  // namespace bw
