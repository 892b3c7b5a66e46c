#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/IAssetSource.h"
#include "engine/log/Log.h"
#include "engine/reflect/DemangledName.h"

namespace bw::engine {

class Template;
class TypeRegistry;

// The game's content folder: configuration assets (JSON records with "$type") loaded once by path or all
// of a folder by type, and templates and scenes (JSON object trees). Paths are relative to the content
// folder, use "/" and leave out ".json". A failure to load is logged with the file and the field, and gives
// nullptr. Main thread only.
class AssetDatabase final : public IAssetSource {
public:
    AssetDatabase(std::filesystem::path root, const TypeRegistry& types);
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;
    ~AssetDatabase() override;

    const std::filesystem::path& Root() const { return root; }
    const TypeRegistry& Types() const { return types; }

    std::shared_ptr<Asset> LoadAsset(std::string_view path);
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        std::shared_ptr<Asset> asset = LoadAsset(path);
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (asset && !typed) Log::Error("Asset '" + std::string(path) + "' is not a " + DemangledName<T>());
        return typed;
    }
    // Every asset below `folder` (all of content/ for "") whose class is a T, ordered by path.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> result;
        for (const std::string& path : PathsOfType(folder, std::type_index(typeid(T)))) {
            if (auto asset = std::dynamic_pointer_cast<T>(LoadAsset(path)))
                result.push_back(std::move(asset));
        }
        return result;
    }

    // A template (one object tree) or a scene (several roots) by path; parsed once.
    std::shared_ptr<const Template> LoadTemplate(std::string_view path);

    std::shared_ptr<Asset> FindAsset(std::string_view path) override { return LoadAsset(path); }

    // Whether a content file exists at `path`, without loading it or logging (an optional template).
    bool Exists(std::string_view path) const;

    // The JSON of a content file; nullopt, with `error` set, when it is missing, unsafe or malformed.
    std::optional<nlohmann::json> ReadJson(std::string_view path, std::string& error) const;

private:
    std::vector<std::string> PathsOfType(std::string_view folder, std::type_index type) const;

    std::filesystem::path root;
    const TypeRegistry& types;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> assets;
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates;
};

}  // namespace bw::engine
