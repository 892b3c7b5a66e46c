// Pictures of the first clinic's scene as the game itself plays it headless, drawn into memory with the SDL
// renderer when the moment comes: the hearse's carriers with a coffin, the bought laundry behind its
// scaffolding, and the clinic at noon and at midnight in the rain. Run under a display (Xvfb); skipped
// without one.

#include <cstdlib>
#include <string>

#include "data/params/IParam.h"
#include "engine/di/Container.h"
#include "logic/modules/ModuleController.h"
#include "logic/schedule/DayCycleController.h"
#include "logic/schedule/WeatherController.h"
#include "logic/units/UnitController.h"
#include "scene/LocationViewScope.h"
#include "scene/modules/ConstructableModule.h"
#include "scene/units/FatalUnitsRemovalView.h"
#include "scene/units/UnitView.h"

#include "SceneRunGame.h"

namespace bw::test {
namespace {

class WindowSceneRuns : public SceneRunGame {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        Start(true);
    }
    template <class T>
    T* Shown() {
        auto* scope = Find<LocationViewScope>();
        return scope && scope->GetContainer() ? scope->GetContainer()->TryResolve<T>() : nullptr;
    }
    // The shown location's rain, as its weather controller tells the scene's weather views and trees.
    void Rain() {
        auto* weather = Shown<WeatherController>();
        ASSERT_NE(weather, nullptr);
        weather->OnWeatherState.Raise(std::string("Rain"), true);
    }
    float DayProgress() {
        auto* day = Shown<DayCycleController>();
        return day ? day->DayProgress() : -1.0f;
    }
};

TEST_F(WindowSceneRuns, TheHearsesCarriersCarryACoffinOut) {
    ASSERT_TRUE(RunUntil([&] { return Now() >= 700 && !Patients().empty(); }, 780));
    engine::Handle<UnitView> body(Patients().front());
    IParam* hunger = nullptr;
    ASSERT_TRUE(body->Unit()->TryGetParam(Param("Hunger"), hunger));
    hunger->SetValue(1);
    ASSERT_TRUE(RunUntil(
        [&] { return body && body->Object().Parent() && body->Object().Parent()->Name() == "Holder"; }, 300));
    // On their way back, a few steps from the body's place.
    RunUntil([] { return false; }, 1.5);
    ASSERT_TRUE(body);
    if (!Matches("scene_hearse", body->Object().GetTransform().Position()))
        GTEST_SKIP() << "reference written";
}

TEST_F(WindowSceneRuns, TheBoughtLaundryWaitsForItsBuildersBehindScaffolding) {
    ASSERT_TRUE(RunUntil([&] { return Module("Laundry") != nullptr; }, 60));
    Module("Laundry")->Upgrade();
    ModuleConstructionView* scaffolding = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (auto* view : game->World().FindComponents<ModuleConstructionView>(false))
                if (view->Object().Name() == "Scaffolding") scaffolding = view;
            return scaffolding != nullptr;
        },
        2));
    RunUntil([] { return false; }, 0.5);
    if (!Matches("scene_scaffolding", scaffolding->Object().GetTransform().Position()))
        GTEST_SKIP() << "reference written";
}

TEST_F(WindowSceneRuns, TheClinicAtNoonAndAtMidnightInTheRain) {
    ASSERT_TRUE(RunUntil([&] { return DayProgress() >= 0; }, 60));
    ASSERT_TRUE(RunUntil([&] { return DayProgress() >= 0.5f - 5.0f / 1440; }, 600));
    Rain();
    ASSERT_TRUE(RunUntil([&] { return DayProgress() >= 0.5f; }, 60));
    const bool noon = Matches("scene_noon_rain");
    // Past midnight the day starts again from 0.
    ASSERT_TRUE(RunUntil([&] { return DayProgress() >= 1.0f - 5.0f / 1440; }, 900));
    Rain();
    ASSERT_TRUE(RunUntil([&] { return DayProgress() < 0.5f; }, 60));
    const bool midnight = Matches("scene_midnight_rain");
    if (!noon || !midnight) GTEST_SKIP() << "reference written";
}

}  // namespace
}  // namespace bw::test
