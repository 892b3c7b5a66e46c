#pragma once

#include <vector>

#include "data/locations/LocationId.h"
#include "data/modules/ModuleId.h"
#include "data/params/ParamId.h"
#include "engine/assets/Asset.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// A value of one param.
class ModuleParamInfo {
public:
    ModuleParamInfo() = default;
    ModuleParamInfo(const bw::ParamId* paramId, double value) : paramId(paramId), value(value) {}

    const bw::ParamId* ParamId() const { return paramId; }
    double Value() const { return value; }

    void Fields(engine::FieldVisitor& v) {
        v("paramId", paramId);
        v("value", value);
    }

protected:
    const bw::ParamId* paramId = nullptr;
    double value = 0;
};

// A param value per grade index, and the flat value for the grades past the list.
class GradingModuleParamInfo final : public ModuleParamInfo {
public:
    GradingModuleParamInfo() = default;
    GradingModuleParamInfo(const bw::ParamId* paramId, double value, std::vector<double> gradeValue)
        : ModuleParamInfo(paramId, value), gradeValue(std::move(gradeValue)) {}

    const std::vector<double>& GradesValues() const { return gradeValue; }
    double GetLvlParamValue(int level) const {
        return level < static_cast<int>(gradeValue.size()) ? gradeValue[static_cast<size_t>(level)] : value;
    }

    void Fields(engine::FieldVisitor& v) {
        ModuleParamInfo::Fields(v);
        v("gradeValue", gradeValue);
    }

private:
    std::vector<double> gradeValue;
};

// A module of the location that gains from the premium module.
class DependModuleParamInfo {
public:
    const bw::ModuleId* ModuleId() const { return moduleId; }
    const std::vector<GradingModuleParamInfo>& ParamsInfos() const { return paramsInfos; }

    void Fields(engine::FieldVisitor& v) {
        v("moduleId", moduleId);
        v("paramsInfos", paramsInfos);
    }

private:
    const bw::ModuleId* moduleId = nullptr;
    std::vector<GradingModuleParamInfo> paramsInfos;
};

// At one location: the values the premium module's own after effects take, and the modules that gain.
class PremiumModuleLocationParamInfo {
public:
    const bw::LocationId* LocationId() const { return locationId; }
    const std::vector<ModuleParamInfo>& PremiumModuleParamInfos() const { return premiumModuleParamInfos; }
    const std::vector<DependModuleParamInfo>& DependModuleParamInfos() const {
        return dependModuleParamInfos;
    }

    void Fields(engine::FieldVisitor& v) {
        v("locationId", locationId);
        v("premiumModuleParamInfos", premiumModuleParamInfos);
        v("dependModuleParamInfos", dependModuleParamInfos);
    }

private:
    const bw::LocationId* locationId = nullptr;
    std::vector<ModuleParamInfo> premiumModuleParamInfos;
    std::vector<DependModuleParamInfo> dependModuleParamInfos;
};

class PremiumModuleDependentInfo {
public:
    const bw::ModuleId* ModuleId() const { return moduleId; }
    const std::vector<PremiumModuleLocationParamInfo>& LocationInfos() const { return locationInfos; }

    void Fields(engine::FieldVisitor& v) {
        v("moduleId", moduleId);
        v("locationInfos", locationInfos);
    }

private:
    const bw::ModuleId* moduleId = nullptr;
    std::vector<PremiumModuleLocationParamInfo> locationInfos;
};

// Per premium module and location, what owning it does to its own effects and to its dependent modules.
class DependentPremiumModulesInfo final : public engine::Asset {
public:
    const std::vector<PremiumModuleDependentInfo>& ModuleInfos() const { return moduleInfos; }
    // The first record of the premium module; false and none without one.
    bool TryGet(const ModuleId* moduleId, const PremiumModuleDependentInfo*& info) const;

    void Fields(engine::FieldVisitor& v) override { v("moduleInfos", moduleInfos); }

private:
    std::vector<PremiumModuleDependentInfo> moduleInfos;
};

}  // namespace bw
