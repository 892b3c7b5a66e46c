/*
 * Keeps finished lessons by name in the saved slot and running ones as handles in memory.
 */
#include "logic/tutorial/TutorialController.h"

#include <algorithm>

namespace bw {

bool TutorialController::IsFinished(const std::string& name) const {
    return std::find(slot.FinishedScenarios.begin(), slot.FinishedScenarios.end(), name) !=
           slot.FinishedScenarios.end();
}

std::shared_ptr<ScenarioHandle> TutorialController::TryStart(const std::string& name) {
    if (IsFinished(name)) return nullptr;
    // Only finished lessons are refused, so two calls for an unfinished one give two handles.
    return active.emplace_back(std::make_shared<ScenarioHandle>(name));
}

void TutorialController::Finish(const std::shared_ptr<ScenarioHandle>& handle, int skips) {
    if (!handle) return;
    std::erase(active, handle);
    if (IsFinished(handle->Name())) return;
    // Recorded before the event, so listeners already see the lesson as finished.
    slot.FinishedScenarios.push_back(handle->Name());
    slot.SetDirty();
    OnFinished.Raise(handle->Name(), skips);
}

}  // namespace bw
