#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Material;
} // namespace engine

class PlayerCtrl;

// Lets the castaway's figure fade while it stands between the camera and what the player faces (the
// outlined thing in reach, or the creature it fights), so that the target stays in sight; solid again
// when nothing is hidden. The figure's parts get their own materials for it.
class CastawayFade : public engine::Behaviour {
public:
    // The figure's opacity while it hides the target, and how fast it gets there (per second).
    static constexpr float kSeeThrough = 0.35f;
    static constexpr float kRate = 4;
    // A creature further than this is not what the player faces.
    static constexpr float kEnemyReach = 6;

    float opacity = 1;

    void Start() override;
    void LateUpdate() override;

    // Whether the figure hides the target: the target is beyond the player from the camera and close to
    // it across the view.
    bool Hides(const engine::GameObject& target) const;

private:
    const engine::GameObject* Target() const;
    void SetOpacity(float value);

    engine::Handle<PlayerCtrl> player;
    std::vector<std::shared_ptr<engine::Material>> materials;
};
