#pragma once

#include <cstdint>
#include <string>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "engine/assets/AssetRef.h"
#include "engine/objects/Component.h"

namespace bw {

// Switches its object off at start when the remote key holds `hiddenValue` (a value that does not parse
// counts as 0); an unlisted key changes nothing.
class HiddenModalRemote final : public engine::Component {
public:
    std::string key;
    int32_t hiddenValue = 0;
    engine::AssetRef<RemoteBalanceKeysInfo> keysInfo;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
};

}  // namespace bw
