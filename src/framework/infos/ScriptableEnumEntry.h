#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace bw {

// One identifier: an asset of its own, compared by identity, stored and looked up by its name (the asset's
// file name), with the localization keys of its name and description. Concrete entry classes derive from
// ScriptableEnum<TEnum, TEntry>::Entry.
class ScriptableEnumEntry : public engine::Asset {
public:
    // The asset's name: the last segment of its path ("Kitchen" for "Game/Data/Modules/Ids/Kitchen").
    std::string Name() const;

    // The concrete class's short name, "::" and the name: "ModuleId::Kitchen".
    const std::string& ToString() const;

    // The suffix alone when the prefix is empty, else prefix, "_" and suffix: "item_bandage".
    const std::string& ToLocalizationId() const;
    // ToLocalizationId(), "_" and `postfix`.
    std::string ToLocalizationId(std::string_view postfix) const;
    // The localization id followed by "_desc".
    const std::string& ToLocalizationDescriptionId() const;

protected:
    // By default the concrete class's short name, lower-cased.
    virtual std::string LocalizationPrefix() const;
    // By default the name, lower-cased.
    virtual std::string LocalizationSuffix() const;

private:
    // Filled on first use, never saved; empty means not yet computed.
    mutable std::string stringCache;
    mutable std::string localizationId;
    mutable std::string localizationDescriptionId;
};

}  // namespace bw
