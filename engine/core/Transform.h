#pragma once

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of a game object relative to its parent, and its place among its
// siblings. Local values are stored exactly as set; world values are derived through the parents and
// cached until this transform or one above it changes. RectTransform (engine/ui) derives from this class.
class Transform : public Component {
public:
    Transform() = default;

    Vector3 Position() const { return Pose().position; }
    void SetPosition(Vector3 position);
    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion Rotation() const { return Pose().rotation; }
    void SetRotation(Quaternion rotation);
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion rotation);
    // Euler angles in degrees, each read back in [0, 360).
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 euler) { SetRotation(Quaternion::Euler(euler)); }
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 euler) { SetLocalRotation(Quaternion::Euler(euler)); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 scale);
    // World scale as the product of the local scales (ignores skew from rotated parents).
    Vector3 LossyScale() const { return Pose().lossyScale; }

    Vector3 Forward() const { return Rotation() * Vector3::forward(); }
    Vector3 Up() const { return Rotation() * Vector3::up(); }
    Vector3 Right() const { return Rotation() * Vector3::right(); }
    // Turns the object so that its forward is the direction (keeping world up as up).
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }
    // Turns the object by the shortest arc that brings its up onto the direction from world up.
    void SetUp(Vector3 direction) { SetRotation(Quaternion::FromToRotation(Vector3::up(), direction)); }
    void SetRight(Vector3 direction) { SetRotation(Quaternion::FromToRotation(Vector3::right(), direction)); }

    Transform* Parent() const { return parent; }
    // Moves this transform to the end of the parent's children (nullptr: to the roots). With
    // worldPositionStays the world pose is kept and the local values recomputed; otherwise the local
    // values are kept. Parenting under itself or a descendant logs an error and changes nothing.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* Root();
    bool IsChildOf(const Transform* ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    // nullptr (and an error log) for an index out of range.
    Transform* GetChild(int index) const;
    // Child by name, or by a path of names "a/b/c" through direct children; inactive ones included.
    Transform* Find(std::string_view path) const;
    // The index among the siblings (the parent's children, or the root objects).
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    // Rotation only.
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const;
    // Rotation and scale, no translation.
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    // Points the forward at the target with the up as close to worldUp as possible; does nothing when
    // the target is at the transform's position.
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up());
    void Rotate(Vector3 euler, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    void Translate(Vector3 offset, Space relativeTo = Space::Self);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

    // Set whenever this transform or one above it changes; cleared by whoever watches it.
    bool hasChanged = true;
    // Grows each time the world pose is worked out anew after a change here or above; a watcher that
    // remembers it knows whether to look again.
    std::uint32_t WorldVersion() const { return Pose().version; }

protected:
    // Called by SetParent after the parent changed (RectTransform keeps its anchoring through it).
    virtual void OnParentChanged(Transform* /*oldParent*/, bool /*worldPositionStays*/) {}

private:
    friend class GameObject;

    struct WorldPose {
        Vector3 position;
        Quaternion rotation;
        Vector3 lossyScale;
        std::uint32_t version = 0;
    };
    const WorldPose& Pose() const { return poseDirty ? RefreshPose() : pose; }
    const WorldPose& RefreshPose() const;
    void MarkChanged();
    std::vector<Transform*>& Siblings() const;
    void Unlink();

    Vector3 localPosition = Vector3::zero();
    Quaternion localRotation = Quaternion::identity();
    Vector3 localScale = Vector3::one();
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    // World values derived from the above; dirty flags are set through the subtree on every change.
    mutable WorldPose pose;
    mutable Matrix4x4 matrix;
    mutable bool poseDirty = true;
    mutable bool matrixDirty = true;
};

} // namespace engine
