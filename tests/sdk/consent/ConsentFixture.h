#pragma once

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/io/Preferences.h"
#include "engine/net/HttpClient.h"
#include "platform/AdsConsentService.h"
#include "platform/GConsentManager.h"
#include "platform/KorvApplication.h"
#include "sdk/SdkFixture.h"
#include "sdk/consent/CountryDetector.h"
#include "support/FrameWait.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"

namespace bw::test {

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        if (previous) {
            setenv(name, previous->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

private:
    const char* name;
    std::optional<std::string> previous;
};

// One run of the game with the device's side of consent: the local services as the country service, the
// native SDK, the consent manager and the ads SDK's consent service on a data folder of the test's own,
// real preferences, and a French device locale.
class ConsentFixture : public SdkFixture {
protected:
    ConsentFixture() { CountryDetector::SetServiceHost(services.Url("")); }

    void WriteFile(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((folder.Path() / relative).parent_path());
        std::ofstream(folder.Path() / relative, std::ios::binary) << text;
    }
    void SimCountry(const std::string& country) {
        WriteFile("korvenit/telephony.json", "{\"sim_country\":\"" + country + "\"}");
    }
    // Runs frames until the detection has called back; the country it gave.
    std::optional<std::string> Detect() {
        std::optional<std::string> country;
        CountryDetector::DetectCountry([&](const std::string& c) { country = c; });
        EXPECT_TRUE(RunFramesUntil(frames, [&] { return country.has_value(); }));
        return country;
    }

    ScopedEnvironment locale{"LC_ALL", "fr_FR.UTF-8"};
    TempFolder folder;
    TestServices services;
    engine::HttpClient http{frames.scheduler.MainThread()};
    engine::Preferences preferences{engine::Preferences::FileIn(folder.Path())};
    platform::KorvApplication native{folder.Path()};
    platform::GConsentManager manager{folder.Path()};
    platform::AdsConsentService adsConsent{manager, {}};
    std::vector<engine::Subscription> provided = [this] {
        std::vector<engine::Subscription> list;
        list.push_back(world.Services().Provide(http));
        list.push_back(world.Services().Provide(preferences));
        list.push_back(world.Services().Provide(native));
        list.push_back(world.Services().Provide(manager));
        return list;
    }();
};

}  // namespace bw::test
