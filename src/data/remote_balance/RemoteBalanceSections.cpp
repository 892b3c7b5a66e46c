/*
 * Builds typed balance records from JSON through static Read methods and hands their stored values
 * to a visitor through Fields. Section records start default-built and pass their current value as
 * the fallback for each number, while records inside lists fall back to a literal 0. List records
 * also resolve their text key to an id pointer, which is why the context is handed down to them.
 * Nothing here catches, so an exception from a reader abandons the whole section and the caller
 * never sees a half-filled one.
 */
#include "data/remote_balance/RemoteBalanceSections.h"

#include <algorithm>

#include "data/locations/LocationIds.h"
#include "data/modules/ModuleIds.h"
#include "data/params/ParamIds.h"
#include "data/remote_balance/RemoteRecordReader.h"
#include "data/units/UnitIds.h"
#include "framework/infos/JsonMember.h"

namespace bw {
namespace {

using Json = nlohmann::json;

// T appears only in the result, so callers must name it. When the reader yields no list the result
// is an empty vector, which lets users of the records loop without testing for presence.
template <class T, class Read>
std::vector<T> ReadList(const Json& section, std::string_view name, const Read& read) {
    return RemoteRecordReader::List<T>(section, name, read).value_or(std::vector<T>{});
}

}  // namespace

// Each default comes from the fresh record, so the header stays the one place that holds it. A
// section of {"Welcome": 70} gives welcome 70 and leaves exit at 200 and softIncomePeriod at 3600.
BasePatientRevenue BasePatientRevenue::Read(const Json& section) {
    BasePatientRevenue record;
    record.government = JsonMember::Double(section, "Government", record.government);
    record.passive = JsonMember::Double(section, "Passive", record.passive);
    record.welcome = JsonMember::Double(section, "Welcome", record.welcome);
    record.exit = JsonMember::Double(section, "Exit", record.exit);
    record.softIncomePeriod = JsonMember::Double(section, "SoftIncomePeriod", record.softIncomePeriod);
    return record;
}

void BasePatientRevenue::Fields(engine::FieldVisitor& v) {
    v("government", government);
    v("passive", passive);
    v("welcome", welcome);
    v("exit", exit);
    v("softIncomePeriod", softIncomePeriod);
}

// An empty section is valid and gives 20 and 120.
TimeEstimations TimeEstimations::Read(const Json& section) {
    TimeEstimations record;
    record.registrationTime = JsonMember::Double(section, "RegistrationTime", record.registrationTime);
    record.secondRoomBuildTime =
        JsonMember::Double(section, "SecondRoomBuildTime", record.secondRoomBuildTime);
    return record;
}

void TimeEstimations::Fields(engine::FieldVisitor& v) {
    v("registrationTime", registrationTime);
    v("secondRoomBuildTime", secondRoomBuildTime);
}

// The target rooms are doubles with non-zero defaults here, whereas LocationData holds its own as
// integers that fall back to 0. A section of {"CoefficientA": 2} gives 2 for A and keeps 3 for B.
Buildings Buildings::Read(const Json& section) {
    Buildings record;
    record.laundryTargetRoom = JsonMember::Double(section, "LaundryTargetRoom", record.laundryTargetRoom);
    record.infirmaryTargetRoom =
        JsonMember::Double(section, "InfirmaryTargetRoom", record.infirmaryTargetRoom);
    record.psychotherapyTargetRoom =
        JsonMember::Double(section, "PsychotherapyTargetRoom", record.psychotherapyTargetRoom);
    record.psychotherapy2TargetRoom =
        JsonMember::Double(section, "Psychotherapy2TargetRoom", record.psychotherapy2TargetRoom);
    record.coefficientA = JsonMember::Double(section, "CoefficientA", record.coefficientA);
    record.coefficientB = JsonMember::Double(section, "CoefficientB", record.coefficientB);
    return record;
}

void Buildings::Fields(engine::FieldVisitor& v) {
    v("laundryTargetRoom", laundryTargetRoom);
    v("infirmaryTargetRoom", infirmaryTargetRoom);
    v("psychotherapyTargetRoom", psychotherapyTargetRoom);
    v("psychotherapy2TargetRoom", psychotherapy2TargetRoom);
    v("coefficientA", coefficientA);
    v("coefficientB", coefficientB);
}

BoostersBaseRevenue::BoostersBaseRevenue(std::string key, double revenue, double price,
                                         const std::string& context)
    : key(std::move(key)), revenue(revenue), price(price) {
    // this->key is required: the plain name means the parameter, which has already been moved
    // from, so the lookup would run on a moved-out string.
    id = RemoteRecordReader::Id<ModuleIds, ModuleId>(this->key, "Not found Module ", context);
}

// The constructor takes revenue and price as neighbouring doubles, so swapping them would still
// compile; keep the order in step with its signature.
BoostersBaseRevenue BoostersBaseRevenue::Read(const Json& record, const std::string& context) {
    return BoostersBaseRevenue(JsonMember::Text(record, "id"), JsonMember::Double(record, "revenue", 0),
                               JsonMember::Double(record, "price", 0), context);
}

// The visitor names differ from the JSON names: the text that Read takes from "id" is visited as
// "key", and "id" is the resolved pointer.
void BoostersBaseRevenue::Fields(engine::FieldVisitor& v) {
    v("key", key);
    v("id", id);
    v("revenue", revenue);
    v("price", price);
}

// Keeps the two effects both as plain numbers and as param pairs, so that they can be looked up by
// param. This is the only place that fills the pairs; a default-built record has none.
BoostersBaseRecovery::BoostersBaseRecovery(std::string key, double recovery, double usageDuration,
                                           double price, const std::string& context)
    : key(std::move(key)), recovery(recovery), usageDuration(usageDuration), price(price) {
    id = RemoteRecordReader::Id<ModuleIds, ModuleId>(this->key, "Not found Module ", context);
    const ParamId* param = nullptr;
    // A pair is added only when its param exists, so the list holds zero, one or two pairs,
    // recovery first. With both params present, a recovery of 5 and a usageDuration of 2 give the
    // pairs 5 and 2.
    if (ParamIds::TryGet("recovery", param)) parameters.push_back({param, recovery});
    if (ParamIds::TryGet("usageduration", param)) parameters.push_back({param, usageDuration});
}

bool BoostersBaseRecovery::TryGetParam(const ParamId* param, double& value) const {
    const auto found = std::find_if(parameters.begin(), parameters.end(),
                                    [param](const ParamValuePair& pair) { return pair.id == param; });
    // The output is written on failure as well, so no stale number survives. A stored 0 and a
    // missing param give the same value, and only the result tells them apart.
    value = found != parameters.end() ? found->value : 0;
    return found != parameters.end();
}

// Three doubles follow the key, in the order recovery, usageDuration, price; the compiler would
// not notice a mix-up.
BoostersBaseRecovery BoostersBaseRecovery::Read(const Json& record, const std::string& context) {
    return BoostersBaseRecovery(JsonMember::Text(record, "id"), JsonMember::Double(record, "recovery", 0),
                                JsonMember::Double(record, "usageDuration", 0),
                                JsonMember::Double(record, "price", 0), context);
}

void BoostersBaseRecovery::Fields(engine::FieldVisitor& v) {
    v("key", key);
    v("id", id);
    v("recovery", recovery);
    v("usageDuration", usageDuration);
    v("price", price);
}

// The four coefficients keep their defaults when absent, and the three lists become empty. An
// empty section thus gives 3 for the revenue coefficient and no boosters, and still counts as a
// section that was read.
Boosters Boosters::Read(const Json& section, const std::string& context) {
    Boosters record;
    record.boosterRevenueCoefficient =
        JsonMember::Double(section, "BoosterRevenueCoefficient", record.boosterRevenueCoefficient);
    record.boosterPriceCoefficient =
        JsonMember::Double(section, "BoosterPriceCoefficient", record.boosterPriceCoefficient);
    record.pharmaBoosterPriceCoefficient =
        JsonMember::Double(section, "PharmaBoosterPriceCoefficient", record.pharmaBoosterPriceCoefficient);
    record.therapistBoosterPriceCoefficient = JsonMember::Double(section, "TherapistBoosterPriceCoefficient",
                                                                 record.therapistBoosterPriceCoefficient);
    // ReadList passes its reader only the JSON element, so the lambdas add the context. Capturing
    // it by reference is fine because both are used up before this method returns.
    const auto revenue = [&context](const Json& e) { return BoostersBaseRevenue::Read(e, context); };
    const auto recovery = [&context](const Json& e) { return BoostersBaseRecovery::Read(e, context); };
    record.boostersBaseRevenue = ReadList<BoostersBaseRevenue>(section, "BoostersBaseRevenue", revenue);
    // Pharmacy and therapist boosters share one record layout, hence the same reader for both
    // lists.
    record.pharmaBoostersBase = ReadList<BoostersBaseRecovery>(section, "PharmaBoostersBase", recovery);
    record.therapistBoostersBase = ReadList<BoostersBaseRecovery>(section, "TherapistBoostersBase", recovery);
    return record;
}

void Boosters::Fields(engine::FieldVisitor& v) {
    v("boosterRevenueCoefficient", boosterRevenueCoefficient);
    v("boosterPriceCoefficient", boosterPriceCoefficient);
    v("pharmaBoosterPriceCoefficient", pharmaBoosterPriceCoefficient);
    v("therapistBoosterPriceCoefficient", therapistBoosterPriceCoefficient);
    v("boostersBaseRevenue", boostersBaseRevenue);
    v("pharmaBoostersBase", pharmaBoostersBase);
    v("therapistBoostersBase", therapistBoostersBase);
}

Employees::Employees(std::string key, double workLoad, double salary, const std::string& context)
    : key(std::move(key)), workLoad(workLoad), salary(salary) {
    // Staff keys are looked up among the units, not the modules as for boosters. this->key is
    // again needed because the parameter was moved from.
    id = RemoteRecordReader::Id<UnitIds, UnitId>(this->key, "Not found Unit ", context);
}

Employees Employees::Read(const Json& record, const std::string& context) {
    return Employees(JsonMember::Text(record, "id"), JsonMember::Double(record, "workLoad", 0),
                     JsonMember::Double(record, "salary", 0), context);
}

void Employees::Fields(engine::FieldVisitor& v) {
    v("key", key);
    v("id", id);
    v("workLoad", workLoad);
    v("salary", salary);
}

Staff Staff::Read(const Json& section, const std::string& context) {
    Staff record;
    // The bw:: prefix is needed: inside Staff the plain name Employees finds the getter, which
    // hides the class.
    record.employees = ReadList<bw::Employees>(
        section, "Employees", [&context](const Json& e) { return bw::Employees::Read(e, context); });
    return record;
}

LocationData LocationData::Read(const Json& record, const std::string& context) {
    LocationData data;
    data.key = JsonMember::Text(record, "id");
    // The id is derived from the key, so the key must be read first.
    data.id = RemoteRecordReader::Id<LocationIds, LocationId>(data.key, "Not found Location ", context);
    data.healedPatients = JsonMember::Int32(record, "healedPatients", 0);
    data.startingBalance = JsonMember::Float(record, "startingBalance", 0);
    data.basePatientRevenueCoefficient = JsonMember::Float(record, "basePatientRevenueCoefficient", 0);
    data.employeesSalaryCoefficient = JsonMember::Float(record, "employeesSalaryCoefficient", 0);
    // An absent multiplier is stored as 0, and the getters of these two turn that 0 into 1. The
    // booster multipliers below are returned as stored, so an absent one reads as 0.
    data.coefficientAMultiplier = JsonMember::Float(record, "coefficientAMultiplier", 0);
    data.coefficientBMultiplier = JsonMember::Float(record, "coefficientBMultiplier", 0);
    data.boosterRevenueCoefficientMultiplier =
        JsonMember::Float(record, "boosterRevenueCoefficientMultiplier", 0);
    data.boosterPriceCoefficientMultiplier =
        JsonMember::Float(record, "boosterPriceCoefficientMultiplier", 0);
    data.laundryTargetRoom = JsonMember::Int32(record, "laundryTargetRoom", 0);
    data.infirmaryTargetRoom = JsonMember::Int32(record, "infirmaryTargetRoom", 0);
    data.psychotherapyTargetRoom = JsonMember::Int32(record, "psychotherapyTargetRoom", 0);
    data.psychotherapy2TargetRoom = JsonMember::Int32(record, "psychotherapy2TargetRoom", 0);
    data.patientHP = JsonMember::Float(record, "patientHP", 0);
    return data;
}

// Visits the stored fields, not the getters: an unset coefficientAMultiplier is shown as 0
// although CoefficientAMultiplier() returns 1.
void LocationData::Fields(engine::FieldVisitor& v) {
    v("key", key);
    v("id", id);
    v("healedPatients", healedPatients);
    v("startingBalance", startingBalance);
    v("basePatientRevenueCoefficient", basePatientRevenueCoefficient);
    v("employeesSalaryCoefficient", employeesSalaryCoefficient);
    v("coefficientAMultiplier", coefficientAMultiplier);
    v("coefficientBMultiplier", coefficientBMultiplier);
    v("boosterRevenueCoefficientMultiplier", boosterRevenueCoefficientMultiplier);
    v("boosterPriceCoefficientMultiplier", boosterPriceCoefficientMultiplier);
    v("laundryTargetRoom", laundryTargetRoom);
    v("infirmaryTargetRoom", infirmaryTargetRoom);
    v("psychotherapyTargetRoom", psychotherapyTargetRoom);
    v("psychotherapy2TargetRoom", psychotherapy2TargetRoom);
    v("patientHP", patientHP);
}

// Compares ids by address, so a null location matches the first record whose id is null. The
// result points into this object's vector; RemoteBalanceInfo replaces its sections when a new
// value arrives, so do not keep the pointer beyond that.
bool LocationParameters::TryGetLocation(const LocationId* location, const LocationData*& data) const {
    const auto found =
        std::find_if(locations.begin(), locations.end(),
                     [location](const LocationData& record) { return record.Id() == location; });
    data = found != locations.end() ? &*found : nullptr;
    return data != nullptr;
}

LocationParameters LocationParameters::Read(const Json& section, const std::string& context) {
    LocationParameters record;
    record.startingBalance = JsonMember::Float(section, "StartingBalance", record.startingBalance);
    // Duplicate records of a location are not filtered here; TryGetLocation then returns the
    // earliest of them.
    record.locations = ReadList<LocationData>(
        section, "Locations", [&context](const Json& e) { return LocationData::Read(e, context); });
    return record;
}

void LocationParameters::Fields(engine::FieldVisitor& v) {
    v("startingBalance", startingBalance);
    v("locations", locations);
}

// A missing member leaves 0: {"HPPerSeanceBase": 5} gives 5 health per seance and a duration of 0.
ModuleData ModuleData::Read(const Json& section) {
    ModuleData record;
    record.seanceDurationBase = JsonMember::Float(section, "SeanceDurationBase", record.seanceDurationBase);
    record.hpPerSeanceBase = JsonMember::Float(section, "HPPerSeanceBase", record.hpPerSeanceBase);
    return record;
}

void ModuleData::Fields(engine::FieldVisitor& v) {
    v("seanceDurationBase", seanceDurationBase);
    v("hpPerSeanceBase", hpPerSeanceBase);
}

// An absent module stays none, while an empty object gives a record with both numbers 0, so test
// the optional and not the numbers to learn whether the module was named.
PatientRecovery PatientRecovery::Read(const Json& section) {
    PatientRecovery record;
    if (const Json* pharma = JsonMember::Object(section, "Pharma")) record.pharma = ModuleData::Read(*pharma);
    if (const Json* therapist = JsonMember::Object(section, "Therapist")) {
        record.therapist = ModuleData::Read(*therapist);
    }
    return record;
}

void PatientRecovery::Fields(engine::FieldVisitor& v) {
    v("pharma", pharma);
    v("therapist", therapist);
}

}  // namespace bw
