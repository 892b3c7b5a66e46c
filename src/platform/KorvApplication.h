#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace bw::platform {

// Our answer to the maker's native SDK on this platform. It keeps its own files in "korvenit/" of the
// data folder:
// - "device.json": the device's user id, made at the first start of the native SDK and kept;
// - "referrer.json": the install referrer ("referrer") and its install time ("install_time", Unix
//   seconds), present only when the game was installed through a referring link (an installer writes it);
// - "events.jsonl": every event logged, one JSON array of its texts a line;
// - "personalization.json": the personalisation the native SDK was last started with ("value": 1 allowed,
//   2 denied), which it answers at the next start before consent is settled;
// - "telephony.json": what the SIM card says ("sim_country"); a desktop has no SIM card, so the file is
//   there only where a device or a test puts it.
// The locale's country is the region of the environment's locale (LC_ALL, LC_MESSAGES, else LANG).
// A missing or unreadable file gives the neutral answers "" and 0. Main thread only.
class KorvApplication {
public:
    explicit KorvApplication(std::filesystem::path dataFolder);

    // Starts the native SDK; false (logged) when its files cannot be kept.
    bool init(bool personalised, const std::string& country, const std::string& configuration);
    bool IsStarted() const { return started; }

    void logEvent(const std::string& p1);
    void logEvent(const std::string& p1, const std::string& p2);
    void logEvent(const std::string& p1, const std::string& p2, const std::string& p3);
    void logEvent(const std::string& p1, const std::string& p2, const std::string& p3, const std::string& p4);
    void logEvent(const std::string& p1, const std::string& p2, const std::string& p3, const std::string& p4,
                  const std::string& p5);

    // The user ids as a JSON object text ({"korvenit_id":"..."}); "" before init.
    std::string getUser() const;
    std::string getReferrer() const;
    int64_t getReferrerInstallTime() const;

    // The country of the SIM card, as the card gives it; "" without one.
    std::string getCountry() const;
    // The region of the device locale ("de_DE.UTF-8" gives "DE"); "" for a locale without one.
    std::string getCountryFromLocale() const;
    // The stored personalisation: 1 allowed, 2 denied, 0 when the native SDK never started.
    int isAllowedPersonalization() const;

    const std::filesystem::path& Folder() const { return folder; }

private:
    void Log(std::initializer_list<std::string> texts);

    std::filesystem::path folder;
    std::string userId;
    bool started = false;
};

}  // namespace bw::platform
