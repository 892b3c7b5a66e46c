#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class ParticleSystem;
}
class WeatherController;

// The particle effect of one weather, named by the weather's key.
class WeatherViewEffect {
public:
    std::string key;
    engine::Handle<engine::ParticleSystem> effect;

    const std::string& Key() const { return key; }
    // Plays (true) or stops (false) the effect.
    void ChangeState(bool newState);

    void Fields(engine::FieldVisitor& v);
};

// Plays the weather effects of the location while their weather lasts. Only the first effect of a key
// follows it.
class WeatherView final : public engine::Component, public engine::IInjectable {
public:
    std::vector<WeatherViewEffect> viewEffects;

    void OnWeatherState(const std::string& key, bool state);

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
