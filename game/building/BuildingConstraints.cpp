/*
 * Places the carried piece during free building and decides whether its spot is allowed. Each rule
 * casts the aim ray, moves the piece to the hit point, gathers neighbours there, picks a socket
 * and copies its pose, then reports blue or red through the manager. Sockets are found by child
 * index, so the order of children in the building models is part of the contract. The chosen
 * neighbour and socket stay in nearObj and nearObjChild after the rule returns.
 */
#include "game/building/BuildingConstraints.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/building/BuildMananger.h"

#include <initializer_list>
#include <string_view>

using engine::Collider;
using engine::GameObject;
using engine::LayerMask;
using engine::Physics;
using engine::Transform;
using engine::Vector3;

namespace {

// These names must equal the object names that BuildMananger::Update uses to pick a rule.
constexpr std::string_view kRoof = "Roof_Metal";
constexpr std::string_view kFloor = "Floor_Wood";
constexpr std::string_view kWall = "Wall_Wood";
constexpr std::string_view kDoorway = "Doorway_Wood";
constexpr std::string_view kWindow = "Window Frame_Wood";

bool NamedAny(const GameObject* object, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names)
        if (object->name == name) return true;
    return false;
}

// Walls, doorways and window frames share the same rule and the same socket layout here, except
// that stairs attach to plain walls only.
bool IsWallLike(const GameObject* object) {
    return NamedAny(object, {kWall, kDoorway, kWindow});
}

// Where the standing pieces are (their colliders) and the plain objects that block.
std::uint32_t NeighbourLayers() {
    return LayerMask::GetMask({"Default", "Building", "Socket", "Stairs"});
}

// Gives null past the last child. GetNearestPoint accepts that as a group without sockets.
Transform* Child(const GameObject* object, int index) {
    Transform* t = object->GetTransform();
    return index < t->ChildCount() ? t->GetChild(index) : nullptr;
}

} // namespace

// The size comes from the mesh bounds without the object's scale, which is why UpdateBulidPos
// multiplies by it. With no mesh on the object or its last child the size is zero.
Vector3 BuildingConstraints::MeshSize(const GameObject* object) {
    const auto* filter = object->GetComponent<engine::MeshFilter>();
    if (!filter || !filter->mesh) {
        const Transform* t = object->GetTransform();
        if (t->ChildCount() == 0) return Vector3::zero();
        filter = t->GetChild(t->ChildCount() - 1)->GetGameObject()->GetComponent<engine::MeshFilter>();
    }
    return filter && filter->mesh ? filter->mesh->bounds.Size() : Vector3::zero();
}

GameObject* BuildingConstraints::GetNearestPoint(const std::vector<Collider*>& target,
                                                 const GameObject* currentObj) {
    GameObject* nearest = nullptr;
    float best = 0;
    const Vector3 at = currentObj->GetTransform()->Position();
    for (Collider* collider : target) {
        GameObject* object = collider->GetGameObject();
        // Distance runs between object origins, not collider surfaces. An empty list gives null.
        const float d = Vector3::Distance(object->GetTransform()->Position(), at);
        if (!nearest || d < best) {
            nearest = object;
            best = d;
        }
    }
    return nearest;
}

GameObject* BuildingConstraints::GetNearestPoint(const Transform* target, const GameObject* currentObj) {
    GameObject* nearest = nullptr;
    float best = 0;
    const Vector3 at = currentObj->GetTransform()->Position();
    // A null group is treated like an empty one, so callers need to check only the result.
    for (int i = 0; target && i < target->ChildCount(); ++i) {
        GameObject* socket = target->GetChild(i)->GetGameObject();
        const float d = Vector3::Distance(socket->GetTransform()->Position(), at);
        if (!nearest || d < best) {
            nearest = socket;
            best = d;
        }
    }
    return nearest;
}

