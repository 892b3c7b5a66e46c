/*
 * Takes a unit's body through the use of a module, either directly or after a wait in line.
 * QueueAsync holds a ticket, steers the agent to the ticket's place and, at the head, tries to
 * start a usage; it then gives the ticket back and hands the usage to UseAsync, which walks to the
 * slot and, on arrival, runs use cycles until it is cancelled or fails. UseRun and QueueRun hold
 * what must be undone, and their End runs at cancellation or at scope exit, whichever comes first.
 * For that reason the token is checked again after each wait.
 */
#include "scene/units/UnitUseRoutines.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/log/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/tasks/Await.h"
#include "engine/tasks/OperationCanceled.h"
#include "framework/extensions/TemporalValue.h"
#include "framework/scene_tools/NavMeshExtensions.h"
#include "logic/modules/ModuleController.h"
#include "logic/units/UnitController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "scene/interaction/ActionExtensions.h"
#include "scene/interaction/ActionPath.h"
#include "scene/modules/QueueView.h"
#include "scene/modules/UsableModule.h"
#include "scene/units/RoutineParts.h"
#include "scene/units/TemporalAction.h"
#include "scene/units/TemporalSpeedChange.h"
#include "scene/units/UndoStack.h"
#include "scene/units/UnitInteractRoutines.h"
#include "scene/units/UnitView.h"

