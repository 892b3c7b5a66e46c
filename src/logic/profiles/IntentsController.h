#pragma once

#include <map>
#include <vector>

#include "data/profiles/IntentsInfo.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "foundation/Event.h"
#include "logic/profiles/IProfileUnit.h"

namespace bw {

class UnitController;

// One pending wish: the intent's record and the unit that wished it.
struct IntentHandle {
    const IntentInfo* Info = nullptr;
    const UnitController* Unit = nullptr;
};

// The short-lived wishes of one location's units. A wish is announced once (OnIntent, which the scene
// passes to the unit's behaviour) and stays pending for a short while, so the scene can ask for it when
// it picks an activity: every pending intent is dropped together three fixed steps after the first wish
// that found none pending. Nothing is saved. Main thread only; the clean-up ends with the controller.
class IntentsController final : public IIntentWisher {
public:
    explicit IntentsController(const IntentsInfo& info) : info(info) {}
    ~IntentsController() override;
    IntentsController(const IntentsController&) = delete;
    IntentsController& operator=(const IntentsController&) = delete;

    // Nothing for an intent without record or one the unit has pending already.
    void Wish(const UnitController& unit, const IntentId* intent);
    // A wish of a trait: nothing for a unit that is no unit of a location.
    void Wish(const IProfileUnit& unit, const IntentId* intent) override;
    bool Has(const UnitController& unit, const IntentId* intent) const;
    // In the order of the intents' ids; empty for a unit without pending intents.
    std::vector<IntentHandle> GetIntents(const UnitController& unit) const;

    Event<const IntentHandle&> OnIntent;

private:
    bool HasAnyPending() const;
    static engine::Task<> CleanUp(IntentsController* self, engine::CancellationToken token);

    const IntentsInfo& info;
    std::map<const UnitController*, std::map<const IntentId*, IntentHandle>> unitIntents;
    engine::CancellationSource life;
};

}  // namespace bw
