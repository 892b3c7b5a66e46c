/*
 * Builds log entries from messages and exceptions and passes each to the registered sinks. The
 * level methods all end in Write, which stamps the time and calls the sinks in the order they were
 * added. One mutex guards the sink list and is held during the sinks' writes, so lines from
 * several threads reach the sinks one at a time.
 */
#include "engine/log/Log.h"

#include <execinfo.h>

#include <cxxabi.h>
#include <algorithm>
#include <cstdlib>
#include <typeinfo>

namespace bw::engine {
namespace {

std::string Demangle(const char* name) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free; on failure the raw name is used.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? demangled.get() : name;
}

// The stack of the logging call, where the exception was caught, not where it was thrown.
std::string CurrentStack() {
    void* frames[64];
    int count = backtrace(frames, 64);
    // One malloc block holds the array and its strings, so a single free releases both.
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    std::string stack;
    // Skip this function and the Log::Exception frame.
    for (int i = 2; symbols && i < count; ++i) {
        stack += symbols.get()[i];
        stack += '\n';
    }
    return stack;
}

}  // namespace

std::mutex& Log::Mutex() {
    // Built on first use, so that logging works during static initialisation too.
    static std::mutex mutex;
    return mutex;
}

std::vector<std::shared_ptr<ILogSink>>& Log::Sinks() {
    static std::vector<std::shared_ptr<ILogSink>> sinks;
    return sinks;
}

void Log::Debug(std::string_view message, std::string_view context) {
    Write({LogLevel::Debug, std::string(message), std::string(context), {}, {}, {}});
}

void Log::Info(std::string_view message, std::string_view context) {
    Write({LogLevel::Information, std::string(message), std::string(context), {}, {}, {}});
}

void Log::Warning(std::string_view message, std::string_view context) {
    Write({LogLevel::Warning, std::string(message), std::string(context), {}, {}, {}});
}

void Log::Error(std::string_view message, std::string_view context) {
    Write({LogLevel::Error, std::string(message), std::string(context), {}, {}, {}});
}

void Log::Assert(bool condition, std::string_view message, std::string_view context) {
    if (!condition) Write({LogLevel::Assertion, std::string(message), std::string(context), {}, {}, {}});
}

void Log::Exception(const std::exception& error, std::string_view context) {
    Write({LogLevel::Exception,
           error.what(),
           std::string(context),
           Demangle(typeid(error).name()),
           CurrentStack(),
           {}});
}

// Rethrows to learn the type, so the pointer must not be null.
void Log::Exception(std::exception_ptr error, std::string_view context) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Exception(e, context);
    } catch (...) {
        // Gives the type even of a thrown int or other value that has no what().
        const std::type_info* type = abi::__cxa_current_exception_type();
        Write({LogLevel::Exception,
               "unknown exception",
               std::string(context),
               type ? Demangle(type->name()) : "unknown",
               CurrentStack(),
               {}});
    }
}

std::string Log::ExceptionText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

void Log::Write(LogEntry entry) {
    // The epoch value marks an unset time; a time set by the caller is kept.
    if (entry.time == std::chrono::system_clock::time_point{}) entry.time = std::chrono::system_clock::now();
    std::lock_guard lock(Mutex());
    // The mutex is not recursive: a sink that logs from its own Write would deadlock.
    for (const auto& sink : Sinks()) sink->Write(entry);
}

void Log::AddSink(std::shared_ptr<ILogSink> sink) {
    std::lock_guard lock(Mutex());
    Sinks().push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<ILogSink>& sink) {
    // Waits for a write under way, so once this returns the log no longer calls the sink.
    std::lock_guard lock(Mutex());
    auto& sinks = Sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::ClearSinks() {
    std::lock_guard lock(Mutex());
    Sinks().clear();
}

}  // namespace bw::engine
