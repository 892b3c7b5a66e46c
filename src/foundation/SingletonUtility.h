#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/objects/Lifetime.h"

namespace bw {

namespace engine {
class Asset;
class AssetDatabase;
class World;
}  // namespace engine

// What every singleton type shares: the world whose loaded scenes component singletons are searched and
// created in, the content folder their templates and assets are loaded from, and the flag that stops
// creation once the application quits.
//
// The game binds one run at start-up (tests bind one per test); singletons reached while no run is bound
// find and create nothing. An instance belongs to the run it was made in and counts as gone once that run
// ends.
class SingletonUtility {
public:
    class Run {
    public:
        Run(engine::World& world, engine::AssetDatabase& assets);
        ~Run();
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

    private:
        friend class SingletonUtility;
        engine::World& world;
        engine::AssetDatabase& assets;
        bool isApplicationQuit = false;
        engine::Lifetime lifetime;
        Run* previous;
    };

    // False at start, true from the moment the application quits; never reset within a run.
    static bool IsApplicationQuit();
    static void SetApplicationQuit();

    static engine::World* World();
    static engine::AssetDatabase* Assets();
    // The life of the bound run (an unbound reference when none is bound).
    static engine::LifetimeRef RunLife();

    // The resource path of a singleton class: its full name with every "." replaced by "/".
    static std::string AssetPathOf(const std::type_info& type);
    // Whether the content folder of the run holds a file at `path` (without ".json").
    static bool HasResource(const std::string& path);
    // The asset at `path` in the content folder of the run; nullptr when there is none. The loading step
    // of every singleton asset, compiled once.
    static std::shared_ptr<engine::Asset> LoadAsset(const std::string& path);
    // Logs that the asset at `path` is not of the class `type`.
    static void LogNotOfClass(const std::string& path, const std::type_info& type);

private:
    static Run*& Current();
};

}  // namespace bw
