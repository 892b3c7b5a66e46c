/*
 * Derives an entry's name, display text and localization keys from its asset path and run-time
 * class. The longer texts are built from the shorter ones and cached on first use, so a later
 * change of path does not reach a text already cached.
 */
#include "framework/infos/ScriptableEnumEntry.h"

#include "engine/text/Culture.h"
#include "engine/text/TextCase.h"
#include "foundation/ClassName.h"

namespace bw {

std::string ScriptableEnumEntry::Name() const {
    const std::string& path = AssetPath();
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

const std::string& ScriptableEnumEntry::ToString() const {
    // Typeid on the object gives the concrete entry class, not this base.
    if (stringCache.empty()) stringCache = ShortClassName(typeid(*this)) + "::" + Name();
    return stringCache;
}

std::string ScriptableEnumEntry::LocalizationPrefix() const {
    return engine::TextCase::ToLower(ShortClassName(typeid(*this)), engine::Culture::Invariant());
}

std::string ScriptableEnumEntry::LocalizationSuffix() const {
    return engine::TextCase::ToLower(Name(), engine::Culture::Invariant());
}

const std::string& ScriptableEnumEntry::ToLocalizationId() const {
    if (localizationId.empty()) {
        const std::string prefix = LocalizationPrefix();
        const std::string suffix = LocalizationSuffix();
        // Prefix "item" and suffix "bandage" give "item_bandage"; an empty prefix also drops the
        // underscore.
        localizationId = prefix.empty() ? suffix : prefix + "_" + suffix;
    }
    return localizationId;
}

// The postfix is appended as given, without lower-casing.
std::string ScriptableEnumEntry::ToLocalizationId(std::string_view postfix) const {
    return ToLocalizationId() + "_" + std::string(postfix);
}

const std::string& ScriptableEnumEntry::ToLocalizationDescriptionId() const {
    if (localizationDescriptionId.empty()) localizationDescriptionId = ToLocalizationId("desc");
    return localizationDescriptionId;
}

}  // namespace bw
