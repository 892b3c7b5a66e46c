#pragma once

#include <string>
#include <vector>

#include "data/IEntityInfo.h"
#include "data/ModuleId.h"
#include "data/ResearchId.h"
#include "data/UnitsGroup.h"

namespace bw {

// A param of the location's modules of the given kinds.
class ModuleEntityInfo final : public IEntityInfo {
public:
    ModuleEntityInfo(bool isRelative, std::vector<const ModuleId*> modules)
        : isRelative(isRelative), modules(std::move(modules)) {}

    // Each module kind's localization id, then "module".
    std::vector<std::string> EnumerateLocalizationSuffixes() const override;
    bool IsRelative() const override { return isRelative; }
    const std::vector<const ModuleId*>& ModuleIds() const { return modules; }
    bool Match(const ModuleId* moduleId) const;

    // The creator "Module": every positional argument that names a module kind; none without one.
    static void Register();

private:
    bool isRelative;
    std::vector<const ModuleId*> modules;
};

// Whether the listed area researches are done.
class ResearchAreaEntityInfo final : public IEntityInfo {
public:
    static constexpr const char* Key = "ResearchArea";

    ResearchAreaEntityInfo(bool isRelative, std::vector<const ResearchId*> researchs)
        : isRelative(isRelative), researchs(std::move(researchs)) {}

    // Each research's localization id followed by "area", then "researcharea".
    std::vector<std::string> EnumerateLocalizationSuffixes() const override;
    bool IsRelative() const override { return isRelative; }
    const std::vector<const ResearchId*>& ResearchIds() const { return researchs; }

    static void Register();

private:
    bool isRelative;
    std::vector<const ResearchId*> researchs;
};

// The level reached of the listed talents.
class ResearchTalentEntityInfo final : public IEntityInfo {
public:
    static constexpr const char* Key = "ResearchTalents";

    ResearchTalentEntityInfo(bool isRelative, std::vector<const ResearchId*> researchs)
        : isRelative(isRelative), researchs(std::move(researchs)) {}

    // Each research's localization id followed by "talent", then "researchtalents".
    std::vector<std::string> EnumerateLocalizationSuffixes() const override;
    bool IsRelative() const override { return isRelative; }
    const std::vector<const ResearchId*>& ResearchIds() const { return researchs; }

    static void Register();

private:
    bool isRelative;
    std::vector<const ResearchId*> researchs;
};

// A location param about units of the given groups (the groups name the quest only).
class UnitsEntityInfo final : public IEntityInfo {
public:
    static constexpr const char* Key = "Units";

    UnitsEntityInfo(bool isRelative, std::vector<const UnitsGroup*> groups)
        : isRelative(isRelative), unitsGroups(std::move(groups)) {}

    // Each group's localization id, then "units".
    std::vector<std::string> EnumerateLocalizationSuffixes() const override;
    bool IsRelative() const override { return isRelative; }
    const std::vector<const UnitsGroup*>& UnitsGroups() const { return unitsGroups; }

    static void Register();

private:
    bool isRelative;
    std::vector<const UnitsGroup*> unitsGroups;
};

}  // namespace bw
