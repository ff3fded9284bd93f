#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Material.h"

#include <memory>

namespace engine {

// The four rendering modes of the standard shader ("_Mode").
enum class RenderingMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

// How a material is drawn, read from its properties: "_SrcBlend"/"_DstBlend" (blend-factor codes:
// 0 zero, 1 one, 2 dst colour, 3 src colour, 4 one minus dst colour, 5 src alpha, 6 one minus src colour,
// 7 dst alpha, 8 one minus dst alpha, 9 src alpha saturate, 10 one minus src alpha), "_ZWrite",
// "_Cutoff" and the keywords "_ALPHATEST_ON", "_ALPHABLEND_ON", "_ALPHAPREMULTIPLY_ON".
struct SurfaceState {
    enum class Kind { Standard, Water };
    Kind kind = Kind::Standard;
    int srcBlend = 1;
    int dstBlend = 0;
    bool zWrite = true;
    bool alphaTest = false;
    bool premultiply = false;
    float cutoff = 0.5f;
    int queue = 2000;
    Color color{1, 1, 1, 1};

    bool Blends() const { return srcBlend != 1 || dstBlend != 0; }
    // Queues above 2500 are drawn back to front after the opaque ones.
    bool Transparent() const { return queue > 2500; }
    // Same pipeline state, so both can share one instanced draw (colours travel per instance).
    bool SameDraw(const SurfaceState& o) const {
        return kind == o.kind && srcBlend == o.srcBlend && dstBlend == o.dstBlend && zWrite == o.zWrite &&
               alphaTest == o.alphaTest && premultiply == o.premultiply && cutoff == o.cutoff;
    }
};

class StandardShader {
public:
    static constexpr const char* kName = "Standard";
    static constexpr const char* kWater = "Water";
    static constexpr int kGeometryQueue = 2000;
    static constexpr int kAlphaTestQueue = 2450;
    static constexpr int kTransparentQueue = 3000;

    static std::shared_ptr<Material> CreateMaterial(Color color = Color::white(),
                                                    std::string name = "Default");
    // Sets "_Mode", the blend factors, depth writes, keywords and render queue of the mode.
    static void SetRenderingMode(Material& material, RenderingMode mode);
    static SurfaceState Read(const Material& material);
};

} // namespace engine
