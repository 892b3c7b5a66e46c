#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace bw::engine {

// The game's own read-only files, found by a relative path under the content folder ("texts/en.json").
// A path that leaves the content folder (absolute, or climbing out with "..") is refused.
class Resources {
public:
    // The content folder of the build tree; an installed game passes its own (--content-dir).
    static std::filesystem::path DefaultRoot();

    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root; }
    // The full path of a resource, or nothing for a path that leaves the content folder.
    std::optional<std::filesystem::path> Resolve(std::string_view relativePath) const;
    bool Exists(std::string_view relativePath) const;

    // The file's text; nothing (with a logged error) when it is missing, unreadable or outside the folder.
    std::optional<std::string> LoadText(std::string_view relativePath) const;
    // The file parsed as JSON; nothing (with a logged error) when it cannot be loaded or parsed.
    std::optional<nlohmann::json> LoadJson(std::string_view relativePath) const;

private:
    std::filesystem::path root;
};

}  // namespace bw::engine
