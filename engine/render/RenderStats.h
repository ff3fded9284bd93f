#pragma once

namespace engine {

// What the last frame drew.
struct RenderStats {
    int cameras = 0;
    int renderersConsidered = 0; // on the cameras' layers, with a mesh
    int renderersVisible = 0;    // left after frustum culling
    int batches = 0;
    int triangles = 0; // submitted by the cameras' scene passes
    int shadowCasters = 0;
    int shadowTriangles = 0; // submitted to the shadow maps
    int particles = 0;
    int drawCalls = 0;
    int uiCommands = 0;
    int uiVertices = 0;
};

} // namespace engine
