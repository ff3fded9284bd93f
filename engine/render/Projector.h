#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/EnabledList.h"
#include "engine/ui/Material.h"

#include <memory>
#include <vector>

namespace engine {

// Casts a round marker along its forward onto whatever lies in its box (skill areas on the ground):
// a square of 2 x orthographicSize across, from nearClipPlane to farClipPlane. The material's
// "_Color" (with alpha) tints the marker. At most four projectors draw at a time.
class Projector : public Behaviour {
public:
    float orthographicSize = 1;
    float nearClipPlane = 0.1f;
    float farClipPlane = 10;
    std::shared_ptr<Material> material;

    static const std::vector<Projector*>& AllEnabled();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class EnabledList<Projector>;
    int enabledSlot = -1;
};

} // namespace engine
