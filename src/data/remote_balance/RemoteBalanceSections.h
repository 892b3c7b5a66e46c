#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "data/locations/LocationId.h"
#include "data/modules/ModuleId.h"
#include "data/params/ParamId.h"
#include "data/units/UnitId.h"
#include "engine/reflect/FieldVisitor.h"

// The sections of the clinic's remote balance. Each Read takes one JSON section (member names in any
// letter case, unknown members ignored) and throws std::invalid_argument for a member of the wrong kind,
// so that the caller can take the section from elsewhere. Records with defaults keep them for absent
// members; records made of a fixed list of members take 0, false or an empty text for an absent one.
// `context` names the value in the log lines of ids that name no entry.
namespace bw {

class BasePatientRevenue {
public:
    double Government() const { return government; }
    double Passive() const { return passive; }
    double Welcome() const { return welcome; }
    double Exit() const { return exit; }
    double SoftIncomePeriod() const { return softIncomePeriod; }

    static BasePatientRevenue Read(const nlohmann::json& section);
    void Fields(engine::FieldVisitor& v);

private:
    // The shipped defaults are single-precision numbers.
    double government = static_cast<float>(8.6);
    double passive = static_cast<float>(0.17);
    double welcome = 50;
    double exit = 200;
    double softIncomePeriod = 3600;
};

class TimeEstimations {
public:
    double RegistrationTime() const { return registrationTime; }
    double SecondRoomBuildTime() const { return secondRoomBuildTime; }

    static TimeEstimations Read(const nlohmann::json& section);
    void Fields(engine::FieldVisitor& v);

private:
    double registrationTime = 20;
    double secondRoomBuildTime = 120;
};

class Buildings {
public:
    double LaundryTargetRoom() const { return laundryTargetRoom; }
    double InfirmaryTargetRoom() const { return infirmaryTargetRoom; }
    double PsychotherapyTargetRoom() const { return psychotherapyTargetRoom; }
    double Psychotherapy2TargetRoom() const { return psychotherapy2TargetRoom; }
    double CoefficientA() const { return coefficientA; }
    double CoefficientB() const { return coefficientB; }

    static Buildings Read(const nlohmann::json& section);
    void Fields(engine::FieldVisitor& v);

private:
    double laundryTargetRoom = 20;
    double infirmaryTargetRoom = 20;
    double psychotherapyTargetRoom = 25;
    double psychotherapy2TargetRoom = 25;
    double coefficientA = 1.5;
    double coefficientB = 3;
};

// A room booster: its module kind, the revenue of its first stage and its price rate.
class BoostersBaseRevenue {
public:
    BoostersBaseRevenue() = default;
    BoostersBaseRevenue(std::string key, double revenue, double price, const std::string& context);

    const std::string& Key() const { return key; }
    // None when the key names no module kind.
    const ModuleId* Id() const { return id; }
    double Revenue() const { return revenue; }
    double Price() const { return price; }

    static BoostersBaseRevenue Read(const nlohmann::json& record, const std::string& context);
    void Fields(engine::FieldVisitor& v);

private:
    std::string key;
    const ModuleId* id = nullptr;
    double revenue = 0;
    double price = 0;
};

struct ParamValuePair {
    const ParamId* id = nullptr;
    double value = 0;

    const ParamId* Id() const { return id; }
    double Value() const { return value; }
};

// A pharmacy or psychotherapy booster: health per seance gained and seance length taken off per level,
// and its price rate. The params it changes are the "recovery" and "usageduration" params that exist.
class BoostersBaseRecovery {
public:
    BoostersBaseRecovery() = default;
    BoostersBaseRecovery(std::string key, double recovery, double usageDuration, double price,
                         const std::string& context);

    const std::vector<ParamValuePair>& Parameters() const { return parameters; }
    const std::string& Key() const { return key; }
    const ModuleId* Id() const { return id; }
    double Recovery() const { return recovery; }
    double UsageDuration() const { return usageDuration; }
    double Price() const { return price; }
    // The first pair of the param; false and 0 without one.
    bool TryGetParam(const ParamId* param, double& value) const;

    static BoostersBaseRecovery Read(const nlohmann::json& record, const std::string& context);
    void Fields(engine::FieldVisitor& v);

private:
    std::vector<ParamValuePair> parameters;
    std::string key;
    const ModuleId* id = nullptr;
    double recovery = 0;
    double usageDuration = 0;
    double price = 0;
};

class Boosters {
public:
    double BoosterRevenueCoefficient() const { return boosterRevenueCoefficient; }
    double BoosterPriceCoefficient() const { return boosterPriceCoefficient; }
    double PharmaBoosterPriceCoefficient() const { return pharmaBoosterPriceCoefficient; }
    double TherapistBoosterPriceCoefficient() const { return therapistBoosterPriceCoefficient; }
    const std::vector<BoostersBaseRevenue>& BoostersBaseRevenues() const { return boostersBaseRevenue; }
    const std::vector<BoostersBaseRecovery>& PharmaBoostersBase() const { return pharmaBoostersBase; }
    const std::vector<BoostersBaseRecovery>& TherapistBoostersBase() const { return therapistBoostersBase; }

