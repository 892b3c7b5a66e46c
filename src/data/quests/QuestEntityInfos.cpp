/*
 * Builds the entity records of quests from their arguments and gives the suffixes of their text
 * keys. Each Register adds a creator that reads the relative flag and resolves the positional
 * names through Named; the record keeps the resulting ids, and Suffixes later turns them into key
 * parts.
 */
#include "data/quests/QuestEntityInfos.h"

#include <algorithm>
#include <memory>

#include "data/modules/ModuleIds.h"
#include "data/quests/QuestInfoFactory.h"
#include "data/research/ResearchIds.h"
#include "data/units/UnitsGroups.h"
#include "framework/extensions/To.h"

namespace bw {
namespace {

// A flag that is absent or cannot be read as a boolean counts as false.
bool IsRelativeArg(const QuestArgs& args) {
    const auto found = args.find("isRelative");
    return found != args.end() && To::Bool(found->second).value_or(false);
}

// The entries of the kind named by the positional arguments, in order; other arguments are dropped.
template <class TEnum, class TEntry>
std::vector<const TEntry*> Named(const QuestArgs& args) {
    std::vector<const TEntry*> entries;
    for (int position = 0;; ++position) {
        const auto found = args.find(std::to_string(position));
        // The first gap ends the list: with keys "0", "1" and "3", only the first two are read.
        if (found == args.end()) break;
        const TEntry* entry = nullptr;
        // An unknown name is skipped without ending the loop, so later names still count.
        if (TEnum::TryGet(found->second, entry)) entries.push_back(entry);
    }
    return entries;
}

// Ids "a" and "b" with `each` "area" and `general` "researcharea" give "aarea", "barea",
// "researcharea". The general part goes last as the fallback, and is the whole result when there
// are no entries.
template <class TEntry>
std::vector<std::string> Suffixes(const std::vector<const TEntry*>& entries, const std::string& each,
                                  const std::string& general) {
    std::vector<std::string> suffixes;
    for (const TEntry* entry : entries) suffixes.push_back(entry->ToLocalizationId() + each);
    suffixes.push_back(general);
    return suffixes;
}

}  // namespace

std::vector<std::string> ModuleEntityInfo::EnumerateLocalizationSuffixes() const {
    return Suffixes(Ids(), "", "module");
}

bool ModuleEntityInfo::Match(const ModuleId* moduleId) const {
    // Compares addresses, so the id must be the enumeration's own entry, not a copy.
    return std::find(Ids().begin(), Ids().end(), moduleId) != Ids().end();
}

void ModuleEntityInfo::Register() {
    QuestInfoFactory::Register("Module", [](const QuestArgs& args) -> std::shared_ptr<IEntityInfo> {
        auto modules = Named<bw::ModuleIds, ModuleId>(args);
        // Only this creator refuses an empty list; the other three still make a record, whose sole
        // suffix is the general one.
        if (modules.empty()) return nullptr;
        return std::make_shared<ModuleEntityInfo>(IsRelativeArg(args), std::move(modules));
    });
}

std::vector<std::string> ResearchAreaEntityInfo::EnumerateLocalizationSuffixes() const {
    return Suffixes(Ids(), "area", "researcharea");
}

void ResearchAreaEntityInfo::Register() {
    QuestInfoFactory::Register(Key, [](const QuestArgs& args) -> std::shared_ptr<IEntityInfo> {
        return std::make_shared<ResearchAreaEntityInfo>(IsRelativeArg(args),
                                                        Named<bw::ResearchIds, ResearchId>(args));
    });
}

std::vector<std::string> ResearchTalentEntityInfo::EnumerateLocalizationSuffixes() const {
    return Suffixes(Ids(), "talent", "researchtalents");
}

void ResearchTalentEntityInfo::Register() {
    // Uses the same research enumeration as the area creator; just the key and the record type
    // tell the two apart.
    QuestInfoFactory::Register(Key, [](const QuestArgs& args) -> std::shared_ptr<IEntityInfo> {
        return std::make_shared<ResearchTalentEntityInfo>(IsRelativeArg(args),
                                                          Named<bw::ResearchIds, ResearchId>(args));
    });
}

std::vector<std::string> UnitsEntityInfo::EnumerateLocalizationSuffixes() const {
    return Suffixes(Ids(), "", "units");
}

void UnitsEntityInfo::Register() {
    QuestInfoFactory::Register(Key, [](const QuestArgs& args) -> std::shared_ptr<IEntityInfo> {
        // Names are looked up among the unit groups, so the name of a single unit kind counts only
        // if a group bears it.
        return std::make_shared<UnitsEntityInfo>(IsRelativeArg(args),
                                                 Named<bw::UnitsGroups, UnitsGroup>(args));
    });
}

}  // namespace bw
