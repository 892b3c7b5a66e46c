/*
 * Stands in for a native SDK with small JSON files in one folder. A start creates the folder,
 * settles the user id, notes the personalisation and only then opens event logging and the user
 * query. The other getters do not depend on the start: they read their file or the environment at
 * each call, so the personalisation of an earlier run can be read before the next start overwrites
 * it.
 */
#include "platform/KorvApplication.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"

namespace bw::platform {
namespace {

constexpr const char* Context = "KorvApplication";
constexpr size_t MaxFileBytes = 64 * 1024;

// The file as a JSON object; none (logged, except for a missing file) otherwise.
std::optional<nlohmann::json> ReadObject(const std::filesystem::path& file) {
    if (!engine::FileSystem::Exists(file)) return std::nullopt;
    std::string text;
    if (auto status = engine::FileSystem::ReadAll(file, text); !status) {
        engine::Log::Error(status.message, Context);
        return std::nullopt;
    }
    // Exactly 65536 bytes still pass; a larger text is refused before it is parsed.
    if (text.size() > MaxFileBytes) {
        engine::Log::Error(file.string() + " is larger than " + std::to_string(MaxFileBytes) + " bytes",
                           Context);
        return std::nullopt;
    }
    // Parsing without exceptions turns bad syntax into a discarded value, so the object check
    // below rejects it along with arrays and plain values.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        engine::Log::Error(file.string() + " holds no JSON object", Context);
        return std::nullopt;
    }
    return json;
}

std::string NewUserId() {
    std::random_device device;
    // Two 32-bit draws fill the 64-bit seed. The cast must come before the shift, since shifting a
    // 32-bit value by 32 is undefined.
    std::mt19937_64 random((static_cast<uint64_t>(device()) << 32) ^ device());
    static constexpr char digits[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) {
        // Hyphens go in before digits 8, 12, 16 and 20, giving groups of 8-4-4-4-12: 32 digits and
        // 36 characters in all.
        if (i == 8 || i == 12 || i == 16 || i == 20) id.push_back('-');
        id.push_back(digits[random() & 0xF]);
    }
    return id;
}

}  // namespace

KorvApplication::KorvApplication(std::filesystem::path dataFolder)
    : folder(std::move(dataFolder) / "korvenit") {}

bool KorvApplication::init(bool personalised, const std::string& country, const std::string& configuration) {
    if (auto status = engine::FileSystem::CreateFolder(folder); !status) {
        engine::Log::Error(status.message, Context);
        return false;
    }
    const auto deviceFile = folder / "device.json";
    auto device = ReadObject(deviceFile);
    // On a non-const JSON object, [] adds a null for a missing key, so the type check simply
    // fails. On a const object a missing key would be undefined behaviour, so keep these objects
    // non-const, here and in the getters. Only the copy in memory changes, not the file.
    if (device && (*device)["user_id"].is_string()) {
        userId = (*device)["user_id"].get<std::string>();
    } else {
        // A missing file, a damaged one and one without a text id all lead here. If the new id
        // cannot be written, the start fails, because the next run would make up another one.
        userId = NewUserId();
        if (auto status =
                engine::FileSystem::WriteNew(deviceFile, nlohmann::json{{"user_id", userId}}.dump());
            !status) {
            engine::Log::Error(status.message, Context);
            return false;
        }
    }
    // Unlike the id, this file is not vital: a failed write is logged and the start goes on.
    if (auto status = engine::FileSystem::WriteNew(folder / "personalization.json",
                                                   nlohmann::json{{"value", personalised ? 1 : 2}}.dump());
        !status) {
        engine::Log::Error(status.message, Context);
    }
    started = true;
    // The country and the configuration are used only for this message, which gives the
    // configuration's length and not its content.
    engine::Log::Info("Native SDK started: personalised=" + std::string(personalised ? "true" : "false") +
                          ", country=" + country + ", configuration of " +
                          std::to_string(configuration.size()) + " characters",
                      Context);
    return true;
}

// Events before a successful start are dropped silently. The file is opened for each event and
// closed on return. Line breaks inside a text are escaped by the JSON output, so an event stays on
// one line: logEvent("level", "3") appends ["level","3"].
void KorvApplication::Log(std::initializer_list<std::string> texts) {
    if (!started) return;
    std::ofstream out(folder / "events.jsonl", std::ios::app | std::ios::binary);
    out << nlohmann::json(texts).dump() << '\n';
    if (!out) engine::Log::Error("cannot append to " + (folder / "events.jsonl").string(), Context);
}

void KorvApplication::logEvent(const std::string& p1) {
    Log({p1});
}
void KorvApplication::logEvent(const std::string& p1, const std::string& p2) {
    Log({p1, p2});
}
void KorvApplication::logEvent(const std::string& p1, const std::string& p2, const std::string& p3) {
    Log({p1, p2, p3});
}
void KorvApplication::logEvent(const std::string& p1, const std::string& p2, const std::string& p3,
                               const std::string& p4) {
    Log({p1, p2, p3, p4});
}
void KorvApplication::logEvent(const std::string& p1, const std::string& p2, const std::string& p3,
                               const std::string& p4, const std::string& p5) {
    Log({p1, p2, p3, p4, p5});
}

std::string KorvApplication::getUser() const {
    if (!started) return "";
    return nlohmann::json{{"korvenit_id", userId}}.dump();
}

std::string KorvApplication::getReferrer() const {
    auto referrer = ReadObject(folder / "referrer.json");
    if (!referrer || !(*referrer)["referrer"].is_string()) return "";
    return (*referrer)["referrer"].get<std::string>();
}

int64_t KorvApplication::getReferrerInstallTime() const {
    auto referrer = ReadObject(folder / "referrer.json");
    // A time written as text or with a fraction is not an integer and counts as unknown, giving 0.
    if (!referrer || !(*referrer)["install_time"].is_number_integer()) return 0;
    return (*referrer)["install_time"].get<int64_t>();
}

std::string KorvApplication::getCountry() const {
    auto telephony = ReadObject(folder / "telephony.json");
    if (!telephony || !(*telephony)["sim_country"].is_string()) return "";
    return (*telephony)["sim_country"].get<std::string>();
}

std::string KorvApplication::getCountryFromLocale() const {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as unset. The first non-empty one decides even
        // if it names no region: LC_ALL=C with LANG=de_DE.UTF-8 gives "".
        if (value && *value) {
            locale = value;
            break;
        }
    }
    // language[_REGION][.codeset][@modifier]
    const size_t end = locale.find_first_of(".@");
    // The codeset has to go before the separator is sought, because "UTF-8" contains a hyphen:
    // "C.UTF-8" would otherwise give the region "8" instead of "".
    if (end != std::string::npos) locale.resize(end);
    const size_t separator = locale.find_first_of("_-");
    return separator == std::string::npos ? "" : locale.substr(separator + 1);
}

int KorvApplication::isAllowedPersonalization() const {
    auto stored = ReadObject(folder / "personalization.json");
    if (!stored || !(*stored)["value"].is_number_integer()) return 0;
    return (*stored)["value"].get<int>();
}

}  // namespace bw::platform
