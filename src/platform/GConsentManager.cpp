/*
 * Keeps the consent answer in a small JSON file and reads it anew for every question, with no copy
 * in memory. Queries report failure by throwing, Store by returning false.
 */
#include "platform/GConsentManager.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/io/FileSystem.h"
#include "engine/io/InputLimits.h"
#include "engine/log/Log.h"

namespace bw::platform {
namespace {

constexpr size_t MaxFileBytes = 4096;

// There is no default for a missing flag or one of another type (1 or "true"), so a damaged file
// cannot pass for an answer.
bool Flag(const nlohmann::json& json, const char* name, const std::string& file) {
    const auto found = json.find(name);
    if (found == json.end() || !found->is_boolean())
        throw std::runtime_error(file + " holds no boolean \"" + name + "\"");
    return found->get<bool>();
}

}  // namespace

GConsentManager::GConsentManager(const std::filesystem::path& dataFolder,
                                 std::optional<GConsentAnswer> whenNothingStored)
    : file(dataFolder / "korvenit" / "gconsent.json"), whenNothingStored(whenNothingStored) {}

GConsentAnswer GConsentManager::Read() const {
    if (!engine::FileSystem::Exists(file)) {
        // The fallback covers only a missing file; one that exists but cannot be read or parsed
        // throws even when a fallback was given.
        if (whenNothingStored) return *whenNothingStored;
        throw std::runtime_error("the consent manager holds no answer");
    }
    std::string text;
    if (auto status = engine::FileSystem::ReadAll(file, text, MaxFileBytes); !status)
        throw std::runtime_error(status.message);
    engine::InputLimits{MaxFileBytes, 4}.CheckJsonText(text, file.string());
    // With exceptions off, bad syntax yields a discarded value, which is no object either, so the
    // next check catches both cases.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) throw std::runtime_error(file.string() + " holds no JSON object");
    // All three flags are required whichever one was asked for: without "asked", IsGDPRUser throws
    // too.
    return {Flag(json, "gdpr", file.string()), Flag(json, "personalized", file.string()),
            Flag(json, "asked", file.string())};
}

bool GConsentManager::Store(bool gdpr, bool personalized) {
    if (auto status = engine::FileSystem::CreateFolder(file.parent_path()); !status) {
        engine::Log::Error(status.message, "GConsentManager");
        return false;
    }
    const nlohmann::ordered_json json = {{"gdpr", gdpr}, {"personalized", personalized}, {"asked", true}};
    if (auto status = engine::FileSystem::WriteNew(file, json.dump()); !status) {
        engine::Log::Error(status.message, "GConsentManager");
        return false;
    }
    return true;
}

}  // namespace bw::platform
