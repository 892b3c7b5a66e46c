#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

namespace engine {
class Toggle;
}

// Keeps the toggle of its object in the preference "Toggle_" + key (1 on, 0 off). An object without a
// toggle or a key is destroyed.
class PreferenceToggle final : public engine::Component {
public:
    static constexpr const char* KeyPrefix = "Toggle_";

    std::string key;

    std::string PreferenceKey() const { return KeyPrefix + key; }
    void Set(bool isOn);

    void Fields(engine::FieldVisitor& v) override { v("Key", key); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Store(bool isOn);

    engine::Toggle* toggle = nullptr;
    engine::Subscription changed;
};

}  // namespace bw
