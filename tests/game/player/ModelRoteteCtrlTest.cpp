/*
 * Checks a model that turns by itself until it is pressed and then follows the pointer. The scene
 * holds a tagged main camera, needed to convert between world and screen positions, and a cube
 * placed off the model's origin. Tests set mouse state, run a frame so the component sees it, and
 * compare the yaw before and after. A press counts for the model only when it begins on it.
 */
#include "game/player/ModelRoteteCtrl.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/ui/UISystems.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Input;
using engine::Vector3;

class ModelRoteteCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::InstallUI();
        Input::Reset();
        GameObject* camera = GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<engine::Camera>();
        camera->GetTransform()->SetPosition({0, 0, -5});
        model = GameObject::Create("Model");
        model->GetTransform()->SetPosition({0, 0, 0});
        // The mesh sits off the model's origin: turning goes around the mesh centre.
        GameObject* body = GameObject::Create("body", model->GetTransform());
        // With the cube half a unit off the origin, turning about the origin would visibly move
        // its centre, which the first test would notice.
        body->GetTransform()->SetLocalPosition({0.5f, 0, 0});
        body->AddComponent<engine::MeshFilter>()->mesh =
            engine::PrimitiveMesh::Get(engine::PrimitiveType::Cube);
        body->AddComponent<engine::MeshRenderer>();
        // Added last, so the mesh is already in place when the component first runs.
        turntable = model->AddComponent<ModelRoteteCtrl>();
    }
    void TearDown() override {
        Input::Reset();
        engine::Engine::Reset();
    }
    float Yaw() const { return model->GetTransform()->EulerAngles().y; }
    // Reads the bounds afresh on each call, so it reports where the mesh is now, not where it
    // began.
    Vector3 MeshCentre() const {
        return model->GetTransform()
            ->Find("body")
            ->GetGameObject()
            ->GetComponent<engine::MeshRenderer>()
            ->WorldBounds()
            .center;
    }
    Vector3 ScreenOf(Vector3 world) const { return engine::Camera::main()->WorldToScreenPoint(world); }

    GameObject* model = nullptr;
    ModelRoteteCtrl* turntable = nullptr;
};

TEST_F(ModelRoteteCtrlTest, TurnsSlowlyOnItsOwnAroundItsMeshCentre) {
    const Vector3 centre = MeshCentre();
    // Ten frames of 2 x -0.3 make -6 degrees, which reads as 354 because Euler angles come back
    // between 0 and 360.
    engine::Engine::RunFrames(10);
    // speed 2 x -0.3 degrees a frame.
    EXPECT_NEAR(Yaw(), 360 - 6, 0.05f);
    EXPECT_LT(Vector3::Distance(MeshCentre(), centre), 1e-3f);
    EXPECT_FALSE(turntable->isClick);
}

TEST_F(ModelRoteteCtrlTest, PressedOnTheModelItFollowsThePointer) {
    const Vector3 on = ScreenOf(MeshCentre());
    Input::MoveMouse({on.x, on.y});
    Input::PressMouseButton(0);
    engine::Engine::Frame();
    EXPECT_TRUE(turntable->isClick);
    // Taken after the press frame, so whatever the model turned before it was held does not enter
    // the comparison.
    const float start = Yaw();
    Input::MoveMouse({on.x + 30, on.y});
    engine::Engine::Frame();
    // Thirty pixels to the right turn it thirty degrees about the downward axis.
    EXPECT_NEAR(std::fmod(start - Yaw() + 360, 360), 30, 0.05f);
    Input::ReleaseMouseButton(0);
    engine::Engine::Frame();
    EXPECT_FALSE(turntable->isClick);
}

TEST_F(ModelRoteteCtrlTest, PressElsewhereLeavesItTurningOnItsOwn) {
    // A corner of the screen, well away from the model in front of the camera.
    Input::MoveMouse({10, 10});
    Input::PressMouseButton(0);
    engine::Engine::Frame();
    EXPECT_FALSE(turntable->isClick);
    Input::MoveMouse({300, 10});
    engine::Engine::Frame();
    // Two frames of -0.6 give 358.8; the 290 pixels of pointer movement add nothing although the
    // button is down.
    EXPECT_NEAR(Yaw(), 360 - 1.2f, 0.05f);
}
