/*
 * Turns the script's JSON into a StoreScript, refusing a bad value instead of falling back to a
 * default. Read loads the file and hands the parsed document to FromJson, which starts from the
 * struct's defaults and overwrites the members that are present. The helpers check presence, type
 * and size and throw with the member's name; Read then puts the file's path in front.
 */
#include "platform/store/StoreScript.h"

#include <stdexcept>

#include "engine/io/InputLimits.h"
#include "engine/io/JsonFile.h"

namespace bw::platform {
namespace {

constexpr engine::InputLimits Limits{64u << 10, 4};
constexpr size_t MaxEntries = 1000;

// The order of the tests matters: operator[] on a const json must not be used with a missing key,
// and get would throw its own type error on a number.
std::string Text(const nlohmann::json& json, const char* key) {
    if (!json.contains(key) || !json[key].is_string() || json[key].get<std::string>().empty())
        throw std::runtime_error(std::string("\"") + key + "\" must be a text that is not empty");
    return json[key].get<std::string>();
}

// Absent gives nullptr, which callers skip; a member that is present but null is not an array and
// throws. The pointer leads into `json`, so it lives no longer than the document.
const nlohmann::json* List(const nlohmann::json& json, const char* key) {
    if (!json.contains(key)) return nullptr;
    if (!json[key].is_array() || json[key].size() > MaxEntries)
        throw std::runtime_error(std::string("\"") + key + "\" must be a list of at most " +
                                 std::to_string(MaxEntries) + " entries");
    return &json[key];
}

// An entry that is not a text becomes an empty name, matches nothing and ends in the same error as
// a misspelt one.
StoreScript::Outcome OutcomeNamed(const nlohmann::json& json) {
    const std::string name = json.is_string() ? json.get<std::string>() : "";
    if (name == "Complete") return {};
    if (name == "Deferred") return {StoreScript::Outcome::Kind::Deferred};
    if (const auto failure = PurchaseFailureNamed(name))
        return {StoreScript::Outcome::Kind::Failed, *failure};
    throw std::runtime_error("\"outcomes\": \"" + name +
                             "\" is neither Complete, Deferred nor a purchase failure such as UserCancelled");
}

}  // namespace

StoreScript StoreScript::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::runtime_error("the script must be an object");
    StoreScript script;
    if (json.contains("currency")) {
        script.currency = Text(json, "currency");
        if (script.currency.size() != 3) throw std::runtime_error("\"currency\" must be a three-letter code");
    }
    if (json.contains("latency")) {
        // Written as !(x >= 0) so that a NaN is refused too, which x < 0 would let through. Both 0
        // and 600 are accepted.
        if (!json["latency"].is_number() || !(json["latency"].get<double>() >= 0) ||
            json["latency"].get<double>() > 600)
            throw std::runtime_error("\"latency\" must be a number of seconds from 0 to 600");
        script.latency = json["latency"].get<double>();
    }
    if (json.contains("initFailure")) {
        const std::string name =
            json["initFailure"].is_string() ? json["initFailure"].get<std::string>() : "";
        // Here an empty optional means an unusable name, so it must throw: left empty, it would
        // look the same as a script without the member.
        script.initFailure = InitializationFailureNamed(name);
        if (!script.initFailure)
            throw std::runtime_error(
                "\"initFailure\" must be PurchasingUnavailable, NoProductsAvailable or AppNotKnown");
    }
    if (const auto* outcomes = List(json, "outcomes")) {
        for (const auto& outcome : *outcomes) script.outcomes.push_back(OutcomeNamed(outcome));
    }
    if (json.contains("haltAt")) {
        script.haltAt = Text(json, "haltAt");
        if (script.haltAt != "paid" && script.haltAt != "processed" && script.haltAt != "completed")
            throw std::runtime_error("\"haltAt\" must be paid, processed or completed");
    }
    if (const auto* pending = List(json, "pending")) {
        for (const auto& entry : *pending) {
            if (!entry.is_object()) throw std::runtime_error("\"pending\": an entry must be an object");
            script.pending.push_back({Text(entry, "transaction"), Text(entry, "product")});
        }
    }
    return script;
}

StoreScript StoreScript::Read(const std::filesystem::path& file) {
    // Stands outside the try, so an error from reading passes on as it is; only those from
    // FromJson get the path added below.
    const auto json = engine::ReadOptionalJsonFile(file, Limits);
    if (!json) return {};
    try {
        return FromJson(*json);
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

}  // namespace bw::platform
