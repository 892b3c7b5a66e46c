/*
 * Picks the garbage a body can clean and runs one cleaning from the walk to the end of its
 * progress. CleanAsync claims the body's action first, then walks at the requested speed, then
 * marks the activity active and waits frame by frame until the progress reaches 1. The action,
 * speed, activity and rotation changes each push their reverse on a local UndoStack, which unwinds
 * on cancellation or when the routine ends, whatever the exit.
 */
#include "scene/units/UnitCleanRoutines.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/log/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/tasks/Await.h"
#include "engine/tasks/OperationCanceled.h"
#include "framework/scene_tools/NavMeshExtensions.h"
#include "logic/units/UnitController.h"
#include "scene/GarbageItemView.h"
#include "scene/GarbageView.h"
#include "scene/units/RoutineParts.h"
#include "scene/units/TemporalAction.h"
#include "scene/units/TemporalSpeedChange.h"
#include "scene/units/UndoStack.h"
#include "scene/units/UnitUseRoutines.h"
#include "scene/units/UnitView.h"

namespace bw {

namespace {

using routine_parts::PositionOf;
using routine_parts::UnitText;

}  // namespace

std::vector<GarbageItemView*> UnitCleanRoutines::Candidates(const UnitView& body) {
    std::vector<GarbageItemView*> items;
    const GarbageView* garbage = body.GetGarbageView();
    if (!garbage) return items;
    for (const auto& handle : garbage->ItemViewsViews()) {
        GarbageItemView* item = handle.Get();
        if (item && !item->IsCleaned()) items.push_back(item);
    }
    const glm::vec3 from = PositionOf(body);
    // Squared distance orders the items as distance would, without a root: offsets (3, 0, 4) and
    // (0, 0, 6) compare as 25 and 36.
    std::ranges::stable_sort(items, {}, [from](const GarbageItemView* item) {
        const glm::vec3 d = PositionOf(*item) - from;
        return glm::dot(d, d);
    });
    return items;
}

engine::Task<> UnitCleanRoutines::CleanAsync(UnitView* body, std::shared_ptr<CleanAction> cleaning,
                                             MoveSpeed speed, engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    // Texts are taken up front because the log lines below may run after the item is gone.
    const std::string context = UnitText(*body);
    const engine::Handle<GarbageItemView> item(cleaning->Interactable());
    const std::string itemText = item.Get() ? item.Get()->Object().Name() : std::string("none");
    // Undone last first, at once when the token is cancelled: rotation, activity, speed, then the action.
    UndoStack undo;
    // Declared after the stack, so it is destroyed before it and the callback cannot reach a dead
    // stack.
    const engine::Subscription onCancel = token.Register([&undo] { undo.Unwind(0); });
    const engine::LifetimeRef life = body->Object().Life();
    auto current = std::make_shared<TemporalAction>(body->Action(), life, cleaning);
    undo.Push([current] { current->Dispose(); });
    try {
        if (!body->Agent()) throw std::runtime_error(context + " has no navigation agent");
        if (!item.Get()) throw std::runtime_error("the garbage item is gone");
        // Depth is 1 here, the action's step alone, so unwinding to it after the walk restores the
        // speed but keeps the action.
        const size_t walking = undo.Depth();
        auto change = std::make_shared<TemporalSpeedChange>(*body, speed);
        if (change->Restores()) undo.Push([change] { change->Dispose(); });
        const bool arrived =
            co_await NavMeshExtensions::GoAsync(*body->Agent(), PositionOf(*item.Get()), token);
        token.ThrowIfCancellationRequested();
        undo.Unwind(walking);
        // A unit does not clean what it could not reach; the walk has said why.
        if (!arrived) {
            engine::Log::Warning(
                "Unit " + context + " did not reach " + itemText + ", so it does not clean it", context);
            co_return;
        }
        body->OnCleanStart.Raise(item.Get());
        // A listener of OnCleanStart may cancel the token, which unwinds the stack at once; going
        // on would activate the cleaning after its undo had run.
        token.ThrowIfCancellationRequested();
        // Read before it is switched off, so the undo returns the agent's own setting.
        const bool rotated = body->Agent() && body->Agent()->settings.updateRotation;
        cleaning->IsActive().SetValue(true);
        undo.Push([cleaning] { cleaning->IsActive().SetValue(false); });
        UnitUseRoutines::SetUpdateRotation(*body, false);
        undo.Push([body, life, rotated] {
            if (life.IsAlive()) UnitUseRoutines::SetUpdateRotation(*body, rotated);
        });
        // Another unit may clean the same item through another activity; then this cleaning just ends.
        while (cleaning->Progress().Value() < 1) {
            const GarbageItemView* at = item.Get();
            // Leaving here skips OnCleanFinish; the undo still runs as the routine ends.
            if (!at || at->IsCleaned()) co_return;
            body->UpdateInteractionPlace(at->Object());
            co_await engine::NextFrame(token);
            token.ThrowIfCancellationRequested();
        }
        body->OnCleanFinish.Raise(item.Get());
    } catch (const engine::OperationCanceled&) {
    } catch (...) {
        // Failures end in the log and are not rethrown to the awaiting caller.
        engine::Log::Error("Exception occured while '" + context + "' clean '" + itemText + "'", context);
        engine::Log::Exception(std::current_exception(), context);
    }
}

}  // namespace bw
