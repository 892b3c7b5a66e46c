#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class UiText;
}

class ProfilesAvailabilityController;

// The owned profiles over the profiles whose availability is known ("{0}/{1}"), redrawn on every change.
class ProfilesAvailabilityUI final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::UiText> ownedCount;

    void UpdateCount();

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ProfilesAvailabilityController* availabilities = nullptr;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
