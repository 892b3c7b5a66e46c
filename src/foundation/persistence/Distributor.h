#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/text/TimeSpan.h"
#include "foundation/Event.h"
#include "foundation/persistence/State.h"

namespace bw {

// A save target: owns one saved state and keeps it in step with a storage medium. Its loop loads the
// state once, hands it over (OnStateLoaded) and then, while the storage lets it write, writes the dirty
// slots once per save period for the rest of the run. A failing pass is logged and the next pass goes on
// with the same live state. The hand-over waits, a frame at a time, until someone listens for it. Main
// thread only; the loop's waits need a current task scheduler.
class Distributor {
public:
    // OutOfMemory: a slot could not be written for want of room. None: the first pass without an error
    // after passes with one, so that listeners learn that saving works again.
    enum class Error : int32_t { None = 0, OutOfMemory = 1 };

    Distributor() = default;
    Distributor(const Distributor&) = delete;
    Distributor& operator=(const Distributor&) = delete;
    // Stops the loop.
    virtual ~Distributor();

    // The slots' dirty bit that belongs to this target.
    int DirtyBitIndex = 0;

    // Whether this target's state may become the storage's state.
    virtual bool IsPrimary() const = 0;
    virtual engine::TimeSpan SavePeriod() const = 0;

    Event<State*>& OnStateLoaded() { return onStateLoaded; }
    Event<Error>& OnErrorOccurred() { return onErrorOccurred; }

    State* GetState() const { return state.get(); }
    void SetState(std::unique_ptr<State> value) { state = std::move(value); }
    bool IsWritable() const { return writable; }
    void SetWritable(bool value) { writable = value; }

    // Starts the loop, ending one that runs. The first pass (load, hand-over, first save) runs before
    // this returns. A target whose state was handed over already goes on saving it without loading again.
    void Start();
    bool IsLooping() const;
    // Writes the dirty slots now and waits for them, when the target may write (the application is leaving
    // the foreground).
    void Save();
    // Waits for the writes of a pass under way, for targets that write on another thread, and handles
    // their outcome.
    virtual void Flush() {}
    // Stops the loop, removes this target's saved data and starts again.
    void Delete();

protected:
    virtual engine::Task<> LoadAsync() = 0;
    virtual engine::Task<> SaveAsync() = 0;
    virtual engine::Task<> DeleteAsync() = 0;

    void RaiseError(Error error) {
        failedThisPass = true;
        onErrorOccurred.Raise(error);
    }
    // Called at the end of every save pass: raises None after a pass without errors that follows one with.
    void EndPass();
    // "{ClassName}: {message}"
    virtual std::string ClassName() const = 0;
    void Info(const std::string& message) const;
    // The routine lines of every pass, which only the log file keeps.
    void Debug(const std::string& message) const;
    void Warning(const std::string& message) const;

private:
    engine::Task<> LoopAsync(engine::CancellationToken token);
    void StopLoop();

    std::unique_ptr<engine::CancellationSource> cancellation;
    engine::Task<> loopTask;
    Event<State*> onStateLoaded;
    Event<Error> onErrorOccurred;
    std::unique_ptr<State> state;
    bool writable = false;
    bool handedOver = false;
    bool failedThisPass = false;
    bool failedLastPass = false;
};

}  // namespace bw
