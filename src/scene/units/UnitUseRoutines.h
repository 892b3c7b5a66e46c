#pragma once

#include <memory>
#include <vector>

#include "data/modules/ModuleId.h"
#include "engine/objects/Handle.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "scene/units/MoveSpeed.h"

namespace bw {

class ModuleView;
class QueueView;
class UnitView;
class UsableModule;
class Usage;

// How a body chooses usable modules and uses them: the candidates of the use verbs, the use behaviour
// (walk to the slot, then use cycle after cycle until cancelled) and the queue behaviour (wait in the line
// until the head, then use). A behaviour's temporary changes are undone the moment its token is
// cancelled, so the next behaviour of the body starts from the body as it was.
class UnitUseRoutines {
public:
    // Seconds of scaled time between tries at the head of a line whose modules are all busy.
    static constexpr double RetrySeconds = 0.5;
    // Distances and speeds at or below this count as none.
    static constexpr float NonZero = 0.000244140625f;

    // The usable modules of the kind on the walk outwards from the body's home, nearest in the module tree
    // first, then nearest in a straight line; none without a home view.
    static std::vector<UsableModule*> NearHome(UnitView& body, const ModuleId* moduleId);
    // The usable modules of the kind below the parent's module (never on it), nearest in a straight line.
    static std::vector<UsableModule*> Below(UnitView& body, const ModuleId* moduleId, ModuleView& parent);

    // Whether the agent turns the body along its way; nothing for a body without an agent.
    static void SetUpdateRotation(UnitView& body, bool update);

    static engine::Task<> UseAsync(UnitView* body, std::shared_ptr<Usage> usage, MoveSpeed speed,
                                   bool reuseOnComplete, engine::CancellationToken token);
    static engine::Task<> QueueAsync(UnitView* body, engine::Handle<QueueView> queue, bool reuseOnComplete,
                                     engine::CancellationToken token);
};

}  // namespace bw
