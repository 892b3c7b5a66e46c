#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "TestPaths.h"
#include "engine/render/SdlRenderer.h"

namespace bw::test {

// Screenshot tests against committed reference images (tests/fixtures/...).
//
// Writes `actual` over `reference` when BW_UPDATE_REFERENCE is set or there is no reference yet, after
// an intended change of the look; true when it did, and the test should then skip.
bool UpdateReferenceImage(const std::filesystem::path& actual, const std::filesystem::path& reference);

// Every channel of every pixel within tolerance, but for a few stray anti-aliased pixels.
void ExpectSameImage(const std::filesystem::path& actualFile, const std::filesystem::path& expectedFile);

// Captures the renderer's frame as BW_BINARY_DIR/<name>_actual.png and compares it with the committed
// reference tests/fixtures/ui/<name>_reference.png. Returns false when it wrote the reference instead
// (none yet, or BW_UPDATE_REFERENCE set): the caller then skips.
bool MatchesReference(engine::SdlRenderer& renderer, const std::string& name);

// A software window of that size for reference pictures, without high-DPI scaling; none without a display.
std::unique_ptr<engine::SdlRenderer> ReferenceWindow(glm::ivec2 size);

}  // namespace bw::test
