/*
 * Tests that bonus managers spawn in their home module, that a wanderer pauses between walks, and
 * that the dog sleeps through one job. Each test calls Start() first, because the characters are
 * then created at run time and injected by hand from the scene's scope. From there the tests
 * advance frames, or skip the clock for the dog, and read the results from the views, the
 * animator's bools and the transforms. The bonuses controller and the clock are shared state:
 * activating a bonus or starting a job is what the characters react to.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "core/trade/TradeTypes.h"
#include "data/economy/BonusTypes.h"
#include "data/economy/Bonuses.h"
#include "data/economy/BonusesSlot.h"
#include "data/schedule/JobIds.h"
#include "engine/nav/NavMeshAgent.h"
#include "framework/managers/CoupleFactory.h"
#include "logic/economy/BonusControllers.h"
#include "logic/economy/BonusesController.h"
#include "logic/economy/IBonusController.h"
#include "logic/schedule/JobController.h"
#include "scene/ParameterAnimator.h"
#include "scene/units/DogView.h"
#include "scene/units/ManagersView.h"
#include "scene/units/UnitBodiesFixture.h"
#include "scene/units/WanderingCharacter.h"

namespace bw::test {
namespace {

// The characters that are not units, in the units' scene: managers of a bonus, the dog and its bed (the
// fixture's "Bed").
class Characters : public UnitBodiesFixture {
protected:
    // Both sets of types are in the shared registry before the bonus list is loaded, and the list
    // becomes the global instance that Managers() looks up.
    Characters() {
        BonusTypes::Register(engine::TypeRegistry::Shared());
        TradeTypes::Register(engine::TypeRegistry::Shared());
        bw::Bonuses::SetInstance(assets.Load<bw::Bonuses>("Game/Data/Bonuses/Bonuses"));
    }
    void RegisterScene(engine::ContainerBuilder& builder) override {
        BonusControllers::Register();
        CoupleFactory<Bonus, IBonusController>::RegisterCoupleFactory(builder);
        builder.Register<BonusesSlot>();
        // The controller receives the container that resolves it, so the bonus controllers it
        // needs can come from the factory registered above.
        builder.Register<BonusesController>([](engine::Container& c) {
            return std::make_shared<BonusesController>(c.Resolve<BonusesSlot>(), c);
        });
    }
    BonusesController& Bonuses() { return sceneScope->Resolve<BonusesController>(); }
    static const Bonus& Managers() {
        const Bonus* bonus = nullptr;
        EXPECT_TRUE(bw::Bonuses::TryGet("Managers", bonus));
        return *bonus;
    }
    // Builds a character the way a prefab would: the animator with its bools and the agent are on
    // the object before T is added and injected, so T can find them. The scene's scope must
    // already exist, hence the Start() before it in each test.
    template <class T>
    T& Character(const char* name, glm::vec3 at, std::vector<std::string> bools) {
        engine::SceneObject& object = world.CreateObject(name, &root);
        object.GetTransform().SetPosition(at);
        ParameterAnimator(object.AddComponent<engine::Animator>(), bools);
        object.AddComponent<engine::NavMeshAgent>();
        T& character = object.AddComponent<T>();
        character.Inject(*sceneScope);
        return character;
    }
    static bool Bool(const engine::Component& character, const char* name) {
        return character.GetComponent<engine::Animator>()->GetBool(name);
    }
    // Compares job ids by address, so the pointer must be the one JobIds::TryGet hands out.
    bool Runs(const JobId* job) const {
        for (const auto& active : clock->ActiveJobs()) {
            if (active->Info().Id() == job) return true;
        }
        return false;
    }
    // Runs the clock on, ten minutes a step, until the job runs (or no longer runs).
    void RunUntil(const JobId* job, bool running) {
        // 300 steps of ten minutes are 50 hours, so a daily job is met whatever the hour at the
        // start. The frame after each skip lets the characters react before the state is read
        // again.
        for (int i = 0; i < 300 && Runs(job) != running; ++i) {
            clock->Skip(engine::TimeSpan::FromMinutes(10));
            Frame();
        }
        // A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_EQ(Runs(job), running);
    }
    // Fills the single entry before the injection. The home module is a parameter so that a test
    // can name one the scene lacks.
    ManagersView& Managing(const ModuleId* home) {
        auto& view = world.CreateObject("Managers", &root).AddComponent<ManagersView>();
        view.managers.resize(1);
        view.managers[0].bonus = &Managers();
        view.managers[0].manager = "Game/Characters/Manager";
        view.managers[0].homeModule = home;
        view.Inject(*sceneScope);
        return view;
    }
};

TEST_F(Characters, ManagersComeAtOnceForAnActiveBonusAndOneMorePerActivationInTheirHomeModule) {
    Start();
    // The bonus is activated before either view exists, so the first manager has to come from the
    // view reading the active bonuses, not from an activation event.
    Bonuses().Activate(Managers());
    ASSERT_EQ(Bonuses().ActiveBonuses().size(), 1u);
    ManagersView& managers = Managing(ModulesFixture::Module("Room"));
    ManagersView& homeless = Managing(ModulesFixture::Module("Lamp"));
    Frame();
    ASSERT_EQ(managers.SpawnedCount(), 1u) << "the bonus was active at load";
    EXPECT_EQ(homeless.SpawnedCount(), 0u) << "a home module the scene does not have";
    ManagerView* made = room->Object().GetComponentInChildren<ManagerView>();
    ASSERT_NE(made, nullptr) << "a child of the home module's view";
    EXPECT_EQ(made->Module(), room) << "its scope gives it the module view";
    const glm::vec3 at = made->Object().GetTransform().Position();
    EXPECT_TRUE(at.x >= 0 && at.x <= 10 && at.z >= 0 && at.z <= 10) << "at a free floor point of the room";
    // Raised directly on the entry, without the bonuses controller: the count goes from 1 to 2, so
    // the manager made at load stays.
    managers.managers[0].onActivation.Raise(ModulesFixture::Module("Room"), managers.managers[0].manager);
    EXPECT_EQ(managers.SpawnedCount(), 2u);
}

TEST_F(Characters, AWandererWithoutAModuleStandsBetweenTwoAndFiveSecondsAtEachPoint) {
    Start();
    engine::SceneObject& a = world.CreateObject("A", &root);
    a.GetTransform().SetPosition({2, 0, 2});
    engine::SceneObject& b = world.CreateObject("B", &root);
    b.GetTransform().SetPosition({8, 0, 8});
    auto& manager = Character<ManagerView>("Manager", {5, 0, 5}, {WanderingCharacter::WalkParameter});
    manager.points = {engine::Handle<engine::SceneObject>(a), engine::Handle<engine::SceneObject>(b)};
    // Three stays in a row show that the walk resumes after a pause and that the next pause is
    // timed afresh.
    for (int stay = 0; stay < 3; ++stay) {
        ASSERT_TRUE(FramesUntil([&] { return manager.IsStaying(); }, 1500));
        EXPECT_FALSE(Bool(manager, WanderingCharacter::WalkParameter));
        const glm::vec3 target = manager.Target();
        EXPECT_TRUE(target == a.GetTransform().Position() || target == b.GetTransform().Position());
        int frames = 0;
        while (manager.IsStaying() && frames < 400) {
            Frame();
            ++frames;
        }
        // Time is counted in whole frames and starts when the stay is first seen, so both bounds
        // allow one Step. The limit of 400 frames keeps a wanderer that never leaves from hanging
        // the test.
        EXPECT_GE(frames * Step, 2 - Step) << "stay " << stay;
        EXPECT_LE(frames * Step, 5 + Step) << "stay " << stay;
        EXPECT_TRUE(Bool(manager, WanderingCharacter::WalkParameter));
    }
}

TEST_F(Characters, TheDogStandsUntilAJobEventSleepsAtItsBedDuringTheSleepJobAndGetsUpAfter) {
    Start();
    // Read before the dog exists: if a job is already active, the dog may move from the start, and
    // the check of its standing still is skipped.
    const bool jobsAtStart = !clock->ActiveJobs().empty();
    auto& dog =
        Character<DogView>("Dog", {2, 0, 6}, {WanderingCharacter::WalkParameter, DogView::SleepParameter});
    dog.bedId = ModulesFixture::Module("Bed");
    Frames(10);
    if (!jobsAtStart) {
        EXPECT_FALSE(dog.IsWalking() || dog.IsStaying()) << "it stands until the first job event";
        EXPECT_TRUE(dog.GetComponent<engine::NavMeshAgent>()->Agent()->IsStopped());
    }
    // The fixture's morning job serves as the sleep job.
    const JobId* sleep = nullptr;
    ASSERT_TRUE(JobIds::TryGet("Breakfast", sleep));
    dog.sleepId = sleep;
    RunUntil(sleep, true);
    ASSERT_TRUE(FramesUntil([&] { return dog.IsSleeping(); }, 1500));
    const glm::vec3 lying = dog.Object().GetTransform().Position();
    // The dog lies at an offset from the bed's own position. Height is left out of the comparison,
    // and 0.15 allows for where the agent stops.
    const glm::vec3 place = bed->Object().GetTransform().Position() + DogView::BedOffset;
    EXPECT_NEAR(lying.x, place.x, 0.15);
    EXPECT_NEAR(lying.z, place.z, 0.15);
    // Turns the forward axis (0, 0, 1) by the dog's rotation; half a turn about the vertical gives
    // (0, 0, -1), so z alone shows the direction.
    const glm::vec3 facing = dog.Object().GetTransform().Rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(facing.z, -1, 1e-4) << "facing -180 degrees";
    EXPECT_TRUE(Bool(dog, DogView::SleepParameter));
    EXPECT_FALSE(Bool(dog, WanderingCharacter::WalkParameter));
    Frames(50);
    EXPECT_TRUE(dog.IsSleeping()) << "another check while asleep changes nothing";

    // No further frames are needed before the checks, since RunUntil ends with a frame after its
    // last skip.
    RunUntil(sleep, false);
    EXPECT_FALSE(dog.IsSleeping());
    EXPECT_FALSE(Bool(dog, DogView::SleepParameter));
    EXPECT_TRUE(dog.IsWalking() || dog.IsStaying()) << "up and wandering";
}

}  // namespace
}  // namespace bw::test
