#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/assets/Asset.h"
#include "engine/log/Log.h"
#include "engine/text/CompositeFormat.h"
#include "foundation/ClassName.h"
#include "foundation/ValueText.h"
#include "framework/infos/IScriptableInfo.h"
#include "framework/infos/ScriptableEnumEntry.h"

namespace bw {

// The id cache of assets that list id-carrying records.
class ScriptableInfoExtensions {
public:
    template <class TInfo, class TId>
    static void Recache(IScriptableInfo<TInfo, TId>& asset) {
        std::optional<typename IScriptableInfo<TInfo, TId>::InfoCache> namedInfos = asset.NamedInfos();
        Recache(asset, asset.Infos(), namedInfos);
        asset.SetNamedInfos(std::move(namedInfos));
    }

    // Rebuilds `namedInfos` from `infos` (for assets that keep several lists). No list leaves the cache as
    // it is; absent records, records without an id and later records with an id already seen are warned
    // about and skipped.
    template <class Asset, class List, class TInfo, class TId>
    static void Recache(const Asset& asset, const List* infos,
                        std::optional<std::unordered_map<TId, TInfo*>>& namedInfos) {
        if (!infos) return;
        if (namedInfos) {
            namedInfos->clear();
        } else {
            namedInfos.emplace(infos->size());
        }
        int index = 0;
        for (const auto& info : *infos) {
            const int i = index++;
            TInfo* record = info.get();
            if (!record) {
                Warn(asset, engine::CompositeFormat::FormatInvariant("Infos[{0}] = null in `{1}`", i,
                                                                     DisplayText(asset)));
                continue;
            }
            const TId& id = record->Id();
            if (IsAbsent(id)) {
                Warn(asset, engine::CompositeFormat::FormatInvariant("Infos[{0}].Id = null in `{1}`", i,
                                                                     DisplayText(asset)));
                continue;
            }
            if (!namedInfos->emplace(id, record).second) {
                const std::string type = FullClassName(typeid(*record));
                Warn(asset, engine::CompositeFormat::FormatInvariant(
                                "{0}[{1}].Id=`{2}` is duplicate in `{3}`", type, i, IdText(id), type));
            }
        }
    }

    // False with no info for an absent id or an asset without a cache.
    template <class TInfo, class TId>
    static bool TryGet(const IScriptableInfo<TInfo, TId>& asset, const TId& id, TInfo*& info) {
        info = nullptr;
        const auto& namedInfos = asset.NamedInfos();
        if (IsAbsent(id) || !namedInfos) return false;
        const auto found = namedInfos->find(id);
        if (found == namedInfos->end()) return false;
        info = found->second;
        return true;
    }

    // "{0}: {1}" with the asset's namespace-qualified class name; the asset is the context.
    template <class Asset>
    static void Warn(const Asset& asset, std::string_view message) {
        engine::Log::Warning(FullClassName(typeid(asset)) + ": " + std::string(message), PathOf(asset));
    }

private:
    template <class TId>
    static bool IsAbsent(const TId& id) {
        if constexpr (std::is_pointer_v<TId> || std::is_null_pointer_v<TId>) {
            return id == nullptr;
        } else if constexpr (requires { id.has_value(); }) {
            return !id.has_value();
        } else {
            return false;
        }
    }

    template <class TId>
    static std::string IdText(const TId& id) {
        if constexpr (std::is_pointer_v<TId> &&
                      std::is_base_of_v<ScriptableEnumEntry, std::remove_cv_t<std::remove_pointer_t<TId>>>) {
            return id->ToString();
        } else {
            return ValueText(id);
        }
    }

    template <class Asset>
    static std::string PathOf(const Asset& asset) {
        if (const auto* stored = dynamic_cast<const engine::Asset*>(&asset)) return stored->AssetPath();
        return {};
    }

    // The asset's path and its class.
    template <class Asset>
    static std::string DisplayText(const Asset& asset) {
        const std::string path = PathOf(asset);
        const std::string type = ShortClassName(typeid(asset));
        return path.empty() ? type : path + " (" + type + ")";
    }
};

}  // namespace bw
