/*
 * Relays calls to the native SDK through one pointer, which InitForce looks up among the world's
 * services. InitForce has to come first: until it has found the SDK, events are dropped without a
 * log line and the getters answer empty values. The referrer is the one answer remembered here;
 * the user ids and the install time are asked for again on each call.
 */
#include "sdk/KorvenitAds.h"

#include "engine/log/Log.h"
#include "engine/objects/World.h"
#include "platform/KorvApplication.h"
#include "sdk/KorvenitLocator.h"
#include "sdk/TokenInformation.h"
#include "sdk/consent/UserPrivacy.h"

namespace bw {

void KorvenitAds::InitForce(bool isPersonalizedEnabled) {
    sdk = GetWorld().Services().Find<platform::KorvApplication>();
    if (!sdk) {
        engine::Log::Warning("The native SDK is missing on this platform; its calls answer nothing",
                             "KorvenitAds");
        return;
    }
    // The consent answers must be settled by now, since the country is read here once and handed
    // over with the start.
    const UserPrivacy& privacy = KorvenitLocator::UserPrivacyData();
    sdk->init(isPersonalizedEnabled, privacy.Answers().Country,
              TokenInformation::GetTokenByName(ConfigurationToken));
    const ConsentDialogStatistics& statistics = privacy.Statistics();
    // Consent events belong to the first receipt of the answers. If the dialog was shown and
    // accepted, "show_pers" goes out and then "enable_pers"; if no dialog was shown, the second
    // goes out alone.
    if (!statistics.IsFirstTimeReceived) return;
    if (statistics.ConsentDialogShown)
        sdk->logEvent("show_pers", statistics.PersonalizationVariantName, statistics.CountrySource);
    sdk->logEvent(isPersonalizedEnabled ? "enable_pers" : "disable_pers",
                  statistics.PersonalizationVariantName, statistics.CountrySource);
}

void KorvenitAds::SendEvent(const std::string& p1) {
    if (sdk) sdk->logEvent(p1);
}

void KorvenitAds::SendEvent(const std::string& p1, const std::string& p2) {
    if (sdk) sdk->logEvent(p1, p2);
}

void KorvenitAds::SendEvent(const std::string& p1, const std::string& p2, const std::string& p3) {
    if (sdk) sdk->logEvent(p1, p2, p3);
}

void KorvenitAds::SendEvent(const std::string& p1, const std::string& p2, const std::string& p3,
                            const std::string& p4) {
    if (sdk) sdk->logEvent(p1, p2, p3, p4);
}

void KorvenitAds::SendEvent(const std::string& p1, const std::string& p2, const std::string& p3,
                            const std::string& p4, const std::string& p5) {
    if (sdk) sdk->logEvent(p1, p2, p3, p4, p5);
}

std::string KorvenitAds::GetUserIds() {
    return sdk ? sdk->getUser() : "";
}

std::string KorvenitAds::GetReferrer() {
    // Empty stands for "not answered yet", so an empty answer stored below does not stop the next
    // call from asking again.
    if (!cachedReferrer.empty()) return cachedReferrer;
    if (!sdk) return "";
    cachedReferrer = sdk->getReferrer();
    return cachedReferrer;
}

int64_t KorvenitAds::GetReferrerInstallTime() {
    return sdk ? sdk->getReferrerInstallTime() : 0;
}

}  // namespace bw
