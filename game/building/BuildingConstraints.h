#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class Collider;
class GameObject;
class Transform;
} // namespace engine

class BuildMananger;

// The snapping rules of free building: each frame one rule moves the carried piece to where the
// player aims, snaps it onto a socket of a standing piece and colours it blue or red.
class BuildingConstraints {
public:
    // The standing piece found nearest to the carried one, and the socket the carried one took.
    engine::Handle<engine::GameObject> nearObj;
    engine::Handle<engine::GameObject> nearObjChild;

    explicit BuildingConstraints(BuildMananger& manager) : manager(manager) {}

    void Foundation(engine::GameObject* currentObj);
    void WoodWall(engine::GameObject* currentObj);
    void Floor(engine::GameObject* currentObj);
    void Stairs(engine::GameObject* currentObj);

    // The object of the collider nearest to the piece; the first wins ties.
    static engine::GameObject* GetNearestPoint(const std::vector<engine::Collider*>& target,
                                               const engine::GameObject* currentObj);
    // The child of the socket group nearest to the piece; the first wins ties.
    static engine::GameObject* GetNearestPoint(const engine::Transform* target,
                                               const engine::GameObject* currentObj);
    // Whether the piece would sit inside one of the neighbours.
    static bool IsOverrideOtherObj(const std::vector<engine::Collider*>& obj,
                                   const engine::GameObject* currentObj, bool isWidth);
    // The size of the mesh drawn by the object, or else by its last child (the model).
    static engine::Vector3 MeshSize(const engine::GameObject* object);

private:
    // Moves the piece onto the socket: its position and forward direction.
    static void TakeSocket(engine::GameObject* currentObj, const engine::GameObject* socket);
    void Colour(bool blue);

    BuildMananger& manager;
};
