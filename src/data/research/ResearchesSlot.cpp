/*
 * Keeps research levels in completeResearches; names in the older researches list join it at level
 * 1 only when TryGetResearchLevel runs, while the other methods look at the dictionary alone.
 */
#include "data/research/ResearchesSlot.h"

#include <memory>

namespace bw {

std::map<std::string, int32_t> ResearchesSlot::Researches() const {
    std::map<std::string, int32_t> levels;
    for (const auto& [name, level] : completeResearches) levels.emplace(name, level->Value());
    return levels;
}

void ResearchesSlot::SaveResearch(const ResearchId* id) {
    if (!id) return;
    if (auto level = completeResearches.Get(id->Name())) {
        // Raises the value inside the existing entry instead of replacing it, so a holder of that
        // ReactiveValue sees the new level.
        level->SetValue(level->Value() + 1);
    } else {
        completeResearches.Add(id->Name(), std::make_shared<ReactiveValue<int32_t>>(1));
    }
    SetDirty();
}

bool ResearchesSlot::TryGetResearchLevel(const ResearchId* id, int32_t& level) {
    for (const std::string& name : researches) {
        // A key already present is left alone: a talent at level 3 does not fall back to 1, and
        // repeated calls add nothing.
        if (!completeResearches.ContainsKey(name))
            completeResearches.Add(name, std::make_shared<ReactiveValue<int32_t>>(1));
    }
    const auto saved = id ? completeResearches.Get(id->Name()) : nullptr;
    level = saved ? saved->Value() : 0;
    return saved != nullptr;
}

bool ResearchesSlot::IsSaveResearch(const ResearchId* id) const {
    return id && completeResearches.ContainsKey(id->Name());
}

void ResearchesSlot::Migrate(const LocationSlot& locationSlot) {
    for (const auto& [name, level] : locationSlot.Researches()) {
        if (!completeResearches.ContainsKey(name))
            completeResearches.Add(name, std::make_shared<ReactiveValue<int32_t>>(level));
    }
}

void ResearchesSlot::ClearAllResearch() {
    // Names already taken over into completeResearches keep their levels there.
    researches.clear();
    SetDirty();
}

}  // namespace bw
