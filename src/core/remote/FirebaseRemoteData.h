#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// The base of configuration assets filled from the value of one remote-configuration key, a JSON
// document that each kind interprets in OnData.
class FirebaseRemoteData : public engine::Asset {
public:
    FirebaseRemoteData() = default;
    explicit FirebaseRemoteData(std::string key) : key(std::move(key)) {}

    // The remote key whose value fills the asset.
    const std::string& Key() const { return key; }

    // Hands `value` to OnData when `keyConfig` is this asset's key (ordinal comparison).
    virtual void FetchData(std::string_view keyConfig, const std::string& value);

    void Fields(engine::FieldVisitor& v) override { v("key", key); }

protected:
    virtual void OnData(const std::string& data);

private:
    std::string key;
};

}  // namespace bw
