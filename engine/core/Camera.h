#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace engine {

class RenderTexture;

// What a camera fills its view with before drawing.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A perspective camera looking along its transform's forward. Viewport coordinates run from (0, 0) at
// the bottom left to (1, 1) at the top right of its `rect`; screen coordinates are pixels of Screen.
// The z of a viewport or screen point is the depth along the camera's forward in world units. Points
// behind the camera come out mirrored through the centre, with a negative z.
class Camera : public Behaviour {
public:
    float fieldOfView = 60; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;       // cameras draw from low to high depth
    int cullingMask = -1;  // layers drawn
    Rect rect{0, 0, 1, 1}; // normalised viewport rectangle on the screen
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    // Drawn into this texture (engine/render) instead of the screen when set.
    std::shared_ptr<RenderTexture> targetTexture;

    Rect PixelRect() const;
    float Aspect() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // Rays from the near plane through the point.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    Matrix4x4 ProjectionMatrix() const;
    // World to view space (left-handed, looking along +z).
    Matrix4x4 WorldToCameraMatrix() const;

    // The first enabled camera tagged "MainCamera" on an active object, or nullptr.
    static Camera* main();
    // Enabled cameras on active objects, in the order they were enabled.
    static const std::vector<Camera*>& AllCameras();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