    static Boosters Read(const nlohmann::json& section, const std::string& context);
    void Fields(engine::FieldVisitor& v);

private:
    double boosterRevenueCoefficient = 3;
    double boosterPriceCoefficient = static_cast<float>(0.2);
    double pharmaBoosterPriceCoefficient = static_cast<float>(1.1);
    double therapistBoosterPriceCoefficient = static_cast<float>(1.1);
    std::vector<BoostersBaseRevenue> boostersBaseRevenue;
    std::vector<BoostersBaseRecovery> pharmaBoostersBase;
    std::vector<BoostersBaseRecovery> therapistBoostersBase;
};

// Staff of one unit kind: how many a room needs and the salary of each per period.
class Employees {
public:
    Employees() = default;
    Employees(std::string key, double workLoad, double salary, const std::string& context);

    const std::string& Key() const { return key; }
    const UnitId* Id() const { return id; }
    double WorkLoad() const { return workLoad; }
    double Salary() const { return salary; }

    static Employees Read(const nlohmann::json& record, const std::string& context);
    void Fields(engine::FieldVisitor& v);

private:
    std::string key;
    const UnitId* id = nullptr;
    double workLoad = 0;
    double salary = 0;
};

class Staff {
public:
    const std::vector<bw::Employees>& Employees() const { return employees; }

    static Staff Read(const nlohmann::json& section, const std::string& context);
    void Fields(engine::FieldVisitor& v) { v("employees", employees); }

private:
    std::vector<bw::Employees> employees;
};

// The tuning of one location.
class LocationData {
public:
    const std::string& Key() const { return key; }
    const LocationId* Id() const { return id; }
    int32_t HealedPatients() const { return healedPatients; }
    float StartingBalance() const { return startingBalance; }
    float BasePatientRevenueCoefficient() const { return basePatientRevenueCoefficient; }
    float EmployeesSalaryCoefficient() const { return employeesSalaryCoefficient; }
    // 0 stands for 1: a location that sets no multiplier keeps the coefficient.
    float CoefficientAMultiplier() const { return coefficientAMultiplier == 0 ? 1 : coefficientAMultiplier; }
    float CoefficientBMultiplier() const { return coefficientBMultiplier == 0 ? 1 : coefficientBMultiplier; }
    float BoosterRevenueCoefficientMultiplier() const { return boosterRevenueCoefficientMultiplier; }
    float BoosterPriceCoefficientMultiplier() const { return boosterPriceCoefficientMultiplier; }
    int32_t LaundryTargetRoom() const { return laundryTargetRoom; }
    int32_t InfirmaryTargetRoom() const { return infirmaryTargetRoom; }
    int32_t PsychotherapyTargetRoom() const { return psychotherapyTargetRoom; }
    int32_t Psychotherapy2TargetRoom() const { return psychotherapy2TargetRoom; }
    float PatientHP() const { return patientHP; }

    static LocationData Read(const nlohmann::json& record, const std::string& context);
    void Fields(engine::FieldVisitor& v);

private:
    std::string key;
    const LocationId* id = nullptr;
    int32_t healedPatients = 0;
    float startingBalance = 0;
    float basePatientRevenueCoefficient = 0;
    float employeesSalaryCoefficient = 0;
    float coefficientAMultiplier = 0;
    float coefficientBMultiplier = 0;
    float boosterRevenueCoefficientMultiplier = 0;
    float boosterPriceCoefficientMultiplier = 0;
    int32_t laundryTargetRoom = 0;
    int32_t infirmaryTargetRoom = 0;
    int32_t psychotherapyTargetRoom = 0;
    int32_t psychotherapy2TargetRoom = 0;
    float patientHP = 0;
};

class LocationParameters {
public:
    // The starting soft money of a location without its own record.
    float StartingBalance() const { return startingBalance; }
    const std::vector<LocationData>& Locations() const { return locations; }
    // The first record of the location; false and none without one.
    bool TryGetLocation(const LocationId* location, const LocationData*& data) const;

    static LocationParameters Read(const nlohmann::json& section, const std::string& context);
    void Fields(engine::FieldVisitor& v);

private:
    float startingBalance = 0;
    std::vector<LocationData> locations;
};

// The seance of a treatment module without boosters.
class ModuleData {
public:
    float SeanceDurationBase() const { return seanceDurationBase; }
    float HPPerSeanceBase() const { return hpPerSeanceBase; }

    static ModuleData Read(const nlohmann::json& section);
    void Fields(engine::FieldVisitor& v);

private:
    float seanceDurationBase = 0;
    float hpPerSeanceBase = 0;
};

class PatientRecovery {
public:
    // None when the section names no such module.
    const std::optional<ModuleData>& Pharma() const { return pharma; }
    const std::optional<ModuleData>& Therapist() const { return therapist; }

    static PatientRecovery Read(const nlohmann::json& section);
    void Fields(engine::FieldVisitor& v);

private:
    std::optional<ModuleData> pharma;
    std::optional<ModuleData> therapist;
};

}  // namespace bw
