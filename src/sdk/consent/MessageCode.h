#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bw {

// The texts of the SDK's own consent dialog.
enum class MessageCode : int32_t {
    ConsentNotice = 0,
    IfYouWantToSee = 1,
    CheckOut = 2,
    Allow = 3,
    Deny = 4,
    TapToDeny = 5,
    PrivacyPolicy = 6,
    PleaseRead = 7,
    Accept = 8,
    TermsOfService = 9
};

inline constexpr std::array<std::string_view, 10> MessageCodeNames = {
    "ConsentNotice", "IfYouWantToSee", "CheckOut",   "Allow",  "Deny",
    "TapToDeny",     "PrivacyPolicy",  "PleaseRead", "Accept", "TermsOfService"};

// The consent dialog's texts in the device's language: the text of a code, or none when the device's
// language has no text for it (the dialog then keeps the text its template was authored with). A world
// service: the game provides it from its localization tables.
class IConsentTexts {
public:
    virtual ~IConsentTexts() = default;
    virtual std::optional<std::string> Find(MessageCode code) const = 0;
};

}  // namespace bw
