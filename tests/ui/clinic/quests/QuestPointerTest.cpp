#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/params/ParamIds.h"
#include "data/quests/QuestEntityInfos.h"
#include "data/quests/QuestGoalInfos.h"
#include "framework/infos/RecordKinds.h"
#include "framework/managers/CoupleFactory.h"
#include "ui/clinic/ModuleConstructionModal.h"
#include "ui/clinic/ModuleUpgradeModal.h"
#include "ui/clinic/RoomScreensFixture.h"
#include "ui/clinic/quests/ModuleEntityIndicator.h"

namespace bw {
namespace {

// The first clinic's scene with its screens: the pointer of a module quest is made as a tap on its card
// makes it, in a scope of the screens' that holds the quest's records.
class QuestPointerTest : public test::RoomScreensFixture {
protected:
    static const ModuleId* Kind(const char* name) {
        const ModuleId* id = nullptr;
        EXPECT_TRUE(ModuleIds::TryGet(name, id)) << name;
        return id;
    }
    static const ParamId* Level() {
        const ParamId* id = nullptr;
        EXPECT_TRUE(ParamIds::TryGet("Level", id));
        return id;
    }
    static std::shared_ptr<ParamGoalInfo> Goal(AggregatorType type, double number, double value) {
        return std::make_shared<ParamGoalInfo>(Level(), type, number, value);
    }
    // Shows the pointer of a quest on those records, through the indicators' factory.
    void Point(std::shared_ptr<IEntityInfo> entity, std::shared_ptr<IQuestGoalInfo> goal) {
        auto scope = Ui().CreateChild("Indicator", [&](engine::ContainerBuilder& builder) {
            RecordKinds<IEntityInfo>::RegisterInstance(builder, entity);
            RecordKinds<IQuestGoalInfo>::RegisterInstance(builder, goal);
        });
        IEntityIndicator* indicator = CoupleFactory<IEntityInfo, IEntityIndicator>::GetResolver(*scope);
        ASSERT_NE(indicator, nullptr);
        indicator->Show();
        frames.Frame();
    }
    static std::shared_ptr<ModuleEntityInfo> Modules(std::vector<const ModuleId*> ids) {
        return std::make_shared<ModuleEntityInfo>(false, std::move(ids));
    }
    std::vector<std::string> Logged(const std::string& text) const {
        std::vector<std::string> lines;
        for (const engine::LogEntry& entry : log->Entries())
            if (entry.message.find(text) != std::string::npos) lines.push_back(entry.message);
        return lines;
    }
};

// A Max goal of level 3 on the wards: the first ward below level 3 that has the grades to reach it is the
// target, the camera goes there and its upgrade screen opens; a goal beyond a module's grades never
// qualifies it.
TEST_F(QuestPointerTest, AMaxGoalPointsAtTheFirstModuleBelowItThatCanReachIt) {
    ModuleController& first = *Module("Room", 0).Module();
    ModuleController& second = *Module("Room", 1).Module();
    first.Level().SetValue(3);
    second.Level().SetValue(1);
    const auto grades = static_cast<double>(first.Info().Grades().size());
    ASSERT_GE(grades, 3);
    EXPECT_TRUE(ModuleEntityIndicator::IsBelowTarget(second, *Goal(AggregatorType::Max, 0, 3)));
    EXPECT_FALSE(ModuleEntityIndicator::IsBelowTarget(first, *Goal(AggregatorType::Max, 0, 3)));
    EXPECT_FALSE(ModuleEntityIndicator::IsBelowTarget(second, *Goal(AggregatorType::Max, 0, grades + 1)))
        << "not enough grades";
    EXPECT_TRUE(
        ModuleEntityIndicator::IsBelowTarget(second, *Goal(AggregatorType::CountGreaterOrEqual, 2, 5)));
    EXPECT_FALSE(ModuleEntityIndicator::IsBelowTarget(second, *Goal(AggregatorType::Sum, 0, 3)));

    Point(Modules({Kind("Room")}), Goal(AggregatorType::Max, 0, 3));
    EXPECT_TRUE(Camera().HasTarget(Module("Room", 1).Object()));
    auto* upgrade = Top<ModuleUpgradeModal>();
    ASSERT_NE(upgrade, nullptr) << Errors();
    EXPECT_EQ(upgrade->RoomView(), &Module("Room", 1));
}

// A part whose room is not built: the camera goes to the room and its build screen opens.
TEST_F(QuestPointerTest, APartOfAnUnbuiltRoomPointsAtTheRoomsBuildScreen) {
    ModuleView& laundry = Module("Laundry");
    ASSERT_EQ(laundry.Module()->LevelValue(), 0);
    EXPECT_EQ(&ModuleEntityIndicator::ParentWalk(Module("LaundryWasher")), &laundry);
    Point(Modules({Kind("LaundryWasher")}), Goal(AggregatorType::Max, 0, 1));
    EXPECT_TRUE(Camera().HasTarget(laundry.Object()));
    auto* build = Top<ModuleConstructionModal>();
    ASSERT_NE(build, nullptr) << Errors();
    EXPECT_EQ(build->RoomView(), &laundry);
}

// What the pointer cannot use is logged with the quest's texts, and nothing opens.
TEST_F(QuestPointerTest, RecordsItCannotUseAreLogged) {
    const size_t shown = Modals().TypedStack().size();
    auto scope = Ui().CreateChild("Wrong goal", [](engine::ContainerBuilder& builder) {
        RecordKinds<IEntityInfo>::RegisterInstance(builder, Modules({Kind("Room")}));
        RecordKinds<IQuestGoalInfo>::RegisterInstance(
            builder, std::make_shared<ResearchTalentGoalInfo>(AggregatorType::Max, 0, 1));
    });
    ModuleEntityIndicator(*scope).Show();
    EXPECT_EQ(Logged("error cast").size(), 1u);
    EXPECT_NE(Logged("error cast").front().find("ResearchTalentGoalInfo"), std::string::npos);

    Point(Modules({}), Goal(AggregatorType::Max, 0, 3));
    EXPECT_EQ(Logged("Quest not found ModuleIds").size(), 1u);

    for (int index = 0; index < 6; ++index) Module("Room", index).Module()->Level().SetValue(3);
    Point(Modules({Kind("Room")}), Goal(AggregatorType::Max, 0, 3));
    EXPECT_EQ(Logged("Module ModuleId::Room not found").size(), 1u);
    EXPECT_EQ(Modals().TypedStack().size(), shown);
}

}  // namespace
}  // namespace bw
