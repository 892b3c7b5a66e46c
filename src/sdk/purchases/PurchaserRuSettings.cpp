#include "sdk/purchases/PurchaserRuSettings.h"

#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/io/FileSystem.h"
#include "engine/io/InputLimits.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"

namespace bw {
namespace {

PurchaserRuSettings& Stored() {
    static PurchaserRuSettings settings{{}, {}, {}, {}, BW_APPLICATION_ID};
    return settings;
}

}  // namespace

const PurchaserRuSettings& PurchaserRuSettings::Current() {
    return Stored();
}

bool PurchaserRuSettings::ReadBankKeys(const engine::Resources& resources, const std::string& relativePath) {
    constexpr engine::InputLimits Limits{16u << 10, 2};
    try {
        const auto file = resources.Resolve(relativePath);
        if (!file) throw std::runtime_error("there is no such file");
        std::string text;
        if (auto status = engine::FileSystem::ReadAll(*file, text, Limits.maxBytes); !status)
            throw std::runtime_error(status.message);
        Limits.CheckJsonText(text, relativePath);
        const auto json = nlohmann::json::parse(text);
        if (!json.is_object() || !json.contains("terminalKey") || !json["terminalKey"].is_string() ||
            !json.contains("publicKey") || !json["publicKey"].is_string())
            throw std::runtime_error("it needs the texts \"terminalKey\" and \"publicKey\"");
        terminalKey = json["terminalKey"].get<std::string>();
        publicKey = json["publicKey"].get<std::string>();
        return true;
    } catch (const std::exception& error) {
        // The parser's message may quote the text: only the file is named.
        const bool parse = dynamic_cast<const nlohmann::json::exception*>(&error) != nullptr;
        engine::Log::Error(relativePath + " holds no bank keys: " + (parse ? "it is not JSON" : error.what()),
                           "PurchaserRu");
        return false;
    }
}

void PurchaserRuSettings::Set(PurchaserRuSettings settings) {
    Stored() = std::move(settings);
}

}  // namespace bw
