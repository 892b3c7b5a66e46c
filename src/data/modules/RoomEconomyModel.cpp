/*
 * Calculates the economy of a location for a given number of rooms n: healing time, revenue,
 * salaries, profit, build time, and the prices of rooms and boosters. The chain runs from booster
 * stages to the health that pharmacies and therapists deliver, then to healing time, patient
 * revenue, total revenue and finally the price. Inputs come from the remote balance, the module
 * and unit tables and a shared state with the location's limits. Nothing is cached here, so each
 * call works the chain out again. A missing balance section throws, while a missing location
 * record mostly falls back to neutral values.
 */
#include "data/modules/RoomEconomyModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "data/modules/ModulesInfo.h"
#include "data/remote_balance/RemoteBalanceInfo.h"
#include "data/units/UnitsInfo.h"

namespace bw {
namespace {

// Returns a reference into the optional itself, so it is good only while the balance keeps that
// section.
template <class T>
const T& Required(const std::optional<T>& section, const char* name) {
    if (!section) throw std::runtime_error(std::string("the balance has no \"") + name + "\" section");
    return *section;
}

}  // namespace

RoomEconomyModel::RoomEconomyModel(const RemoteBalanceInfo& balance, const ModulesInfo& modules,
                                   const UnitsInfo* units, const RoomEconomyState& state)
    : balance(balance), modules(modules), units(units), state(state) {}

// The default rounding mode of the platform rounds ties to even.
double RoomEconomyModel::Round2(double x) {
    // Ties go to the even digit: 0.125 becomes 12.5, then 12, and gives 0.12, while 0.375 gives
    // 0.38.
    return std::nearbyint(x * 100) / 100;
}

double RoomEconomyModel::Round0(double x) {
    return std::nearbyint(x);
}

double RoomEconomyModel::GetRoundBig(double x, bool isAwayZero) {
    // Rounding to one decimal first lets fractions just under a half go up: 2.46 becomes 2.5 and
    // so 3, where plain rounding gives 2. A value of 2.44 becomes 2.4 and gives 2.
    const double r = std::nearbyint(x * 10) / 10;
    const double t = std::trunc(r);
    if (r - t >= 0.5) return t + 1;
    // Positive ties have gone up already, so the flag matters only for negative ones: -2.5 gives
    // -3 with it and -2 without.
    return isAwayZero ? std::round(x) : std::nearbyint(x);
}

int32_t RoomEconomyModel::ToInt(double x) {
    // Must come before the cast, which is undefined for NaN and infinity. The stage formulas rely
    // on it to get 0 out of a division by zero. Finite values are cut toward zero and held in
    // range: 2.9 gives 2 and 3e9 gives 2147483647.
    if (!std::isfinite(x)) return 0;
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(x, low, high));
}

int32_t RoomEconomyModel::Div(int32_t a, int32_t b) {
    if (b == 0) return 0;
    // The one quotient that leaves the range.
    if (b == -1) return a == std::numeric_limits<int32_t>::min() ? a : -a;
    return a / b;
}

int32_t RoomEconomyModel::Mod(int32_t a, int32_t b) {
    // Together with Div, which gives 0 here, this keeps a = quotient × b + remainder true for a
    // zero divisor.
    if (b == 0) return a;
    // The smallest int32_t modulo -1 is undefined in C++, though the remainder by -1 is 0 for
    // every number.
    if (b == -1) return 0;
    return a % b;
}

const BasePatientRevenue& RoomEconomyModel::Revenue() const {
    return Required(balance.BasePatientRevenue(), "BasePatientRevenue");
}
const TimeEstimations& RoomEconomyModel::Times() const {
    return Required(balance.TimeEstimations(), "TimeEstimations");
}
const Buildings& RoomEconomyModel::BuildingsSection() const {
    return Required(balance.Buildings(), "Buildings");
}
const Boosters& RoomEconomyModel::BoostersSection() const {
    return Required(balance.Boosters(), "Boosters");
}
const Staff& RoomEconomyModel::StaffSection() const {
    return Required(balance.Staff(), "Staff");
}
// Throws when either the outer section or the nested one is missing, and the message names which.
const ModuleData& RoomEconomyModel::Pharma() const {
    return Required(Required(balance.PatientRecovery(), "PatientRecovery").Pharma(),
                    "PatientRecovery.Pharma");
}
const ModuleData& RoomEconomyModel::Therapist() const {
    return Required(Required(balance.PatientRecovery(), "PatientRecovery").Therapist(),
                    "PatientRecovery.Therapist");
}
// For callers that need the target rooms and have no neutral value to fall back on, unlike the
// coefficients below.
const LocationData& RoomEconomyModel::RequiredLocationData() const {
    if (!state.currentLocationData) throw std::runtime_error("the location has no balance record");
    return *state.currentLocationData;
}

