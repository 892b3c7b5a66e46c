#pragma once

#include <cstdint>
#include <string>

#include "engine/objects/Component.h"

namespace bw {

namespace platform {
class KorvApplication;
}

// The bridge to the maker's native SDK, a component of the SDK object: it starts the native SDK with the
// consent answers, forwards the events of the native analytics network, and reads the user ids and the
// install referrer. Inert until InitForce; where the native SDK is missing it stays inert and answers
// "" and 0. Main thread only.
class KorvenitAds : public engine::Component {
public:
    // The token of the SDK id settings whose text the native SDK is started with.
    static constexpr const char* ConfigurationToken = "korvenit_config";

    void InitForce(bool isPersonalizedEnabled);
    // The native analytics wrapper calls it; the native SDK starts in InitForce only.
    void Init() {}

    void SendEvent(const std::string& p1);
    void SendEvent(const std::string& p1, const std::string& p2);
    void SendEvent(const std::string& p1, const std::string& p2, const std::string& p3);
    void SendEvent(const std::string& p1, const std::string& p2, const std::string& p3,
                   const std::string& p4);
    void SendEvent(const std::string& p1, const std::string& p2, const std::string& p3, const std::string& p4,
                   const std::string& p5);

    std::string GetUserIds();
    // Asks the native SDK until it answers a referrer; that answer is kept for the run.
    std::string GetReferrer();
    int64_t GetReferrerInstallTime();

private:
    platform::KorvApplication* sdk = nullptr;
    std::string cachedReferrer;
};

}  // namespace bw
