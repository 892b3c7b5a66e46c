#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class GiftController;

// The director's animation: "Action" plays while a gift waits for the player (available or requested).
class DirectorAnimatorController final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* ActionParameter = "Action";

    void Inject(engine::Container& container) override;

protected:
    void OnDestroy() override { listening.Reset(); }

private:
    engine::Subscription listening;
};

}  // namespace bw
