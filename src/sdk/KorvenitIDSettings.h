#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace bw {

namespace engine {
class AssetDatabase;
}

// The SDK id settings of the build: ad unit ids and service keys, kept as one JSON text with the lists
// "platforms" (entries with "bundle", "platform" and "params") and "params" (tokens shared by all).
class KorvenitIDSettings : public engine::Asset {
public:
    std::string JsonString;

    void Fields(engine::FieldVisitor& v) override;

    // The settings at SettingsSDK::PATH_ID_SETTINGS_ASSET; an empty one when the asset is missing.
    static std::shared_ptr<KorvenitIDSettings> Load(engine::AssetDatabase& assets);
};

}  // namespace bw
