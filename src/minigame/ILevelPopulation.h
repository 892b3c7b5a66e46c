#pragma once

namespace bw::minigame {

// What a level's creation spawns into the level (its units, its objects): the level's navigation mesh is
// built once every population of the scene has spawned, so that the mesh knows where they stand.
class ILevelPopulation {
public:
    virtual ~ILevelPopulation() = default;
    virtual bool IsInitialized() const = 0;
};

}  // namespace bw::minigame
