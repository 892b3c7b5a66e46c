#pragma once

#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/ILogSink.h"

namespace bw::engine {

// The process-wide log. Every layer writes to it; sinks decide where the lines go. Writing is
// thread-safe, so worker threads (HTTP) may log too.
class Log {
public:
    // A line of routine work that a tester reads only in the file (the console leaves it out).
    static void Debug(std::string_view message, std::string_view context = {});
    static void Info(std::string_view message, std::string_view context = {});
    static void Warning(std::string_view message, std::string_view context = {});
    static void Error(std::string_view message, std::string_view context = {});
    // A failed check that is not fatal: logged, and the game goes on.
    static void Assert(bool condition, std::string_view message, std::string_view context = {});
    static void Exception(const std::exception& error, std::string_view context = {});
    // For a caught exception of unknown type (catch (...)).
    static void Exception(std::exception_ptr error, std::string_view context = {});
    // What an exception says (its what()), or "unknown exception" for one that is no std::exception.
    static std::string ExceptionText(std::exception_ptr error);

    static void Write(LogEntry entry);

    static void AddSink(std::shared_ptr<ILogSink> sink);
    static void RemoveSink(const std::shared_ptr<ILogSink>& sink);
    static void ClearSinks();

private:
    static std::mutex& Mutex();
    static std::vector<std::shared_ptr<ILogSink>>& Sinks();
};

}  // namespace bw::engine
