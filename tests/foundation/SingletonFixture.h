#pragma once

#include <gtest/gtest.h>

#include <string>

#include "TestPaths.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/ScopedCapture.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/SingletonUtility.h"
#include "support/LoopFixture.h"

namespace bw::test {

// One run for singletons: a world on a manual clock and the test content folder, with the log captured.
// Singleton classes of the tests register themselves in the shared registry (again, in each test).
class SingletonFixture : public testing::Test {
protected:
    void Frame() { frames.Frame(); }

    LoopFixture frames;
    engine::World world{frames.loop};
    engine::AssetDatabase assets{std::string(BW_TEST_FIXTURES_DIR) + "/content",
                                 engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    engine::ScopedCapture log;
};

}  // namespace bw::test
