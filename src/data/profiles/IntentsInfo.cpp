/*
 * Builds the id cache in the constructor as well as on enabling, so a table made in code answers
 * lookups at once.
 */
#include "data/profiles/IntentsInfo.h"

#include "framework/infos/ScriptableInfoExtensions.h"

namespace bw {

IntentsInfo::IntentsInfo(InfoList intents) : intents(std::move(intents)) {
    ScriptableInfoExtensions::Recache(*this);
}

void IntentsInfo::OnEnable() {
    ScriptableInfoExtensions::Recache(*this);
}

bool IntentsInfo::TryGet(const IntentId* id, const IntentInfo*& info) const {
    // The shared lookup fills a mutable pointer, so a local stands between it and the const
    // result.
    IntentInfo* found = nullptr;
    const bool has = ScriptableInfoExtensions::TryGet<IntentInfo, const IntentId*>(*this, id, found);
    info = found;
    return has;
}

}  // namespace bw
