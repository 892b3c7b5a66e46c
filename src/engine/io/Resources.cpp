/*
 * Turns relative resource names into paths under one root folder and loads them as text or parsed
 * JSON. A load first resolves its name, then reads the file up to a size limit, and for JSON
 * checks the text against the input limits before parsing it. A failure at one of these stages is
 * logged and ends the load with an empty optional.
 */
#include "engine/io/Resources.h"

#include "BuildPaths.h"
#include "engine/io/FileSystem.h"
#include "engine/io/InputLimitError.h"
#include "engine/io/InputLimits.h"
#include "engine/log/Log.h"

namespace bw::engine {
namespace {

constexpr std::string_view Context = "Resources";

}  // namespace

std::filesystem::path Resources::DefaultRoot() {
    return BW_CONTENT_DIR;
}

Resources::Resources(std::filesystem::path root) : root(std::move(root)) {}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view relativePath) const {
    // Works on the text alone, without the disk: "a/../b" becomes "b" and "a/../../b" becomes
    // "../b", so a climb out shows up as the first component.
    const std::filesystem::path relative = std::filesystem::path(relativePath).lexically_normal();
    // An absolute right-hand side would replace the root in the join below.
    if (relativePath.empty() || relative.is_absolute() || relative.has_root_name()) return std::nullopt;
    const auto first = relative.begin();
    if (first == relative.end() || *first == "..") return std::nullopt;
    return root / relative;
}

bool Resources::Exists(std::string_view relativePath) const {
    const auto path = Resolve(relativePath);
    // Unlike the loaders, a refused path is not logged here.
    return path && FileSystem::Exists(*path);
}

std::optional<std::string> Resources::LoadText(std::string_view relativePath) const {
    const auto path = Resolve(relativePath);
    if (!path) {
        Log::Error(
            std::string("refused the path '") + std::string(relativePath) + "': it leaves the content folder",
            Context);
        return std::nullopt;
    }
    std::string content;
    if (IoStatus status = FileSystem::ReadAll(*path, content, InputLimits::Content().maxBytes); !status) {
        Log::Error(status.message, Context);
        return std::nullopt;
    }
    return content;
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view relativePath) const {
    const auto text = LoadText(relativePath);
    if (!text) return std::nullopt;
    try {
        InputLimits::Content().CheckJsonText(*text, std::string(relativePath));
    } catch (const InputLimitError& error) {
        Log::Error(error.what(), Context);
        return std::nullopt;
    }
    // The false turns parse exceptions off: bad text gives a discarded value instead.
    nlohmann::json value = nlohmann::json::parse(*text, nullptr, false);
    if (value.is_discarded()) {
        Log::Error(std::string("'") + std::string(relativePath) + "' is not valid JSON", Context);
        return std::nullopt;
    }
    return value;
}

}  // namespace bw::engine
