#pragma once

#include <memory>
#include <vector>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "scene/units/MoveSpeed.h"

namespace bw {

class CleanAction;
class GarbageItemView;
class UnitView;

// How a body cleans garbage: the items it may clean, nearest first, and the cleaning behaviour (walk to
// the item, then stand at it while the cleaning's progress runs to its end). What the behaviour changes on
// the body is undone the moment its token is cancelled.
class UnitCleanRoutines {
public:
    // The scene's items not yet cleaned, nearest to the body first (equal distances in spawn order).
    static std::vector<GarbageItemView*> Candidates(const UnitView& body);

    static engine::Task<> CleanAsync(UnitView* body, std::shared_ptr<CleanAction> cleaning, MoveSpeed speed,
                                     engine::CancellationToken token);
};

}  // namespace bw
