#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace bw {

// An asset that lists records carrying ids (TInfo implements IInfo<TId>) and keeps an id cache over them,
// rebuilt (ScriptableInfoExtensions::Recache) when the asset is enabled.
template <class TInfo, class TId>
class IScriptableInfo {
public:
    using InfoList = std::vector<std::shared_ptr<TInfo>>;
    using InfoCache = std::unordered_map<TId, TInfo*>;

    virtual ~IScriptableInfo() = default;
    // The authored records in authored order; nullptr when the asset has no list.
    virtual const InfoList* Infos() const = 0;
    // The id cache; absent until the first rebuild.
    virtual const std::optional<InfoCache>& NamedInfos() const = 0;
    virtual void SetNamedInfos(std::optional<InfoCache> namedInfos) = 0;
};

}  // namespace bw
