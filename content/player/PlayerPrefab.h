#pragma once

namespace engine {
class GameObject;
}

// The castaway, registered as "Player/Player": body, reach trigger, animator, weapon and armour models,
// foot targets (children 3 and 4) and the inventory preview camera.
engine::GameObject* BuildPlayer();
// The follow camera, registered as "Player/CameraRig": the pivot with the main camera and the Origin
// marker as children.
engine::GameObject* BuildCameraRig();
