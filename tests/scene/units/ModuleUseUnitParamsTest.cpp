/*
 * Checks how a module's values reach a unit as growth per game hour or as additions, and when they
 * are taken back. The first fixture starts usages by hand and teleports bodies in and out of area
 * volumes, then reads the generator's entry for the module's SourceId. Uses and areas of one
 * module write to that same entry, so the order of starting, entering and leaving decides the
 * result. The second fixture links a patient's params with those of the home room in both
 * directions and then destroys the body.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/params/ParamAccumulator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "logic/units/UnitController.h"
#include "scene/ModuleArea.h"
#include "scene/interaction/InteractablePlace.h"
#include "scene/units/HomeModuleParams.h"
#include "scene/units/InteractionUnitParamEffects.h"
#include "scene/units/ModuleAreaUnitEffects.h"
#include "scene/units/UnitBodiesFixture.h"

namespace bw::test {
namespace {

// The bed gives Recovery 24 and carries an area of 2 x 2 around it; the room (used for 60 s, having no
// duration param) gives Recovery 10. Patients' bodies turn uses and areas into Recovery.
class ModuleUseUnitParams : public UnitBodiesFixture {
protected:
    // Colliders, area and bench are placed before Open, whose Start injects the whole tree under
    // root; a test that needs further areas adds them before Open too.
    ModuleUseUnitParams() {
        auto& box = bed->Object().AddComponent<engine::BoxCollider>();
        box.size = {2, 1, 2};
        box.isTrigger = true;
        area = &bed->Object().AddComponent<ModuleArea>();
        bench = &world.CreateObject("Bench", &root).AddComponent<InteractablePlace>();
        bench->activities.resize(1);
    }
    void Open() {
        Start();
        town->SetActive(true);
        EXPECT_TRUE(bed->Module()->TryAddParam(Param("Recovery"), 24));
        EXPECT_TRUE(room->Module()->TryAddParam(Param("Recovery"), 10));
    }
    UnitView& Body(glm::vec3 at, std::vector<const ParamId*> excluded = {}) {
        UnitView& body = Patient(at);
        body.Object().AddComponent<engine::CircleCollider>().radius = 0.3f;
        body.Object().AddComponent<InteractionUnitParamEffects>().excludeParams = std::move(excluded);
        body.Object().AddComponent<ModuleAreaUnitEffects>();
        Frame();
        return body;
    }
    // The generation of Recovery from a source; 0 without one.
    static double Generation(UnitView& body, const ModuleView* source) {
        IParam* recovery = nullptr;
        EXPECT_TRUE(body.Unit()->TryGetParam(Param("Recovery"), recovery));
        const auto& generators = body.Unit()->AllGenerators();
        const auto found = generators.find(dynamic_cast<ParamAccumulator*>(recovery));
        return found == generators.end() ? 0 : found->second->GetAddition(source->Module()->SourceId());
    }
    // A usage of the module, in progress, as the body's current action.
    std::shared_ptr<Usage> Use(UnitView& body, ModuleView* module) {
        std::shared_ptr<Usage> usage;
        EXPECT_TRUE(Usable(module).TryStartAction(body, Picking::Fast, usage));
        // No walk takes place: the usage becomes the body's action and is switched on by hand,
        // wherever the body stands. So a use can run at (8, 0, 8) while the bed is at (4, 0, 2),
        // outside the bed's area.
        body.Action().SetValue(usage);
        usage->IsActive().SetValue(true);
        EXPECT_TRUE(usage->InProgress().Value());
        return usage;
    }
    // Despawning and spawning again puts the body at the target without crossing the floor
    // between; the two frames give the areas time to see it leave or arrive. A failed spawn ends
    // this helper only, not the calling test.
    void Move(UnitView& body, glm::vec3 to) {
        body.SetSpawned(false);
        ASSERT_TRUE(body.TrySpawn(to));
        Frames(2);
    }

    ModuleArea* area = nullptr;
    InteractablePlace* bench = nullptr;
};

TEST_F(ModuleUseUnitParams, AUseWithoutDurationParamLastsAMinute) {
    Open();
    UnitView& body = Body({6, 0, 6});
    const auto usage = Use(body, room);
    // Growth is per hour: 10 * 3600 / 60 = 600.
    EXPECT_DOUBLE_EQ(Generation(body, room), 600) << "10 over 60 game seconds";
}

TEST_F(ModuleUseUnitParams, AnExcludedParamGrowsInAnAreaButNotInAUse) {
    Open();
    UnitView& body = Body({8, 0, 8}, {Param("Recovery")});
    const auto usage = Use(body, bed);
    EXPECT_DOUBLE_EQ(Generation(body, bed), 0) << "use";
    // The usage is still active here, so the 24 comes from the area alone, whose component got no
    // exclusions.
    Move(body, {4, 0, 2});
    EXPECT_DOUBLE_EQ(Generation(body, bed), 24) << "area, per hour";
    Move(body, {8, 0, 8});
    EXPECT_DOUBLE_EQ(Generation(body, bed), 0) << "left";
}

TEST_F(ModuleUseUnitParams, AWalkOrAQueueLeavesARunningUsesGrowth) {
    Open();
    UnitView& body = Body({8, 0, 8});
    const auto usage = Use(body, bed);
    // 24 in 12 seconds makes 24 * 3600 / 12 = 7200 per hour.
    ASSERT_DOUBLE_EQ(Generation(body, bed), 24.0 * 3600 / 12);
    std::shared_ptr<IAction> walk;
    ASSERT_TRUE(static_cast<IInteractable&>(*bench).TryStartAction(body, Picking::Fast, walk));
    // The usage stays active and is held by the test while the body's action changes twice, so the
    // growth hangs on the usage's progress, not on its being the current action.
    body.Action().SetValue(walk);
    body.Action().SetValue(nullptr);
    EXPECT_DOUBLE_EQ(Generation(body, bed), 24.0 * 3600 / 12);
    usage->IsActive().SetValue(false);
    EXPECT_DOUBLE_EQ(Generation(body, bed), 0) << "until the use stops progressing";
}

TEST_F(ModuleUseUnitParams, AUseAndAnAreaOfOneModuleShareTheirSource) {
    Open();
    UnitView& body = Body({4, 0, 2});
    ASSERT_DOUBLE_EQ(Generation(body, bed), 24) << "the area";
    const auto usage = Use(body, bed);
    EXPECT_DOUBLE_EQ(Generation(body, bed), 24.0 * 3600 / 12) << "the use replaces it";
    // The usage is still active, yet its growth goes as well: 24, then 7200, then 0, with nothing
    // of either left under the shared source.
    Move(body, {8, 0, 8});
    EXPECT_DOUBLE_EQ(Generation(body, bed), 0) << "leaving the area ends the source";
}

TEST_F(ModuleUseUnitParams, AnAreaSpeaksForThoseThatNameItAndOneWithASourceNotForItself) {
    // The far bed's area names the bed's: stepping into the bed's volume counts for both beds, into the
    // far bed's own volume for none.
    auto& farBox = farBed->Object().AddComponent<engine::BoxCollider>();
    farBox.size = {2, 1, 2};
    farBox.isTrigger = true;
    farBed->Object().AddComponent<ModuleArea>().sourceArea = engine::Handle<ModuleArea>(*area);
    Open();
    EXPECT_TRUE(farBed->Module()->TryAddParam(Param("Recovery"), 7));
    UnitView& body = Body({16, 0, 2});
    EXPECT_DOUBLE_EQ(Generation(body, farBed), 0) << "an area without destinations";
    Move(body, {4, 0, 2});
    EXPECT_DOUBLE_EQ(Generation(body, bed), 24);
    EXPECT_DOUBLE_EQ(Generation(body, farBed), 7);
    Move(body, {8, 0, 8});
    EXPECT_DOUBLE_EQ(Generation(body, bed), 0);
    EXPECT_DOUBLE_EQ(Generation(body, farBed), 0);
}

// The patients' home room adds its Hunger to theirs and they add their Recovery to the room's, while
// their bodies live.
class HomeModuleParamsTest : public UnitBodiesFixture {
protected:
    void Open() {
        Start();
        EXPECT_TRUE(room->Module()->TryAddParam(Param("Hunger"), 0));
        EXPECT_TRUE(room->Module()->TryAddParam(Param("Recovery"), 0));
    }
    // 0 stands for no addition from the source as well as for an addition of 0. The reference cast
    // throws std::bad_cast for a param that is no accumulator.
    static double Addition(IParam& param, const std::string& source) {
        double addition = 0;
        return dynamic_cast<ParamAccumulator&>(param).TryGetAddition(source, addition) ? addition : 0;
    }
    static IParam& UnitParam(UnitView& body, const char* name) {
        IParam* param = nullptr;
        EXPECT_TRUE(body.Unit()->TryGetParam(Param(name), param)) << name;
        return *param;
    }
};

TEST_F(HomeModuleParamsTest, AdditionsFollowBothWaysAndGoWithTheBody) {
    Open();
    UnitView& body = Patient();
    ASSERT_EQ(body.HomeModule(), room);
    auto& affected = body.Object().AddComponent<HomeModuleParamsAffected>();
    affected.effectedParamIds = {Param("Hunger")};
    auto& influencer = body.Object().AddComponent<HomeModuleParamsInfluencer>();
    influencer.influencedParamIds = {Param("Recovery")};
    Frame();
    IParam& homeHunger = ParamOf(*room->Module(), "Hunger");
    IParam& homeRecovery = ParamOf(*room->Module(), "Recovery");
    // No frame runs between a change and its check: the additions follow within SetValue.
    homeHunger.SetValue(5);
    EXPECT_DOUBLE_EQ(Addition(UnitParam(body, "Hunger"), room->Module()->SourceId()), 5);
    UnitParam(body, "Recovery").SetValue(30);
    EXPECT_DOUBLE_EQ(Addition(homeRecovery, body.Unit()->SourceId()), 30);

    // Taken while the body still exists, since `body` may not be used once it is destroyed; the
    // unit outlives its body, so `hunger` stays valid for the last check.
    const std::string unitSource = body.Unit()->SourceId();
    IParam& hunger = UnitParam(body, "Hunger");
    world.Destroy(body.Object());
    Frame();
    EXPECT_DOUBLE_EQ(Addition(homeRecovery, unitSource), 0) << "the module forgets the body";
    EXPECT_DOUBLE_EQ(Addition(hunger, room->Module()->SourceId()), 0) << "and the unit its home";
}

}  // namespace
}  // namespace bw::test
