/*
 * Checks when destroyed objects really go away and what still runs before that. Object::Destroy
 * takes effect at the end of the frame, or after a delay, while DestroyImmediate acts at once.
 * Tests hold handles across the destruction, since these turn empty when their target is gone and
 * raw pointers do not.
 */
#include "engine/core/CoreFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

using namespace engine;
using engine::testing::CoreTest;
using engine::testing::Recorder;
using Calls = std::vector<std::string>;

namespace {
// Destroys its own object during Update and checks it is still there in LateUpdate.
class SelfDestroyer : public Behaviour {
public:
    void Update() override { Object::Destroy(GetGameObject()); }
    void LateUpdate() override { lateUpdates++; }
    int lateUpdates = 0;
};
} // namespace

using DestroyTest = CoreTest;

TEST_F(DestroyTest, HandleReadsAsNoneOnlyAfterTheDeferredDestroy) {
    GameObject* object = GameObject::Create("Doomed");
    GameObject* child = GameObject::Create("Child", object->GetTransform());
    auto* destroyer = object->AddComponent<SelfDestroyer>();
    Handle<GameObject> handle(object);
    Handle<GameObject> childHandle(child);
    Handle<SelfDestroyer> componentHandle(destroyer);
    // Made from the derived handle while the target is alive; it must turn empty along with the
    // original.
    Handle<Behaviour> asBase = componentHandle;
    // The destroy request comes from the component's own Update, so this one frame both asks for
    // and carries out the destruction. It takes the child and the components along.
    Engine::Frame();
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_TRUE(handle == nullptr);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(componentHandle);
    EXPECT_FALSE(asBase);
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
}

TEST_F(DestroyTest, ObjectStaysUsableUntilTheEndOfTheFrame) {
    GameObject* object = GameObject::Create("Doomed");
    auto* destroyer = object->AddComponent<SelfDestroyer>();
    Handle<SelfDestroyer> handle(destroyer);
    bool aliveInRender = false;
    // Rendering comes after Update, where the destroy was requested, so a live handle here shows
    // that the object outlasts the request. The lambda refers to locals and has to be removed
    // before the test returns.
    Engine::SystemId render = Engine::AddSystem(EnginePhase::Render, [&] { aliveInRender = bool(handle); });
    Engine::Frame();
    Engine::RemoveSystem(render);
    EXPECT_TRUE(aliveInRender);
    EXPECT_FALSE(handle);
}

TEST_F(DestroyTest, DelayedDestroyWaitsForScaledTime) {
    Handle<GameObject> handle(GameObject::Create("Later"));
    Object::Destroy(handle.Get(), 0.5f);
    // 0.45 s is short of the 0.5 s delay; another 0.1 s makes 0.55 s and passes it.
    Engine::RunFor(0.45f);
    EXPECT_TRUE(handle);
    Engine::RunFor(0.1f);
    EXPECT_FALSE(handle);
}

TEST_F(DestroyTest, DestroyingAComponentRemovesOnlyIt) {
    GameObject* object = GameObject::Create("Host");
    auto* recorder = object->AddComponent<Recorder>("r");
    // Drops the callbacks recorded while the component was added, so the list below starts with
    // the frame.
    calls().clear();
    Object::Destroy(recorder);
    EXPECT_EQ(object->GetComponent<Recorder>(), recorder);
    Engine::Frame();
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    // The pending component still gets its first Start and a full round of updates. OnDisable and
    // OnDestroy follow at the end of the frame.
    EXPECT_EQ(calls(), (Calls{"r.Start", "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("Host"), object);
}

TEST_F(DestroyTest, TheTransformCannotBeDestroyedAlone) {
    // The refusal logs a message, which is kept off the console but can still be found by
    // Log::Contains.
    Log::SetEcho(false);
    GameObject* object = GameObject::Create("Host");
    Object::DestroyImmediate(object->GetTransform());
    Log::SetEcho(true);
    EXPECT_EQ(GameObject::Find("Host"), object);
    EXPECT_TRUE(Log::Contains("transform"));
}

TEST_F(DestroyTest, DestroyedChildLeavesItsParent) {
    GameObject* parent = GameObject::Create("P");
    GameObject* a = GameObject::Create("A", parent->GetTransform());
    GameObject::Create("B", parent->GetTransform());
    Object::DestroyImmediate(a);
    // With immediate destruction the child list shrinks without a frame, and B moves up to index
    // 0.
    ASSERT_EQ(parent->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(parent->GetTransform()->GetChild(0)->GetGameObject()->name, "B");
}

TEST_F(DestroyTest, OnDestroyMayDestroyOthersAndCreateObjects) {
    // Makes trouble on purpose from inside the destruction pass: it asks for another object to be
    // destroyed and hangs a new child on the object that is dying.
    struct Chain : Behaviour {
        Handle<GameObject> next;
        void OnDestroy() override {
            Object::Destroy(next.Get());
            GameObject::Create("Debris", GetTransform());
        }
    };
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    first->AddComponent<Chain>()->next = second;
    Object::Destroy(first);
    // One frame has to clear all three: First, then Second, requested while First was going, and
    // Debris, created under First's transform.
    Engine::Frame();
    EXPECT_EQ(GameObject::Find("First"), nullptr);
    EXPECT_EQ(GameObject::Find("Second"), nullptr);
    EXPECT_EQ(GameObject::Find("Debris"), nullptr);
}

TEST_F(DestroyTest, InstanceIdsAreUnique) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
    // An object and its own transform differ too, so ids are not shared between objects and
    // components.
    EXPECT_NE(a->GetInstanceID(), a->GetTransform()->GetInstanceID());
}
