#pragma once

#include <map>
#include <string>

#include "foundation/ReactiveDictionary.h"
#include "foundation/ReactiveValue.h"
#include "foundation/persistence/Slot.h"

namespace bw {

// The remote-configuration values saved across runs: the last non-blank value received for each key.
// Keys are never removed, so a key that the server stops sending keeps its last value.
class RemoteBalanceSlot final : public Slot {
public:
    // A copy of the saved values, made at each call.
    std::map<std::string, std::string> Configs() const;
    // Stores the value under the key; an existing key's value raises its change only when it differs.
    void SetConfig(const std::string& key, const std::string& value);

    void Fields(engine::FieldVisitor& v) override { v("configs", configs); }

private:
    ReactiveDictionary<std::string, ReactiveValue<std::string>> configs;
};

}  // namespace bw
