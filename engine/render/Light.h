#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/EnabledList.h"

#include <vector>

namespace engine {

enum class LightShadows { None, Hard, Soft };

// A directional light (the sun) shining along its transform's forward. The first enabled one lights
// the scene and, with shadows on and QualitySettings::shadows set, casts shadows.
class Light : public Behaviour {
public:
    Color color{1.0f, 0.96f, 0.88f, 1};
    float intensity = 1.0f;
    LightShadows shadows = LightShadows::Soft;
    float shadowStrength = 0.75f;

    static Light* Sun();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class EnabledList<Light>;
    int enabledSlot = -1;
};

} // namespace engine
