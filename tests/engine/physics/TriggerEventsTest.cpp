/*
 * Moves a capsule, a trigger box and a rocket through real engine frames and checks which physics
 * callbacks arrive, and in which order. SetUp puts a Recorder on both the volume and the walker,
 * so each side of a pair is seen separately. Tests change the scene, let frames pass with Walk or
 * RunFrames, and then compare the whole event list. An extra or repeated event therefore fails a
 * test just as a missing one does.
 */
#include "PhysicsTestScene.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine::testing {
namespace {

// Writes every physics callback it gets as "Event:other".
class Recorder : public Behaviour {
public:
    std::vector<std::string> events;
    void OnTriggerEnter(Collider* other) override {
        events.push_back("Enter:" + other->GetGameObject()->name);
    }
    void OnTriggerExit(Collider* other) override { events.push_back("Exit:" + other->GetGameObject()->name); }
    void OnCollisionEnter(const Collision& c) override { events.push_back("Hit:" + c.gameObject->name); }
    // Counted apart from the events, because stays repeat while the overlap lasts and would break
    // the exact list comparisons.
    int stays = 0;
    void OnTriggerStay(Collider*) override { ++stays; }
};

class TriggerEventsTest : public PhysicsTestScene {
protected:
    void SetUp() override {
        PhysicsTestScene::SetUp();
        // Two metres deep around z 5, so it spans z 4 to 6.
        volume = Box("volume", {0, 1, 5}, {4, 2, 2}, "Default", true);
        volumeLog = volume->GetGameObject()->AddComponent<Recorder>();
        walker = Object("walker", {0, 1, 0}, "Player");
        walker->tag = "Player";
        controller = walker->AddComponent<CharacterController>();
        controller->SetRadius(0.4f);
        controller->SetHeight(1.8f);
        walkerLog = walker->AddComponent<Recorder>();
    }
    // Walks along +z at 3 m/s for the given time.
    void Walk(float seconds) {
        // One step of 3 / 60 = 0.05 m per frame: Walk(1.0f) is 60 steps, or 3 m. The move comes
        // before the frame so that frame already sees the new position.
        for (int i = 0, n = static_cast<int>(seconds * 60); i < n; ++i) {
            controller->Move({0, 0, 3.0f / 60});
            Engine::Frame();
        }
    }

    BoxCollider* volume = nullptr;
    Recorder* volumeLog = nullptr;
    GameObject* walker = nullptr;
    CharacterController* controller = nullptr;
    Recorder* walkerLog = nullptr;
};

TEST_F(TriggerEventsTest, WalkingThroughAVolumeEntersOnceAndLeavesOnce) {
    Walk(1.0f); // z = 3: not yet inside (the volume starts at 4, the capsule reaches 0.4 ahead)
    EXPECT_TRUE(volumeLog->events.empty());
    Walk(1.0f); // z = 6: inside
    EXPECT_EQ(volumeLog->events, std::vector<std::string>{"Enter:walker"});
    EXPECT_EQ(walkerLog->events, std::vector<std::string>{"Enter:volume"});
    // The capsule's front reaches z 4 when the walker is at 3.6, so about 48 of the frames up to z
    // 6 are spent inside.
    EXPECT_GT(volumeLog->stays, 10);
    Walk(2.0f); // z = 12: out again
    EXPECT_EQ(volumeLog->events, (std::vector<std::string>{"Enter:walker", "Exit:walker"}));
    EXPECT_EQ(walkerLog->events, (std::vector<std::string>{"Enter:volume", "Exit:volume"}));
}

TEST_F(TriggerEventsTest, NoExitWhenDeactivatedOrDestroyedInside) {
    // Ends at z 6, where the capsule still covers 5.6 to 6.4 and so overlaps the volume; the
    // walker does not move again.
    Walk(2.0f);
    ASSERT_EQ(volumeLog->events.size(), 1u);
    walker->SetActive(false);
    Engine::RunFrames(5);
    walker->SetActive(true);
    Engine::RunFrames(3);
    // Back inside after reactivation: a fresh enter, never an exit.
    EXPECT_EQ(volumeLog->events, (std::vector<std::string>{"Enter:walker", "Enter:walker"}));
    // Destroyed while still overlapping; the list must stay as it was, with no exit added.
    Object::Destroy(walker);
    Engine::RunFrames(5);
    EXPECT_EQ(volumeLog->events, (std::vector<std::string>{"Enter:walker", "Enter:walker"}));
}

TEST_F(TriggerEventsTest, DisabledVolumeSendsNothingAndStaticPairsNeverMeet) {
    // An event for this pair would put "Enter:crate" in the volume's log, which the exact
    // comparisons below rule out.
    Box("crate", {0, 1, 5}, {1, 1, 1}); // static, inside the static volume
    volume->SetEnabled(false);
    Walk(2.0f);
    EXPECT_TRUE(volumeLog->events.empty());
    EXPECT_TRUE(walkerLog->events.empty());
    // The walker already stands inside at z 6, so enabling the volume has to find the overlap
    // without any movement.
    volume->SetEnabled(true);
    Engine::RunFrames(2);
    EXPECT_EQ(volumeLog->events, std::vector<std::string>{"Enter:walker"});
}

TEST_F(TriggerEventsTest, AStaticVolumeMovedByHandMeetsAStandingWalker) {
    Engine::RunFrames(3);
    // Now spans z -0.5 to 1.5, around the walker at 0. Only the transform changes, so the overlap
    // must be noticed without a controller move.
    volume->GetTransform()->SetPosition({0, 1, 0.5f});
    Engine::RunFrames(3);
    EXPECT_EQ(volumeLog->events, std::vector<std::string>{"Enter:walker"});
    EXPECT_EQ(walkerLog->events, std::vector<std::string>{"Enter:volume"});
    const int stays = walkerLog->stays;
    Engine::RunFrames(3);
    EXPECT_GT(walkerLog->stays, stays) << "the walker hears it stay";
    // Spans z 8 to 10, well away from the walker, which should give the exit.
    volume->GetTransform()->SetPosition({0, 1, 9});
    Engine::RunFrames(3);
    EXPECT_EQ(volumeLog->events, (std::vector<std::string>{"Enter:walker", "Exit:walker"}));
}

TEST_F(TriggerEventsTest, LayerMatrixAndIgnoredPairsSilenceTriggers) {
    Physics::IgnoreLayerCollision(LayerMask::NameToLayer("Player"), LayerMask::NameToLayer("Default"));
    // Asked with the layers swapped, because the setting belongs to the pair and not to an order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(LayerMask::NameToLayer("Default"),
                                                 LayerMask::NameToLayer("Player")));
    Walk(2.0f);
    EXPECT_TRUE(volumeLog->events.empty());
    Physics::IgnoreLayerCollision(LayerMask::NameToLayer("Player"), LayerMask::NameToLayer("Default"), false);
    // Takes over from the layer rule before any frame runs, so no enter can slip in between and
    // the silence that follows is due to this pair alone.
    Physics::IgnoreCollision(controller, volume);
    Engine::RunFrames(3);
    EXPECT_TRUE(volumeLog->events.empty());
    // The walker has been inside all along; lifting the ignore must yield the enter that was held
    // back.
    Physics::IgnoreCollision(controller, volume, false);
    Engine::RunFrames(3);
    EXPECT_EQ(volumeLog->events, std::vector<std::string>{"Enter:walker"});
}

