#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>

namespace bw::platform {

// How the bank payment stand-in answers in a run, from the data folder's "bank/script.json" (absent: every
// payment is paid):
// {"latency": seconds, "initFailure": text, "outcomes": ["Paid" | "Cancelled" | "Broken", ...]}.
// Outcomes answer the next payments in order (then the form, or "Paid" without a screen); "Broken" is a
// status that carries the product id alone. "initFailure" makes "init" throw that text.
struct BankScript {
    static constexpr const char* FileName = "script.json";

    enum class Outcome { Paid, Cancelled, Broken };

    double latency = 0.5;
    std::optional<std::string> initFailure;
    std::deque<Outcome> outcomes;

    // The script of `file`: the defaults without one; throws std::runtime_error naming the file and the
    // member when it cannot be read or used.
    static BankScript Read(const std::filesystem::path& file);
};

}  // namespace bw::platform
