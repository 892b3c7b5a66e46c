/*
 * Passes events to the KorvenitAds component of the running world, and drops them before Init or
 * while there is no such component.
 */
#include "sdk/analytics/KorvenitAnalytics.h"

#include "sdk/KorvenitAds.h"
#include "sdk/analytics/AnalyticsSupport.h"

namespace bw {

// Looked up at each call: the bridge belongs to the SDK object of the running world.
KorvenitAds* KorvenitAnalytics::Bridge() {
    engine::World* world = SingletonUtility::World();
    return world ? world->FindComponent<KorvenitAds>() : nullptr;
}

void KorvenitAnalytics::Init(bool, bool) {
    if (KorvenitAds* bridge = Bridge()) bridge->Init();
    // Set even when no bridge was found, so events get through once a later lookup finds one.
    isInited = true;
}

std::string KorvenitAnalytics::PropertiesText(const JsonObject& properties) {
    std::string text;
    // The pairs mode = "hard" and map = "ice" give "mode: hard; map: ice; ", with the separator
    // kept at the end.
    for (const auto& [key, value] : properties) text += key + ": " + analytics::TextOf(value) + "; ";
    return text;
}

void KorvenitAnalytics::SendEvent(const std::string& name) {
    if (!isInited) return;
    if (KorvenitAds* bridge = Bridge()) bridge->SendEvent(name);
}

void KorvenitAnalytics::SendEvent(const std::string& name, const JsonObject& properties) {
    if (!isInited) return;
    if (KorvenitAds* bridge = Bridge()) bridge->SendEvent(name, PropertiesText(properties));
}

}  // namespace bw