// Without a location record the coefficients are 1, which leaves the products they enter
// unchanged.
double RoomEconomyModel::RevenueCoefficient() const {
    return state.currentLocationData ? state.currentLocationData->BasePatientRevenueCoefficient() : 1.0;
}
double RoomEconomyModel::SalaryCoefficient() const {
    return state.currentLocationData ? state.currentLocationData->EmployeesSalaryCoefficient() : 1.0;
}
double RoomEconomyModel::BoosterRevenueMultiplier() const {
    return state.currentLocationData ? state.currentLocationData->BoosterRevenueCoefficientMultiplier() : 1.0;
}
double RoomEconomyModel::BoosterPriceMultiplier() const {
    return state.currentLocationData ? state.currentLocationData->BoosterPriceCoefficientMultiplier() : 1.0;
}
// The record's build-time multipliers already stand for 1 when they are 0.
double RoomEconomyModel::CoefficientAMultiplier() const {
    return state.currentLocationData ? state.currentLocationData->CoefficientAMultiplier() : 1.0;
}
double RoomEconomyModel::CoefficientBMultiplier() const {
    return state.currentLocationData ? state.currentLocationData->CoefficientBMultiplier() : 1.0;
}
double RoomEconomyModel::PatientHP() const {
    return state.currentLocationData ? state.currentLocationData->PatientHP() : 100.0;
}

int32_t RoomEconomyModel::GetCurrentBoosterStage(int32_t n, int32_t maxModuleCount,
                                                 int32_t boostersMaxStage) {
    // Splits the rooms evenly among the stages and rounds up. With 30 rooms and 5 stages a stage
    // spans 6 rooms, so room 6 is still stage 1 and room 7 is stage 2. The cast to double keeps
    // uneven spans exact, and zero stages give stage 0 instead of an integer division by zero.
    return ToInt(std::ceil(n / (static_cast<double>(maxModuleCount) / boostersMaxStage)));
}

// The number of stages is the number of grades of the kind's first record at the current location;
// further instances are not looked at. It throws when there is no such record, also for a null id.
int32_t RoomEconomyModel::GetBoosterMaxStage(const ModuleId* boosterId) const {
    const ModulesInfo::KindLists* lists = nullptr;
    if (modules.TryGet(state.currentLocationId, lists)) {
        const auto found = lists->find(boosterId);
        if (found != lists->end() && !found->second.empty())
            return static_cast<int32_t>(found->second.front()->Grades().size());
    }
    throw std::runtime_error("the location has no module " + (boosterId ? boosterId->Name() : "null"));
}

double RoomEconomyModel::GetCurrentBoosterStagePharma(int32_t n) const {
    // The same rule as GetCurrentBoosterStage with the pharmacies' own stage count. The result is
    // a whole number despite its type.
    return ToInt(std::ceil(n / (static_cast<double>(state.roomMaxCount) / state.boostersMaxStagePharma)));
}

// Capped at the pharmacies' largest stage, not the psychotherapy rooms' own.
int32_t RoomEconomyModel::GetCurrentBoosterStageTherapist(int32_t n, int32_t target) const {
    if (n < target) return 0;
    const double perStage =
        static_cast<double>(state.roomMaxCount - target) / state.boostersMaxStagePsychotherapist;
    // The + 1 counts the target room itself. With 30 rooms, target 10 and 4 stages a stage spans 5
    // rooms, so room 10 gives stage 1 and room 15, at 6 / 5, gives stage 2.
    return std::min(ToInt(std::ceil((n - target + 1) / perStage)), state.boostersMaxStagePharma);
}

double RoomEconomyModel::GetBoostersBonus(const ParamId* param,
                                          const std::vector<BoostersBaseRecovery>& boosters) const {
    double sum = 0;
    for (const BoostersBaseRecovery& booster : boosters) {
        double value = 0;
        // A booster without the param adds nothing, so the sum is 0 when none of them carries it.
        if (booster.TryGetParam(param, value)) sum += value;
    }
    return sum;
}