bool BuildingConstraints::IsOverrideOtherObj(const std::vector<Collider*>& obj, const GameObject* currentObj,
                                             bool isWidth) {
    const Vector3 size = MeshSize(currentObj);
    // The limit is half the width less 0.2, or a quarter of the height. A piece 3 wide and 3 high
    // gives 1.3 or 0.75. Without a mesh it is -0.2 or 0, and no distance lies below that.
    const float r = isWidth ? size.x * 0.5f - 0.2f : size.y * 0.25f;
    const Vector3 at = currentObj->GetTransform()->Position();
    for (Collider* collider : obj) {
        const GameObject* other = collider->GetGameObject();
        const float d = Vector3::Distance(other->GetTransform()->Position(), at);
        if (currentObj->name == kRoof && other->name == kRoof) {
            // Two roofs need nearly a full width between their origins: for width 3 the limit is 2
            // * (1.3 + 0.1) = 2.8, so roofs side by side at 3 pass.
            if (d < 2 * (r + 0.1f)) return true;
        } else if (d < r) {
            return true;
        }
    }
    return false;
}

void BuildingConstraints::TakeSocket(GameObject* currentObj, const GameObject* socket) {
    Transform* t = currentObj->GetTransform();
    // Only the forward direction is taken over; Stairs copies the socket's whole rotation instead.
    t->SetForward(socket->GetTransform()->Forward());
    t->SetPosition(socket->GetTransform()->Position());
}

void BuildingConstraints::Colour(bool blue) {
    manager.SetColor({}, blue ? ColorStyle::Blue : ColorStyle::Red);
}

// A roof piece may lie on open ground or join another roof or a wall-like piece. Any other nearest
// neighbour makes it red.
void BuildingConstraints::Foundation(GameObject* currentObj) {
    engine::RaycastHit hit;
    if (!BuildMananger::AimRay(LayerMask::GetMask({"Terrain", "Socket"}), hit)) {
        Colour(false);
        return;
    }
    Transform* t = currentObj->GetTransform();
    t->SetPosition(hit.point);
    // Dividing by 1.9 gives a larger box than the 2.1 used after snapping: a size of 3.8 becomes
    // 2.0 here and about 1.81 there.
    const auto found =
        Physics::OverlapBox(t->Position(), MeshSize(currentObj) / 1.9f, t->Rotation(), NeighbourLayers());
    if (found.empty()) {
        Colour(true);
        return;
    }
    nearObj = GetNearestPoint(found, currentObj);
    if (!NamedAny(nearObj.Get(), {kRoof, kWall, kWindow, kDoorway})) {
        Colour(false);
        return;
    }
    // Child 1 of a roof or wall-like piece groups the sockets that take a roof.
    nearObjChild = GetNearestPoint(Child(nearObj.Get(), 1), currentObj);
    if (!nearObjChild) {
        Colour(false);
        return;
    }
    TakeSocket(currentObj, nearObjChild.Get());
    // The last child is the model, the same convention MeshSize falls back on.
    const Transform* model = t->GetChild(t->ChildCount() - 1);
    // The neighbours are gathered again because snapping moved the piece away from the point where
    // the first search was made.
    const auto around = Physics::OverlapBox(t->Position(), MeshSize(model->GetGameObject()) / 2.1f,
                                            t->Rotation(), NeighbourLayers());
    Colour(!IsOverrideOtherObj(around, currentObj, true));
}

// A wall may stand free: it starts out blue and turns red only when the ray misses or a neighbour
// is too close.
void BuildingConstraints::WoodWall(GameObject* currentObj) {
    engine::RaycastHit hit;
    if (!BuildMananger::AimRay(~LayerMask::GetMask({"Building", "Default", "Collider"}), hit)) {
        Colour(false);
        return;
    }
    Transform* t = currentObj->GetTransform();
    t->SetPosition(hit.point);
    const auto found = Physics::OverlapSphere(t->Position(), MeshSize(currentObj).y, NeighbourLayers());
    bool blue = true;
    if (!found.empty()) {
        nearObj = GetNearestPoint(found, currentObj);
        const int layer = nearObj->layer;
        // A nearest neighbour on the Default or Building layer offers no socket, so the wall stays
        // at the aim point. The crowding check below still applies.
        if (layer != LayerMask::NameToLayer("Default") && layer != LayerMask::NameToLayer("Building")) {
            GameObject* socket = nullptr;
            // Roofs and floors group their wall sockets under child 0, wall-like pieces under
            // child 2. For other pieces child 0 is itself the socket.
            if (NamedAny(nearObj.Get(), {kRoof, kFloor}))
                socket = GetNearestPoint(Child(nearObj.Get(), 0), currentObj);
            else if (IsWallLike(nearObj.Get()))
                socket = GetNearestPoint(Child(nearObj.Get(), 2), currentObj);
            else if (Transform* first = Child(nearObj.Get(), 0))
                socket = first->GetGameObject();
            if (socket) {
                nearObjChild = socket;
                TakeSocket(currentObj, socket);
            }
        }
        // The list dates from before the snap, but distances are measured from the piece's present
        // position, so this judges the snapped place.
        if (IsOverrideOtherObj(found, currentObj, false)) blue = false;
    }
    Colour(blue);
}

