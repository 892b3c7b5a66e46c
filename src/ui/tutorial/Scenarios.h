#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/objects/Lifetime.h"
#include "foundation/SingletonAsset.h"
#include "ui/tutorial/Scenario.h"

namespace bw {

namespace engine {
class Container;
class World;
}  // namespace engine

// The tutorial's lessons, in their authored order ("all"): one asset, which the UI scope of a location
// scene injects and starts once it is built. Lessons run only where the world says that they may
// (`LessonsSwitch`): a headless run plays without them unless its host asks for them.
class Scenarios final : public SingletonAsset<Scenarios> {
public:
    std::vector<engine::AssetRef<Scenario>> all;

    void Fields(engine::FieldVisitor& v) override { v("all", all); }

    // Injects every lesson with the services of the UI scope `container` and launches the unfinished
    // ones; their loops end with `scope`.
    void Init(engine::Container& container, engine::World& world, engine::LifetimeRef scope);
};

}  // namespace bw
