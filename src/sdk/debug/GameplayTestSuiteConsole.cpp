#include "sdk/debug/GameplayTestSuiteConsole.h"

#include "engine/log/ILogSink.h"
#include "engine/log/Log.h"
#include "foundation/StackTrace.h"
#include "sdk/ConcurrentQueue.h"

namespace bw {

// The console's end of the log: called under the log's lock, from whichever thread logged.
class GameplayTestSuiteConsole::Sink final : public engine::ILogSink {
public:
    void Write(const engine::LogEntry& entry) override {
        // The on-screen console shows what the terminal shows: routine passes stay in the file.
        if (entry.level == engine::LogLevel::Debug) return;
        LogMessage line = LogMessage::From(entry);
        // Only exceptions carry the stack where they were caught; every other line gets the calls that
        // logged it.
        if (line.stackTrace.empty()) line.stackTrace = StackTrace();
        lines.Enqueue(std::move(line));
    }
    std::optional<LogMessage> Next() { return lines.TryDequeue(); }

private:
    ConcurrentQueue<LogMessage> lines;
};

GameplayTestSuiteConsole::GameplayTestSuiteConsole() : sink(std::make_shared<Sink>()) {
    engine::Log::AddSink(sink);
}

GameplayTestSuiteConsole::~GameplayTestSuiteConsole() {
    Dispose();
}

void GameplayTestSuiteConsole::Dispose() {
    if (sink) engine::Log::RemoveSink(sink);
}

void GameplayTestSuiteConsole::Dispatch() {
    if (!sink) return;
    while (auto line = sink->Next()) {
        logMessages.push_back(*line);
        // The listeners get a line of their own: one of them may clear the list.
        newLogReceived.Raise(*line);
    }
}

}  // namespace bw
