#pragma once

#include <cstdint>
#include <vector>

#include "data/locations/LocationId.h"
#include "data/modules/ModuleId.h"
#include "data/params/ParamId.h"
#include "data/remote_balance/RemoteBalanceSections.h"

namespace bw {

class ModulesInfo;
class RemoteBalanceInfo;
class UnitsInfo;

// What the room economy knows of the location being priced; the price step fills it per location.
struct RoomEconomyState {
    const LocationId* currentLocationId = nullptr;
    std::vector<BoostersBaseRevenue> boostersRemoteDataOnLocation;
    const LocationData* currentLocationData = nullptr;
    int32_t roomMaxCount = 0;
    int32_t blocksCount = 0;
    int32_t blockRoomsMax = 0;
    int32_t maxPsychotherapistCount = 0;
    double pharmaSessionDuration = 0;
    double psychotherapistSessionDuration = 0;
    int32_t boostersMaxStage = 0;
    int32_t boostersMaxStagePharma = 0;
    int32_t boostersMaxStagePsychotherapist = 0;
};

// The economy of one room of a location, as functions of the room number n (its position among the
// location's rooms): what the room earns per period from patients, boosters and the state, what its staff
// costs, how long the next room takes to build and how long a patient needs to heal, and the prices that
// follow. Nothing is cached: every call recomputes its whole tree from the balance's current sections and
// the state, so both must be set before a call.
//
// Double divisions by zero follow IEEE arithmetic, so a price may come out infinite or not a number; the
// caller decides what to do with it. Integer divisions and remainders by zero give 0 and the dividend.
// A value turned into an integer that is not finite gives 0 (a stage or a level that cannot be told is
// none); a finite one out of range is held at the nearest bound. A section the balance lacks, a location
// record where a function needs one, or a booster kind without records throws std::runtime_error.
class RoomEconomyModel {
public:
    RoomEconomyModel(const RemoteBalanceInfo& balance, const ModulesInfo& modules, const UnitsInfo* units,
                     const RoomEconomyState& state);

    // To 2 decimals, and to an integer, ties to even.
    static double Round2(double x);
    static double Round0(double x);
    // To an integer, rounding up from .45 on: x to 1 decimal (ties to even) that reaches the next half
    // rounds up; otherwise x to an integer, ties away from zero or to even.
    static double GetRoundBig(double x, bool isAwayZero);
    // The integer of a double as the model takes it: 0 when not finite, held within the 32-bit range.
    static int32_t ToInt(double x);

    // Booster stages.
    static int32_t GetCurrentBoosterStage(int32_t n, int32_t maxModuleCount, int32_t boostersMaxStage);
    int32_t GetBoosterMaxStage(const ModuleId* boosterId) const;
    double GetCurrentBoosterStagePharma(int32_t n) const;
    int32_t GetCurrentBoosterStageTherapist(int32_t n, int32_t target) const;
    double GetBoostersBonus(const ParamId* param, const std::vector<BoostersBaseRecovery>& boosters) const;

    // Pharmacy.
    double GetHPPerSeancePharma(int32_t n) const;
    double GetSeanceDurationPharma(int32_t n) const;
    double GetMaxDailyHPPharma(int32_t n) const;
    double GetPharmaOverLoadRoomsNumber(int32_t n) const;

    // Psychotherapy, from the target room `target`.
    double GetHPPerSeanceTherapist(int32_t n, int32_t target) const;
    double GetSeanceDurationTherapist(int32_t n, int32_t target) const;
    int32_t GetWorkersMax() const;
    int32_t GetPsychotherapyWorkers(int32_t n, int32_t target) const;
    double GetMaxDailyHPTherapist(int32_t n, int32_t target, double hpPerSeance) const;

    // Healing.
    double GetNoOverLoadBlockHeal(double hp, int32_t n) const;
    static double GetOverLoadBlockHeal(double hp, double pharma, double therapistOne, double therapistTwo);
    double GetBlockHealMax(int32_t n, int32_t target) const;
    double GetBlockHealLatest(int32_t n, int32_t target) const;
    int32_t GetFullBuildedBlocks(int32_t n) const;
    int32_t GetLatestBuildedBlockRoomsNumber(int32_t n) const;
    double GetHealTime(int32_t n) const;

    // Revenue and cost.
    double GetTotalIncomePatient(int32_t n) const;
    double GetTotalPatientStayTime(int32_t n) const;
    double GetPatientRevenue(int32_t n) const;
    double GetRoomRevenuePatient(int32_t n) const;
    double GetRoomRevenue(int32_t n) const;
    double GetBoosterRevenue(int32_t n, double baseRevenue, const ModuleId* boosterId) const;
    double GetRevenueBoosters(int32_t n) const;
    double GetTotalRevenue(int32_t n) const;
    double GetTotalSalaries(int32_t n) const;
    double GetTotalProfit(int32_t n) const;
    double GetRoomBuildTime(int32_t n) const;

    // Prices.
    double GetRoomPrice(int32_t n) const;
    int32_t GetFirstLevel(int32_t stage, int32_t maxStage) const;
    int32_t GetFirstLevelTherapiry(int32_t stage, int32_t maxStage, int32_t target) const;
    double GetBoosterPrice(int32_t firstLevel, double rate) const;
    double GetBoosterPricePharma(int32_t firstLevel, double rate) const;
    double GetBoosterPriceTherapist(int32_t firstLevel, double rate) const;

private:
    // The location factors: from the location record when there is one, else 1 (the patient's health
    // target 100).
    double RevenueCoefficient() const;
    double SalaryCoefficient() const;
    double BoosterRevenueMultiplier() const;
    double BoosterPriceMultiplier() const;
    double CoefficientAMultiplier() const;
    double CoefficientBMultiplier() const;
    double PatientHP() const;
    // The two therapist terms of room n: both 0 without a location record.
    void TherapistTerms(int32_t n, double& one, double& two) const;
    // Integer division and remainder, by zero giving 0 and the dividend.
    static int32_t Div(int32_t a, int32_t b);
    static int32_t Mod(int32_t a, int32_t b);

    const bw::BasePatientRevenue& Revenue() const;
    const bw::TimeEstimations& Times() const;
    const bw::Buildings& BuildingsSection() const;
    const bw::Boosters& BoostersSection() const;
    const bw::Staff& StaffSection() const;
    const ModuleData& Pharma() const;
    const ModuleData& Therapist() const;
    const LocationData& RequiredLocationData() const;

    const RemoteBalanceInfo& balance;
    const ModulesInfo& modules;
    const UnitsInfo* units;
    const RoomEconomyState& state;
};

}  // namespace bw
