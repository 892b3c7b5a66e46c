/*
 * Runs a save target's cycle: load the state once, wait for a listener, hand the state over, then
 * save once per period until cancelled. Start, StopLoop and Delete steer that loop through the
 * cancellation source and the task, while the derived class supplies the loading, saving and
 * deleting. The flags writable and handedOver outlive a restart, so a Start after the hand-over
 * goes straight to the saving part.
 */
#include "foundation/persistence/Distributor.h"

#include <exception>
#include <utility>

#include "engine/log/Log.h"
#include "engine/reflect/DemangledName.h"
#include "engine/tasks/Await.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/text/CompositeFormat.h"

namespace bw {
namespace {

void ReportLoopFailure(const std::string& className, const std::exception& error) {
    engine::Log::Warning(className + ": " +
                         engine::CompositeFormat::FormatInvariant("Exception {0} occured",
                                                                  engine::DemangledName(typeid(error))));
    engine::Log::Exception(error, className);
}

}  // namespace

Distributor::~Distributor() {
    StopLoop();
}

void Distributor::Info(const std::string& message) const {
    engine::Log::Info(ClassName() + ": " + message);
}
void Distributor::Debug(const std::string& message) const {
    engine::Log::Debug(ClassName() + ": " + message);
}
void Distributor::Warning(const std::string& message) const {
    engine::Log::Warning(ClassName() + ": " + message);
}

void Distributor::StopLoop() {
    if (cancellation) cancellation->Cancel();
    cancellation.reset();
    // A routine still waiting ends at its next resumption without touching this target.
    loopTask = {};
}

void Distributor::Start() {
    StopLoop();
    cancellation = std::make_unique<engine::CancellationSource>();
    loopTask = LoopAsync(cancellation->Token());
}

bool Distributor::IsLooping() const {
    return loopTask.IsValid() && !loopTask.IsDone();
}

void Distributor::Save() {
    if (!writable || !state) return;
    try {
        // Settles a pass under way first, so that SaveAsync begins a new one with the latest
        // changes; the second Flush then waits for that one.
        Flush();
        SaveAsync().Forget();
        Flush();
    } catch (const std::exception& error) {
        ReportLoopFailure(ClassName(), error);
    }
}

void Distributor::Delete() {
    StopLoop();
    DeleteAsync().Forget();
    // Once the state was handed over, the restarted loop does not load again: the live state stays
    // as it is.
    Start();
}

engine::Task<> Distributor::LoopAsync(engine::CancellationToken token) {
    // Kept in the routine: after a cancelled wait this target may be gone.
    const std::string className = ClassName();
    Info("loop is started");
    if (!handedOver) {
        try {
            co_await LoadAsync();
        } catch (const std::exception& error) {
            ReportLoopFailure(className, error);
        }
        Info("state is loaded");
        while (!onStateLoaded.HasListeners()) {
            if (token.IsCancellationRequested() || !co_await engine::NextFrame(token).NoThrow()) {
                engine::Log::Warning(className + ": loop is stopped: " + engine::OperationCanceled().what());
                co_return;
            }
        }
        // Cleared before the event, so that a listener's SetWritable(true) stands; until someone
        // calls it, the loop below saves nothing.
        writable = false;
        handedOver = true;
        try {
            onStateLoaded.Raise(state.get());
        } catch (const std::exception& error) {
            ReportLoopFailure(className, error);
        }
    }
    while (!token.IsCancellationRequested()) {
        if (writable) {
            // A failing pass must not end saving for the rest of the run: the next pass tries again.
            try {
                co_await SaveAsync();
            } catch (const std::exception& error) {
                ReportLoopFailure(className, error);
            }
        }
        // Asked anew on each round, and the wait begins after the save: a save awaited for 0.2 s
        // with a period of 1 s puts passes about 1.2 s apart.
        const double seconds = SavePeriod().TotalSeconds();
        if (!co_await engine::Delay(seconds, engine::TimeKind::Unscaled, token).NoThrow()) {
            // The end of a run, not a failure.
            engine::Log::Info(className + ": loop is stopped: " + engine::OperationCanceled().what());
            co_return;
        }
    }
}

void Distributor::EndPass() {
    // Worked out before the next line shifts the flags. For a failed pass and two good ones, the
    // first call sets failedLastPass, the second raises None and the third stays silent.
    const bool recovered = failedLastPass && !failedThisPass;
    failedLastPass = std::exchange(failedThisPass, false);
    if (recovered) onErrorOccurred.Raise(Error::None);
}

}  // namespace bw
