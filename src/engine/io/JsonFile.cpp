/*
 * Loads a JSON file in steps that each guard the next: existence, size while reading, nesting,
 * then parsing.
 */
#include "engine/io/JsonFile.h"

#include <stdexcept>
#include <string>

#include "engine/io/FileSystem.h"

namespace bw::engine {

std::optional<nlohmann::json> ReadOptionalJsonFile(const std::filesystem::path& file,
                                                   const InputLimits& limits) {
    if (!FileSystem::Exists(file)) return std::nullopt;
    std::string text;
    if (auto status = FileSystem::ReadAll(file, text, limits.maxBytes); !status)
        throw std::runtime_error(file.string() + ": " + status.message);
    try {
        // Runs before the parser sees the text. An InputLimitError from here is caught below too
        // and leaves as a plain std::runtime_error.
        limits.CheckJsonText(text, file.string());
        return nlohmann::json::parse(text);
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

}  // namespace bw::engine
