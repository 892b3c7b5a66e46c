/*
 * Converts the consent answers between their stored JSON text, the native save's number and the
 * structure in memory. ToJson and Parse have to agree on the field names, since a name Parse does
 * not find silently leaves that field at its default.
 */
#include "sdk/consent/KorvenitConsentDialogData.h"

#include <nlohmann/json.hpp>

#include "engine/io/InputLimitError.h"
#include "engine/io/InputLimits.h"

namespace bw {
namespace {

// A stored record of five flat fields: anything deeper or larger is not ours.
constexpr engine::InputLimits StoredLimits{64 * 1024, 2};

}  // namespace

KorvenitConsentDialogData KorvenitConsentDialogData::FromNative(int n) {
    KorvenitConsentDialogData data;
    // The defaults are unanswered, not personalised and under the law. For a positive n, 1 allows
    // personalised ads, while 2 or more is a refusal.
    if (n <= 0) return data;
    data.AskState = bw::AskState::PersonalizationAnswered;
    data.ShowPersonalized = n == 1;
    data.UnderLaw = true;
    return data;
}

std::string KorvenitConsentDialogData::ToJson() const {
    const nlohmann::ordered_json json = {{"AskState", static_cast<int32_t>(AskState)},
                                         {"ShowPersonalized", ShowPersonalized},
                                         {"UnderLaw", UnderLaw},
                                         {"UserAge", UserAge},
                                         {"Country", Country}};
    // Country codes come from outside: bytes that are not UTF-8 are replaced rather than refused.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<KorvenitConsentDialogData> KorvenitConsentDialogData::Parse(std::string_view text) {
    try {
        // Size and depth are checked before parsing, so an oversized text is refused without
        // building its tree.
        StoredLimits.CheckJsonText(text, "the stored consent answers");
        const auto json = nlohmann::json::parse(text);
        if (!json.is_object()) return std::nullopt;
        KorvenitConsentDialogData data;
        // The number is cast without a range check; code that switches on the state needs a
        // default case.
        if (auto it = json.find("AskState"); it != json.end())
            data.AskState = static_cast<bw::AskState>(it->get<int32_t>());
        if (auto it = json.find("ShowPersonalized"); it != json.end())
            data.ShowPersonalized = it->get<bool>();
        if (auto it = json.find("UnderLaw"); it != json.end()) data.UnderLaw = it->get<bool>();
        if (auto it = json.find("UserAge"); it != json.end()) data.UserAge = it->get<int32_t>();
        if (auto it = json.find("Country"); it != json.end()) data.Country = it->get<std::string>();
        return data;
    } catch (const nlohmann::json::exception&) {
        // One field of a wrong type, such as a text for UserAge, discards the whole record,
        // including fields already read.
        return std::nullopt;
    } catch (const engine::InputLimitError&) {
        return std::nullopt;
    }
}

}  // namespace bw
