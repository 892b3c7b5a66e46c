#pragma once

#include <string>

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class UiText;
}

class ParamsInfo;

// The floating amount of a paid reward: a sign prefix and the amount in the soft money's format, whatever
// money it belongs to, so every amount text of the game reads alike.
class RewardTextView final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::UiText> infoText;
    std::string positivePrefix = "+";
    std::string negativePrefix;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    void SetReward(double amount);
    const std::string& Text() const { return text; }

private:
    const ParamsInfo* paramsInfo = nullptr;
    std::string text;
};

}  // namespace bw
