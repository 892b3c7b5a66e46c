#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/FileSystem.h"

namespace bw::test {

// The whole content of a file the test expects to exist; a failure to read it fails the test.
inline std::string ReadContent(const std::filesystem::path& file) {
    std::string content;
    EXPECT_TRUE(engine::FileSystem::ReadAll(file, content).Ok()) << file;
    return content;
}

}  // namespace bw::test
