#pragma once

#include <filesystem>
#include <optional>

namespace bw::engine {

// The persistent data folder: saved games, preferences and the log live here.
class DataFolder {
public:
    // The folder of one run, as the game's services are given it.
    explicit DataFolder(std::filesystem::path path) : path(std::move(path)) {}
    const std::filesystem::path& Path() const { return path; }

    // The folder given on the command line (--data-dir) when there is one; otherwise
    // $XDG_DATA_HOME/brightward, or ~/.local/share/brightward when XDG_DATA_HOME is unset, empty or not an
    // absolute path (relative values are invalid by the XDG rules and are ignored).
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& commandLine);

private:
    std::filesystem::path path;
};

}  // namespace bw::engine
