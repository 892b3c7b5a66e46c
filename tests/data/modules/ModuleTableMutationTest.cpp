// Seeded mutations of the shipped module table, as a published table damaged on the way or edited by
// mistake comes in: it is read or refused with a module table error, and a table that is read gives no
// module an effect that is not a finite number.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "TestPaths.h"
#include "data/modules/ModuleTableReader.h"
#include "data/modules/ModulesInfo.h"
#include "framework/remote/RemoteData.h"
#include "support/Mutations.h"
#include "support/ShippedContentRun.h"

using namespace bw;

namespace {

bool AllFinite(const ModuleGrade::Effects& effects) {
    for (const ParamEffect& effect : effects)
        if (!std::isfinite(effect.Value())) return false;
    return true;
}

TEST(ModuleTableMutation, ATableIsReadOrRefusedAndNoEffectIsNotFinite) {
    test::ShippedContentRun content;
    auto modules = content.assets.Load<ModulesInfo>("Game/Data/Modules/ModulesInfo");
    ASSERT_NE(modules, nullptr);
    std::ifstream file(std::string(BW_CONTENT_DIR) + "/Game/Data/Modules/ModulesInfo.json");
    const auto authored = nlohmann::json::parse(file).at("table").get<RemoteData::Table>();
    std::string text;
    for (const auto& row : authored) {
        for (size_t i = 0; i < row.size(); ++i) text.append(i ? "\t" : "").append(row[i]);
        text.append("\n");
    }
    test::Mutator mutator(test::MutationSeed());
    const int runs = test::MutationRuns(2000);
    int read = 0;
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const auto table = RemoteData::SplitTable(mutator.Mutate(text), '\t');
        try {
            modules->Read(table);
        } catch (const ModuleTableError&) {
            continue;
        } catch (const std::exception& error) {
            FAIL() << "not a module table error: " << error.what();
        }
        ++read;
        for (const auto& record : modules->All()) {
            for (const auto& grade : record->Grades()) {
                ASSERT_TRUE(AllFinite(grade.BeforeEffects()) && AllFinite(grade.GradingEffects()) &&
                            AllFinite(grade.AfterEffects()))
                    << (record->Module() ? record->Module()->Name() : "?");
            }
        }
    }
    EXPECT_GT(read, runs / 10);
}

}  // namespace
