/*
 * Registers one expiry listener per research record at construction, tied to life, which puts the
 * id into ended.
 */
#include "logic/research/ResearchTimers.h"

namespace bw {

ResearchTimers::ResearchTimers(const ResearchesInfo& info, TimeController& time) {
    for (const auto& record : info.All()) {
        const ResearchId* id = record->Id();
        time.ListenTimerExpire(
            id->Name(), TimeController::Reaction({}, life.Ref(), [this, id] { ended.insert(id); }), false);
    }
}

}  // namespace bw
