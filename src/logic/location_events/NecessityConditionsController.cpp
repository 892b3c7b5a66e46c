/*
 * Decides which modules a need event strikes. TryGetIsPassed stores the record and the
 * cancellation staff in members that the private methods read, then collects candidates, keeps
 * those where persisted guests live in the modules NeedModules names, and draws for each with the
 * addition from Factor. Candidates come either from a plain module condition or, for a
 * submodule-set condition, from RoomCandidates, which looks two levels below the top modules.
 */
#include "logic/location_events/NecessityConditionsController.h"

#include <algorithm>
#include <vector>

#include "framework/extensions/EnumerableExtensions.h"

namespace bw {

bool NecessityConditionsController::TryGetIsPassed(const LocationEventConditionInfo& conditionInfo,
                                                   Results& resultDatas) {
    // Cleared before the first check, so a false return leaves no results of an earlier call
    // behind.
    resultDatas.reset();
    info = dynamic_cast<const LocationEventNecessityCondionInfo*>(&conditionInfo);
    if (!info) return false;
    // Besides the cancellation check, this list tells RoomCandidates which rooms are occupied, so
    // it must be filled before Candidates runs.
    staffControllers = units.Get(info->CancellationUnitsGroup());
    if (bonuses.IsActive(info->CancellationBonus()) && !staffControllers.empty()) return false;
    if (info->Probability() <= 0) return false;
    const Modules candidates = Candidates();
    if (candidates.empty()) return false;

    const UnitsGroup* guestsGroup = nullptr;
    UnitsGroups::TryGet(GroupGuestsName, guestsGroup);
    Units guests;
    for (UnitController* unit : units.Get(guestsGroup)) {
        if (units.IsPersisted(*unit)) guests.push_back(unit);
    }
    // For a set condition the candidate is a room, and the module handed on for the units is the
    // top module above it. In the other case the candidate serves as both.
    const bool inRooms = dynamic_cast<const SpecificModuleWithSubmoduleCondition*>(info->ConditionModule());
    std::vector<LocationEventConditionResultData> results;
    for (ModuleController* candidate : candidates) {
        const Units homed = LocationEventModules::LivingIn(guests, NeedModules(*candidate));
        // A candidate without homed guests is dropped before the draw, so Factor gets at least one
        // guest.
        if (homed.empty()) continue;
        if (!LocationEventModules::Draw(draw, info->Probability(), Factor(homed))) continue;
        ModuleController* unitsModule = inRooms ? candidate->Parent() : candidate;
        results.emplace_back(candidate->Descriptor(), candidate, unitsModule, unitsModule);
    }
    if (results.empty()) return false;
    resultDatas = std::move(results);
    return true;
}

NecessityConditionsController::Modules NecessityConditionsController::Candidates() const {
    const IConditionModule* condition = info->ConditionModule();
    if (const auto* rooms = dynamic_cast<const SpecificModuleWithSubmoduleCondition*>(condition))
        return RoomCandidates(*rooms);
    return LocationEventModules::WithSubmodules(location, condition, [](const ModuleController& sub) {
        return !LocationEventModules::IsDefault(sub);
    });
}

// Works in two passes. The first gathers the occupied rooms and groups the owned furniture that
// belongs to the set or its additions; the second admits the room of each group that is complete,
// has an upgraded piece and contains the root piece.
NecessityConditionsController::Modules NecessityConditionsController::RoomCandidates(
    const SpecificModuleWithSubmoduleCondition& condition) const {
    const SpecificModulesCondition& set = condition.SpecificModuleIds();
    const auto& setIds = set.SpecificModuleIds();
    std::vector<ModuleController*> occupied;
    std::vector<Modules> groups;
    std::vector<int32_t> groupIndices;
    for (ModuleController* top : LocationEventModules::Owned(location, condition.ModuleId())) {
        for (ModuleController* room : top->Submodules()) {
            if (!room->IsOwned() || room->Info().Module() != set.ModuleId()) continue;
            if (LocationEventModules::AnyLivesIn(staffControllers, *room)) occupied.push_back(room);
            for (ModuleController* furniture : room->Submodules()) {
                const ModuleId* id = furniture->Info().Module();
                if (!furniture->IsOwned() ||
                    (!LocationEventModules::Contains(setIds, id) &&
                     !LocationEventModules::Contains(condition.AdditionModuleIds(), id)))
                    continue;
                const int32_t index = furniture->Descriptor().Index();
                // groupIndices and groups run in parallel: the entry at one position holds the
                // index shared by the furniture at the same position. Only the descriptor index is
                // compared, so pieces with an equal index land in one group, and the second pass
                // takes the room from the group's first piece.
                const auto found = std::ranges::find(groupIndices, index);
                if (found != groupIndices.end()) {
                    groups[static_cast<size_t>(found - groupIndices.begin())].push_back(furniture);
                } else {
                    groupIndices.push_back(index);
                    groups.push_back({furniture});
                }
            }
        }
    }
    Modules candidates;
    std::vector<ModuleController*> taken;
    for (const Modules& group : Randomize(groups)) {
        ModuleController* room = group.front()->Parent();
        // A quick rejection only. Additions count towards the size too, so a set of A and B with a
        // group of A and one addition passes here with 2 pieces and fails below because B is
        // absent.
        if (group.size() < setIds.size()) continue;
        if (std::ranges::find(occupied, room) == occupied.end()) continue;
        // A room may hold several complete groups. Just the first that passes enters it, or the
        // room would be drawn more than once; a group that fails does not block a later one.
        if (std::ranges::find(taken, room) != taken.end()) continue;
        const bool whole = std::ranges::all_of(setIds, [&group](const ModuleId* id) {
            return std::ranges::any_of(group,
                                       [id](const ModuleController* m) { return m->Info().Module() == id; });
        });
        if (!whole || !std::ranges::any_of(group, [](const ModuleController* m) {
                return LocationEventModules::IsUpgraded(*m);
            }))
            continue;
        // A set without its root piece has nothing to show the event on.
        const auto root = std::ranges::find_if(group, [&condition](const ModuleController* m) {
            return m->Info().Module() == condition.SubModuleRootId();
        });
        if (root == group.end()) continue;
        candidates.push_back((*root)->Parent());
        taken.push_back(room);
    }
    return candidates;
}

// Yields an empty list when the required parent is not found or the condition is of another kind.
// The candidate then has no homed guests and is skipped.
NecessityConditionsController::Modules NecessityConditionsController::NeedModules(
    ModuleController& candidate) const {
    const IModuleNecessityCondition* condition = info->NecessityConditionModule();
    if (const auto* self = dynamic_cast<const SelfModuleNecessity*>(condition))
        return LocationEventModules::OwnedSubmodules(candidate, self->NecessityModuleId());
    if (const auto* parent = dynamic_cast<const ParentModuleNecessity*>(condition)) {
        ModuleController* holder = nullptr;
        if (!candidate.TryGetParent(parent->ParentModuleId(), holder)) return {};
        return LocationEventModules::OwnedSubmodules(*holder, parent->NecessityModuleId());
    }
    return {};
}

// Finds the critical guest with the lowest value of the need and turns that value into the
// addition to the probability. Without a critical guest the result is 0, which leaves the
// candidate in the draw.
float NecessityConditionsController::Factor(const Units& homedGuests) const {
    const ParamId* need = info->ParamId();
    UnitController* neediest = nullptr;
    UnitNecessity* neediestView = nullptr;
    double lowest = 0;
    for (UnitController* guest : homedGuests) {
        UnitNecessity* view = nullptr;
        if (!necessities.TryGet(*guest, view) || !view->IsCritical(need)) continue;
        IParam* param = nullptr;
        // A guest that lacks the param counts as 1.0.
        const double value = guest->TryGetParam(need, param) ? param->Value() : 1.0;
        // On a tie the earlier guest stays: of critical guests at 0.3, 0.1 and 0.1 the second is
        // used. The test of neediest lets the first one in whatever its value, as lowest means
        // nothing until then.
        if (neediest && value >= lowest) continue;
        neediest = guest;
        neediestView = view;
        lowest = value;
    }
    if (!neediest) return 0.0f;
    // The threshold is read from the chosen guest's first necessity, with 1 used when the guest
    // has none.
    const float critical = neediestView->Necessities().empty()
                               ? 1.0f
                               : neediestView->Necessities().front().first->ThresholdCritical();
    // A threshold of 0 leaves nothing to measure against.
    if (critical == 0) return 0.0f;
    return EventProbability::CalculateFactor(static_cast<float>(lowest), critical, info->CoefficientMax());
}

}  // namespace bw