double RoomEconomyModel::GetHPPerSeancePharma(int32_t n) const {
    return GetBoostersBonus(balance.IDs().HealthId(), BoostersSection().PharmaBoostersBase()) *
               GetCurrentBoosterStagePharma(n) +
           Pharma().HPPerSeanceBase();
}

// The bonus is taken off the base once per stage: base 60, bonus 5 and stage 3 give 45. The
// balance has to keep the result above 0, as the methods below divide by it.
double RoomEconomyModel::GetSeanceDurationPharma(int32_t n) const {
    return Pharma().SeanceDurationBase() -
           GetBoostersBonus(balance.IDs().UsageDurationId(), BoostersSection().PharmaBoostersBase()) *
               GetCurrentBoosterStagePharma(n);
}

double RoomEconomyModel::GetMaxDailyHPPharma(int32_t n) const {
    return GetHPPerSeancePharma(n) * (state.pharmaSessionDuration * 2 / GetSeanceDurationPharma(n));
}

double RoomEconomyModel::GetPharmaOverLoadRoomsNumber(int32_t n) const {
    // With a session duration of 360 and a seance of 45 this gives 360 / 45 × 0.5 = 4. The block
    // methods compare it with a number of rooms to choose their formula.
    return Round2(state.pharmaSessionDuration / GetSeanceDurationPharma(n) * 0.5);
}

double RoomEconomyModel::GetHPPerSeanceTherapist(int32_t n, int32_t target) const {
    return GetCurrentBoosterStageTherapist(n, target) *
               GetBoostersBonus(balance.IDs().HealthId(), BoostersSection().TherapistBoostersBase()) +
           Therapist().HPPerSeanceBase();
}

double RoomEconomyModel::GetSeanceDurationTherapist(int32_t n, int32_t target) const {
    return Therapist().SeanceDurationBase() -
           GetCurrentBoosterStageTherapist(n, target) *
               GetBoostersBonus(balance.IDs().UsageDurationId(), BoostersSection().TherapistBoostersBase());
}

int32_t RoomEconomyModel::GetWorkersMax() const {
    std::shared_ptr<UnitInfo> unit;
    if (!units || !units->TryGet(state.currentLocationId, balance.IDs().PsychotherapistId(), unit) || !unit)
        return 0;
    // Whole division drops the rest: 7 units over 2 therapists give 3. A therapist count of 0
    // gives 0.
    return Div(unit->AmountMax(), state.maxPsychotherapistCount);
}

// No worker before the first target room, whichever target is asked for.
int32_t RoomEconomyModel::GetPsychotherapyWorkers(int32_t n, int32_t target) const {
    if (RequiredLocationData().PsychotherapyTargetRoom() > n) return 0;
    // Workers grow in proportion to the rooms past the target and are rounded up. With 30 rooms,
    // target 10 and 4 workers at most, room 20 gives 10 × 4 / 20 = 2, room 30 gives all 4, and the
    // target room itself gives 0.
    return ToInt(
        std::ceil((n - target) * (static_cast<double>(GetWorkersMax()) / (state.roomMaxCount - target))));
}

double RoomEconomyModel::GetMaxDailyHPTherapist(int32_t n, int32_t target, double hpPerSeance) const {
    // Stops before the worker formula, which would turn negative for a room below the target.
    if (n < target) return 0;
    return state.psychotherapistSessionDuration / GetSeanceDurationTherapist(n, target) * hpPerSeance *
           GetPsychotherapyWorkers(n, target);
}

double RoomEconomyModel::GetNoOverLoadBlockHeal(double hp, int32_t n) const {
    // Worked example: 100 health, 5 per seance, room 13 and blocks of 10 give 100 / 10 = 10, then
    // 10 / (2 × 3) = 1.67, and times 360 about 600. The remainder of n, not n itself, is what
    // counts.
    return hp / (2 * GetHPPerSeancePharma(n)) / (2.0 * Mod(n, state.blockRoomsMax)) * 360;
}

double RoomEconomyModel::GetOverLoadBlockHeal(double hp, double pharma, double therapistOne,
                                              double therapistTwo) {
    // All sources share the patient's health: 100 / (150 + 50 + 0) × 360 = 180.
    return Round2(hp / (pharma + therapistOne + therapistTwo) * 360);
}