namespace bw {

namespace {

using routine_parts::PositionOf;
using routine_parts::UnitText;

// Without the square root the order of distances stays the same, but a limit must be squared too:
// points 3 apart give 9.
float DistanceSquared(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

std::string NameOf(const UsableModule* module) {
    return module && module->HasObject() ? module->Object().Name() : std::string("none");
}

// Must be called inside a catch block, since std::current_exception gives null elsewhere. The body
// comes as text taken earlier, so logging does not need the body itself.
void LogFailure(const std::string& body, const Usage* usage, const std::string& context) {
    engine::Log::Error("Exception occured while '" + body + "' use '" +
                           (usage ? usage->ToString() : std::string("null")) + "'",
                       context);
    engine::Log::Exception(std::current_exception(), context);
}

// The crowd agent of a body; none while it has no agent or the scene's navigation has ended.
engine::NavAgent* CrowdAgent(const UnitView& body) {
    return body.Agent() ? body.Agent()->Agent() : nullptr;
}

// What one use behaviour changed on its body and its usage, undone once: when its token is cancelled (at
// once, before the next behaviour starts) or when the behaviour ends otherwise.
class UseRun {
public:
    // The module is read through this->usage because the parameter has already been moved from;
    // this relies on usage being declared before module.
    UseRun(UnitView& body, std::shared_ptr<Usage> usage, const engine::CancellationToken& token)
        : body(body),
          life(body.Object().Life()),
          usage(std::move(usage)),
          module(this->usage->Interactable()) {
        action.emplace(body.Action(), life, this->usage);
        body.SetCurrentUsable(module);
        // Registered last, so a cancellation finds the action and the current usable already set
        // and can undo them.
        onCancel = token.Register([this] { End(); });
    }
    // The cancellation callback holds this, so a run must stay where it was built.
    UseRun(const UseRun&) = delete;
    UseRun& operator=(const UseRun&) = delete;
    ~UseRun() { End(); }

    void ChangeSpeed(MoveSpeed speed) { this->speed.emplace(body, speed); }
    void RestoreSpeed() {
        // No change to undo is normal here: UseAsync restores the speed after the walk, and End
        // calls this again.
        if (!speed) return;
        speed->Dispose();
        speed.reset();
    }
    void BeginCycle() {
        // The setter keeps a bare pointer; usage is declared before active, so it is destroyed
        // after it.
        Usage* used = usage.get();
        active.emplace(
            used->IsActive().Value(), [used](const bool& value) { used->IsActive().SetValue(value); }, true);
    }
    void EndCycle() {
        nested.Unwind(0);
        active.reset();
    }
    // What the walk along the slot's path and the interactions at its stops change, undone before the use's
    // own changes.
    UndoStack& Nested() { return nested; }

    void End() {
        // Both the callback and the destructor come here. The flag is set before anything is
        // undone, so a second or nested call does nothing.
        if (ended) return;
        ended = true;
        onCancel.Reset();
        EndCycle();
        RestoreSpeed();
        action.reset();
        engine::Log::Info("Unit " + unitText + " finish use " + NameOf(module), unitText);
        // The calls below go through the body reference, which must not be followed once its
        // object is gone.
        if (!life.IsAlive()) return;
        UnitUseRoutines::SetUpdateRotation(body, true);
        body.SetCurrentUsable(nullptr);
    }

private:
    UnitView& body;
    engine::LifetimeRef life;
    std::shared_ptr<Usage> usage;
    UsableModule* module;
    std::string unitText = UnitText(body);
    std::optional<TemporalAction> action;
    std::optional<TemporalSpeedChange> speed;
    std::optional<TemporalValue<bool>> active;
    UndoStack nested;
    engine::Subscription onCancel;
    bool ended = false;
};

// A body's place in a waiting line while it waits, given back once: at cancellation or at the end.
class QueueRun {
public:
    QueueRun(UnitView& body, engine::Handle<QueueView> queue, const engine::CancellationToken& token)
        : body(body), life(body.Object().Life()), queue(std::move(queue)) {
        onCancel = token.Register([this] { End(); });
    }
    QueueRun(const QueueRun&) = delete;
    QueueRun& operator=(const QueueRun&) = delete;
    ~QueueRun() { End(); }

    void Take(QueueView& line) {
        // The callback holds this, so the ticket must not outlive the run. Weight also copes with
        // being asked before the ticket has been assigned.
        ticket = line.RetainTicket([this] { return Weight(); });
    }
    IQueueTicket& Ticket() const { return *ticket; }
    // Sends the agent to the ticket's place and remembers it as the line's own destination.
    void SendTo(engine::NavAgent& agent, glm::vec3 destination) {
        agent.SetDestination(destination);
        lastDestination = destination;
    }
    void Remember(glm::vec3 destination) { lastDestination = destination; }

    void End() {
        if (ended) return;
        ended = true;
        onCancel.Reset();
        if (life.IsAlive()) {
            engine::NavAgent* agent = CrowdAgent(body);
            // The agent is halted only while it still heads for the place the line gave it; a
            // destination set since then by another behaviour is left alone.
            if (agent && DistanceSquared(agent->Destination(), lastDestination) < UnitUseRoutines::NonZero)
                agent->SetDestination(agent->NextPosition());
        }
        // The ticket is given back even when the body is gone.
        if (ticket) ticket->Dispose();
        ticket.reset();
    }

private:
    // How far the body still has to go: to its ticket's place, or to the line while it has none yet.
    float Weight() const {
        // A body that is gone weighs 0. One that stands 3 along x and 4 along z from its place
        // weighs 5; with neither ticket nor line the distance is to itself, so again 0.
        if (!life.IsAlive()) return 0;
        const QueueView* line = queue.Get();
        const glm::vec3 from = PositionOf(body);
        const glm::vec3 to = ticket ? ticket->WorldPosition() : (line ? PositionOf(*line) : from);
        return glm::distance(from, to);
    }

    UnitView& body;
    engine::LifetimeRef life;
    engine::Handle<QueueView> queue;
    std::unique_ptr<IQueueTicket> ticket;
    glm::vec3 lastDestination{0.0f};
    engine::Subscription onCancel;
    bool ended = false;
};

// A usage the line's module starts for the body, or none; a usage not taken ends as it is let go.
std::shared_ptr<Usage> TryStartAtHead(UnitView& body, QueueView& line) {
    // The first usable that accepts the body wins, in the line's own order. One that is refused
    // for want of a companion drops its usage at the end of the pass, and the next is tried.
    for (UsableModule* usable : line.Usables()) {
        std::shared_ptr<Usage> usage;
        if (!usable->TryStartAction(body, Picking::Fast, usage)) continue;
        // A server of the other side waits for a companion before the line lets it go.
        if (usable->Mode() != InteractionMode::OddServesEven ||
            !ActionExtensions::GetCompanions(usage.get()).empty())
            return usage;
    }
    return nullptr;
}

}  // namespace

void UnitUseRoutines::SetUpdateRotation(UnitView& body, bool update) {
    if (!body.Agent()) return;
    // The setting is written even while there is no crowd agent; a live agent is told as well.
    body.Agent()->settings.updateRotation = update;
    if (engine::NavAgent* agent = CrowdAgent(body)) agent->SetUpdateRotation(update);
}

// Usables of the kind, ordered first by the number the walk from the home module yields and then
// by straight distance from the body. Entries of (1, 9 away), (0, 20 away) and (1, 4 away) come
// out as 0/20, 1/4, 1/9. The result is empty without a home module or a location.
std::vector<UsableModule*> UnitUseRoutines::NearHome(UnitView& body, const ModuleId* moduleId) {
    std::vector<std::pair<int32_t, UsableModule*>> found;
    ModuleView* home = body.HomeModule();
    LocationView* location = body.GetLocationView();
    if (home && location) {
        auto walk = location->EnumerateNearestSkippingFarRepeatedIds(*home);
        LocationView::Found next;
        while (walk.Next(next)) {
            if (next.first->Id() != moduleId) continue;
            // One usable for each module is taken here, while Below takes all of a module's
            // usables.
            if (auto* usable = next.first->GetComponent<UsableModule>())
                found.emplace_back(next.second, usable);
        }
    }
    const glm::vec3 from = PositionOf(body);
    // Stable, so entries equal in both keys keep the order of the walk.
    std::ranges::stable_sort(found, [from](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return DistanceSquared(from, PositionOf(*a.second)) < DistanceSquared(from, PositionOf(*b.second));
    });
    std::vector<UsableModule*> result;
    result.reserve(found.size());
    for (const auto& entry : found) result.push_back(entry.second);
    return result;
}

// Usables of the kind whose module lies within the parent's module, nearest to the body first. The
// result is empty when the parent has no module, the body has no location or the location knows no
// such kind.
std::vector<UsableModule*> UnitUseRoutines::Below(UnitView& body, const ModuleId* moduleId,
                                                  ModuleView& parent) {
    std::vector<UsableModule*> result;
    const ModuleController* parentModule = parent.Module();
    const std::vector<ModuleView*>* views = nullptr;
    LocationView* location = body.GetLocationView();
    if (!parentModule || !location || !location->TryGet(moduleId, views)) return result;
    for (ModuleView* view : *views) {
        // A view without a module is passed over, since Contains needs one to test.
        if (!view->Module() || !parentModule->Contains(*view->Module())) continue;
        for (UsableModule* usable : view->Object().GetComponents<UsableModule>()) result.push_back(usable);
    }
    const glm::vec3 from = PositionOf(body);
    std::ranges::stable_sort(result, {}, [from](const UsableModule* usable) {
        return DistanceSquared(from, PositionOf(*usable));
    });
    return result;
}

engine::Task<> UnitUseRoutines::UseAsync(UnitView* body, std::shared_ptr<Usage> usage, MoveSpeed speed,
                                         bool reuseOnComplete, engine::CancellationToken token) {
    // An already cancelled token leaves the body untouched: no run is made, so there is nothing to
    // undo.
    if (token.IsCancellationRequested()) co_return;
    // Both texts are taken up front so that a later failure can be logged without asking the body.
    const std::string context = UnitText(*body);
    const std::string bodyText = body->ToString();
    UseRun run(*body, usage, token);
    engine::Log::Info(
        "Unit " + context + " start use " + NameOf(usage->Interactable()) + " at " + usage->Info().ToString(),
        context);
    try {
        const engine::Handle<engine::SceneObject> place = usage->Info().place;
        // This and the other throws in the block end in the catch below: they are logged, not
        // passed on to the awaiting code.
        if (!place.Get()) throw std::runtime_error(usage->Info().ToString() + " has no place to use it at");
        if (!body->Agent()) throw std::runtime_error(context + " has no navigation agent");
        run.ChangeSpeed(speed);
        const glm::vec3 destination = place.Get()->GetTransform().Position();
        const bool arrived = co_await NavMeshExtensions::GoAsync(*body->Agent(), destination, token, true);
        // A wait may end in the pass that cancels it: what was undone stays undone.
        token.ThrowIfCancellationRequested();
        // The changed speed belongs to the walk to the slot only; a walk along a path gets the
        // speed as an argument.
        run.RestoreSpeed();
        // A unit does not use what it could not reach; the walk has said why.
        if (!arrived) {
            engine::Log::Warning("Unit " + context + " did not reach " + NameOf(usage->Interactable()) +
                                     ", so it does not use it",
                                 context);
            co_return;
        }
        // Each pass is one use, from start to finish event; passes repeat until the token is
        // cancelled or something fails.
        while (!token.IsCancellationRequested()) {
            run.BeginCycle();
            body->OnUsageStart.Raise(usage->Interactable());
            // A listener may cancel the token, and End has then already run. Going on would change
            // the body again with no second End to undo it.
            token.ThrowIfCancellationRequested();
            // A slot with a path is used walking its stops, as far as the use lasts.
            ActionPath* path = usage->Info().Path();
            if (path) {
                co_await UnitInteractRoutines::WalkPathAsync(body, path, usage, usage.get(), speed, true,
                                                             &run.Nested(), token);
                token.ThrowIfCancellationRequested();
            } else {
                // With reuseOnComplete completion is not looked at, so a single cycle lasts until
                // cancellation or the loss of the place. Without it, a completed usage closes the
                // cycle and the outer loop starts the next one.
                while (reuseOnComplete || !ActionExtensions::IsComplete(*usage)) {
                    // Looked up anew each frame, because the place can vanish during the wait.
                    const engine::SceneObject* at = place.Get();
                    if (!at) throw std::runtime_error(usage->Info().ToString() + " lost its place");
                    // The agent stops turning the body, which would otherwise work against the
                    // placement on the next line.
                    SetUpdateRotation(*body, false);
                    body->UpdateInteractionPlace(*at);
                    co_await engine::NextFrame(token);
                    token.ThrowIfCancellationRequested();
                }
            }
            run.EndCycle();
            // Raised after EndCycle, so listeners find the cycle's changes already undone. A cycle
            // cut short by cancellation does not get here.
            body->OnUsageFinish.Raise(usage->Interactable());
            token.ThrowIfCancellationRequested();
            // Guarantees a wait in each cycle: a usage that is complete from the start skips the
            // inner loop, and the outer one would otherwise spin without yielding.
            co_await engine::NextFixedStep(token);
            token.ThrowIfCancellationRequested();
        }
    } catch (const engine::OperationCanceled&) {
    } catch (...) {
        LogFailure(bodyText, usage.get(), context);
    }
}

engine::Task<> UnitUseRoutines::QueueAsync(UnitView* body, engine::Handle<QueueView> queue,
                                           bool reuseOnComplete, engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    const std::string context = UnitText(*body);
    const std::string bodyText = body->ToString();
    const engine::LifetimeRef life = body->Object().Life();
    // Declared outside the block so that it outlives the QueueRun: the ticket is given back first,
    // and only then does the use begin.
    std::shared_ptr<Usage> usage;
    {
        QueueRun run(*body, queue, token);
        try {
            QueueView* line = queue.Get();
            engine::NavAgent* agent = CrowdAgent(*body);
            if (!line) throw std::runtime_error("the waiting line is gone");
            if (!agent) throw std::runtime_error(context + " has no navigation agent");
            run.Take(*line);
            run.Remember(agent->Destination());
            run.SendTo(*agent, run.Ticket().WorldPosition());
            // Only whether the path bends more than once matters, so three corners are enough.
            std::array<glm::vec3, 3> corners{};
            // Being followed ends this loop and keeps the next from running, so the body leaves
            // the line without a usage.
            while (!body->IsBeingFollowed()) {
                agent = CrowdAgent(*body);
                if (!agent) throw std::runtime_error(context + " lost its navigation agent");
                const glm::vec3 place = run.Ticket().WorldPosition();
                // A unit on a long, bent way is not sent elsewhere each time its place in the line moves.
                if (DistanceSquared(agent->Destination(), place) > NonZero && !agent->PathPending() &&
                    (!agent->HasPath() || agent->GetPathCorners(corners) <= 2))
                    run.SendTo(*agent, place);
                // Both conditions are needed: 0.8 away gives 0.64 and passes, 1.2 away gives 1.44
                // and does not, and a near body with index 1 still waits its turn.
                if (DistanceSquared(PositionOf(*body), place) < 1 && run.Ticket().Index().Value() == 0) break;
                co_await engine::NextFixedStep(token);
                token.ThrowIfCancellationRequested();
            }
            while (!body->IsBeingFollowed()) {
                // The handle is read again on each try, since the line can vanish during the
                // delay.
                line = queue.Get();
                if (!line) throw std::runtime_error("the waiting line is gone");
                usage = TryStartAtHead(*body, *line);
                if (usage) break;
                co_await engine::Delay(RetrySeconds, engine::TimeKind::Scaled, token);
                token.ThrowIfCancellationRequested();
            }
        } catch (const engine::OperationCanceled&) {
        } catch (...) {
            LogFailure(bodyText, usage.get(), context);
            // A usage left from a failed attempt must not reach the start of the use below.
            usage.reset();
        }
    }
    // Not awaited: QueueAsync completes as soon as the use is under way, and the use goes on under
    // the same token. If the body is gone or the token cancelled, the usage is let go instead.
    if (usage && life.IsAlive() && !token.IsCancellationRequested())
        UseAsync(body, std::move(usage), MoveSpeed::Run, reuseOnComplete, std::move(token)).Forget();
}

}  // namespace bw
