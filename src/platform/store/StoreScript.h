#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/store/StoreTypes.h"

namespace bw::platform {

// How the simulated store answers in a run, from the data folder's "store/script.json" (absent: every
// purchase is paid at once, in dollars):
// {"currency": "USD" | "RUB" | ..., "latency": seconds, "initFailure": "PurchasingUnavailable" | ...,
//  "outcomes": ["Complete" | "Deferred" | a purchase failure such as "UserCancelled", ...],
//  "pending": [{"transaction": id, "product": id}], "haltAt": "paid" | "processed" | "completed"}.
// Outcomes answer the next purchases in order (then "Complete"); a pending entry is a paid transaction the
// store has not yet confirmed, added once (by its id) to the store's transactions. "haltAt" kills the
// process as a sudden power loss would, once a transaction reaches that step (paid and kept; answered by
// the game; confirmed and kept): the crash tests' hook.
struct StoreScript {
    static constexpr const char* FileName = "script.json";

    // A purchase's answer: paid, deferred (settled by the next start) or failed with `failure`.
    struct Outcome {
        enum class Kind { Complete, Deferred, Failed } kind = Kind::Complete;
        PurchaseFailureReason failure = PurchaseFailureReason::Unknown;
    };
    struct PendingTransaction {
        std::string transaction;
        std::string product;
    };

    std::string currency = "USD";
    double latency = 0.5;
    std::optional<InitializationFailureReason> initFailure;
    std::deque<Outcome> outcomes;
    std::vector<PendingTransaction> pending;
    std::string haltAt;

    // Throws std::runtime_error naming the member at fault.
    static StoreScript FromJson(const nlohmann::json& json);
    // The script of `file`: the defaults when there is no such file; throws std::runtime_error naming the
    // file when it cannot be read or used.
    static StoreScript Read(const std::filesystem::path& file);
};

}  // namespace bw::platform