// A floor attaches only to the wall-like piece the ray hits, never to the ground, and a socket
// collider must also lie within one mesh width.
void BuildingConstraints::Floor(GameObject* currentObj) {
    engine::RaycastHit hit;
    if (!BuildMananger::AimRay(Physics::kDefault, hit)) {
        Colour(false);
        return;
    }
    Transform* t = currentObj->GetTransform();
    t->SetPosition(hit.point);
    const auto found =
        Physics::OverlapSphere(t->Position(), MeshSize(currentObj).x, LayerMask::GetMask({"Socket"}));
    GameObject* aimed = hit.gameObject();
    if (found.empty() || !IsWallLike(aimed)) {
        Colour(false);
        return;
    }
    // Uses the same group, child 1, that Foundation uses for roofs on walls.
    nearObjChild = GetNearestPoint(Child(aimed, 1), currentObj);
    if (!nearObjChild) {
        Colour(false);
        return;
    }
    TakeSocket(currentObj, nearObjChild.Get());
    // The limit is a quarter of the mesh height, so for a thin floor only a neighbour at almost
    // the same point blocks: a height of 0.2 gives 0.05.
    Colour(!IsOverrideOtherObj(found, currentObj, false));
}

void BuildingConstraints::Stairs(GameObject* currentObj) {
    engine::RaycastHit hit;
    // Shifting -2 sets every bit above the Player layer and clears that bit and all below. If
    // Player were layer 8, the ray would test layers 9 to 31.
    if (!BuildMananger::AimRay(static_cast<std::uint32_t>(-2) << LayerMask::NameToLayer("Player"), hit)) {
        Colour(false);
        return;
    }
    Transform* t = currentObj->GetTransform();
    t->SetPosition(hit.point);
    const auto found = Physics::OverlapSphere(t->Position(), MeshSize(currentObj).x * 0.25f,
                                              LayerMask::GetMask({"Socket", "Stairs"}));
    // Between two sockets, or with nothing to stand on, the stairs may not go down.
    if (found.size() != 1) {
        Colour(false);
        return;
    }
    nearObj = found.front()->GetGameObject();
    GameObject* socket = nullptr;
    // On a wall the stairs take the nearest socket of group 3. On a roof or floor, child 2 is
    // itself the socket. Any other neighbour, standing stairs included, ends in red.
    if (nearObj->name == kWall)
        socket = GetNearestPoint(Child(nearObj.Get(), 3), currentObj);
    else if (NamedAny(nearObj.Get(), {kRoof, kFloor}))
        if (Transform* direct = Child(nearObj.Get(), 2)) socket = direct->GetGameObject();
    if (!socket) {
        Colour(false);
        return;
    }
    nearObjChild = socket;
    Transform* s = socket->GetTransform();
    // The turn is made on the socket, so it lasts when the stairs snap again next frame. Clearing
    // the flag makes it a single step of 90 degrees, for example from 90 to 180; otherwise it
    // would turn every frame.
    if (manager.isRotate) {
        const Vector3 e = s->EulerAngles();
        s->SetEulerAngles({e.x, e.y + 90, e.z});
        manager.isRotate = false;
    }
    t->SetPositionAndRotation(s->Position(), s->Rotation());
    Colour(true);
}
