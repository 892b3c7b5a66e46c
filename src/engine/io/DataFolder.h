#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace bw::engine {

// The persistent data folder: saved games, preferences and the log live here. The application names it.
class DataFolder {
public:
    // The folder of one run, as the game's services are given it.
    explicit DataFolder(std::filesystem::path path) : path(std::move(path)) {}
    const std::filesystem::path& Path() const { return path; }

    // The folder given on the command line (--data-dir) when there is one; otherwise $XDG_DATA_HOME/name,
    // or ~/.local/share/name when XDG_DATA_HOME is unset, empty or not an absolute path (relative values
    // are invalid by the XDG rules and are ignored).
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& commandLine,
                                         std::string_view name);

    // The running application's data folder, as its entry point settled it with Use (on the main thread,
    // before anything reads it); the working folder until then.
    static const std::filesystem::path& Current();
    static void Use(std::filesystem::path folder);

private:
    std::filesystem::path path;
};

}  // namespace bw::engine
