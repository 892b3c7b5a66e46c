#pragma once

#include <set>

#include "core/time/TimeController.h"
#include "data/research/ResearchId.h"
#include "data/research/ResearchesInfo.h"
#include "engine/objects/Lifetime.h"

namespace bw {

// The research timers of the whole game, watched from the moment the game clock exists: a research
// whose timer ends before any location listens (it ran out while the game was closed, and the clock
// synchronized early) is kept as ended until a location finishes it. Timers and levels are shared by
// the locations, so an ended research is applied once: the first location that finishes it takes it,
// and the others bring their modules up to the saved levels when they are shown. Main thread only.
class ResearchTimers {
public:
    ResearchTimers(const ResearchesInfo& info, TimeController& time);
    ResearchTimers(const ResearchTimers&) = delete;
    ResearchTimers& operator=(const ResearchTimers&) = delete;

    // Ended and not yet taken, in id order.
    const std::set<const ResearchId*>& Ended() const { return ended; }
    // True once for each ending of the research's timer: for the location that applies it.
    bool TryTake(const ResearchId* id) { return ended.erase(id) > 0; }

private:
    std::set<const ResearchId*> ended;
    engine::Lifetime life;
};

}  // namespace bw
