/*
 * Turns a content path into a shared object: the path is checked, its JSON read within limits, an
 * instance of the "$type" class made and filled, its references bound and OnEnable called. Binding
 * calls back into LoadAsset or LoadTemplate, so one load can pull in a whole graph, depth first.
 * The two caches hold what has loaded; a failure is not cached, so the next request reads and logs
 * again.
 */
#include "engine/assets/AssetDatabase.h"

#include <algorithm>

#include "engine/assets/ITemplateSource.h"
#include "engine/assets/Template.h"
#include "engine/io/FileSystem.h"
#include "engine/io/InputLimitError.h"
#include "engine/io/InputLimits.h"
#include "engine/reflect/FieldError.h"
#include "engine/reflect/JsonReader.h"
#include "engine/reflect/TypeRegistry.h"

namespace bw::engine {
namespace {

// A content path may only reach files below the content folder.
bool IsSafePath(std::string_view path) {
    // Judged on the text alone, without touching the disk: "Game/Data/X" passes, "/Game/X" and
    // "Game/../X" do not. Backslashes are refused because they separate folders on Windows but not
    // elsewhere.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    for (const auto& part : std::filesystem::path(path)) {
        if (part == ".." || part == ".") return false;
    }
    return true;
}

// One content file as JSON, within the bounds of content; nullopt, with `error` naming the file, when it
// cannot be read (missing, a folder, too large or too deep) or is not JSON.
std::optional<nlohmann::json> ParseContentFile(const std::filesystem::path& file, std::string& error) {
    constexpr InputLimits limits = InputLimits::Content();
    std::string text;
    if (IoStatus status = FileSystem::ReadAll(file, text, limits.maxBytes); !status) {
        error = status.message;
        return std::nullopt;
    }
    try {
        // Runs on the raw text, so that content beyond the bounds never reaches the parser.
        limits.CheckJsonText(text, file.string());
        return nlohmann::json::parse(text);
    } catch (const InputLimitError& e) {
        error = e.what();
    } catch (const nlohmann::json::exception& e) {
        error = file.string() + ": " + e.what();
    }
    return std::nullopt;
}

// Collects the deferred asset references of one asset file.
class AssetFileReferences final : public IReferenceResolver, public IAssetSource, public ITemplateSource {
public:
    explicit AssetFileReferences(AssetDatabase& database) : database(database) {}

    void Defer(std::string field, std::string path, std::function<bool()> bind) override {
        bindings.emplace_back("field '" + field + "': no asset at '" + path + "'", std::move(bind));
    }
    std::shared_ptr<Asset> FindAsset(std::string_view path) override { return database.LoadAsset(path); }
    std::shared_ptr<const Template> FindTemplate(std::string_view path) override {
        return database.LoadTemplate(path);
    }

    // The failure of the first reference whose asset does not exist, or nullopt.
    std::optional<std::string> BindAll() {
        // Stops at the first failure, since LoadAsset then drops the asset. A bind may load
        // further files, but each load collects into its own AssetFileReferences, so this list
        // does not grow meanwhile.
        for (auto& [failure, bind] : bindings) {
            if (!bind()) return failure;
        }
        return std::nullopt;
    }

private:
    AssetDatabase& database;
    std::vector<std::pair<std::string, std::function<bool()>>> bindings;
};

}  // namespace

AssetDatabase::AssetDatabase(std::filesystem::path root, const TypeRegistry& types)
    : root(std::move(root)), types(types) {}

AssetDatabase::~AssetDatabase() = default;

bool AssetDatabase::Exists(std::string_view path) const {
    std::error_code code;
    return IsSafePath(path) && std::filesystem::is_regular_file(root / (std::string(path) + ".json"), code);
}

std::optional<nlohmann::json> AssetDatabase::ReadJson(std::string_view path, std::string& error) const {
    if (!IsSafePath(path)) {
        error = '\'';
        error.append(path).append("' is not a path inside the content folder");
        return std::nullopt;
    }
    // The extension is appended, not replaced: "a.b" names a.b.json, where replace_extension would
    // give a.json.
    const std::filesystem::path file = root / (std::string(path) + ".json");
    std::error_code code;
    if (!std::filesystem::exists(file, code)) {
        error = file.string() + ": no such file";
        return std::nullopt;
    }
    return ParseContentFile(file, error);
}

