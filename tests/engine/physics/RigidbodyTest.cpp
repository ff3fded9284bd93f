/*
 * Simulates crates for set times and compares their motion with simple mechanics: free fall, drag,
 * frozen axes, constant force, kinematic control and teleporting. SetUp lays a floor whose top is
 * at y = 0, and Crate adds a body to a unit box. Fields are set before Engine::RunFor so that they
 * hold from the first step.
 */
#include "engine/physics/Rigidbody.h"

#include "PhysicsTestScene.h"
#include "engine/core/Time.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Physics.h"

namespace engine::testing {
namespace {

class RigidbodyTest : public PhysicsTestScene {
protected:
    void SetUp() override {
        PhysicsTestScene::SetUp();
        Box("ground", {0, -0.5f, 0}, {50, 1, 50});
    }
    // A crate is a 1 m cube, so one at rest on the floor has its centre at y = 0.5.
    Rigidbody* Crate(Vector3 position) {
        auto* box = Box("crate", position, {1, 1, 1});
        return box->GetGameObject()->AddComponent<Rigidbody>();
    }
    static float Y(const Rigidbody* body) { return body->GetTransform()->Position().y; }
};

TEST_F(RigidbodyTest, FallsUnderGravityAndComesToRestOnTheGround) {
    Rigidbody* body = Crate({0, 5, 0});
    Engine::RunFor(0.5f);
    // Free fall for ~0.5 s: about 1.2 m.
    EXPECT_NEAR(Y(body), 5.0f - 0.5f * 9.81f * 0.25f, 0.15f);
    EXPECT_LT(body->Velocity().y, -4.0f);
    // The 4.5 m drop takes about 0.96 s, so 2.5 s in all leaves time to settle.
    Engine::RunFor(2.0f);
    EXPECT_NEAR(Y(body), 0.5f, 0.05f);
    EXPECT_NEAR(body->Velocity().Magnitude(), 0.0f, 0.05f);
}

TEST_F(RigidbodyTest, GravityOffDragAndFrozenAxes) {
    Rigidbody* floating = Crate({0, 5, 0});
    floating->useGravity = false;
    floating->SetVelocity({2, 0, 0});
    // The crates start 5 m apart along z so that they cannot touch one another.
    Rigidbody* dragged = Crate({0, 5, 5});
    dragged->useGravity = false;
    dragged->drag = 2.0f;
    dragged->SetVelocity({2, 0, 0});
    Rigidbody* pinned = Crate({0, 5, 10});
    // Gravity stays on for this one, so its steady height comes from the frozen axis, while z is
    // still free to move.
    pinned->constraints = FreezePositionY | FreezeRotation;
    pinned->SetVelocity({0, 0, 1});
    Engine::RunFor(1.0f);
    EXPECT_NEAR(Y(floating), 5.0f, 1e-3f);
    EXPECT_NEAR(floating->GetTransform()->Position().x, 2.0f, 0.05f);
    // With a drag of 2 the speed decays to about 2 * e^-2 = 0.27 after one second, having covered
    // about 0.86 m.
    EXPECT_LT(dragged->Velocity().x, 0.5f);
    EXPECT_LT(dragged->GetTransform()->Position().x, 1.2f);
    EXPECT_NEAR(Y(pinned), 5.0f, 1e-3f);
    EXPECT_NEAR(pinned->GetTransform()->Position().z, 11.0f, 0.05f);
}

TEST_F(RigidbodyTest, KinematicBodiesFollowTheirTransform) {
    Rigidbody* body = Crate({0, 3, 0});
    body->isKinematic = true;
    Engine::RunFor(0.5f);
    EXPECT_NEAR(Y(body), 3.0f, 1e-5f);
    body->GetTransform()->SetPosition({4, 3, 0});
    Engine::RunFrames(2);
    EXPECT_TRUE(Physics::Raycast({4, 10, 0}, {0, -1, 0}, 20));
    // Handed back to the simulation, the crate falls 2.5 m in about 0.7 s, from the x it was moved
    // to.
    body->isKinematic = false;
    Engine::RunFor(1.5f);
    EXPECT_NEAR(Y(body), 0.5f, 0.05f);
    EXPECT_NEAR(body->GetTransform()->Position().x, 4.0f, 0.05f);
}

TEST_F(RigidbodyTest, ConstantForcePushesEveryStep) {
    Rigidbody* body = Crate({0, 5, 0});
    body->useGravity = false;
    body->mass = 2.0f;
    auto* push = body->GetGameObject()->AddComponent<ConstantForce>();
    push->force = {4, 0, 0}; // 2 m/s^2
    Engine::RunFor(1.0f);
    EXPECT_NEAR(body->Velocity().x, 2.0f, 0.1f);
    // From rest at 2 m/s^2 the distance after one second is half of 2 * 1^2, so 1 m.
    EXPECT_NEAR(body->GetTransform()->Position().x, 1.0f, 0.1f);
}

TEST_F(RigidbodyTest, TeleportedBodyStartsFromItsNewPose) {
    Rigidbody* body = Crate({0, 0.5f, 0});
    Engine::RunFor(0.2f);
    body->GetTransform()->SetPosition({10, 4, 10});
    Engine::RunFor(0.1f);
    EXPECT_NEAR(body->GetTransform()->Position().x, 10.0f, 1e-3f);
    // 0.1 s of fall is only about 0.05 m. The range shows that the resting body started to fall
    // again, and from the new height.
    EXPECT_LT(Y(body), 4.0f);
    EXPECT_GT(Y(body), 3.5f);
}

} // namespace
} // namespace engine::testing
