/*
 * Advances a module's usages on each clock tick, by a rule chosen from the module's mode. Run
 * builds the loop and subscribes it; a tick then goes through Tick to Together, Pairs or Serve,
 * which write duration, progress and the in-progress flag. The serving mode also keeps a state
 * between ticks: a host is found, then a client, both are advanced, and EndService starts the
 * search again. Listeners of the written values may end usages or cancel the run, so these methods
 * check cancellation and the running list again as they go.
 */
#include "scene/modules/UsageProgressLoop.h"

#include <algorithm>

#include "logic/schedule/ScheduleController.h"
#include "scene/interaction/ActionExtensions.h"
#include "scene/modules/UsableModule.h"

namespace bw {

namespace {

void Advance(Usage& usage, engine::TimeSpan delta) {
    usage.InProgressValue().SetValue(true);
    usage.Duration().SetValue(usage.Duration().Value() + delta);
}

void Stop(Usage* usage) {
    if (usage) usage->InProgressValue().SetValue(false);
}

}  // namespace

std::shared_ptr<UsageProgressLoop> UsageProgressLoop::Run(UsableModule& module, ScheduleController& clock,
                                                          IParam& duration, engine::CancellationToken token) {
    // The shared pointer must exist before Listen runs, since weak_from_this gives an empty
    // pointer inside the constructor.
    auto loop = std::make_shared<UsageProgressLoop>(module, duration, std::move(token));
    loop->Listen(clock);
    return loop;
}

UsageProgressLoop::UsageProgressLoop(UsableModule& module, IParam& duration, engine::CancellationToken token)
    : module(module), duration(duration), token(std::move(token)) {}

void UsageProgressLoop::Listen(ScheduleController& clock) {
    // The handlers keep the run alive while they work: a cancellation inside ends
    // the routine that owns the run at once.
    std::weak_ptr<UsageProgressLoop> weak = weak_from_this();
    ticks = clock.OnTimeChanged.Subscribe([weak](engine::TimeSpan delta) {
        if (auto self = weak.lock()) self->Tick(delta);
    });
    // The other modes look up their usages anew on each tick; only the service has a search that a
    // starting usage can resume.
    if (module.Mode() != InteractionMode::FirstServesOther) return;
    starts = module.SubscribeActionStarted([weak](Usage&) {
        auto self = weak.lock();
        if (!self || self->Cancelled()) return;
        // A start during Serve changes nothing here: the newcomer is found when the current
        // service ends.
        if (self->step == Step::FindHost) {
            self->FindHost();
        } else if (self->step == Step::FindClient) {
            self->FindClient();
        }
    });
    FindHost();
}

void UsageProgressLoop::Tick(engine::TimeSpan delta) {
    if (Cancelled()) return;
    switch (module.Mode()) {
        case InteractionMode::Collective:
        case InteractionMode::Solo:
            Together(delta);
            break;
        case InteractionMode::FirstServesOther:
            Serve(delta);
            break;
        case InteractionMode::OddServesEven:
            Pairs(delta);
            break;
    }
}

double UsageProgressLoop::Length() const {
    return duration.Value();
}

void UsageProgressLoop::Capped(Usage& usage) const {
    const double seconds = usage.Duration().Value().TotalSeconds();
    const double length = Length();
    // With a length of 120, 30 seconds give 0.25 and 120 or more give 1. A length of 0 fails the
    // comparison and gives 1 without dividing.
    usage.ProgressValue().SetValue(seconds < length ? static_cast<float>(seconds / length) : 1.0f);
}

void UsageProgressLoop::Together(engine::TimeSpan delta) {
    // A copy, since a listener may end a usage; its buffer is the previous tick's.
    std::vector<Usage*> running = std::move(spareRunning);
    running.assign(module.RunningActions().begin(), module.RunningActions().end());
    for (Usage* usage : running) {
        if (Cancelled()) break;
        // The copied pointer is only compared until it is found in the live list, so a usage that
        // an earlier listener ended is not touched.
        if (std::ranges::find(module.RunningActions(), usage) == module.RunningActions().end()) continue;
        if (!usage->IsActive().Value()) continue;
        Advance(*usage, delta);
        Capped(*usage);
    }
    spareRunning = std::move(running);
}

Usage* UsageProgressLoop::On(size_t activity) const {
    Usage* usage = nullptr;
    module.TryGetAction(module.activities[activity], usage);
    return usage;
}

void UsageProgressLoop::Pairs(engine::TimeSpan delta) {
    // Activities pair up by position, 0 with 1 and 2 with 3; the last of an odd count has no
    // partner.
    for (size_t i = 0; i < module.activities.size() && !Cancelled(); i += 2) {
        Usage* a = On(i);
        if (a == nullptr) continue;
        Usage* b = i + 1 < module.activities.size() ? On(i + 1) : nullptr;
        if (b == nullptr) {
            // A use without its partner is held at zero, so the time spent alone does not count
            // once the partner comes.
            a->InProgressValue().SetValue(false);
            a->Duration().SetValue(engine::TimeSpan::Zero());
            a->ProgressValue().SetValue(0);
            continue;
        }
        if (ActionExtensions::IsComplete(*a) && ActionExtensions::IsComplete(*b)) {
            Stop(a);
            Stop(b);
        } else if (a->IsActive().Value() && b->IsActive().Value()) {
            a->InProgressValue().SetValue(true);
            b->InProgressValue().SetValue(true);
            // The pair goes on from the shorter time: 40 and 25 seconds with a tick of 5 put both
            // at 30.
            const engine::TimeSpan shared = std::min(a->Duration().Value(), b->Duration().Value()) + delta;
            a->Duration().SetValue(shared);
            b->Duration().SetValue(shared);
            // Not held at 1: the pair completes at the first tick that reaches it. A
            // use of no length completes at once.
            const double length = Length();
            const float progress = length > 0 ? static_cast<float>(shared.TotalSeconds() / length) : 1.0f;
            a->ProgressValue().SetValue(progress);
            b->ProgressValue().SetValue(progress);
        } else {
            Stop(a);
            Stop(b);
        }
    }
}

bool UsageProgressLoop::IsRunning(const std::weak_ptr<IAction>& usage) const {
    return Get(usage) != nullptr;
}

// A usage that is still alive but has left the running list counts as gone. The lock holds the
// object during the search, so its address cannot pass to another usage meanwhile.
Usage* UsageProgressLoop::Get(const std::weak_ptr<IAction>& usage) const {
    const std::shared_ptr<IAction> held = usage.lock();
    if (!held) return nullptr;
    const auto& running = module.RunningActions();
    const auto found = std::ranges::find_if(running, [&](Usage* u) { return u == held.get(); });
    return found == running.end() ? nullptr : *found;
}

void UsageProgressLoop::FindHost() {
    // The host stays for as long as it runs; after that the usage on the first activity takes
    // over.
    if (!IsRunning(host)) {
        Usage* first = module.activities.empty() ? nullptr : On(0);
        host = first ? first->weak_from_this() : std::weak_ptr<IAction>();
    }
    if (!IsRunning(host)) {
        // Reset only when there is no host, so the count carries over from one client to the next.
        served = 0;
        step = Step::FindHost;
        return;
    }
    FindClient();
}

void UsageProgressLoop::FindClient() {
    Usage* serving = Get(host);
    for (Usage* usage : module.RunningActions()) {
        if (usage == serving || ActionExtensions::IsComplete(*usage)) continue;
        client = usage->weak_from_this();
        step = Step::Serve;
        return;
    }
    // Nobody is left to serve: the loop idles here until the action-started handler searches
    // again.
    step = Step::FindClient;
}

void UsageProgressLoop::EndService() {
    Stop(Get(host));
    Stop(Get(client));
    client.reset();
    // Leads straight on to the next client, who gets the first share of time on the following
    // tick.
    FindHost();
}

void UsageProgressLoop::Serve(engine::TimeSpan delta) {
    if (step != Step::Serve) return;
    Usage* server = Get(host);
    Usage* guest = Get(client);
    if (server == nullptr || guest == nullptr) return EndService();
    // While either of the two is not active yet, no time passes for both.
    if (!server->IsActive().Value() || !guest->IsActive().Value()) return;
    const auto& running = module.RunningActions();
    // Counts the running usages still incomplete, less one for the host.
    const int waiting = static_cast<int>(std::ranges::count_if(
                            running, [](Usage* u) { return !ActionExtensions::IsComplete(*u); })) -
                        1;
    // Keeps the largest queue seen, so the host's progress is measured against all of it and not
    // just those left.
    served = std::max(served, waiting);
    Advance(*guest, delta);
    Capped(*guest);
    // The guest's listeners may have ended the host, so it is looked up again before it is
    // written.
    if (Cancelled() || Get(host) != server) return;
    Advance(*server, delta);
    const float clientProgress = guest->Progress().Value();
    // Clients already done count as whole shares: with served 3, waiting 2 and the client at 0.5,
    // the host stands at (0.5 + 1) / 3 = 0.5.
    server->ProgressValue().SetValue(served <= 0 ? clientProgress
                                                 : (clientProgress + static_cast<float>(served - waiting)) /
                                                       static_cast<float>(served));
    if (!Cancelled() && ActionExtensions::IsComplete(*guest)) EndService();
}

}  // namespace bw
