/*
 * Checks lookup, component queries and creation on the game object tree. The cases build small
 * hierarchies and compare what a search returns with the pointers kept at creation. How inactive
 * objects are treated is the recurring question: global finds skip them, while component searches
 * over children include them on request. The last two cases pin the starting pose of a new child
 * and the transform type an object can be created with.
 */
#include "engine/core/GameObject.h"
#include "engine/core/CoreFixture.h"
#include "engine/core/Transform.h"

using namespace engine;
using engine::testing::CoreTest;

namespace {
struct Health : Behaviour {
    int value = 100;
};
// Adds nothing of its own; it exists so that a query for Health can be answered by a derived type.
struct BossHealth : Health {};
struct Marker : Behaviour {};
} // namespace

using GameObjectTest = CoreTest;

TEST_F(GameObjectTest, FindsActiveObjectsByNamePathAndTag) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("GamePanel", canvas->GetTransform());
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    GameObject* player = GameObject::Create("Player");
    player->tag = "Player";

    EXPECT_EQ(GameObject::Find("GamePanel"), panel);
    EXPECT_EQ(GameObject::Find("Canvas/GamePanel"), panel);
    EXPECT_EQ(GameObject::Find("/Canvas/GamePanel"), panel);
    // A leading slash anchors the path at a root object, and GamePanel is a child of Canvas.
    EXPECT_EQ(GameObject::Find("/GamePanel"), nullptr);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Player"), player);
    // The two are canvas and panel: new objects carry the tag "Untagged", hidden is skipped as
    // inactive and player was given another tag.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Untagged").size(), 2u);
    EXPECT_TRUE(player->CompareTag("Player"));

    canvas->SetActive(false);
    EXPECT_EQ(GameObject::Find("Canvas/GamePanel"), nullptr);
    EXPECT_EQ(GameObject::Find("GamePanel"), nullptr);
    // Switching off the parent leaves the child's own flag alone, so the panel comes back by
    // itself when the canvas is switched on again.
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(panel->ActiveInHierarchy());
}

TEST_F(GameObjectTest, FindsComponentsOnTheObjectChildrenAndParents) {
    GameObject* root = GameObject::Create("Root");
    GameObject* body = GameObject::Create("Body", root->GetTransform());
    GameObject* hiddenArm = GameObject::Create("Arm", body->GetTransform());
    auto* rootMarker = root->AddComponent<Marker>();
    auto* bodyHealth = body->AddComponent<Health>();
    auto* armHealth = hiddenArm->AddComponent<BossHealth>();
    hiddenArm->SetActive(false);

    EXPECT_EQ(body->GetComponent<Health>(), bodyHealth);
    EXPECT_EQ(body->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(hiddenArm->GetComponent<Health>(), armHealth); // derived types match
    EXPECT_EQ(root->GetComponentInChildren<Health>(), bodyHealth);
    EXPECT_EQ(root->GetComponentsInChildren<Health>(), (std::vector<Health*>{bodyHealth}));
    // With true the inactive arm is included, and the order runs from parent to child: body first,
    // then arm.
    EXPECT_EQ(root->GetComponentsInChildren<Health>(true), (std::vector<Health*>{bodyHealth, armHealth}));
    EXPECT_EQ(root->GetComponentInChildren<BossHealth>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<BossHealth>(true), armHealth);
    EXPECT_EQ(hiddenArm->GetComponentInParent<Marker>(), rootMarker);
    EXPECT_EQ(bodyHealth->GetComponentInParent<Marker>(), rootMarker);
    EXPECT_EQ(bodyHealth->GetComponent<Health>(), bodyHealth);
    // The arm also holds a Health, but its object is inactive, so the global search leaves it out.
    EXPECT_EQ(GameObject::FindObjectsOfType<Health>(), (std::vector<Health*>{bodyHealth}));
    EXPECT_EQ(GameObject::FindObjectOfType<Marker>(), rootMarker);
    EXPECT_EQ(bodyHealth->GetGameObject(), body);
    EXPECT_EQ(bodyHealth->GetTransform(), body->GetTransform());
}

TEST_F(GameObjectTest, CreatingUnderAParentStartsAtItsOrigin) {
    GameObject* parent = GameObject::Create("P");
    parent->GetTransform()->SetPosition({3, 0, 0});
    GameObject* child = GameObject::Create("C", parent->GetTransform());
    EXPECT_EQ(child->GetTransform()->Position(), Vector3(3, 0, 0));
    // The world position comes from the parent at x = 3; the local offset has to be exactly zero,
    // not merely close.
    EXPECT_TRUE(Vector3::Exact(child->GetTransform()->LocalPosition(), Vector3::zero()));
}

TEST_F(GameObjectTest, CreateWithGivesADerivedTransform) {
    struct PanelTransform : Transform {
        float width = 0;
    };
    GameObject* object = GameObject::CreateWith<PanelTransform>("Panel");
    auto* transform = dynamic_cast<PanelTransform*>(object->GetTransform());
    // Stops here on a wrong type, since the comparisons below would mean nothing with a null
    // pointer.
    ASSERT_NE(transform, nullptr);
    EXPECT_EQ(object->GetComponent<PanelTransform>(), transform);
    EXPECT_EQ(object->transform(), transform);
}
