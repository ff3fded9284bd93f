/*
 * Pins down the order in which the engine calls lifecycle methods. Recorder components append
 * "label.Method" to the list behind calls(); a test changes the world, advances it with
 * Engine::Frame and compares the list, clearing it between steps. Within a frame the expected
 * order is Start, FixedUpdate when a step is due, Update, LateUpdate, then pending destruction.
 * Frame time adds up across a test, so the number of frames already run decides whether
 * FixedUpdate appears.
 */
#include "engine/core/Application.h"
#include "engine/core/CoreFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"

#include <functional>
#include <utility>

using namespace engine;
using engine::testing::CoreTest;
using engine::testing::Recorder;
using Calls = std::vector<std::string>;

namespace {
// Creates an object carrying a Recorder "b" during its first Update.
class Spawner : public Recorder {
public:
    Spawner() : Recorder("spawner") {}
    // Records its own Update before creating B, so "spawner.Update" comes ahead of "b.Awake" in
    // the list. The flag limits this to one B, however many frames follow.
    void Update() override {
        Recorder::Update();
        if (spawned) return;
        spawned = true;
        GameObject::Create("B")->AddComponent<Recorder>("b");
    }
    bool spawned = false;
};

// Runs a change of the world during its Update.
class Changer : public Recorder {
public:
    Changer(std::string label, std::function<void()> change)
        : Recorder(std::move(label)), change(std::move(change)) {}
    void Update() override {
        Recorder::Update();
        // The member is emptied before the function is called, so a change runs once, and one that
        // stores a successor in the member would not have it wiped afterwards. An empty function
        // is skipped, which lets a test create the Changer first and set its change later.
        if (change) std::exchange(change, nullptr)();
    }
    std::function<void()> change;
};

// Only an Update of its own: the fixed and late passes leave it out.
class UpdateOnly : public Behaviour {
public:
    void Update() override { CoreTest::calls().push_back("u.Update"); }
};

// The dot in ".Update" matters: "a.FixedUpdate" and "a.LateUpdate" end in "Update" too, but not in
// ".Update", so they are dropped.
Calls Updates(const Calls& all) {
    Calls updates;
    for (const std::string& call : all)
        if (call.ends_with(".Update")) updates.push_back(call);
    return updates;
}
} // namespace

using LifecycleTest = CoreTest;

