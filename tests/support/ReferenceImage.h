#pragma once

#include <filesystem>

namespace bw::test {

// Screenshot tests against committed reference images (tests/fixtures/...).
//
// Writes `actual` over `reference` when BW_UPDATE_REFERENCE is set or there is no reference yet, after
// an intended change of the look; true when it did, and the test should then skip.
bool UpdateReferenceImage(const std::filesystem::path& actual, const std::filesystem::path& reference);

// Every channel of every pixel within tolerance, but for a few stray anti-aliased pixels.
void ExpectSameImage(const std::filesystem::path& actualFile, const std::filesystem::path& expectedFile);

}  // namespace bw::test
