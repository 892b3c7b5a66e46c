#pragma once

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/io/InputLimits.h"

namespace bw::engine {

// Reads a JSON file a player or a test may leave in the data folder: nothing when it does not exist, its
// document when it is readable within `limits`; anything else throws std::runtime_error naming the file.
std::optional<nlohmann::json> ReadOptionalJsonFile(const std::filesystem::path& file,
                                                   const InputLimits& limits);

}  // namespace bw::engine
