#pragma once

#include <filesystem>
#include <optional>

namespace bw::platform {

// The consent manager's stored answer: whether the player is under the data-protection law, whether
// personalised ads are allowed, and whether the player was asked at all.
struct GConsentAnswer {
    bool gdpr = true;
    bool personalized = false;
    bool asked = false;
};

// Our answer to the maker's native consent manager on this platform. The answer lies in
// "korvenit/gconsent.json" of the data folder ({"gdpr": bool, "personalized": bool, "asked": bool}); the
// ads SDK's consent form stores the player's choice there. Without a stored answer the calls fail (they
// throw, as the native calls do on a device without the library), unless the manager was made with an
// answer of its own for that case (a headless run has no player to ask). Main thread only.
class GConsentManager {
public:
    explicit GConsentManager(const std::filesystem::path& dataFolder,
                             std::optional<GConsentAnswer> whenNothingStored = std::nullopt);

    bool IsGDPRUser() const { return Read().gdpr; }
    bool CanShowPersonalizedAds() const { return Read().personalized; }
    bool HadAsked() const { return Read().asked; }

    // Keeps the player's choice as asked; false (logged) when it cannot be written.
    bool Store(bool gdpr, bool personalized);

    const std::filesystem::path& File() const { return file; }

private:
    GConsentAnswer Read() const;

    std::filesystem::path file;
    std::optional<GConsentAnswer> whenNothingStored;
};

}  // namespace bw::platform