// The second term takes the health per seance of the first target room.
void RoomEconomyModel::TherapistTerms(int32_t n, double& one, double& two) const {
    one = two = 0;
    // Both terms are 0 by now, so a location without a record simply has no therapists. Going on
    // would reach GetPsychotherapyWorkers, which throws without the record.
    if (!state.currentLocationData) return;
    const int32_t t1 = state.currentLocationData->PsychotherapyTargetRoom();
    const int32_t t2 = state.currentLocationData->Psychotherapy2TargetRoom();
    const double h = GetHPPerSeanceTherapist(n, t1);
    // A target room below 1 leaves its term at 0.
    if (t1 >= 1) one = Round2(GetMaxDailyHPTherapist(n, t1, h));
    if (t2 >= 1) two = Round2(GetMaxDailyHPTherapist(n, t2, h));
}

double RoomEconomyModel::GetBlockHealMax(int32_t n, int32_t target) const {
    if (GetPharmaOverLoadRoomsNumber(target) >= state.blockRoomsMax)
        return GetNoOverLoadBlockHeal(PatientHP(), n);
    double one = 0;
    double two = 0;
    TherapistTerms(n, one, two);
    // Only the first therapist term counts here; the second is passed as 0, in contrast to
    // GetBlockHealLatest.
    return GetOverLoadBlockHeal(PatientHP(), GetMaxDailyHPPharma(n), one, 0);
}

double RoomEconomyModel::GetBlockHealLatest(int32_t n, int32_t target) const {
    // The limit is the number of rooms in the block that target falls in, not the full block size:
    // target 13 with blocks of 10 compares against 3.
    if (GetPharmaOverLoadRoomsNumber(target) >= Mod(target, state.blockRoomsMax))
        return GetNoOverLoadBlockHeal(PatientHP(), n);
    double one = 0;
    double two = 0;
    TherapistTerms(n, one, two);
    return GetOverLoadBlockHeal(PatientHP(), GetMaxDailyHPPharma(n), one, two);
}

int32_t RoomEconomyModel::GetFullBuildedBlocks(int32_t n) const {
    return Div(n, state.blockRoomsMax);
}

int32_t RoomEconomyModel::GetLatestBuildedBlockRoomsNumber(int32_t n) const {
    return Mod(n, state.blockRoomsMax);
}

double RoomEconomyModel::GetHealTime(int32_t n) const {
    const double a = GetBlockHealMax(n, state.blockRoomsMax);
    const int32_t q = GetFullBuildedBlocks(n);
    const int32_t r = GetLatestBuildedBlockRoomsNumber(n);
    // Blocks work side by side, so their rates are added, not their times. Two full blocks at 60
    // and a started one at 40 give 1 / (2 / 60 + 1 / 40), rounded to 17.14; without a started
    // block 60 / 2 = 30. n has to be at least 1, or there is no block to divide by.
    const double b = r >= 1 ? 1 / (q / a + 1 / GetBlockHealLatest(n, n)) : a / q;
    return Round2(b);
}

double RoomEconomyModel::GetTotalIncomePatient(int32_t n) const {
    const double c = RevenueCoefficient();
    const BasePatientRevenue& revenue = Revenue();
    // Only the part that depends on the healing time is rounded; the welcome and exit parts go in
    // as they are.
    return c * revenue.Welcome() + c * revenue.Exit() + Round2(c * revenue.Passive() * GetHealTime(n));
}

double RoomEconomyModel::GetTotalPatientStayTime(int32_t n) const {
    return GetHealTime(n) + Times().RegistrationTime();
}

double RoomEconomyModel::GetPatientRevenue(int32_t n) const {
    return GetTotalIncomePatient(n) / GetTotalPatientStayTime(n);
}

double RoomEconomyModel::GetRoomRevenuePatient(int32_t n) const {
    return GetPatientRevenue(n) * 2;
}

double RoomEconomyModel::GetRoomRevenue(int32_t n) const {
    return GetPatientRevenue(n) * 2 * n;
}

