#pragma once

#include <string>
#include <vector>

#include "data/modules/ModuleId.h"
#include "data/quests/IEntityInfo.h"
#include "data/research/ResearchId.h"
#include "data/units/UnitsGroup.h"

namespace bw {

// An entity named by a list of ids, counted from the quest's start or not.
template <class Id>
class ListedEntityInfo : public IEntityInfo {
public:
    bool IsRelative() const override { return isRelative; }

protected:
    ListedEntityInfo(bool isRelative, std::vector<const Id*> ids)
        : isRelative(isRelative), ids(std::move(ids)) {}

    const std::vector<const Id*>& Ids() const { return ids; }

private:
    bool isRelative;
    std::vector<const Id*> ids;
};

// A param of the location's modules of the given kinds.
class ModuleEntityInfo final : public ListedEntityInfo<ModuleId> {
public:
    ModuleEntityInfo(bool isRelative, std::vector<const ModuleId*> modules)
        : ListedEntityInfo(isRelative, std::move(modules)) {}

    // Each module kind's localization id, then "module".
    std::vector<std::string> EnumerateLocalizationSuffixes() const override;
    const std::vector<const ModuleId*>& ModuleIds() const { return Ids(); }
    bool Match(const ModuleId* moduleId) const;

    // The creator "Module": every positional argument that names a module kind; none without one.
    static void Register();
};

// Whether the listed area researches are done.
class ResearchAreaEntityInfo final : public ListedEntityInfo<ResearchId> {
public:
    static constexpr const char* Key = "ResearchArea";

    ResearchAreaEntityInfo(bool isRelative, std::vector<const ResearchId*> researchs)
        : ListedEntityInfo(isRelative, std::move(researchs)) {}

    // Each research's localization id followed by "area", then "researcharea".
    std::vector<std::string> EnumerateLocalizationSuffixes() const override;
    const std::vector<const ResearchId*>& ResearchIds() const { return Ids(); }

    static void Register();
};

// The level reached of the listed talents.
class ResearchTalentEntityInfo final : public ListedEntityInfo<ResearchId> {
public:
    static constexpr const char* Key = "ResearchTalents";

    ResearchTalentEntityInfo(bool isRelative, std::vector<const ResearchId*> researchs)
        : ListedEntityInfo(isRelative, std::move(researchs)) {}

    // Each research's localization id followed by "talent", then "researchtalents".
    std::vector<std::string> EnumerateLocalizationSuffixes() const override;
    const std::vector<const ResearchId*>& ResearchIds() const { return Ids(); }

    static void Register();
};

// A location param about units of the given groups (the groups name the quest only).
class UnitsEntityInfo final : public ListedEntityInfo<UnitsGroup> {
public:
    static constexpr const char* Key = "Units";

    UnitsEntityInfo(bool isRelative, std::vector<const UnitsGroup*> groups)
        : ListedEntityInfo(isRelative, std::move(groups)) {}

    // Each group's localization id, then "units".
    std::vector<std::string> EnumerateLocalizationSuffixes() const override;
    const std::vector<const UnitsGroup*>& UnitsGroups() const { return Ids(); }

    static void Register();
};

}  // namespace bw
