#include "core/remote/RemoteBalanceKeysInfo.h"

#include "engine/log/Log.h"
#include "framework/extensions/To.h"

namespace bw {

RemoteBalanceKeysInfo::RemoteBalanceKeysInfo(std::vector<KeyInfo> keyInfos) : keyInfos(std::move(keyInfos)) {
    OnEnable();
}

void RemoteBalanceKeysInfo::OnEnable() {
    infos.clear();
    for (KeyInfo& info : keyInfos) {
        // A key listed twice would make its readers and the remote values disagree on which entry
        // counts: the first one is kept, and the list is to be mended.
        if (!infos.emplace(info.Key(), &info).second) {
            engine::Log::Error("RemoteBalanceKeysInfo: key " + info.Key() + " is listed more than once",
                               AssetPath());
        }
    }
}

bool RemoteBalanceKeysInfo::TryGet(std::string_view keyName, KeyInfo*& keyInfo) const {
    const auto it = infos.find(keyName);
    keyInfo = it == infos.end() ? nullptr : it->second;
    return keyInfo != nullptr;
}

int32_t RemoteBalanceKeysInfo::LocationOpenType() const {
    KeyInfo* info = nullptr;
    if (!TryGet(LocationOpenTypeKey, info)) return 0;
    return To::Int(info->Value()).value_or(0);
}

}  // namespace bw
