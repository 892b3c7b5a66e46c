#pragma once

#include <string>

#include "engine/reflect/FieldVisitor.h"

namespace bw {

// One plain remote-configuration key of the keys asset: its name and its current value, the editor's
// until the remote values of the run are applied.
class KeyInfo {
public:
    KeyInfo() = default;
    KeyInfo(std::string key, std::string value) : key(std::move(key)), value(std::move(value)) {}

    const std::string& Key() const { return key; }
    const std::string& Value() const { return value; }

    // Logs the change and stores the value.
    void UpdateValue(std::string newValue);

    void Fields(engine::FieldVisitor& v) {
        v("key", key);
        v("value", value);
    }

private:
    std::string key;
    std::string value;
};

}  // namespace bw
