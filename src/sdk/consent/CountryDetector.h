#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace bw {

// Finds the player's country once per run, from the SIM card, the maker's country service or the device
// locale, in that order of trust, and whether it is a country under the data-protection law. The result
// stays for the run; a detection that found nothing leaves the country empty, so the next one tries again.
// Main thread only; the service's reply arrives on the main thread.
class CountryDetector {
public:
    using Callback = std::function<void(const std::string& country)>;

    static constexpr std::string_view ServicePath = "/iseu.php";
    static constexpr float ServiceTimeout = 5;

    // What a well-formed service reply says.
    struct ServiceReply {
        bool gdpr = false;
        std::string country;
    };

    // onComplete receives the country (possibly empty): at once when it is known or the SIM card gives it,
    // else when the service has answered. Calls while the service is asked share its one request.
    static void DetectCountry(Callback onComplete);

    static const std::string& Country();
    // "sim", "ip" or "locale"; empty until a source succeeded.
    static const std::string& CountrySource();
    static bool IsGdprCountry();
    static std::span<const std::string_view> GdprCountries();

    // The maker's API host ("http://host:port") whose ServicePath is asked; a setting of the build.
    static void SetServiceHost(std::string host);

    // A reply "flag,code": the flag "0" or "1" and a code of at least two letters, each trimmed; none for
    // anything else, which the detector treats like a failed request.
    static std::optional<ServiceReply> ParseReply(std::string_view body);
};

}  // namespace bw
