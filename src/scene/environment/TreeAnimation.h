#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class WeatherController;

// A tree swaying by its animator: each tree starts at a random point of its sway, and sways harder while
// any weather reports that it runs.
class TreeAnimation final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* OffsetParameter = "Offset";
    static constexpr const char* WeatherParameter = "IsWeatherEffect";

    float minOffset = 0;
    float maxOffset = 0.3f;

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDestroy() override { listening.Reset(); }

private:
    WeatherController* weather = nullptr;
    engine::Subscription listening;
};

}  // namespace bw
