#pragma once

#include <memory>
#include <vector>

#include "foundation/Event.h"
#include "sdk/debug/LogMessage.h"

namespace bw {

// Collects every line of the engine's log for the debug panel, oldest first. Lines may be logged on any
// thread: they wait in a locked queue and join logMessages on the main thread, in Dispatch, which raises
// OnNewLogReceived for each; no listener runs inside the log's own lock.
class GameplayTestSuiteConsole {
public:
    GameplayTestSuiteConsole();
    ~GameplayTestSuiteConsole();
    GameplayTestSuiteConsole(const GameplayTestSuiteConsole&) = delete;
    GameplayTestSuiteConsole& operator=(const GameplayTestSuiteConsole&) = delete;

    // Stops collecting; the lines collected so far stay.
    void Dispose();
    // Takes the lines logged since the last call. Main thread.
    void Dispatch();

    const std::vector<LogMessage>& LogMessages() const { return logMessages; }
    void Clear() { logMessages.clear(); }
    Event<const LogMessage&>& OnNewLogReceived() { return newLogReceived; }

private:
    class Sink;

    std::shared_ptr<Sink> sink;
    std::vector<LogMessage> logMessages;
    Event<const LogMessage&> newLogReceived;
};

}  // namespace bw