std::shared_ptr<Asset> AssetDatabase::LoadAsset(std::string_view path) {
    // A hit may be an asset that is still binding: when two assets refer to each other, the second
    // one's reference finds the first here and the recursion ends.
    if (auto found = assets.find(path); found != assets.end()) return found->second;
    std::string error;
    std::optional<nlohmann::json> json = ReadJson(path, error);
    if (!json) {
        Log::Error("Cannot load asset: " + error);
        return nullptr;
    }
    const std::string file = std::string(path) + ".json";
    // Also used after the asset was cached, hence the erase; before that it finds nothing to
    // remove.
    auto fail = [&](const std::string& problem) {
        assets.erase(std::string(path));
        Log::Error("Cannot load asset " + file + ": " + problem);
        return nullptr;
    };
    const auto type = json->find("$type");
    if (!json->is_object() || type == json->end() || !type->is_string())
        return fail("field '$type': no class");
    const TypeInfo* info = types.Find(type->get<std::string>());
    std::unique_ptr<IReflected> created = info ? info->Create() : nullptr;
    auto* typed = dynamic_cast<Asset*>(created.get());
    if (!typed) return fail("field '$type': '" + type->get<std::string>() + "' is no asset class");
    // Given up only once the cast has succeeded, so an object of another class is still deleted on
    // the failing return above.
    created.release();
    std::shared_ptr<Asset> asset(typed);
    asset->path = std::string(path);

    AssetFileReferences references(*this);
    try {
        JsonReader::Read(*json, *asset, types, &references, file);
    } catch (const FieldError& e) {
        return fail(e.what());
    }
    // Cached before its references bind, so that two assets may refer to each other.
    assets.emplace(std::string(path), asset);
    // Loads referenced assets not cached yet, including their OnEnable. In a cycle the asset
    // loaded second is enabled before this one, so an OnEnable cannot count on its references
    // having been enabled.
    if (auto failure = references.BindAll()) return fail(*failure);
    // An exception here is only logged: the asset stays cached and is returned, whereas a field or
    // reference failure drops it.
    try {
        asset->OnEnable();
    } catch (...) {
        Log::Exception(std::current_exception(), asset->AssetPath());
    }
    return asset;
}

std::shared_ptr<const Template> AssetDatabase::LoadTemplate(std::string_view path) {
    if (auto found = templates.find(path); found != templates.end()) return found->second;
    std::string error;
    std::optional<nlohmann::json> json = ReadJson(path, error);
    if (!json) {
        Log::Error("Cannot load template: " + error);
        return nullptr;
    }
    // Parsing follows no references, so a template needs no cache entry before it is complete. It
    // keeps pointers to this database and the registry, which must outlive copying from it.
    std::shared_ptr<const Template> parsed = Template::Parse(*json, std::string(path) + ".json", types, this);
    if (parsed) templates.emplace(std::string(path), parsed);
    return parsed;
}

// Parses each .json file below the folder on every call, as the class is known only from "$type".
// Files that do not parse or name no registered class are skipped without a log line.
std::vector<std::string> AssetDatabase::PathsOfType(std::string_view folder, std::type_index type) const {
    std::vector<std::string> paths;
    if (!folder.empty() && !IsSafePath(folder)) {
        std::string message(1, '\'');
        message.append(folder).append("' is not a folder inside the content folder");
        Log::Error(message);
        return paths;
    }
    const std::filesystem::path start = root / std::string(folder);
    std::error_code code;
    if (!std::filesystem::is_directory(start, code)) return paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(start, code)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::string error;
        const std::optional<nlohmann::json> parsed = ParseContentFile(entry.path(), error);
        if (!parsed || !parsed->is_object()) continue;
        const nlohmann::json& json = *parsed;
        const auto typeName = json.find("$type");
        if (typeName == json.end() || !typeName->is_string()) continue;
        const TypeInfo* info = types.Find(typeName->get<std::string>());
        if (!info || !info->IsA(type)) continue;
        // Relative to the root, not to the folder searched, so that LoadAsset accepts the result:
        // "Game/Data/X.json" becomes "Game/Data/X".
        std::filesystem::path relative = std::filesystem::relative(entry.path(), root);
        relative.replace_extension();
        paths.push_back(relative.generic_string());
    }
    // Directory iteration has no specified order.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace bw::engine
