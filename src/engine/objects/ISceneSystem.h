#pragma once

namespace bw::engine {

// A system that serves the objects of one scene (its navigation, its physics). The scene owns it and ends
// it after its objects.
class ISceneSystem {
public:
    virtual ~ISceneSystem() = default;
};

}  // namespace bw::engine
