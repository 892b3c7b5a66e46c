#pragma once

#include <filesystem>
#include <optional>

namespace bw::engine {

// The length in seconds of a WAV file, read without any sound device; nothing when it is not one.
std::optional<double> WavLength(const std::filesystem::path& file);

}  // namespace bw::engine
