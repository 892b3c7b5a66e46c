#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/locations/LocationId.h"
#include "data/params/ParamEffects.h"
#include "data/params/ParamsContainerId.h"
#include "data/units/UnitId.h"
#include "data/units/UnitsGroupInfo.h"
#include "engine/text/TimeSpan.h"

namespace bw {

// One kind of unit at one location, a row of the units table: how many start there and may be there, how
// long a patient stays and is isolated, how likely a delivery brings one, and what its arrival, stay and
// discharge do to the location's params (the stay effects also give its own params their defaults). The
// table's recache joins it with its group and presentation records. Read-only during play but for the
// amounts, which the remote balance rewrites once per run.
class UnitInfo {
public:
    static constexpr int32_t EndlessStayDays = 2147483647;

    UnitInfo(const bw::LocationId* location, const UnitId* unit) : location(location), unit(unit) {}

    const bw::LocationId* LocationId() const { return location; }
    const UnitId* Id() const { return unit; }
    int32_t AmountInitial() const { return amountInitial; }
    void SetAmountInitial(int32_t value) { amountInitial = value; }
    int32_t AmountMax() const { return amountMax; }
    void SetAmountMax(int32_t value) { amountMax = value; }
    int32_t StayDays() const { return stayDays; }
    int32_t IsolationHours() const { return isolationHours; }
    // The days or hours as a duration, the longest duration for more than it holds.
    engine::TimeSpan StayDuration() const;
    engine::TimeSpan IsolationDuration() const;
    // Whole days (hours) of the duration, truncated toward zero.
    void SetStayDuration(engine::TimeSpan duration);
    void SetIsolationDuration(engine::TimeSpan duration);
    float SpawnProbability() const { return spawnProbability; }
    const std::string& PassiveAbility() const { return passiveAbility; }
    const ParamEffects& EnterEffects() const { return enter; }
    const ParamEffects& ExitEffects() const { return exit; }
    const ParamEffects& StayEffects() const { return stay; }

    // The Recovery value at which a patient is healed: stay days × 100.
    int64_t StayParamThreshold() const { return static_cast<int64_t>(stayDays) * 100; }
    bool IsStayEndless() const { return stayDays == EndlessStayDays; }

    // Set by the recache: never none once the record is in a table.
    const UnitsGroupInfo* GroupInfo() const { return groupInfo; }
    const UnitsGroupInfo::IdInfo* IdInfo() const { return idInfo; }
    const bw::ParamsContainerId* ParamsContainerId() const { return paramsContainerId; }
    const UnitsGroup* Group() const { return groupInfo ? groupInfo->Group() : nullptr; }
    const UnitId* ExitRequireUnitId() const { return groupInfo ? groupInfo->ExitRequireUnitId() : nullptr; }
    const ModuleId* HomeModuleId() const { return groupInfo ? groupInfo->HomeModuleId() : nullptr; }
    // The id record's picture when set, else the group's.
    const std::string& Icon() const;
    const std::string& Avatar() const;
    // The id record's colour unless it is clear, else the group's.
    engine::Color IconColor() const;
    // The templates of the first id record of the group record listing `id`; empty without one.
    std::vector<std::string> GetTemplates(const UnitId* id) const;

private:
    friend class UnitsInfo;
    friend class UnitsTableReader;

    const bw::LocationId* location;
    const UnitId* unit;
    int32_t amountInitial = 0;
    int32_t amountMax = 0;
    int32_t stayDays = 0;
    int32_t isolationHours = 0;
    float spawnProbability = 0;
    std::string passiveAbility;
    ParamEffects enter;
    ParamEffects exit;
    ParamEffects stay;
    const UnitsGroupInfo* groupInfo = nullptr;
    const UnitsGroupInfo::IdInfo* idInfo = nullptr;
    const bw::ParamsContainerId* paramsContainerId = nullptr;
};

}  // namespace bw
