/*
 * Keeps the pending wishes per unit and announces each new one, then drops them all together from
 * a coroutine that the first wish starts. Units serve as keys by address. Wishes through the unit
 * interface are narrowed to the unit controller and take the same path.
 */
#include "logic/profiles/IntentsController.h"

#include <algorithm>

#include "engine/tasks/Await.h"
#include "logic/units/UnitController.h"

namespace bw {

IntentsController::~IntentsController() {
    // Stops a waiting clean-up, which holds a bare pointer to this controller.
    life.Cancel();
}

void IntentsController::Wish(const UnitController& unit, const IntentId* intent) {
    const IntentInfo* record = nullptr;
    if (!info.TryGet(intent, record)) return;
    auto& pending = unitIntents[&unit];
    // A repeat is neither announced nor prolongs the window.
    if (pending.contains(intent)) return;
    // One window serves every wish made while any is pending.
    if (!HasAnyPending()) CleanUp(this, life.Token()).Forget();
    const IntentHandle& handle = pending.emplace(intent, IntentHandle{record, &unit}).first->second;
    OnIntent.Raise(handle);
}

void IntentsController::Wish(const IProfileUnit& unit, const IntentId* intent) {
    if (const auto* controller = dynamic_cast<const UnitController*>(&unit)) Wish(*controller, intent);
}

bool IntentsController::Has(const UnitController& unit, const IntentId* intent) const {
    const auto found = unitIntents.find(&unit);
    return found != unitIntents.end() && found->second.contains(intent);
}

std::vector<IntentHandle> IntentsController::GetIntents(const UnitController& unit) const {
    std::vector<IntentHandle> handles;
    const auto found = unitIntents.find(&unit);
    if (found == unitIntents.end()) return handles;
    for (const auto& [id, handle] : found->second) handles.push_back(handle);
    return handles;
}

bool IntentsController::HasAnyPending() const {
    // Looks into the inner maps, because Wish has already created an empty entry for its unit.
    return std::ranges::any_of(unitIntents, [](const auto& entry) { return !entry.second.empty(); });
}

engine::Task<> IntentsController::CleanUp(IntentsController* self, engine::CancellationToken token) {
    for (int step = 0; step < 3; ++step) {
        // When cancelled, leaves without touching the controller, which may be gone.
        if (!co_await engine::NextFixedStep(token).NoThrow()) co_return;
    }
    // Units come and go: their entries go with their intents.
    self->unitIntents.clear();
}

}  // namespace bw
