#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/TutorialSlot.h"
#include "engine/di/Container.h"
#include "foundation/Event.h"
#include "logic/tutorial/ScenarioHandle.h"

namespace bw {

// Which tutorial lessons the player has finished, so that a lesson runs once, and the announcements of
// lessons starting and finishing. A lesson asks IsStartable or TryStart before it waits for its trigger,
// calls Start when its steps begin and Finish with the number of skipped steps when it ends.
class TutorialController {
public:
    explicit TutorialController(TutorialSlot& slot) : slot(slot) {}
    explicit TutorialController(engine::Container& container)
        : TutorialController(container.Resolve<TutorialSlot>()) {}

    bool IsFinished(const std::string& name) const;
    bool IsStartable(const std::string& name) const { return !IsFinished(name); }

    // Nothing for a finished lesson; otherwise a new active handle.
    std::shared_ptr<ScenarioHandle> TryStart(const std::string& name);
    void Start(const std::string& name) { OnStarted.Raise(name); }
    // Records the lesson as finished once; a second finish of the same lesson only drops its handle.
    void Finish(const std::shared_ptr<ScenarioHandle>& handle, int skips);

    size_t ActiveCount() const { return active.size(); }

    Event<const std::string&> OnStarted;
    Event<const std::string&, int> OnFinished;

private:
    TutorialSlot& slot;
    std::vector<std::shared_ptr<ScenarioHandle>> active;
};

}  // namespace bw