TEST_F(TriggerEventsTest, ReachTriggerOnTheWalkerMeetsStaticProps) {
    // The player's reach volume is a trigger beside its controller; props are plain static colliders.
    auto* reach = walker->AddComponent<BoxCollider>();
    reach->SetTrigger(true);
    reach->SetSize({3, 2, 3});
    // The tree's near face is at z 2.75. At z 1.5 the reach extends to 3.0 and the capsule only to
    // 1.9, and neither gets to the volume at 4.
    Box("tree", {0, 1, 3}, {0.5f, 2, 0.5f})->GetGameObject()->tag = "Prop";
    Walk(0.5f); // z = 1.5: the reach (1.5 ahead) touches the tree, the capsule does not
    EXPECT_EQ(walkerLog->events, std::vector<std::string>{"Enter:tree"});
}

TEST_F(TriggerEventsTest, RocketReportsItsContactPointAndNormal) {
    Box("ground", {0, -0.5f, 0}, {40, 1, 40});
    Box("target", {0, 1, 20}, {4, 4, 1}, "Enemy");
    GameObject* rocket = Object("rocket", {0, 1, 10});
    rocket->AddComponent<SphereCollider>()->SetRadius(0.2f);
    auto* body = rocket->AddComponent<Rigidbody>();
    body->useGravity = false;
    auto* log = rocket->AddComponent<Recorder>();

    // Recorder keeps only names; this keeps copies of the collisions, so contacts can be examined
    // after the frame that reported them.
    struct Capture : Behaviour {
        std::vector<Collision> hits;
        void OnCollisionEnter(const Collision& c) override { hits.push_back(c); }
    };
    auto* capture = rocket->AddComponent<Capture>();
    // The rocket's front has 9.3 m to cover from z 10.2 to 19.5, about 19 frames at 30 m/s, so 60
    // is ample. Stopping at the first hit avoids pushing it into the target again.
    for (int i = 0; i < 60 && capture->hits.empty(); ++i) {
        body->SetVelocity({0, 0, 30});
        Engine::Frame();
    }
    ASSERT_EQ(log->events, std::vector<std::string>{"Hit:target"});
    const Collision& hit = capture->hits[0];
    ASSERT_GE(hit.ContactCount(), 1);
    // The target is 1 m thick around z 20, so its near face is at 19.5; the normal points back
    // along -z, towards the rocket.
    EXPECT_NEAR(hit.GetContact(0).point.z, 19.5f, 0.05f);
    EXPECT_NEAR(hit.GetContact(0).normal.z, -1.0f, 0.01f);
    EXPECT_EQ(hit.GetContact(0).thisCollider->GetGameObject(), rocket);
    EXPECT_GT(hit.relativeVelocity.z, 5.0f);
    // The rocket's centre must remain in front of the face, so it has not tunnelled through.
    EXPECT_LT(rocket->GetTransform()->Position().z, 19.5f);
}

} // namespace
} // namespace engine::testing
