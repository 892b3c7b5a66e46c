#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/location_events/LocationEventCrashVariantInfo.h"
#include "data/messages/IncomeMessage.h"
#include "data/modules/ModuleId.h"
#include "data/params/ParamId.h"
#include "data/units/UnitsGroup.h"
#include "engine/reflect/IReflected.h"
#include "framework/infos/ScriptableEnum.h"

namespace bw {

class LocationEventConsequencesInfo;

// What a location event does to a module it strikes. Each kind is served by its own executor. An entry of
// its own enumeration; only its kinds are authored.
class LocationEventConsequenceInfo
    : public ScriptableEnum<LocationEventConsequencesInfo, LocationEventConsequenceInfo>::Entry {
protected:
    LocationEventConsequenceInfo() = default;
};

// Equipment of the struck module breaks down.
class LocationEventConsequencesCrashModuleInfo final : public LocationEventConsequenceInfo {
public:
    const LocationEventCrashVariantInfo* VariantInfo() const { return variantInfo; }
    void Fields(engine::FieldVisitor& v) override { v("variantInfo", variantInfo); }

private:
    const LocationEventCrashVariantInfo* variantInfo = nullptr;
};

// Units of a group living in one module kind are sent away.
class ConsequencesModuleUnitsDismissalInfo final : public LocationEventConsequenceInfo {
public:
    enum class DismissalType : int32_t { First = 0, All = 1, Random = 2, Half = 3 };

    const ModuleId* TargetModuleId() const { return targeModuleId; }
    const UnitsGroup* UnitGroupId() const { return unitGroupId; }
    bool IsUnpersist() const { return isUnpersist; }
    bool IsSilentUnpersist() const { return isSilentUnpersist; }
    DismissalType DismissalMethod() const { return dismissalMethod; }

    void Fields(engine::FieldVisitor& v) override {
        v("targeModuleId", targeModuleId);
        v("unitGroupId", unitGroupId);
        v("isUnpersist", isUnpersist);
        v("isSilentUnpersist", isSilentUnpersist);
        v("DismissalMethod", dismissalMethod);
    }

private:
    const ModuleId* targeModuleId = nullptr;
    const UnitsGroup* unitGroupId = nullptr;
    bool isUnpersist = true;
    bool isSilentUnpersist = true;
    DismissalType dismissalMethod = DismissalType::First;
};

// How many units of a whole group are sent away; only its kinds are authored.
class AllUnitsDismissal : public engine::IReflected {
public:
    const UnitsGroup* UnitGroupId() const { return unitGroupId; }
    bool IsOnceForSchedule() const { return isOnceForSchedule; }
    const std::vector<const UnitsGroup*>& AffectedGroupIds() const { return affectedGroupIds; }

    void Fields(engine::FieldVisitor& v) override {
        v("unitGroupId", unitGroupId);
        v("isOnceForSchedule", isOnceForSchedule);
        v("affectedGroupIds", affectedGroupIds);
    }

private:
    const UnitsGroup* unitGroupId = nullptr;
    bool isOnceForSchedule = false;
    std::vector<const UnitsGroup*> affectedGroupIds;
};

// A share of the group's units, in per cent.
class AllPercentUnitsDismissal final : public AllUnitsDismissal {
public:
    float Percent() const { return percent; }
    void Fields(engine::FieldVisitor& v) override {
        AllUnitsDismissal::Fields(v);
        v("percent", percent);
    }

private:
    float percent = 0;
};

// Half as many units as `ratio` per module of a kind below the struck module, always leaving one.
class AllModuleEqualUnitsDismissal final : public AllUnitsDismissal {
public:
    const bw::ModuleId* ModuleId() const { return moduleId; }
    int32_t Ratio() const { return ratio; }
    void Fields(engine::FieldVisitor& v) override {
        AllUnitsDismissal::Fields(v);
        v("moduleId", moduleId);
        v("ratio", ratio);
    }

private:
    const bw::ModuleId* moduleId = nullptr;
    int32_t ratio = 0;
};

// Units of a whole group are sent away.
class ConsequencesAllUnitsDismissalInfo final : public LocationEventConsequenceInfo {
public:
    const AllUnitsDismissal* Info() const { return info.get(); }
    bool IsUnpersist() const { return isUnpersist; }
    bool IsSilentUnpersist() const { return isSilentUnpersist; }

    void Fields(engine::FieldVisitor& v) override {
        v("info", info);
        v("isUnpersist", isUnpersist);
        v("isSilentUnpersist", isSilentUnpersist);
    }

private:
    std::shared_ptr<AllUnitsDismissal> info;
    bool isUnpersist = true;
    bool isSilentUnpersist = true;
};

// A param of the units of a group living in one module kind is set to a value.
class LocationEventConsequencesParameterFallingInfo final : public LocationEventConsequenceInfo {
public:
    const ModuleId* HomeModule() const { return homeModule; }
    const UnitsGroup* Group() const { return unitsGroup; }
    const bw::ParamId* ParamId() const { return paramId; }
    double Value() const { return value; }

    void Fields(engine::FieldVisitor& v) override {
        v("homeModule", homeModule);
        v("unitsGroup", unitsGroup);
        v("paramId", paramId);
        v("value", value);
    }

private:
    const ModuleId* homeModule = nullptr;
    const UnitsGroup* unitsGroup = nullptr;
    const bw::ParamId* paramId = nullptr;
    double value = 0;
};

// A share of the money, in per cent of the balance when the event's message is closed.
class ConsequencesBalanceFineInfo final : public LocationEventConsequenceInfo {
public:
    const bw::ParamId* ParamId() const { return paramId; }
    float Percent() const { return percent; }
    bool IsOnceForSchedule() const { return isOnceForSchedule; }
    const IncomeMessage& FineMessage() const { return fineMessage; }

    void Fields(engine::FieldVisitor& v) override {
        v("paramId", paramId);
        v("percent", percent);
        v("isOnceForSchedule", isOnceForSchedule);
        v("fineMessage", fineMessage);
    }

private:
    const bw::ParamId* paramId = nullptr;
    float percent = 0;
    bool isOnceForSchedule = false;
    IncomeMessage fineMessage;
};

// The enumeration of every consequence record.
class LocationEventConsequencesInfo
    : public ScriptableEnum<LocationEventConsequencesInfo, LocationEventConsequenceInfo> {};

}  // namespace bw