TEST_F(LifecycleTest, AddingToAnActiveObjectWakesAtOnceAndStartsBeforeTheFirstUpdate) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Recorder>("a");
    EXPECT_EQ(calls(), (Calls{"a.Awake", "a.OnEnable"}));
    calls().clear();
    Engine::Frame(); // 1/60 s: no fixed step is due yet
    EXPECT_EQ(calls(), (Calls{"a.Start", "a.Update", "a.LateUpdate"}));
    calls().clear();
    Engine::Frame(); // 2/60 s passes the first fixed step at 0.02 s
    EXPECT_EQ(calls(), (Calls{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    calls().clear();
    // Destroy takes effect at the end of the frame: the object still gets each of its passes, then
    // OnDisable and OnDestroy. FixedUpdate is among them because 3/60 s passes the second step at
    // 0.04 s.
    Object::Destroy(a);
    Engine::Frame();
    EXPECT_EQ(calls(), (Calls{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateWakesThereAndStartsBeforeItsFirstUpdateCall) {
    GameObject::Create("S")->AddComponent<Spawner>();
    calls().clear();
    Engine::Frame();
    // B wakes inside the spawner's Update and starts in the same frame. It misses the Update pass
    // already under way but joins the LateUpdate pass after it.
    EXPECT_EQ(calls(), (Calls{"spawner.Start", "spawner.Update", "b.Awake", "b.OnEnable", "b.Start",
                              "spawner.LateUpdate", "b.LateUpdate"}));
    calls().clear();
    Engine::Frame();
    EXPECT_EQ(calls(), (Calls{"spawner.FixedUpdate", "b.FixedUpdate", "spawner.Update", "b.Update",
                              "spawner.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndDisabledBehaviourStillAwakes) {
    GameObject* parent = GameObject::Create("P");
    // The parent is switched off before the child exists, so adding the recorders below wakes
    // nothing.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C", parent->GetTransform());
    auto* enabled = child->AddComponent<Recorder>("on");
    auto* disabled = child->AddComponent<Recorder>("off");
    disabled->SetEnabled(false);
    Engine::Frame();
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    // Awake depends on the object being active, OnEnable also on the behaviour being enabled, so
    // "off" gets the first without the second.
    EXPECT_EQ(calls(), (Calls{"on.Awake", "on.OnEnable", "off.Awake"}));
    calls().clear();
    Engine::Frame();
    // This is the second frame, so a fixed step is due, and Start still comes before it.
    EXPECT_EQ(calls(), (Calls{"on.Start", "on.FixedUpdate", "on.Update", "on.LateUpdate"}));
    calls().clear();

    disabled->SetEnabled(true);
    enabled->SetEnabled(false);
    parent->SetActive(false);
    parent->SetActive(true);
    // The first two entries come from the SetEnabled calls. Toggling the parent then reaches only
    // "off", as "on" is disabled by now, and neither is woken a second time.
    EXPECT_EQ(calls(), (Calls{"off.OnEnable", "on.OnDisable", "off.OnDisable", "off.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyingAParentDisablesAllThenDestroysAll) {
    GameObject* parent = GameObject::Create("P");
    parent->AddComponent<Recorder>("p");
    GameObject::Create("C", parent->GetTransform())->AddComponent<Recorder>("c");
    calls().clear();
    // Acts at once, without a frame. The whole subtree is disabled, parent first, before any of it
    // gets OnDestroy.
    Object::DestroyImmediate(parent);
    EXPECT_EQ(calls(), (Calls{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("C"), nullptr);
}

TEST_F(LifecycleTest, NeverWokenBehaviourGetsNoOnDestroy) {
    GameObject* object = GameObject::Create("Sleeping");
    // Inactive before the component is added, so Awake does not run, and the later calls that
    // would pair with it are withheld as well.
    object->SetActive(false);
    object->AddComponent<Recorder>("s");
    Object::DestroyImmediate(object);
    EXPECT_TRUE(calls().empty());
}

TEST_F(LifecycleTest, BuilderTreeWakesAfterItIsComplete) {
    struct Panel : Behaviour {
        void Awake() override {
            Transform* button = GetTransform()->Find("close_bt");
            CoreTest::calls().push_back(GetGameObject()->name + " sees " + (button ? "close_bt" : "nothing"));
        }
    };
    // The builder adds Panel before the button it looks for. Were Awake to run inside
    // AddComponent, as it does on an ordinary active object, the panel would see nothing.
    Resources::Register("UIPanel/TestPanel", [] {
        GameObject* root = GameObject::Create("TestPanel");
        root->AddComponent<Panel>();
        GameObject::Create("close_bt", root->GetTransform());
        return root;
    });
    GameObject* panel = Resources::Instantiate("UIPanel/TestPanel");
    ASSERT_NE(panel, nullptr);
    // The name shows that "(Clone)" has already been appended when Awake runs.
    EXPECT_EQ(calls(), (Calls{"TestPanel(Clone) sees close_bt"}));
}

TEST_F(LifecycleTest, QuitSendsOnApplicationQuitToActiveObjectsOnce) {
    GameObject::Create("A")->AddComponent<Recorder>("a");
    GameObject* hidden = GameObject::Create("H");
    hidden->AddComponent<Recorder>("h");
    // H has been awake and is hidden only now, so it is being inactive at quit that leaves it out,
    // not a missing Awake.
    hidden->SetActive(false);
    calls().clear();
    Application::Quit();
    Application::Quit();
    EXPECT_TRUE(Application::isQuitting);
    EXPECT_EQ(calls(), (Calls{"a.OnApplicationQuit"}));
}

TEST_F(LifecycleTest, ChangesDuringAPassActOnBehavioursNotYetReachedAndKeepTheCreationOrder) {
    GameObject* holder = GameObject::Create("Holder");
    // The creation order is a, b, u, d. UpdateOnly sits on another object between b and d, which
    // shows that passes follow the creation of the behaviours and do not group them by object.
    auto* a = holder->AddComponent<Changer>("a", nullptr);
    auto* b = holder->AddComponent<Recorder>("b");
    GameObject::Create("C")->AddComponent<UpdateOnly>();
    auto* d = holder->AddComponent<Recorder>("d");
    // Lets d have its Start before it is disabled, so that enabling it in mid-pass has no Start
    // left to wait for.
    Engine::Frame();
    d->SetEnabled(false);
    a->change = [&] {
        b->SetEnabled(false);                                 // ahead: skipped this frame
        d->SetEnabled(true);                                  // ahead and started: runs this frame
        GameObject::Create("E")->AddComponent<Recorder>("e"); // new: waits for the next pass
    };
    calls().clear();
    Engine::Frame();
    EXPECT_EQ(Updates(calls()), (Calls{"a.Update", "u.Update", "d.Update"}));

    // Enabled again, a behaviour takes its old place, not the end of the line.
    b->SetEnabled(true);
    calls().clear();
    Engine::Frame();
    // The new "e" comes last and has no Start here, having started in the frame before. UpdateOnly
    // appears in the Update pass alone.
    EXPECT_EQ(calls(), (Calls{"a.FixedUpdate", "b.FixedUpdate", "d.FixedUpdate", "e.FixedUpdate", "a.Update",
                              "b.Update", "u.Update", "d.Update", "e.Update", "a.LateUpdate", "b.LateUpdate",
                              "d.LateUpdate", "e.LateUpdate"}));
}
