/*
 * Reads the three consent texts of the older format from JSON, logging a warning with the reason
 * whenever the text is refused.
 */
#include "sdk/consent/OldNativeDialogData.h"

#include <nlohmann/json.hpp>

#include "engine/io/InputLimitError.h"
#include "engine/io/InputLimits.h"
#include "engine/log/Log.h"

namespace bw {
namespace {

constexpr const char* Source = "the old native consent answers";
// A record of three flat fields: anything deeper or larger is not one.
constexpr engine::InputLimits StoredLimits{64 * 1024, 2};

// Returning nullopt_t lets Parse log and give back an empty optional in one statement.
std::nullopt_t Refused(const std::string& reason) {
    engine::Log::Warning("The old native consent answers cannot be read: " + reason, "OldNativeDialogData");
    return std::nullopt;
}

}  // namespace

std::optional<OldNativeDialogData> OldNativeDialogData::Parse(std::string_view text) {
    try {
        // The limits are checked first, so the parser does not see a text that is too large or too
        // deep.
        StoredLimits.CheckJsonText(text, Source);
        const auto json = nlohmann::json::parse(text);
        if (!json.is_object()) return Refused("not an object");
        OldNativeDialogData data;
        // An absent field is fine, but a present one has to be a JSON string: a plain true or 18
        // throws and refuses the whole record.
        if (auto it = json.find("showPersonalized"); it != json.end())
            data.showPersonalized = it->get<std::string>();
        if (auto it = json.find("isEuUser"); it != json.end()) data.isEuUser = it->get<std::string>();
        if (auto it = json.find("userAge"); it != json.end()) data.userAge = it->get<std::string>();
        return data;
    } catch (const nlohmann::json::exception& error) {
        return Refused(error.what());
    } catch (const engine::InputLimitError& error) {
        return Refused(error.what());
    }
}

}  // namespace bw
