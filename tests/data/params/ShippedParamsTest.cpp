#include <gtest/gtest.h>

#include <string>

#include "TestPaths.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamTypes.h"
#include "data/params/ParamsContainerIds.h"
#include "data/params/ParamsInfo.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/ScopedCapture.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/SingletonUtility.h"
#include "support/LoopFixture.h"

namespace bw {
namespace {

// The params that the game ships in content/: every identifier has its record, and the roles the code
// relies on are filled.
class ShippedParamsTest : public testing::Test {
protected:
    ShippedParamsTest() { ParamTypes::Register(engine::TypeRegistry::Shared()); }

    test::LoopFixture frames;
    engine::World world{frames.loop};
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    engine::ScopedCapture log;
};

TEST_F(ShippedParamsTest, EveryParamHasOneRecordAndTheRolesAreFilled) {
    auto table = assets.Load<ParamsInfo>("Game/Data/Params/ParamsInfo");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(table->Params().size(), ParamIds::All().size());
    for (const ParamId* id : ParamIds::All()) {
        const ParamInfo* info = nullptr;
        EXPECT_TRUE(table->TryGet(id, info)) << id->Name();
    }
    EXPECT_EQ(ParamsContainerIds::All().size(), 2u);

    for (const ParamId* role : {ParamIds::MoneySoft(), ParamIds::Level(), ParamIds::UpgradeDuration(),
                                ParamIds::Recovery(), ParamIds::MoneyGeneration()}) {
        ASSERT_NE(role, nullptr);
    }
    // Income, rewards and fines add up on the soft money only as a simple param, and the bank and the gift
    // read its accumulated generator.
    const ParamInfo* money = nullptr;
    ASSERT_TRUE(table->TryGet(ParamIds::MoneySoft(), money));
    EXPECT_EQ(money->Behaviour(), ParamBehaviour::Simple);
    EXPECT_EQ(money->Range().Min(), 0);
    const ParamId* generator = nullptr;
    ASSERT_TRUE(money->TryGet(LinkedParamPurpose::Generator, generator));
    EXPECT_EQ(generator, ParamIds::MoneyGeneration());
    const ParamInfo* generation = nullptr;
    ASSERT_TRUE(table->TryGet(generator, generation));
    EXPECT_EQ(generation->Behaviour(), ParamBehaviour::Accumulator);
}

}  // namespace
}  // namespace bw
