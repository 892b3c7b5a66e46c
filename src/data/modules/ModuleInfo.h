#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/locations/LocationId.h"
#include "data/modules/ModuleCommonInfo.h"
#include "data/modules/ModuleGrade.h"
#include "data/modules/ModuleId.h"

namespace bw {

// The configuration of one module instance at one location: whether it is a VIP module and its grades,
// grade 1 first. Its position among the location's records of its kind and its kind's presentation are
// set when the module table is indexed.
class ModuleInfo {
public:
    using Grade = ModuleGrade;

    ModuleInfo(const LocationId* location, const ModuleId* module) : location(location), module(module) {}
    // A record with one grade whose three lists are empty: the stand-in for a module without a row.
    static ModuleInfo Mock(const LocationId* location, const ModuleId* module);

    const LocationId* Location() const { return location; }
    const ModuleId* Module() const { return module; }
    bool IsVip() const { return isVip; }
    void SetVip(bool value) { isVip = value; }
    int32_t Index() const { return index; }
    const std::vector<Grade>& Grades() const { return grades; }
    std::vector<Grade>& MutableGrades() { return grades; }
    void AddGrade(Grade grade) { grades.push_back(std::move(grade)); }
    // Grade 0 for a negative index, the last grade for an index at or past the end; there must be one.
    const Grade& GetGrade(int32_t gradeIndex) const;

    // The lower-case kind name, and that name followed by "_desc".
    const std::string& LocalizationNameId() const;
    const std::string& LocalizationDescriptionId() const;
    const ModuleCommonInfo* Common() const { return common; }
    std::string Icon() const { return common ? common->icon : std::string(); }
    std::string Preview() const { return common ? common->preview : std::string(); }

private:
    friend class ModulesInfo;

    const LocationId* location;
    const ModuleId* module;
    bool isVip = false;
    mutable std::string localizationNameId;
    mutable std::string localizationDescriptionId;
    int32_t index = 0;
    std::vector<Grade> grades;
    const ModuleCommonInfo* common = nullptr;
};

}  // namespace bw
