/*
 * Drives a character capsule with small Move calls and checks where it ends up: on the ground, on
 * steps, along walls, on ramps and past ignored colliders. SetUp builds a floor and a player, and
 * Walk then alternates one Move with one engine frame. Most expectations are positions worked out
 * from box faces and the capsule radius of 0.4.
 */
#include "engine/physics/CharacterController.h"

#include "PhysicsTestScene.h"
#include "engine/physics/Physics.h"

namespace engine::testing {
namespace {

class CharacterControllerTest : public PhysicsTestScene {
protected:
    void SetUp() override {
        PhysicsTestScene::SetUp();
        Box("ground", {0, -0.5f, 0}, {100, 1, 100}, "Terrain");
        player = Object("player", {0, 0, 0}, "Player");
        controller = player->AddComponent<CharacterController>();
        controller->SetRadius(0.4f);
        controller->SetHeight(1.8f);
        // The centre sits half the height up, so the capsule's lowest point is the object's origin
        // and Position().y reads as foot height. The floor's top is at y = 0.
        controller->SetCenter({0, 0.9f, 0});
    }
    // Walks with gravity for `frames` frames at `speed` m/s.
    void Walk(Vector3 direction, int frames, float speed = 3.0f) {
        for (int i = 0; i < frames; ++i) {
            // At the default speed this is 0.05 m forward per frame, so 80 frames cover 4 m when
            // nothing is in the way. The 0.1 m downward part does not scale with speed and keeps
            // the capsule pressed to the floor.
            controller->Move(direction.Normalized() * (speed / 60.0f) + Vector3{0, -0.1f, 0});
            Engine::Frame();
        }
    }
    Vector3 Position() const { return player->GetTransform()->Position(); }

    GameObject* player = nullptr;
    CharacterController* controller = nullptr;
};

TEST_F(CharacterControllerTest, StandsOnGroundAndReportsGrounded) {
    player->GetTransform()->SetPosition({0, 1, 0});
    // The moves add up to 3 m down for a 1 m drop, so the later ones push against the floor. No
    // frame runs here: Move alone has to update the grounded state.
    for (int i = 0; i < 30; ++i)
        controller->Move({0, -0.1f, 0});
    EXPECT_TRUE(controller->IsGrounded());
    EXPECT_NEAR(Position().y, 0.0f, 0.05f);
    controller->Move({0, 0.5f, 0});
    EXPECT_FALSE(controller->IsGrounded());
}

TEST_F(CharacterControllerTest, ClimbsALowStepButNotAHighOne) {
    Box("step", {0, 0.125f, 3}, {4, 0.25f, 2});
    Walk({0, 0, 1}, 80);
    EXPECT_GT(Position().z, 3.0f);
    EXPECT_NEAR(Position().y, 0.25f, 0.05f);
    EXPECT_TRUE(controller->IsGrounded());

    Engine::Reset();
    // SetUp also points player and controller at new objects; the old ones belong to the world
    // just reset.
    SetUp();
    Box("ledge", {0, 0.3f, 3}, {4, 0.6f, 2});
    Walk({0, 0, 1}, 80);
    EXPECT_LT(Position().z, 2.0f);
    EXPECT_NEAR(Position().y, 0.0f, 0.05f);
    EXPECT_NE(controller->Flags() & CollidedSides, 0u);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallItMeetsAtAnAngle) {
    Box("wall", {0, 1, 2}, {20, 2, 0.5f});
    // 45 degrees into the wall: blocked along z, still moving along x.
    Walk({1, 0, 1}, 120);
    // The wall's near face is at 1.75, so a capsule of radius 0.4 stops near z = 1.35; the bound
    // of 1.4 leaves 0.05 of slack.
    EXPECT_LT(Position().z, 2.0f - 0.25f - 0.35f);
    EXPECT_GT(Position().z, 1.0f);
    EXPECT_GT(Position().x, 3.0f);
}

TEST_F(CharacterControllerTest, WalksUpGentleSlopesButNotSteepOnes) {
    for (const auto& [angle, climbs] : {std::pair{20.0f, true}, std::pair{60.0f, false}}) {
        Engine::Reset();
        SetUp();
        GameObject* ramp = Object("ramp", {0, 0, 4});
        // The ramp is centred at floor level, so its lower half is buried and its surface emerges
        // just before z = 4. At 20 degrees, 6 m of walking ends about 0.8 m up.
        ramp->GetTransform()->SetRotation(Quaternion::Euler(-angle, 0, 0));
        ramp->AddComponent<BoxCollider>()->SetSize({6, 0.2f, 8});
        Walk({0, 0, 1}, 120);
        if (climbs)
            EXPECT_GT(Position().y, 0.5f) << angle;
        else
            EXPECT_LT(Position().y, 0.4f) << angle;
    }
}

TEST_F(CharacterControllerTest, IgnoresItsOwnCollidersAndIgnoredPairs) {
    // A trigger and a solid box on the player itself, and a rider's box below it.
    player->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
    GameObject* rider = GameObject::Create("rider", player->GetTransform());
    // The rider's box is one unit ahead in the walking direction, so it would block the player if
    // child colliders counted.
    rider->GetTransform()->SetLocalPosition({0, 1, 1});
    rider->AddComponent<BoxCollider>();
    Walk({0, 0, 1}, 30);
    EXPECT_GT(Position().z, 1.2f);

    BoxCollider* gate = Box("gate", {0, 1, 4}, {4, 2, 0.5f});
    Physics::IgnoreCollision(controller, gate);
    Walk({0, 0, 1}, 80);
    EXPECT_GT(Position().z, 4.5f);
    Physics::IgnoreCollision(controller, gate, false);
    // With the pair colliding again, the way back ends at the gate's far face: 4.25 plus the
    // radius, about z = 4.65.
    Walk({0, 0, -1}, 60);
    EXPECT_GT(Position().z, 4.2f);
}

TEST_F(CharacterControllerTest, OthersSeeTheControllerAsASolidCapsule) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, -5}, {0, 0, 1}, hit, 10, LayerMask::GetMask({"Player"})));
    EXPECT_EQ(hit.collider, controller);
    EXPECT_NEAR(hit.distance, 4.6f, 0.01f);
}

} // namespace
} // namespace engine::testing
