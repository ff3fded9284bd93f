/*
 * Checks local and world poses, conversions between the two spaces, the order and paths of the
 * hierarchy, and the cached world values. Tests build small trees, often under the moved, turned
 * and scaled object from MakeParent, and compare with results worked out by hand. Values computed
 * through a parent are compared with Near, while local values that should come back as they were
 * set use Exact. Forward is +z and up is +y, and a yaw of 90 degrees turns forward to +x. Log echo
 * is switched off around calls that are meant to be refused.
 */
#include "engine/core/Transform.h"
#include "engine/core/CoreFixture.h"
#include "engine/core/GameObject.h"

#include <functional>

using namespace engine;
using engine::testing::CoreTest;
using engine::testing::Recorder;

namespace {
::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    // The tolerance bounds the length of the difference, not each component. A NaN distance fails
    // the comparison and so counts as not near.
    if ((actual - expected).Magnitude() <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") != (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}

// Reads children by index, so the result is the sibling order.
std::vector<std::string> ChildNames(const Transform* parent) {
    std::vector<std::string> names;
    for (int i = 0; i < parent->ChildCount(); ++i)
        names.push_back(parent->GetChild(i)->GetGameObject()->name);
    return names;
}

class TransformTest : public CoreTest {
protected:
    // A parent at (1, 2, 3), turned 90 degrees about y (forward becomes right) and scaled by 2.
    Transform* MakeParent() {
        Transform* parent = GameObject::Create("Parent")->GetTransform();
        // Scale applies first, then the turn, then the move, so a local point (x, y, z) under this
        // parent lands at (1 + 2z, 2 + 2y, 3 - 2x).
        parent->SetLocalPosition({1, 2, 3});
        parent->SetLocalEulerAngles({0, 90, 0});
        parent->SetLocalScale({2, 2, 2});
        return parent;
    }
};
} // namespace

TEST_F(TransformTest, WorldValuesComeThroughTheParent) {
    Transform* parent = MakeParent();
    Transform* child = GameObject::Create("Child", parent)->GetTransform();
    child->SetLocalPosition({1, 0, 0});
    // Local right, scaled by 2, turned 90 degrees about y points to world back.
    EXPECT_TRUE(Near(child->Position(), {1, 2, 1}));
    EXPECT_TRUE(Near(child->Forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(child->Right(), {0, 0, -1}));
    EXPECT_TRUE(Near(child->LossyScale(), {2, 2, 2}));
    EXPECT_TRUE(Near(child->EulerAngles(), {0, 90, 0}));

    // The way back: the world offset (0, 0, 4) from the parent is turned back to (-4, 0, 0) and
    // halved by the scale.
    child->SetPosition({1, 2, 7});
    EXPECT_TRUE(Near(child->LocalPosition(), {-2, 0, 0}));
    // To face world forward the child must undo the parent's 90 degrees. That is -90, which is
    // read back as 270.
    child->SetRotation(Quaternion::identity());
    EXPECT_TRUE(Near(child->LocalEulerAngles(), {0, 270, 0}));
}

TEST_F(TransformTest, PointAndDirectionConversionsRoundTrip) {
    Transform* parent = MakeParent();
    Transform* child = GameObject::Create("Child", parent)->GetTransform();
    child->SetLocalPosition({0, 1, 0});
    child->SetLocalEulerAngles({30, 0, 0});
    // The uneven scale and the tilt make the three kinds of conversion differ, so mixing them up
    // would show.
    child->SetLocalScale({1, 3, 1});
    const Vector3 cases[] = {{0, 0, 0}, {1, 0, 0}, {0, 2, -1}, {-3.5f, 4, 0.25f}};
    for (Vector3 local : cases) {
        // A point goes through position, rotation and scale, a vector through rotation and scale,
        // a direction through rotation alone. Each inverse has to undo exactly its own set.
        EXPECT_TRUE(Near(child->InverseTransformPoint(child->TransformPoint(local)), local));
        EXPECT_TRUE(Near(child->InverseTransformDirection(child->TransformDirection(local)), local));
        EXPECT_TRUE(Near(child->InverseTransformVector(child->TransformVector(local)), local));
        EXPECT_TRUE(Near(child->LocalToWorldMatrix().MultiplyPoint3x4(local), child->TransformPoint(local)));
        EXPECT_TRUE(Near(child->WorldToLocalMatrix().MultiplyPoint3x4(child->TransformPoint(local)), local));
    }
    EXPECT_TRUE(Near(child->TransformPoint({0, 0, 0}), child->Position()));
    // A direction keeps its length whatever the scales above it.
    EXPECT_NEAR(child->TransformDirection({0, 0, 1}).Magnitude(), 1, 1e-5f);
    EXPECT_NEAR(child->TransformVector({0, 1, 0}).Magnitude(), 6, 1e-4f); // 3 locally, 2 from the parent
}

TEST_F(TransformTest, LocalValuesKeepTheExactFloatsThatWereSet) {
    Transform* parent = MakeParent();
    Transform* child = GameObject::Create("Child", parent)->GetTransform();
    // These values would not survive a detour through world space. Under this parent the local z
    // of 1e-7 becomes 1 + 2e-7, which a float rounds, and it would come back as about 1.2e-7.
    const Vector3 position{0.1f, -123.456f, 1e-7f};
    // Of unit length only up to rounding, so normalising it on the way in could alter its last
    // bits.
    const Quaternion rotation{0.1f, 0.2f, 0.3f, 0.9273618f};
    const Vector3 scale{0.3f, 1.7f, 2.9f};
    child->SetLocalPosition(position);
    child->SetLocalRotation(rotation);
    child->SetLocalScale(scale);
    EXPECT_TRUE(Vector3::Exact(child->LocalPosition(), position));
    EXPECT_TRUE(Quaternion::Exact(child->LocalRotation(), rotation));
    EXPECT_TRUE(Vector3::Exact(child->LocalScale(), scale));
    Transform* root = GameObject::Create("Root")->GetTransform();
    // With no parent, world and local position are the same, so the world setter too must keep the
    // exact floats.
    root->SetPosition(position);
    EXPECT_TRUE(Vector3::Exact(root->LocalPosition(), position));
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalValues) {
    Transform* parent = MakeParent();
    Transform* moved = GameObject::Create("Moved")->GetTransform();
    moved->SetPosition({5, 0, 0});
    moved->SetEulerAngles({0, 45, 0});
    // Keeps the world pose by default, so the local values are worked out anew: the scale becomes
    // 1 / 2 = 0.5 and the position (1.5, -1, 2), which the parent maps back to (5, 0, 0).
    moved->SetParent(parent);
    EXPECT_EQ(moved->Parent(), parent);
    EXPECT_TRUE(Near(moved->Position(), {5, 0, 0}));
    EXPECT_TRUE(Near(moved->EulerAngles(), {0, 45, 0}));
    EXPECT_TRUE(Near(moved->LossyScale(), {1, 1, 1}));
    EXPECT_TRUE(Near(moved->LocalScale(), {0.5f, 0.5f, 0.5f}));

    Transform* kept = GameObject::Create("Kept")->GetTransform();
    kept->SetLocalPosition({1, 0, 0});
    // With false the local values stay and the world pose jumps instead, here from (1, 0, 0) to
    // (1, 2, 1).
    kept->SetParent(parent, false);
    EXPECT_TRUE(Vector3::Exact(kept->LocalPosition(), {1, 0, 0}));
    EXPECT_TRUE(Near(kept->Position(), {1, 2, 1}));

    // Detaching also keeps the world pose by default, so the scale of 2 that came from the parent
    // moves into the local scale.
    kept->SetParent(nullptr);
    EXPECT_EQ(kept->Parent(), nullptr);
    EXPECT_TRUE(Near(kept->Position(), {1, 2, 1}));
    EXPECT_TRUE(Near(kept->LocalScale(), {2, 2, 2}));
}

TEST_F(TransformTest, ParentingUnderItselfOrADescendantIsRefused) {
    Log::SetEcho(false);
    Transform* a = GameObject::Create("A")->GetTransform();
    Transform* b = GameObject::Create("B", a)->GetTransform();
    // Accepting either call would close a loop in the hierarchy, and a walk up through the parents
    // would not end.
    a->SetParent(b);
    a->SetParent(a);
    Log::SetEcho(true);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(b->Parent(), a);
    // The message is still found although echo was off while it was logged.
    EXPECT_TRUE(Log::Contains("one of its children"));
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndSiblingIndex) {
    Transform* parent = GameObject::Create("P")->GetTransform();
    for (const char* name : {"a", "b", "c", "d"})
        GameObject::Create(name, parent);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"a", "b", "c", "d"}));
    // The order goes from a b c d to d a b c, then, with a moved to the end, to d b c a, and with
    // b put at index 2 to d c b a. GetChild(1) is looked up after the first move, so it means a,
    // not b.
    parent->GetChild(3)->SetAsFirstSibling();
    parent->GetChild(1)->SetAsLastSibling();
    parent->Find("b")->SetSiblingIndex(2);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"d", "c", "b", "a"}));
    EXPECT_EQ(parent->Find("c")->GetSiblingIndex(), 1);
    // An index past the end is taken as the last place.
    parent->Find("d")->SetSiblingIndex(99);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"c", "b", "a", "d"}));
    Log::SetEcho(false);
    EXPECT_EQ(parent->GetChild(4), nullptr);
    Log::SetEcho(true);

    Transform* root2 = GameObject::Create("Second root")->GetTransform();
    // Objects without a parent are ordered among themselves too: this root was created right after
    // P, so it comes next.
    EXPECT_EQ(root2->GetSiblingIndex(), parent->GetSiblingIndex() + 1);
}

