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
    // Whether the tutorial's lessons run; unset: in a window, not headless (a headless run plays alone and
    // has no player to tap a lesson on). No command-line flag sets it; a host that drives a headless game
    // through its lessons does.
    std::optional<bool> lessons;
    bool help = false;
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace bw::app
