#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace bw {

class ConstructableModule;
class Construction;
class Moveable;
class MoveableAction;
class UnitView;

// How a body works at a place: carries a movable object from one end to the other, or builds on a
// constructable module until its build is done. Each makes its action the body's current one and ends it
// the moment its token is cancelled; a failure other than a cancellation is logged and ends the work.
class UnitWorkRoutines {
public:
    // The movable objects whose object name holds `match` (any case), nearest to the body first.
    static std::vector<Moveable*> Moveables(const UnitView& body, std::string_view match);
    // The constructable modules, fewest builders first, then nearest to completion: a remaining time of
    // 4096 s weighs as much as one builder.
    static std::vector<ConstructableModule*> Constructables(const UnitView& body);

    static engine::Task<> CarryAsync(UnitView* body, std::shared_ptr<MoveableAction> move, bool back,
                                     engine::CancellationToken token);
    static engine::Task<> BuildAsync(UnitView* body, std::shared_ptr<Construction> construction,
                                     engine::CancellationToken token);
};

}  // namespace bw
