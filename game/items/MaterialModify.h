#pragma once

namespace engine {
class Material;
}

// Switches a standard-shader material between its rendering modes.
class MaterialModify {
public:
    enum RenderingMode : int { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

    // Sets "_Mode" and, for the four known modes, the blend factors, depth writes, keywords and render
    // queue that go with it; any other value sets only "_Mode".
    static void SetMaterialRenderingMode(engine::Material& material, int renderingMode);
};
