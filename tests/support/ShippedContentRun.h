#pragma once

#include "TestPaths.h"
#include "data/DataTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/ScopedCapture.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/SingletonUtility.h"
#include "support/LoopFixture.h"

namespace bw::test {

// One run over the shipped content: the data types registered, the log captured, a world on a manual
// frame loop and the asset database of content/ with its singleton assets. Every run loads the records
// anew, so a test may rewrite what it loads. A fixture derives from it to have `assets` before its members.
struct ShippedContentRun {
    struct Types {
        Types() { DataTypes::Register(engine::TypeRegistry::Shared()); }
    } types;
    engine::ScopedCapture log;
    LoopFixture frames;
    engine::World world{frames.loop};
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
};

}  // namespace bw::test
