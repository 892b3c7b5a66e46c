#pragma once

#include <cstdint>
#include <string>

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
