/*
 * Places objects in a tree of transforms and converts between local and world space. Local
 * position, rotation and scale are what is stored; the world setters convert to them through the
 * parent. Each change of pose ends in MarkChanged, which marks the cached world pose and matrix of
 * the whole subtree stale, and RefreshPose and LocalToWorldMatrix rebuild them. Parentless
 * transforms use the list in ObjectRegistry, so the sibling code treats roots and children alike.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"

#include <algorithm>

namespace engine {

namespace {
// A zero scale cannot be undone; that axis collapses to 0 instead of giving infinity or NaN.
float DivideOrZero(float value, float by) {
    return by == 0 ? 0 : value / by;
}

Vector3 DivideScale(Vector3 v, Vector3 scale) {
    return {DivideOrZero(v.x, scale.x), DivideOrZero(v.y, scale.y), DivideOrZero(v.z, scale.z)};
}
} // namespace

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetLocalPosition(Vector3 position) {
    localPosition = position;
    MarkChanged();
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetLocalRotation(Quaternion rotation) {
    localRotation = rotation;
    MarkChanged();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale = scale;
    MarkChanged();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    // IsChildOf counts the transform itself, so this refuses self-parenting as well as loops,
    // which would make walks up the parent chain endless.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("Cannot put \"" + GetGameObject()->name + "\" under \"" +
                   newParent->GetGameObject()->name + "\": it is the object itself or one of its children");
        return;
    }
    // Read before the links change, as the world pose depends on the old parent.
    Vector3 position = Position();
    Quaternion rotation = Rotation();
    Vector3 scale = LossyScale();
    Transform* oldParent = parent;
    // Must come before `parent` is assigned: Unlink finds the list to leave through the current
    // parent.
    Unlink();
    parent = newParent;
    Siblings().push_back(this);
    // World x 5 under an unrotated, unscaled parent at x 2 becomes local 3; world scale 2 under a
    // parent scale of 4 becomes 0.5. Without the flag the local values stay and the world pose
    // follows the new parent.
    if (worldPositionStays) {
        localPosition = parent ? parent->InverseTransformPoint(position) : position;
        localRotation = parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation;
        localScale = parent ? DivideScale(scale, parent->LossyScale()) : scale;
    }
    MarkChanged();
    OnParentChanged(oldParent, worldPositionStays);
    GetGameObject()->RefreshActivation();
}

Transform* Transform::Root() {
    Transform* root = this;
    while (root->parent)
        root = root->parent;
    return root;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* at = this; at; at = at->parent)
        if (at == ancestor) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        Log::Error("\"" + GetGameObject()->name + "\" has no child at index " + std::to_string(index));
        return nullptr;
    }
    return children[index];
}

// Each segment is matched against direct children only, and the first of equal names wins.
// "Arm/Hand" steps to Arm, then to Hand below it; a segment without a match gives nullptr.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (at) {
        size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        auto found = std::find_if(at->children.begin(), at->children.end(),
                                  [&](Transform* child) { return child->GetGameObject()->name == segment; });
        at = found == at->children.end() ? nullptr : *found;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(at);
}

std::vector<Transform*>& Transform::Siblings() const {
    return parent ? parent->children : ObjectRegistry::Roots();
}

int Transform::GetSiblingIndex() const {
    auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    int target = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // The target counts positions after the removal: moving A to 2 in [A, B, C, D] leaves [B, C,
    // D], then gives [B, C, A, D].
    siblings.erase(siblings.begin() + GetSiblingIndex());
    siblings.insert(siblings.begin() + target, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

void Transform::DetachChildren() {
    // Each SetParent takes the last child off the list, which ends the loop and adds the children
    // to the roots in reverse order.
    while (!children.empty())
        children.back()->SetParent(nullptr);
}

void Transform::Unlink() {
    auto& siblings = Siblings();
    std::erase(siblings, this);
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    Vector3 inParent = localPosition + localRotation * Vector3::Scale(localScale, point);
    return parent ? parent->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint, outermost parent first. With local x 1, scale 2 and no rotation, point 3
// maps to 7, and (7 - 1) / 2 gives 3 back.
Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    Vector3 inParent = parent ? parent->InverseTransformPoint(point) : point;
    return DivideScale(Quaternion::Inverse(localRotation) * (inParent - localPosition), localScale);
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(Rotation()) * direction;
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    Vector3 inParent = localRotation * Vector3::Scale(localScale, vector);
    return parent ? parent->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    Vector3 inParent = parent ? parent->InverseTransformVector(vector) : vector;
    return DivideScale(Quaternion::Inverse(localRotation) * inParent, localScale);
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 direction = target - Position();
    // Within about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (direction.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
    LookAt(target->Position(), worldUp);
}

void Transform::Rotate(Vector3 euler, Space relativeTo) {
    Quaternion turn = Quaternion::Euler(euler);
    // Multiplying the turn on the right rotates about the transform's own axes, on the left about
    // the world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation * turn);
    else
        SetRotation(turn * Rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    Quaternion turn = Quaternion::AngleAxis(angle, axis);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation * turn);
    else
        SetRotation(turn * Rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    Quaternion turn = Quaternion::AngleAxis(angle, axis);
    // Swings the offset from the pivot: a half turn about y takes x 3 around a pivot at x 1 to -1.
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Transform::Translate(Vector3 offset, Space relativeTo) {
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    if (matrixDirty) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
        matrix = parent ? parent->LocalToWorldMatrix() * local : local;
        matrixDirty = false;
    }
    return matrix;
}

const Transform::WorldPose& Transform::RefreshPose() const {
    if (parent) {
        pose.position = parent->TransformPoint(localPosition);
        pose.rotation = parent->Rotation() * localRotation;
        // Multiplied axis by axis, so the skew of a rotated child under an unevenly scaled parent
        // is not represented.
        pose.lossyScale = Vector3::Scale(parent->LossyScale(), localScale);
    } else {
        pose.position = localPosition;
        pose.rotation = localRotation;
        pose.lossyScale = localScale;
    }
    ++pose.version;
    poseDirty = false;
    return pose;
}

void Transform::MarkChanged() {
    hasChanged = true;
    // Two flags, because the pose and the matrix are rebuilt independently and each clears only
    // its own.
    poseDirty = matrixDirty = true;
    for (Transform* child : children)
        child->MarkChanged();
}

} // namespace engine
