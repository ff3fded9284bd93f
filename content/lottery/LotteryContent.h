#pragma once

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace castaway {

// The mystery boxes' 3D content: the stage objects "Scene/DoubleBox" and "Scene/SingleBox", the
// jackpot's "UI3DCamera" and its prize models "Weapon/weaponList" and "Weapon/equipmentList". It all
// stands high above the island on the "UI" layer, seen only by its own cameras.
struct LotteryContent {
    static constexpr float kStageHeight = 3000;

    static void Install();
    // Puts the object and everything under it on the stage layer, without shadows.
    static void OnStageLayer(engine::GameObject* root);
    // A camera on the object that sees only the stage layer on a plain backdrop; the picture it is
    // shown in gives it its texture.
    static engine::Camera* AddStageCamera(engine::GameObject* object);
};

} // namespace castaway
