#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bw::app {

struct Options {
    bool headless = false;
    std::optional<int64_t> frames;
    std::optional<double> gameSeconds;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::string> servicesUrl;
    std::optional<std::filesystem::path> screenshot;
    bool help = false;
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace bw::app
