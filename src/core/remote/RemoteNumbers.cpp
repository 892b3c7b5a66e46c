#include "core/remote/RemoteNumbers.h"

#include <array>
#include <string>

#include "engine/log/Log.h"
#include "framework/extensions/To.h"

namespace bw {
namespace {

struct Rule {
    std::string_view key;
    // Seconds of the period that one unit of the key's number stands for.
    double secondsPerUnit;
    // The shortest period the reader can take.
    double minimumSeconds;
    std::string_view meaning;
};

// The bank's longest counted absence in seconds, which may be none; the soft income period in half minutes
// (30 is an hour), of at least a second, as a shorter one is paid on every step of the clock.
constexpr std::array Rules{
    Rule{"offline_income_max_interval", 1, 0, "seconds of the longest counted absence"},
    Rule{"revenue_interval", 2 * 60, 1, "the soft income period"},
};

const Rule* Find(std::string_view key) {
    for (const Rule& rule : Rules)
        if (rule.key == key) return &rule;
    return nullptr;
}

// A century: the clock's dates end with the year 9999, and a longer period is no period of a clinic.
constexpr double LongestPeriodSeconds = 100 * 365.25 * 86'400;

bool Holds(const Rule& rule, double value) {
    const double seconds = value * rule.secondsPerUnit;
    // Also false for NaN.
    return seconds >= rule.minimumSeconds && seconds <= LongestPeriodSeconds;
}

// Enough of a refused text to recognise it; the rest of a long one is left out of the log.
constexpr size_t LoggedLength = 64;

void LogRefused(const Rule& rule, std::string_view text) {
    std::string message = "Remote key ";
    message.append(rule.key).append(": '").append(text.substr(0, LoggedLength));
    if (text.size() > LoggedLength) message.append("...");
    message.append("' is refused, it cannot be ");
    message.append(rule.meaning).append("; the value is neither saved nor applied");
    engine::Log::Warning(message, "RemoteNumbers");
}

}  // namespace

std::optional<double> RemoteNumbers::Read(std::string_view key, std::string_view text) {
    const auto value = To::Double(text);
    if (!value) return std::nullopt;
    const Rule* rule = Find(key);
    if (rule && !Holds(*rule, *value)) {
        LogRefused(*rule, text);
        return std::nullopt;
    }
    return value;
}

bool RemoteNumbers::IsRefused(std::string_view key, std::string_view text) {
    const Rule* rule = Find(key);
    if (!rule) return false;
    const auto value = To::Double(text);
    if (!value || Holds(*rule, *value)) return false;
    LogRefused(*rule, text);
    return true;
}

}  // namespace bw
