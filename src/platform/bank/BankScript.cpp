/*
 * Turns the optional script file into the settings of a bank run, refusing a file with a wrong
 * value as a whole instead of using the rest. Read loads the JSON, FromJson checks the members it
 * knows and leaves the defaults for those that are absent, and OutcomeNamed translates the list's
 * entries. Members with other names are ignored.
 */
#include "platform/bank/BankScript.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/io/InputLimits.h"
#include "engine/io/JsonFile.h"

namespace bw::platform {
namespace {

constexpr engine::InputLimits Limits{64u << 10, 4};
constexpr std::size_t MaxOutcomes = 1000;

BankScript::Outcome OutcomeNamed(const nlohmann::json& value) {
    // A value that is not a text becomes "", which matches no name and so ends in the error below.
    const std::string name = value.is_string() ? value.get<std::string>() : "";
    if (name == "Paid") return BankScript::Outcome::Paid;
    if (name == "Cancelled") return BankScript::Outcome::Cancelled;
    if (name == "Broken") return BankScript::Outcome::Broken;
    throw std::runtime_error("\"outcomes\": \"" + value.dump() + "\" is not Paid, Cancelled or Broken");
}

BankScript FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::runtime_error("the script must be an object");
    BankScript script;
    if (json.contains("latency")) {
        const auto& latency = json["latency"];
        // is_number comes first, since get<double> on a text would throw the JSON library's own
        // error in place of this message.
        if (!latency.is_number() || !std::isfinite(latency.get<double>()) || latency.get<double>() < 0 ||
            latency.get<double>() > 600)
            throw std::runtime_error("\"latency\" must be a number of seconds from 0 to 600");
        script.latency = latency.get<double>();
    }
    if (json.contains("initFailure")) {
        if (!json["initFailure"].is_string() || json["initFailure"].get<std::string>().empty())
            throw std::runtime_error("\"initFailure\" must be a text that is not empty");
        script.initFailure = json["initFailure"].get<std::string>();
    }
    if (json.contains("outcomes")) {
        const auto& outcomes = json["outcomes"];
        if (!outcomes.is_array() || outcomes.size() > MaxOutcomes)
            throw std::runtime_error("\"outcomes\" must be a list of at most " + std::to_string(MaxOutcomes));
        for (const auto& outcome : outcomes) script.outcomes.push_back(OutcomeNamed(outcome));
    }
    return script;
}

}  // namespace

BankScript BankScript::Read(const std::filesystem::path& file) {
    const auto json = engine::ReadOptionalJsonFile(file, Limits);
    if (!json) return {};
    // Errors of the read above pass unchanged; only those of FromJson get the file's name put in
    // front here.
    try {
        return FromJson(*json);
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

}  // namespace bw::platform
