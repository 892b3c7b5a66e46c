#pragma once

namespace bw::engine {

// How a navigation mesh is built from its floors and obstacles. Lengths in world units (metres).
struct NavMeshSettings {
    // The mesh keeps this far from walls, obstacles and floor edges.
    float agentRadius = 0.3f;
    float agentHeight = 1.8f;
    float maxClimb = 0.3f;
    float maxSlopeDegrees = 45.0f;
    // Resolution of the voxel grid the floors are rasterised into.
    float cellSize = 0.1f;
    float cellHeight = 0.05f;
    // Islands smaller than this (square units) are dropped; smaller regions merge into neighbours.
    float minRegionArea = 0.25f;
    float mergeRegionArea = 4.0f;
    float maxEdgeLength = 12.0f;
    float maxSimplificationError = 1.3f;
};

}  // namespace bw::engine
