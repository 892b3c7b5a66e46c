/*
 * Defines small assets and components whose Fields methods name each stored value, so that the
 * tests can load them from JSON and compare the result. ModuleInfo refers to ParamIds and Body to
 * ModuleInfo, which gives chains of asset references, while Body and Follower hold handles to
 * objects and components. RegisterAssetTypes ties the classes to the type names used in the
 * content files and has to run before such content is read.
 */
#pragma once

#include <string>
#include <vector>

#include "TestPaths.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/reflect/TypeRegistry.h"

// Records and components of the asset and template tests, stored under tests/fixtures/content/.
namespace bw::engine::test {

struct ParamIds : Asset {
    std::vector<std::string> names;
    // Counts calls of OnEnable; it is not listed in Fields, so it is not stored content.
    int enables = 0;
    void Fields(FieldVisitor& v) override { v("Names", names); }
    void OnEnable() override { ++enables; }
};

struct ModuleInfo : Asset {
    std::string id;
    double price = 0;
    AssetRef<ParamIds> params;
    void Fields(FieldVisitor& v) override {
        v("Id", id);
        v("Price", price);
        v("Params", params);
    }
};

struct PremiumModuleInfo : ModuleInfo {
    int crystals = 0;
    void Fields(FieldVisitor& v) override {
        ModuleInfo::Fields(v);
        v("Crystals", crystals);
    }
};

struct Body : Component {
    double speed = 0;
    Handle<SceneObject> head;
    std::vector<Handle<SceneObject>> hands;
    AssetRef<ModuleInfo> info;
    // Set in Awake from the state of `head`, so a test can tell whether references were bound
    // before Awake ran.
    bool headBoundAtAwake = false;
    int awakes = 0;

    void Fields(FieldVisitor& v) override {
        v("Speed", speed);
        v("Head", head);
        v("Hands", hands);
        v("Info", info);
    }
    void Awake() override {
        ++awakes;
        headBoundAtAwake = static_cast<bool>(head);
    }
};

struct Follower : Component {
    Handle<Body> target;
    void Fields(FieldVisitor& v) override { v("Target", target); }
};

inline void RegisterAssetTypes(TypeRegistry& types) {
    types.Register<ParamIds>("Game.Data.Params.ParamIds").Base<Asset>();
    types.Register<ModuleInfo>("Game.Data.ModuleInfo").Base<Asset>();
    types.Register<PremiumModuleInfo>("Game.Data.PremiumModuleInfo").Base<ModuleInfo>();
    types.Register<Body>("Tests.Body").Base<Component>();
    types.Register<Follower>("Tests.Follower").Base<Component>();
}

inline const char* ContentDir() {
    // Joined to the macro at compile time, which works only while BW_TEST_FIXTURES_DIR is a string
    // literal.
    return BW_TEST_FIXTURES_DIR "/content";
}

}  // namespace bw::engine::test
