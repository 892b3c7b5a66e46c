/*
 * Applies a premium module's table to the shipped modules and compares the money generation of
 * each grade before and after. The premium module's own effects are set to the table's value,
 * while the modules that depend on it gain an amount on top of what they had. The changes are made
 * in the loaded records themselves, so every test reads its starting values first and derives the
 * expected ones from them rather than from fixed numbers of the shipped content.
 */
#include "data/modules/PremiumModuleEffects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "data/locations/LocationIds.h"
#include "data/modules/ModuleIds.h"
#include "data/params/ParamIds.h"
#include "engine/reflect/JsonReader.h"
#include "engine/reflect/TypeRegistry.h"
#include "support/ShippedContentRun.h"

namespace bw {
namespace {

// A premium "VisitingRoom" of the town whose table gives its own and its dependents' money generation,
// over the shipped module table.
class PremiumModuleEffectsTest : public testing::Test, protected test::ShippedContentRun {
protected:
    static const ModuleId* Module(const char* name) {
        const ModuleId* id = nullptr;
        EXPECT_TRUE(ModuleIds::TryGet(name, id)) << name;
        return id;
    }
    static const ParamId* Generator() {
        const ParamId* id = nullptr;
        EXPECT_TRUE(ParamIds::TryGet("MoneyGeneration", id));
        return id;
    }
    ModuleInfo& First(const char* kind) const {
        const LocationId* town = nullptr;
        EXPECT_TRUE(LocationIds::TryGet("TownClinic", town));
        const ModulesInfo::KindLists* lists = nullptr;
        EXPECT_TRUE(modules->TryGet(town, lists));
        // Gives the loaded record itself, not a copy, so a test can edit its grades before the
        // premium table is applied. `at` throws if the town has no such module.
        return *lists->at(Module(kind)).front();
    }
    // The generation after effect of every grade of the kind's first record; -1 for a grade without one.
    std::vector<double> Generation(const char* kind) const {
        std::vector<double> values;
        for (const ModuleGrade& grade : First(kind).Grades()) {
            ParamEffect effect;
            values.push_back(grade.TryGetAfter(Generator(), effect) ? effect.Value() : -1);
        }
        return values;
    }
    // Own generation is fixed at 150 here; `dependents` is the only part that varies between
    // tests.
    void Apply(const nlohmann::json& dependents) {
        DependentPremiumModulesInfo table;
        engine::JsonReader::Read(
            nlohmann::json{
                {"moduleInfos",
                 {{{"moduleId", "VisitingRoom"},
                   {"locationInfos",
                    {{{"locationId", "TownClinic"},
                      {"premiumModuleParamInfos", {{{"paramId", "MoneyGeneration"}, {"value", 150}}}},
                      {"dependModuleParamInfos", dependents}}}}}}}},
            table, engine::TypeRegistry::Shared());
        PremiumModuleEffects::ModifyModulesDependentOnPremiumModules(Module("VisitingRoom"), table, *modules);
    }

    // The asset database comes from a base class and is therefore ready when this member is
    // initialised.
    std::shared_ptr<ModulesInfo> modules = assets.Load<ModulesInfo>("Game/Data/Modules/ModulesInfo");
};

TEST_F(PremiumModuleEffectsTest, OwnEffectsAreReplacedAndDependentGradesGainTheRunningSum) {
    // Has to be read before `Apply`, which overwrites these values.
    const std::vector<double> room = Generation("Room");
    const std::vector<double> dinning = Generation("DinningRoom");
    Apply({{{"moduleId", "Room"},
            {"paramsInfos", {{{"paramId", "MoneyGeneration"}, {"value", 4}, {"gradeValue", {2, 3, 5}}}}}},
           {{"moduleId", "DinningRoom"}, {"paramsInfos", {{{"paramId", "MoneyGeneration"}, {"value", 4}}}}}});
    for (double value : Generation("VisitingRoom")) EXPECT_DOUBLE_EQ(value, 150);
    // The steps 2, 3 and 5 add up from grade to grade: 2, then 2 + 3 = 5, then 5 + 5 = 10. Where
    // steps are given, the flat 4 is not used.
    EXPECT_EQ(Generation("Room"), (std::vector<double>{room[0] + 2, room[1] + 5, room[2] + 10}));
    EXPECT_EQ(Generation("DinningRoom"), (std::vector<double>{dinning[0] + 4, dinning[1] + 4}))
        << "the flat value";
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
}

TEST_F(PremiumModuleEffectsTest, AGradeWithoutTheEffectIsSkippedAndAddsNothingToTheSum) {
    std::vector<ModuleGrade>& grades = First("Room").MutableGrades();
    // Leaves the middle grade in place without its generation effect, so the grade numbers still
    // match the steps.
    std::erase_if(grades[1].MutableAfterEffects(),
                  [](const ParamEffect& effect) { return effect.ParamId() == Generator(); });
    const std::vector<double> room = Generation("Room");
    Apply({{{"moduleId", "Room"},
            {"paramsInfos", {{{"paramId", "MoneyGeneration"}, {"value", 4}, {"gradeValue", {2, 3, 5}}}}}}});
    // The step 3 of the skipped grade is lost to the later ones as well: the last grade gains 2 +
    // 5 = 7, not 10. The skipped grade still reads -1, so no effect was created for it.
    EXPECT_EQ(Generation("Room"), (std::vector<double>{room[0] + 2, -1, room[2] + 7}));
}

}  // namespace
}  // namespace bw
