#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/remote/KeyInfo.h"
#include "engine/assets/Asset.h"

namespace bw {

// The plain remote-configuration keys with their editor defaults. Readers look keys up by name; the
// remote-configuration controller replaces their values once per run.
class RemoteBalanceKeysInfo : public engine::Asset {
public:
    static constexpr std::string_view LocationOpenTypeKey = "location_open_type";

    RemoteBalanceKeysInfo() = default;
    // An asset made in code, enabled at once.
    explicit RemoteBalanceKeysInfo(std::vector<KeyInfo> keyInfos);
    RemoteBalanceKeysInfo(const RemoteBalanceKeysInfo&) = delete;
    RemoteBalanceKeysInfo& operator=(const RemoteBalanceKeysInfo&) = delete;

    // The listed keys by name, in ordinal order.
    const std::map<std::string, KeyInfo*, std::less<>>& Infos() const { return infos; }
    // Ordinal lookup; `keyInfo` is nullptr when the key is not listed.
    bool TryGet(std::string_view keyName, KeyInfo*& keyInfo) const;
    // "location_open_type" as an integer; 0 when it is not listed or does not parse.
    int32_t LocationOpenType() const;

    void Fields(engine::FieldVisitor& v) override { v("keyInfos", keyInfos); }

protected:
    void OnEnable() override;

private:
    std::vector<KeyInfo> keyInfos;
    std::map<std::string, KeyInfo*, std::less<>> infos;
};

}  // namespace bw
