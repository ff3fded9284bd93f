#pragma once

namespace engine {

// One agent type for the whole island: creatures of every size share the baked mesh and differ only
// in the radius the crowd keeps between them.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.75f;
    float agentSlope = 45.0f; // degrees
    float cellSize = 0.4f;
    float cellHeight = 0.2f;
    int tileSize = 64; // cells along each side of a tile
};

} // namespace engine
