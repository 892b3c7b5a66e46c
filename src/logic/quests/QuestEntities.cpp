/*
 * Computes the live values that quests count, each from a different source: module params, saved
 * area researches, saved talent levels or one param of the location. Every constructor resolves
 * its record and goal from the quest's scope, subscribes to its source and also evaluates the
 * present state, so a quest does not wait for the next change. Handlers recompute the value and
 * publish it through SetValue, which the quest observes. Dispose cuts the subscriptions and leaves
 * the last value readable.
 */
#include "logic/quests/QuestEntities.h"

#include <algorithm>

#include "engine/text/CompositeFormat.h"
#include "framework/localization/Localizator.h"

namespace bw {
namespace {

// The goal's param format, or the plain number for a param without a record.
std::string GoalParamText(const ParamGoalInfo& goal, double value) {
    return goal.ParamInfo() ? goal.ParamInfo()->FormatValue(value, false)
                            : engine::CompositeFormat::FormatInvariant("{0}", value);
}

// The localized names of the entries, duplicates removed, joined with ", ".
template <class TEntry>
std::string Names(const std::vector<const TEntry*>& entries) {
    // Compared after localization, so different ids with the same name appear once, in the order
    // first met.
    std::vector<std::string> names;
    for (const TEntry* entry : entries) {
        std::string name = Localizator::Get(entry->ToLocalizationId());
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    }
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

// The localized name of the module that the first listed research unlocks, when it is an area research.
std::string FirstAreaModule(const std::vector<const ResearchId*>& researchs,
                            const ResearchesController& researches) {
    ResearchesController::Record record;
    // The text is empty for an empty list, a research that is not found, another research kind or
    // a module without an id.
    if (researchs.empty() || !researches.TryGetResearchInfo(researchs.front(), record)) return {};
    const auto* area = dynamic_cast<const ModuleResearchInfo*>(record.get());
    return area && area->Module().Id() ? Localizator::Get(area->Module().Id()->ToLocalizationId())
                                       : std::string();
}

}  // namespace

ModuleEntity::ModuleEntity(engine::Container& container)
    : info(container.Resolve<ModuleEntityInfo>()),
      goal(container.Resolve<ParamGoalInfo>()),
      location(container.Resolve<LocationController>()),
      aggregator(goal.Aggregator()) {
    // The scene registers the location's modules; the walk waits for the registration to finish.
    if (location.IsRegistrationFinished()) {
        Walk();
    } else {
        registration = location.OnRegistrationFinished().Subscribe([this] {
            // Dropping the subscription first keeps the walk to a single run; a second one would
            // subscribe to the same modules again.
            registration = {};
            Walk();
        });
    }
}

void ModuleEntity::Walk() {
    for (ModuleController* module : location.RootModule().EnumerateDescending(true)) {
        if (!info.Match(module->Descriptor().Id())) continue;
        if (module->IsOwned()) {
            Watch(*module);
            continue;
        }
        // The param of a module that is not owned stays out of the fold until ownership arrives,
        // and the value is then recomputed at once.
        subscriptions.push_back(module->Owned().OnChanged().Subscribe([this, module](const bool& owned) {
            if (!owned) return;
            Watch(*module);
            Recompute();
        }));
    }
    Recompute();
}

// A module without the goal's param adds nothing. The pointer check keeps a param met twice,
// through two modules or a repeated change to owned, from being folded twice.
void ModuleEntity::Watch(ModuleController& module) {
    IParam* param = nullptr;
    if (!module.TryGetParam(goal.ParamId(), param) ||
        std::find(watched.begin(), watched.end(), param) != watched.end())
        return;
    watched.push_back(param);
    subscriptions.push_back(param->OnChanged().Subscribe([this](const double&) { Recompute(); }));
}

// Folds afresh from 0 instead of adjusting the old result, so no aggregator needs an inverse: with
// addition, params of 2 and 3 give 5, and after the 2 becomes 4 they give 7. With nothing watched
// the result is 0.
void ModuleEntity::Recompute() {
    double result = 0;
    for (const IParam* param : watched) result = aggregator(result, param->Value());
    SetValue(result);
}

// Runs again from the destructor after an explicit call, so each step must bear repetition. The
// handlers capture this and must be gone before the entity is.
void ModuleEntity::Dispose() {
    registration = {};
    subscriptions.clear();
    watched.clear();
}

std::vector<std::string> ModuleEntity::LocalizationArguments() const {
    return {Names(info.ModuleIds()), GoalParamText(goal, goal.Value()),
            GoalParamText(goal, goal.AggregatorNumber()), GoalParamText(goal, Value())};
}

ResearchAreaEntity::ResearchAreaEntity(engine::Container& container)
    : info(container.Resolve<ResearchAreaEntityInfo>()),
      goal(container.Resolve<ParamGoalInfo>()),
      researches(container.Resolve<ResearchesController>()),
      slot(container.Resolve<ResearchesSlot>()) {
    // The direct check that follows covers researches saved before this quest existed, whose
    // finish this handler did not see.
    finished = researches.OnResearchFinished().Subscribe([this](const IResearchInfo&) { Check(); });
    Check();
}

// An empty list passes as all saved and gives 1. The value is not set back to 0 here.
void ResearchAreaEntity::Check() {
    const auto& listed = info.ResearchIds();
    if (std::all_of(listed.begin(), listed.end(),
                    [this](const ResearchId* id) { return slot.IsSaveResearch(id); }))
        SetValue(1);
}

std::vector<std::string> ResearchAreaEntity::LocalizationArguments() const {
    return {Names(info.ResearchIds()), GoalParamText(goal, goal.Value()),
            FirstAreaModule(info.ResearchIds(), researches), GoalParamText(goal, Value())};
}

ResearchTalentEntity::ResearchTalentEntity(engine::Container& container)
    : info(container.Resolve<ResearchTalentEntityInfo>()),
      goal(container.Resolve<ResearchTalentGoalInfo>()),
      researches(container.Resolve<ResearchesController>()),
      slot(container.Resolve<ResearchesSlot>()) {
    finished = researches.OnResearchFinished().Subscribe([this](const IResearchInfo&) { Check(); });
    Check();
}

// Each level found overwrites the one before it: saved levels of 2, none and 4 give 4, while 4,
// none and 2 give 2.
void ResearchTalentEntity::Check() {
    int32_t result = 0;
    for (const ResearchId* id : info.ResearchIds()) {
        int32_t level = 0;
        if (slot.TryGetResearchLevel(id, level)) result = level;
    }
    SetValue(result);
}

std::vector<std::string> ResearchTalentEntity::LocalizationArguments() const {
    return {Names(info.ResearchIds()), goal.Format(goal.AggregatorNumber()),
            FirstAreaModule(info.ResearchIds(), researches), goal.Format(Value())};
}

UnitsEntity::UnitsEntity(engine::Container& container)
    : info(container.Resolve<UnitsEntityInfo>()), goal(container.Resolve<ParamGoalInfo>()) {
    IParam* param = nullptr;
    // Without the param there is no subscription either, so the value stays 0 for the entity's
    // whole life.
    if (!container.Resolve<IParamsContainer>().TryGetParam(goal.ParamId(), param)) return;
    changed = param->OnChanged().Subscribe([this](const double& value) { SetValue(value); });
    SetValue(param->Value());
}

std::vector<std::string> UnitsEntity::LocalizationArguments() const {
    return {Names(info.UnitsGroups()), GoalParamText(goal, goal.Value()),
            GoalParamText(goal, goal.AggregatorNumber()), GoalParamText(goal, Value())};
}

}  // namespace bw
