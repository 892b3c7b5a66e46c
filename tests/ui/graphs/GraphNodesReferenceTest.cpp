#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "TestPaths.h"
#include "ui/graphs/GraphNodesReference.h"

namespace bw::test {
namespace {

namespace fs = std::filesystem;

// The line (from 1) where two texts first differ.
size_t FirstDifferentLine(const std::string& a, const std::string& b) {
    const auto [atA, atB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return 1 + static_cast<size_t>(std::count(a.begin(), atA, '\n'));
}

// The content authors' list of what graphs may use is the registry's own: a node kind, event, enum entry
// or call added or changed in the code without writing the list anew fails here, and the fresh text is
// printed. With BW_UPDATE_REFERENCE set the file is written from the registry.
TEST(GraphNodesReference, ListMatchesTheRegistry) {
    const fs::path file = fs::path(BW_DOCS_DIR) / "graph-nodes.md";
    const std::string fresh = GraphNodesReference::Write();
    if (std::getenv("BW_UPDATE_REFERENCE")) std::ofstream(file, std::ios::binary) << fresh;

    std::ifstream in(file, std::ios::binary);
    const std::string stored{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (stored != fresh) {
        ADD_FAILURE() << file.string() << " differs from the graph registry from line "
                      << FirstDifferentLine(stored, fresh)
                      << " on; write it anew with BW_UPDATE_REFERENCE=1 bw_tests "
                         "--gtest_filter=GraphNodesReference.* and commit it. The registry's text:\n"
                      << fresh;
    }
}

}  // namespace
}  // namespace bw::test
