/*
 * Files param records by id and derives the reverse of their links. The constructor and the
 * enabling of the asset run the same two passes, which rebuild the map and the backlinks from
 * nothing.
 */
#include "data/params/ParamsInfo.h"

#include <string>

#include "engine/log/Log.h"

namespace bw {

ParamsInfo::ParamsInfo(std::vector<ParamInfo> records) : params(std::move(records)) {
    OnEnable();
}

bool ParamsInfo::TryGet(const ParamId* id, const ParamInfo*& info) const {
    info = nullptr;
    if (id == nullptr) return false;
    auto found = namedParams.find(id);
    if (found == namedParams.end()) return false;
    info = found->second;
    return true;
}

void ParamsInfo::OnEnable() {
    namedParams.clear();
    for (ParamInfo& record : params) {
        // Enabling may run again over the same records, and without this the backlinks would pile
        // up.
        record.backlinks.clear();
        const ParamId* id = record.Id();
        if (id == nullptr) {
            engine::Log::Warning("ParamInfo without id in " + AssetPath() + " is skipped");
            continue;
        }
        if (!namedParams.emplace(id, &record).second) {
            engine::Log::Warning("ParamInfo " + id->ToString() + " is duplicated", AssetPath());
        }
    }
    // This is a second pass because a link may name a record further down the list. Links to a
    // param without a record are dropped.
    for (const ParamInfo& record : params) {
        if (record.Id() == nullptr) continue;
        for (const ParamInfo::LinkedParam& link : record.Links()) {
            auto linked = namedParams.find(link.param);
            if (linked != namedParams.end()) linked->second->backlinks.push_back({link.purpose, record.Id()});
        }
    }
}

}  // namespace bw