double RoomEconomyModel::GetBoosterRevenue(int32_t n, double baseRevenue, const ModuleId* boosterId) const {
    const double base = BoosterRevenueMultiplier() * BoostersSection().BoosterRevenueCoefficient();
    const int32_t stage = std::min(GetCurrentBoosterStage(n, state.roomMaxCount, state.boostersMaxStage),
                                   GetBoosterMaxStage(boosterId));
    // The first stage leaves the base revenue as it is, and each further stage multiplies it once
    // more: base 2, stage 3 and revenue 10 give 2 × 2 × 10 = 40. The stage is capped by the grades
    // the module really has, so a booster without records at the location makes this throw.
    return std::pow(base, stage - 1) * baseRevenue;
}

double RoomEconomyModel::GetRevenueBoosters(int32_t n) const {
    double sum = 0;
    for (const BoostersBaseRevenue& booster : state.boostersRemoteDataOnLocation)
        sum += GetBoosterRevenue(n, booster.Revenue(), booster.Id());
    // The sum is the boosters' revenue for one room at this stage, hence the factor n.
    return n * sum;
}

double RoomEconomyModel::GetTotalRevenue(int32_t n) const {
    return GetRevenueBoosters(n) + GetRoomRevenue(n) + RevenueCoefficient() * Revenue().Government();
}

// Staff numbers are made whole per group before the salary is applied: a work load of 0.41 over 6
// rooms is 2.46, which GetRoundBig turns into 3 salaries. The total is rounded once, at the end.
double RoomEconomyModel::GetTotalSalaries(int32_t n) const {
    double sum = 0;
    for (const Employees& employees : StaffSection().Employees())
        sum += SalaryCoefficient() * employees.Salary() * GetRoundBig(employees.WorkLoad() * n, true);
    return Round2(sum);
}

double RoomEconomyModel::GetTotalProfit(int32_t n) const {
    return GetTotalRevenue(n) - GetTotalSalaries(n);
}

double RoomEconomyModel::GetRoomBuildTime(int32_t n) const {
    const Buildings& buildings = BuildingsSection();
    // The power takes n - 1, so room 1 with a positive exponent costs just the fixed time. With A
    // = 10, B = 2 and both multipliers 1, room 4 adds 10 × 9 = 90 to it. Below room 1 the base is
    // negative, which gives NaN for a fractional exponent.
    return CoefficientAMultiplier() * buildings.CoefficientA() *
               std::pow(n - 1.0, CoefficientBMultiplier() * buildings.CoefficientB()) +
           Times().SecondRoomBuildTime();
}

double RoomEconomyModel::GetRoomPrice(int32_t n) const {
    // The price is the profit at n rooms over the time the room takes to build, so it turns
    // negative where salaries exceed revenue.
    return (GetTotalRevenue(n) - GetTotalSalaries(n)) * GetRoomBuildTime(n);
}

int32_t RoomEconomyModel::GetFirstLevel(int32_t stage, int32_t maxStage) const {
    // The reverse of GetCurrentBoosterStage: with 30 rooms and 5 stages, stage 1 starts at room 1
    // and stage 2 at 6 + 1 = 7. The two must change together.
    return ToInt(std::floor(static_cast<double>(state.roomMaxCount) / maxStage * (stage - 1) + 1));
}

int32_t RoomEconomyModel::GetFirstLevelTherapiry(int32_t stage, int32_t maxStage, int32_t target) const {
    // Starts at the target itself, with no + 1, to match GetCurrentBoosterStageTherapist: with 30
    // rooms, target 10 and 4 stages, stage 1 starts at room 10 and stage 2 at room 15.
    return ToInt(
        std::floor(static_cast<double>(state.roomMaxCount - target) / maxStage * (stage - 1) + target));
}

double RoomEconomyModel::GetBoosterPrice(int32_t firstLevel, double rate) const {
    // Only this booster price takes the location's multiplier and is rounded; the pharmacy and
    // therapist prices below do neither.
    return Round2(BoosterPriceMultiplier() *
                  (GetRoomPrice(firstLevel) * rate * BoostersSection().BoosterPriceCoefficient()));
}

double RoomEconomyModel::GetBoosterPricePharma(int32_t firstLevel, double rate) const {
    return GetRoomPrice(firstLevel) * (BoostersSection().PharmaBoosterPriceCoefficient() * rate);
}

double RoomEconomyModel::GetBoosterPriceTherapist(int32_t firstLevel, double rate) const {
    return GetRoomPrice(firstLevel) * (BoostersSection().TherapistBoosterPriceCoefficient() * rate);
}

}  // namespace bw
