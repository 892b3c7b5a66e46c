#pragma once

#include <memory>
#include <vector>

#include "data/params/IParam.h"
#include "engine/core/Subscription.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/text/TimeSpan.h"

namespace bw {

class IAction;
class ScheduleController;
class UsableModule;
class Usage;

// One run of a usable module's progress: while it lives (and its token is not cancelled) every tick of
// the location clock adds its game time to the usages by the module's mode, each tick once and in order.
// The length of a use is the duration param's value at each tick, in game seconds; a length of none
// completes a use at its first tick. A tick that cancels the run (a usage's listener ends a usage) applies
// nothing more, and the run outlives that tick's handling.
class UsageProgressLoop : public std::enable_shared_from_this<UsageProgressLoop> {
public:
    static std::shared_ptr<UsageProgressLoop> Run(UsableModule& module, ScheduleController& clock,
                                                  IParam& duration, engine::CancellationToken token);

    UsageProgressLoop(UsableModule& module, IParam& duration, engine::CancellationToken token);
    UsageProgressLoop(const UsageProgressLoop&) = delete;
    UsageProgressLoop& operator=(const UsageProgressLoop&) = delete;

private:
    enum class Step { FindHost, FindClient, Serve };

    void Listen(ScheduleController& clock);
    bool Cancelled() const { return token.IsCancellationRequested(); }
    void Tick(engine::TimeSpan delta);
    void Together(engine::TimeSpan delta);
    void Pairs(engine::TimeSpan delta);
    void Serve(engine::TimeSpan delta);
    void FindHost();
    void FindClient();
    void EndService();
    bool IsRunning(const std::weak_ptr<IAction>& usage) const;
    Usage* Get(const std::weak_ptr<IAction>& usage) const;
    Usage* On(size_t activity) const;
    double Length() const;
    // Duration over the length, held at 1 once reached.
    void Capped(Usage& usage) const;

    UsableModule& module;
    IParam& duration;
    engine::CancellationToken token;
    engine::Subscription ticks;
    engine::Subscription starts;
    // The service of FirstServesOther, for this run only.
    Step step = Step::FindHost;
    std::weak_ptr<IAction> host;
    std::weak_ptr<IAction> client;
    int served = 0;
    // The running usages of the previous tick's copy, kept for its capacity.
    std::vector<Usage*> spareRunning;
};

}  // namespace bw
