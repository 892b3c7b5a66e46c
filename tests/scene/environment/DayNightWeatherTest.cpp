/*
 * Checks how scene listeners react when the day cycle or the weather announces a change. A test
 * builds a component on a new object, has it injected from the scope, sets its fields, runs a
 * frame and then raises the controller's event by hand. What it compares is the outcome in the
 * scene: whether a particle system plays, which colour and intensity a light ends up with, or what
 * was logged. Fields are set before the frame and events raised after it, an order to keep in new
 * tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/ScopedCapture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/world/Light.h"
#include "engine/world/SpriteRenderer.h"
#include "logic/economy/EconomyFixture.h"
#include "logic/schedule/DayCycleController.h"
#include "logic/schedule/WeatherController.h"
#include "scene/DayCycleRendererController.h"
#include "scene/environment/DayCycleRenderTrigger.h"
#include "scene/environment/DayNightCycle.h"
#include "scene/environment/DayNightFXActive.h"
#include "scene/environment/DayNightFXColor.h"
#include "scene/environment/WeatherView.h"

namespace bw::test {
namespace {

// The town's day and weather as its scene shows them: listeners injected from the town's scope, fed by the
// scope's own day cycle and weather controllers.
class DayNightWeather : public EconomyFixture {
protected:
    // Injection happens here, before the caller can set any field, and only for types derived from
    // IInjectable. The choice is made at compile time, so a type outside that interface needs no
    // Inject method. Components added straight through AddComponent bypass this step.
    template <class T>
    T& Make(const char* name) {
        engine::SceneObject& object = world.CreateObject(name);
        auto& component = object.AddComponent<T>();
        if constexpr (std::is_base_of_v<engine::IInjectable, T>) component.Inject(Built());
        return component;
    }
    DayCycleController& Day() { return Built().Resolve<DayCycleController>(); }
    WeatherController& Weather() { return Built().Resolve<WeatherController>(); }
    // Raises the event itself instead of moving the controller's clock. Listeners get the fraction
    // of the day first and the second after it, so noon arrives as 0.5 and 43200.
    void At(float second) {
        Day().OnDayProgressChanged.Raise(second / DayCycleController::SecondsPerDay, second);
    }
};

TEST_F(DayNightWeather, NightEffectsPlayBetweenTheirSecondsOfTheDay) {
    struct Row {
        const char* name;
        float start;
        float end;
        bool inverse;
        float second;
        bool active;
    };
    // The two kinds of range treat their ends differently. Over midnight both ends are off: 72000
    // and 21600 are inactive, 72001 and 21599 active. In the plain range both ends are on: 3600
    // and 7200 are active, 3599 and 7201 not.
    const std::vector<Row> rows = {
        {"at 20:00 exactly, over midnight", 72000, 21600, true, 72000, false},
        {"just after 20:00", 72000, 21600, true, 72001, true},
        {"at midnight", 72000, 21600, true, 0, true},
        {"just before 06:00", 72000, 21600, true, 21599, true},
        {"at 06:00 exactly", 72000, 21600, true, 21600, false},
        {"at noon", 72000, 21600, true, 43200, false},
        {"at the plain range's start", 3600, 7200, false, 3600, true},
        {"at the plain range's end", 3600, 7200, false, 7200, true},
        {"after the plain range", 3600, 7200, false, 7201, false},
        {"before the plain range", 3600, 7200, false, 3599, false},
    };
    for (const Row& row : rows) {
        auto& fx = Make<DayNightFXActive>(row.name);
        auto& particles = fx.Object().AddComponent<engine::ParticleSystem>();
        fx.startActive = row.start;
        fx.endActive = row.end;
        fx.isInverseTime = row.inverse;
        frames.Frame();
        At(row.second);
        EXPECT_EQ(particles.IsPlaying(), row.active) << row.name;
        // Keeps listeners of earlier rows from piling up in the world while later rows raise their
        // events.
        world.Destroy(fx.Object());
    }
    // Gives the last row's destroyed object the frame that the others get from the row after them.
    frames.Frame();
}

TEST_F(DayNightWeather, ADisabledNightEffectKeepsItsLastStateForGood) {
    auto& fx = Make<DayNightFXActive>("Fireflies");
    auto& particles = fx.Object().AddComponent<engine::ParticleSystem>();
    fx.startActive = 72000;
    fx.endActive = 21600;
    fx.isInverseTime = true;
    frames.Frame();
    // 80000 is past the start at 72000, so the effect plays. 43200 further down lies outside the
    // range and would stop an effect that still listened.
    At(80000);
    ASSERT_TRUE(particles.IsPlaying());
    fx.SetEnabled(false);
    fx.SetEnabled(true);
    At(43200);
    EXPECT_TRUE(particles.IsPlaying()) << "no longer listening, even enabled again";
}

TEST_F(DayNightWeather, TheSunAndTheEffectsTakeTheColourOfTheDay) {
    auto& sun = Make<engine::Light>("Sun");
    sun.kind = engine::Light::Kind::Global;
    auto& cycle = sun.Object().AddComponent<DayNightCycle>();
    cycle.sunColor =
        engine::Gradient({{0, engine::Color{0, 0, 0.5f, 1}}, {0.5f, engine::Color{1, 1, 0.8f, 1}}}, {});
    // Half way through the day the line gives 0.2 + 0.5 * (1.2 - 0.2) = 0.7, the intensity
    // expected at noon.
    cycle.sunIntensity = engine::Curve::Linear(0.2f, 1.2f);
    // The cycle was added to the light's object directly, not through Make, so it has to be
    // injected by hand.
    cycle.Inject(Built());
    auto& tint = Make<DayNightFXColor>("Dust");
    auto& dust = tint.Object().AddComponent<engine::ParticleSystem>();
    tint.sunColor = cycle.sunColor;
    frames.Frame();
    At(43200);
    EXPECT_FLOAT_EQ(sun.color.r, 1);
    EXPECT_FLOAT_EQ(sun.color.b, 0.8f);
    EXPECT_NEAR(sun.intensity, 0.7f, 1e-5);
    EXPECT_FLOAT_EQ(dust.main.startColorMin.b, 0.8f);
    // Second 0 falls on the first colour key, so red drops to 0 and blue to 0.5. A listener that
    // took the colour only once would still show noon.
    At(0);
    EXPECT_FLOAT_EQ(sun.color.r, 0) << "midnight";
    EXPECT_FLOAT_EQ(dust.main.startColorMax.b, 0.5f);
}

TEST_F(DayNightWeather, ListenersMissingTheirPartsStayInertWithOneLineNamingTheirObject) {
    // Has to exist before the components do, so that a warning is caught whether it comes at
    // injection, in the frame or on the event.
    engine::ScopedCapture capture;
    Make<DayNightCycle>("Lamp Without Light");
    Make<DayNightFXActive>("Stars Without Particles");
    frames.Frame();
    At(0);
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Warning, "Lamp Without Light"));
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Warning, "Stars Without Particles"));
}

TEST_F(DayNightWeather, WeatherEffectsFollowTheirKeyOnlyAndTheFirstEffectOfAKeyAlone) {
    auto& view = Make<WeatherView>("Weather");
    auto& rain = world.CreateObject("Rain", &view.Object()).AddComponent<engine::ParticleSystem>();
    auto& twin = world.CreateObject("Rain twin", &view.Object()).AddComponent<engine::ParticleSystem>();
    auto& fog = world.CreateObject("Fog", &view.Object()).AddComponent<engine::ParticleSystem>();
    // All three start out stopped, so an effect found playing later was started by a weather
    // event.
    for (engine::ParticleSystem* effect : {&rain, &twin, &fog}) effect->Stop(true, true);
    view.viewEffects.resize(3);
    view.viewEffects[0].key = "Rain";
    view.viewEffects[0].effect = engine::Handle<engine::ParticleSystem>(rain);
    view.viewEffects[1].key = "Rain";
    view.viewEffects[1].effect = engine::Handle<engine::ParticleSystem>(twin);
    view.viewEffects[2].key = "Fog";
    view.viewEffects[2].effect = engine::Handle<engine::ParticleSystem>(fog);
    frames.Frame();
    // No entry has this key, so the event must pass without starting anything.
    Weather().OnWeatherState.Raise("Snow", true);
    EXPECT_FALSE(rain.IsPlaying() || twin.IsPlaying() || fog.IsPlaying()) << "a key without an effect";
    Weather().OnWeatherState.Raise("Rain", true);
    EXPECT_TRUE(rain.IsPlaying());
    EXPECT_FALSE(twin.IsPlaying()) << "a second effect of the key";
    EXPECT_FALSE(fog.IsPlaying());
    Weather().OnWeatherState.Raise("Rain", false);
    EXPECT_FALSE(rain.IsPlaying());
}

}  // namespace
}  // namespace bw::test
