#pragma once

#include <filesystem>

namespace bw::test {

// Holds a frame saved as `actualFile` against a committed image: every channel of every pixel within a
// tolerance, but for a few stray anti-aliased pixels (a gtest expectation). Writes the reference instead
// (and skips the test) when it is missing or BW_UPDATE_REFERENCE is set; returns false then.
bool MatchesReference(const std::filesystem::path& actualFile, const std::filesystem::path& referenceFile);

}  // namespace bw::test