TEST_F(TransformTest, FindFollowsPathsThroughDirectChildrenIncludingInactive) {
    Transform* canvas = GameObject::Create("Canvas")->GetTransform();
    Transform* panel = GameObject::Create("BuildingPanel", canvas)->GetTransform();
    Transform* view = GameObject::Create("Scroll View", panel)->GetTransform();
    GameObject* content = GameObject::Create("Content", view);
    // Find has to pass through the inactive panel, while activity alone would hide everything
    // below it.
    panel->GetGameObject()->SetActive(false);
    EXPECT_EQ(canvas->Find("BuildingPanel/Scroll View/Content"), content->GetTransform());
    // A bare name matches direct children only, and Content lies three levels down. IsChildOf, by
    // contrast, accepts an ancestor at any distance.
    EXPECT_EQ(canvas->Find("Content"), nullptr);
    EXPECT_EQ(canvas->Find("BuildingPanel/Nothing"), nullptr);
    EXPECT_TRUE(content->GetTransform()->IsChildOf(canvas));
    EXPECT_FALSE(canvas->IsChildOf(content->GetTransform()));
    EXPECT_EQ(content->GetTransform()->Root(), canvas);
}

TEST_F(TransformTest, LookAtRotateAndRotateAround) {
    Transform* t = GameObject::Create("T")->GetTransform();
    t->LookAt(Vector3{10, 0, 0});
    EXPECT_TRUE(Near(t->Forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(t->EulerAngles(), {0, 90, 0}));
    t->LookAt(Vector3{0, 0, 0}); // at its own position: unchanged
    EXPECT_TRUE(Near(t->Forward(), {1, 0, 0}));

    t->SetRotation(Quaternion::identity());
    // Without a space argument the turn is about the object's own axes, which at identity are also
    // the world's.
    t->Rotate({0, 90, 0});
    t->Rotate({90, 0, 0}, Space::Self); // pitch about its own right axis: forward turns down
    EXPECT_TRUE(Near(t->Forward(), {0, -1, 0}));
    t->SetRotation(Quaternion::identity());
    t->Rotate({0, 90, 0});
    t->Rotate({0, 0, 90}, Space::World); // about world forward: right turns up
    // The yaw left forward pointing along world right, so the roll that lifts world right lifts
    // forward with it.
    EXPECT_TRUE(Near(t->Forward(), {0, 1, 0}));

    Transform* orbiter = GameObject::Create("O")->GetTransform();
    orbiter->SetPosition({1, 0, 0});
    // Moves the object round the point and turns it by the same angle, so both the position and
    // the yaw change.
    orbiter->RotateAround({0, 0, 0}, Vector3::up(), 90);
    EXPECT_TRUE(Near(orbiter->Position(), {0, 0, -1}));
    EXPECT_TRUE(Near(orbiter->EulerAngles(), {0, 90, 0}));

    orbiter->SetForward({0, 0, -1});
    EXPECT_TRUE(Near(orbiter->Forward(), {0, 0, -1}));
    orbiter->SetUp({1, 0, 0});
    EXPECT_TRUE(Near(orbiter->Up(), {1, 0, 0}));
    // Up now points to world right, so the step goes from (0, 0, -1), where the orbit ended, to
    // (1, 0, -1).
    orbiter->Translate({0, 1, 0}); // along its own up
    EXPECT_TRUE(Near(orbiter->Position(), {1, 0, -1}));
}

TEST_F(TransformTest, ReparentingUnderAnInactiveObjectDisablesTheChild) {
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    GameObject* child = GameObject::Create("Child");
    child->AddComponent<Recorder>("child");
    calls().clear();
    // The child's own active flag stays set; only its parent makes it inactive. Detaching it below
    // is therefore enough to enable it again, without a second Awake.
    child->GetTransform()->SetParent(hidden->GetTransform());
    EXPECT_FALSE(child->ActiveInHierarchy());
    child->GetTransform()->SetParent(nullptr);
    EXPECT_TRUE(child->ActiveInHierarchy());
    EXPECT_EQ(calls(), (std::vector<std::string>{"child.OnDisable", "child.OnEnable"}));
}

TEST_F(TransformTest, ChangesSetHasChangedHereAndBelow) {
    Transform* parent = GameObject::Create("P")->GetTransform();
    Transform* child = GameObject::Create("C", parent)->GetTransform();
    // Both flags are cleared by hand first, so that finding them set below can only come from the
    // move.
    parent->hasChanged = child->hasChanged = false;
    parent->SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(parent->hasChanged);
    // The child's local values did not change, but its world pose did, and that counts as a
    // change.
    EXPECT_TRUE(child->hasChanged);
}

TEST_F(TransformTest, CachedWorldValuesFollowEveryChangeAbove) {
    Transform* parent = MakeParent();
    Transform* middle = GameObject::Create("Middle", parent)->GetTransform();
    Transform* child = GameObject::Create("Child", middle)->GetTransform();
    middle->SetLocalPosition({0, 1, 0});
    child->SetLocalPosition({1, 0, 0});
    child->SetLocalEulerAngles({0, 0, 30});
    // The version stands for the state of the cached world values: reading it twice with nothing
    // changed in between must give the same number.
    const std::uint32_t version = child->WorldVersion();
    EXPECT_EQ(child->WorldVersion(), version) << "reading again works nothing out anew";

    // The changes build on one another, and the detaching one must stay last: after it the
    // grandparent no longer affects the child. It passes false because keeping the world pose
    // would leave the child's matrix as it was.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"grandparent moved",
         [&] {
             parent->SetPosition({5, 0, 0});
         }},
        {"grandparent turned",
         [&] {
             parent->Rotate({0, 45, 0});
         }},
        {"grandparent scaled",
         [&] {
             parent->SetLocalScale({1, 3, 1});
         }},
        {"middle moved",
         [&] {
             middle->SetLocalPosition({0, 2, 0});
         }},
        {"middle turned",
         [&] {
             middle->SetLocalEulerAngles({10, 0, 0});
         }},
        {"middle reparented", [&] { middle->SetParent(nullptr, false); }},
    };
    for (const auto& [what, change] : changes) {
        // Reading the version and the matrix first fills the cache, so a change that failed to
        // mark it stale would be caught by the two checks after it.
        const std::uint32_t before = child->WorldVersion();
        const Matrix4x4 beforeMatrix = child->LocalToWorldMatrix();
        change();
        EXPECT_NE(child->WorldVersion(), before) << what;
        EXPECT_FALSE(child->LocalToWorldMatrix() == beforeMatrix) << what;
        // The cache holds what walking up through the local values gives.
        Quaternion rotation = child->LocalRotation();
        Vector3 scale = child->LocalScale();
        // Starts at the child's parent and goes up to the root. Each ancestor's rotation is
        // multiplied on the left, since it applies after those below it, and scales multiply
        // component by component. After the last change the walk ends at middle.
        for (const Transform* up = middle; up; up = up->Parent()) {
            rotation = up->LocalRotation() * rotation;
            scale = Vector3::Scale(up->LocalScale(), scale);
        }
        EXPECT_TRUE(Near(child->Position(), middle->TransformPoint(child->LocalPosition()))) << what;
        EXPECT_LT(Quaternion::Angle(child->Rotation(), rotation), 0.01f) << what;
        EXPECT_TRUE(Near(child->LossyScale(), scale)) << what;
        // The matrix and TransformPoint must agree on a point off the child's origin, where
        // rotation and scale count as well as position.
        EXPECT_TRUE(
            Near(child->LocalToWorldMatrix().MultiplyPoint3x4({0, 2, 1}), child->TransformPoint({0, 2, 1})))
            << what;
    }
    // The local values stay exactly as they were set.
    EXPECT_TRUE(Vector3::Exact(child->LocalPosition(), {1, 0, 0}));
    // Set by the fourth change and kept through the turn and the detaching after it.
    EXPECT_TRUE(Vector3::Exact(middle->LocalPosition(), {0, 2, 0}));
}
