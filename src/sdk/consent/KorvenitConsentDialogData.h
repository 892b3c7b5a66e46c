#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bw {

// How far the consent questions got.
enum class AskState : int32_t {
    Unknown = 0,
    PolicyAccepted = 1,
    PersonalizationAnswered = 2,
    AgeAnswered = 3
};

// The player's consent answers, read by the ad networks, the native SDK and the analytics services.
struct KorvenitConsentDialogData {
    bw::AskState AskState = bw::AskState::Unknown;
    bool ShowPersonalized = false;
    bool UnderLaw = true;
    int32_t UserAge = 0;
    std::string Country;

    // The answers of a native save's value: none for n <= 0, else answered, personalised when n is 1.
    static KorvenitConsentDialogData FromNative(int n);
    // The stored form: the five fields in this order, the enumeration as its number, no spaces.
    std::string ToJson() const;
    // The answers of a stored text; none when it does not parse as answers (not a bounded JSON object, or
    // a field of the wrong type). Fields it does not hold keep their defaults.
    static std::optional<KorvenitConsentDialogData> Parse(std::string_view text);
};

// What the consent dialog tells the native SDK about how the answer was obtained in this run.
struct ConsentDialogStatistics {
    std::string PersonalizationVariantName;
    // Neither the stored preference nor the native save held an answer at the last read.
    bool IsFirstTimeReceived = false;
    // The player accepted the policy page in this run.
    bool ConsentDialogShown = false;
    // "sim", "ip", "locale", or "none" when no country was found.
    std::string CountrySource = "none";
};

}  // namespace bw
