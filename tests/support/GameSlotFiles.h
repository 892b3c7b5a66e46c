#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "TestPaths.h"
#include "foundation/persistence/JsonSlotSerializer.h"

namespace bw::test {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The serializer with the settings of the game's storage asset, which reads the slot files the game writes.
inline JsonSlotSerializer GameSerializer() {
    const auto asset = nlohmann::json::parse(ReadFile(BW_CONTENT_DIR "/Game/Foundation/Storage.json"));
    return JsonSlotSerializer(asset["securityKey"].get<std::string>(),
                              SlotCipher::ParseBlock(asset["initializationVector"].get<std::string>()));
}

}  // namespace bw::test
