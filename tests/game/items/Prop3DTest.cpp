/*
 * Follows world resources (trees, a rock, a bush and a bucket) from the first strike to their
 * return. A Prop3D finds its table row by the name of its object, hands out its loot one share per
 * strike into the pocket, and then hides in the way of its kind: a tree top falls, a rock fades, a
 * bush loses its fruit, a bucket tips over. The tag "Prop" marks a tree or bush that can still be
 * gathered. Timed steps are driven by Engine::RunFor, whose calls add up within a test, against a
 * reset time of 30 seconds.
 */
#include "game/items/Prop3D.h"

#include "content/effects/EffectContent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StandardShader.h"
#include "game/core/JsonDataModule/MapAssetsGoData.h"
#include "game/core/TimeManager.h"
#include "game/items/KnapsackManagerFixture.h"
#include "game/items/MaterialModify.h"

#include <numeric>

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// World resources over a table of trees with loot totals 7, 9, 14, 12 and 10, a rock, a bush and a
// bucket; the pocket has ten slots of wood and rock stacks of 20.
class Prop3DTest : public KnapsackManagerFixture {
protected:
    // Adds the resource rows to the fixture's tables. They all share the reset time of 30, on
    // which the waits in the tests below are based; changing it means changing those sums.
    void AddTables(nlohmann::json& configs) override {
        auto row = [](int prop, std::vector<int> tools, std::vector<int> items, std::vector<int> counts) {
            return nlohmann::json{{"prop", prop},     {"hp", 100},        {"resetTime", 30},
                                  {"getTool", tools}, {"propArr", items}, {"countArr", counts}};
        };
        configs["MapAssetsGoConfigs"] = {
            row(7001, {4002}, {1001, 1002}, {5, 2}),  row(7002, {4002}, {1001}, {9}),
            row(7003, {4002}, {1001, 1002}, {10, 4}), row(7004, {4002}, {1001, 1002}, {10, 2}),
            row(7005, {4002}, {1001}, {10}),          row(7012, {4004}, {1002}, {10}),
            row(7006, {4001}, {2003}, {5}),           row(7025, {4001}, {2003}, {3})};
    }
    // The base set-up comes first, as it provides the tables and the pocket that the resources
    // use. The fixed seed makes draws from engine::Random repeat from run to run.
    void SetUp() override {
        KnapsackManagerFixture::SetUp();
        castaway::InstallEffectContent();
        GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        engine::Random::InitState(3);
    }

    // Builds a standing tree: a stump and a top that physics does not move yet, with its push
    // switched off. Prop3D is added last because it looks up its row during AddComponent, so the
    // name has to be set by then, and the children are in place as well.
    static Prop3D* Tree(const std::string& name) {
        GameObject* tree = GameObject::Create(name);
        tree->tag = "Prop";
        GameObject::Create("Stump", tree->GetTransform());
        GameObject* top = GameObject::Create("body_top", tree->GetTransform());
        // The tests compare the top with this local position, both to see that it fell and to see
        // that it stands again.
        top->GetTransform()->SetLocalPosition({0, 0.5f, 0});
        top->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 4, 0.4f});
        top->AddComponent<engine::Rigidbody>()->isKinematic = true;
        auto* push = top->AddComponent<engine::ConstantForce>();
        push->relativeForce = {120, 0, 0};
        push->SetEnabled(false);
        return tree->AddComponent<Prop3D>();
    }
    // Takes the material as an argument so that two rocks can share one, which the fading test
    // relies on.
    static Prop3D* Rock(const std::shared_ptr<engine::Material>& material) {
        GameObject* rock = GameObject::Create("D_Rock_M");
        rock->tag = "Prop";
        rock->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        return rock->AddComponent<Prop3D>();
    }
    static engine::Transform* Top(Prop3D* prop) { return prop->body_top.Get(); }
    // Counts wood and rock only, the two items that the trees and the rock yield.
    int PocketTotal() const {
        return KnapsackManager::GetPropCount(*pocket, PropID::M_Wood) +
               KnapsackManager::GetPropCount(*pocket, PropID::M_Rock);
    }
};

TEST_F(Prop3DTest, EachStrikeTakesAFifthOfTheLootAndTheLastShareBreaksTheResource) {
    struct Case {
        const char* name;
        int total, share, strikes;
    };
    // The share is the total divided by 5, rounded down: 7 / 5 = 1, 14 / 5 = 2. The strikes follow
    // from the share, not from the fifth: 7 / 1 = 7 and 14 / 2 = 7, while only a total of 10 takes
    // exactly five.
    const Case cases[] = {{"D_Coconut_Tree", 7, 1, 7},
                          {"D_Birch_Tree", 9, 1, 9},
                          {"D_Apple_Tree", 14, 2, 7},
                          {"D_Pine_Tree", 12, 2, 6},
                          {"D_JunJun_Tree", 10, 2, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each tree, so that the totals after the loop belong to this tree alone.
        KnapsackManager::DestroyKnapsackData(*pocket);
        Prop3D* tree = Tree(c.name);
        int strikes = 0;
        // The tag changes when the tree breaks, which ends the loop. The limit of 20 lies above
        // the longest case, 9 strikes, and stops a tree that fails to break from hanging the test.
        while (tree->GetGameObject()->CompareTag("Prop") && strikes < 20) {
            const int before = PocketTotal();
            tree->ExtractPickUpProp();
            ++strikes;
            EXPECT_EQ(tree->extractNum, c.share);
            if (tree->GetGameObject()->CompareTag("Prop")) {
                EXPECT_EQ(PocketTotal() - before, c.share);
            }
        }
        EXPECT_EQ(strikes, c.strikes);
        EXPECT_EQ(PocketTotal(), c.total);
        const auto& row = *tree->mapAssetsGoData;
        // Shuffling may change the order of the loot but not its make-up: each item must arrive
        // exactly as often as its row says.
        for (size_t i = 0; i < row.propArr.size(); ++i)
            EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, row.propArr[i]), row.countArr[i]);
        EXPECT_TRUE(tree->propList.empty());
    }
}

TEST_F(Prop3DTest, AStrikeTakesTheWholeShareOrNothing) {
    Prop3D* tree = Tree("D_Apple_Tree");
    // Fills the loot first, then the list is replaced by one in a known order. The share of this
    // tree is 14 / 5 = 2, so the next strike asks for wood and rock together.
    tree->GetAssetsPropList();
    // Nine full stacks and room for one wood: a share of wood then rock does not fit as a whole.
    for (int i = 0; i < 9; ++i)
        Put(*pocket, i, PropID::M_Rock, 20);
    Put(*pocket, 9, PropID::M_Wood, 19);
    tree->propList = {PropID::M_Wood, PropID::M_Rock, PropID::M_Wood, PropID::M_Wood};
    Prop3D::Strike strike = tree->ExtractPickUpProp();
    EXPECT_TRUE(strike.isPocketFull);
    EXPECT_TRUE(strike.taken.empty());
    // A refused strike leaves the loot as it was, so the same share is offered again once there is
    // room. The wood that would have fitted must not slip in by itself.
    EXPECT_EQ(tree->propList.size(), 4u);
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::M_Wood), 19);
    EXPECT_TRUE(tree->GetGameObject()->CompareTag("Prop"));

    // With room for the rock as well, the share goes in whole.
    pocket->propDataList[0].count = 19;
    // Slot 0 now has room for one rock and slot 9 for one wood, just enough for the share.
    strike = tree->ExtractPickUpProp();
    EXPECT_FALSE(strike.isPocketFull);
    ASSERT_EQ(strike.taken.size(), 2u);
    EXPECT_EQ(strike.taken[0].propID, PropID::M_Wood);
    EXPECT_EQ(strike.taken[1].propID, PropID::M_Rock);
    EXPECT_EQ(tree->propList.size(), 2u);
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::M_Wood), 20);
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::M_Rock), 9 * 20);
}

TEST_F(Prop3DTest, FellingATreeRecordsTheTreeAndBreakingARockRecordsNothingOfItsOwn) {
    Prop3D* tree = Tree("D_Pine_Tree");
    Prop3D* rock = Rock(engine::StandardShader::CreateMaterial());
    // The pine holds 12 items at 2 a strike, so six strikes fell it; the rock holds 10 at 2 a
    // strike and takes five.
    for (int i = 0; i < 6; ++i)
        tree->ExtractPickUpProp();
    for (int i = 0; i < 5; ++i)
        rock->ExtractPickUpProp();
    ASSERT_FALSE(tree->GetGameObject()->CompareTag("Prop"));
    ASSERT_TRUE(rock->propList.empty());
    const SaveModuleData saved = OnDisk();
    EXPECT_EQ(Counter(saved, PropID::D_Pine_Tree, PropGetType::Gether), 1);
    // The -1 stands for no counter at all, unlike a counter at 0: broken rocks are not recorded as
    // gathered objects.
    EXPECT_EQ(Counter(saved, PropID::D_Rock_M, PropGetType::Gether), -1);
    // 10 from the rock and 2 from the pine's own loot.
    EXPECT_EQ(Counter(saved, PropID::M_Rock, PropGetType::Gether), 12);
}

TEST_F(Prop3DTest, TheTopFallsStopsSlidingAndStandsAgainAfterTheResetTime) {
    Prop3D* tree = Tree("D_Pine_Tree");
    for (int i = 0; i < 6; ++i)
        tree->ExtractPickUpProp();
    // These pointers are used until the end of the test, so the reset has to restore the same
    // components and not replace the top.
    auto* body = Top(tree)->GetGameObject()->GetComponent<engine::Rigidbody>();
    auto* push = Top(tree)->GetGameObject()->GetComponent<engine::ConstantForce>();
    auto* box = Top(tree)->GetGameObject()->GetComponent<engine::BoxCollider>();
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(push->Enabled());
    EXPECT_EQ(tree->GetGameObject()->tag, "Untagged");
    engine::Engine::RunFor(2);
    EXPECT_GT(Vector3::Distance(Top(tree)->LocalPosition(), {0, 0.5f, 0}), 0.1f) << "it fell";
    // At 5.1 seconds the fall is over: the push is off, high drag stops the sliding, and the
    // collider is a trigger, so the lying top no longer blocks anything.
    engine::Engine::RunFor(3.1f);
    EXPECT_FALSE(push->Enabled());
    EXPECT_EQ(body->drag, 10);
    EXPECT_TRUE(box->IsTrigger());

    // This brings the clock to 2 + 3.1 + 25 = 30.1 seconds, just past the reset time.
    engine::Engine::RunFor(25);
    EXPECT_EQ(tree->GetGameObject()->tag, "Prop");
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FALSE(box->IsTrigger());
    // The physics has moved and turned the top, so standing again means restoring the stored pose,
    // not just freezing the body.
    EXPECT_TRUE(Vector3::Exact(Top(tree)->LocalPosition(), {0, 0.5f, 0}));
    EXPECT_LT(Quaternion::Angle(Top(tree)->LocalRotation(), Quaternion::identity()), 0.01f);
    // A fresh, shuffled loot is ready at once.
    EXPECT_EQ(tree->propList.size(), 12u);
    EXPECT_EQ(std::count(tree->propList.begin(), tree->propList.end(), PropID::M_Rock), 2);
}

TEST_F(Prop3DTest, ABushKeepsItsTrunkWhileBrokenAndCannotBeGatheredUntilItReturns) {
    GameObject* bush = GameObject::Create("D_Berry_Tree");
    bush->tag = "Prop";
    GameObject* trunk = GameObject::Create("Leaves", bush->GetTransform());
    GameObject* fruit = GameObject::Create("hideNode", bush->GetTransform());
    Prop3D* prop = bush->AddComponent<Prop3D>();
    ASSERT_TRUE(prop->IsPickedByHand());
    // Called directly, without gathering the loot first, since only the hiding and the return
    // matter here.
    prop->HideProp();
    EXPECT_TRUE(bush->ActiveSelf());
    EXPECT_TRUE(trunk->ActiveSelf());
    // Only the child named hideNode goes. The root has to stay active or the trunk would vanish
    // with it, so the tag alone tells that the bush is spent.
    EXPECT_FALSE(fruit->ActiveSelf());
    EXPECT_EQ(bush->tag, "Untagged");
    // The checks at 29.5 and 30.5 seconds enclose the reset time from both sides.
    engine::Engine::RunFor(29.5f);
    EXPECT_EQ(bush->tag, "Untagged");
    engine::Engine::RunFor(1);
    EXPECT_EQ(bush->tag, "Prop");
    EXPECT_TRUE(fruit->ActiveSelf());
}

TEST_F(Prop3DTest, ARockFadesOnItsOwnMaterialAndComesBackOpaque) {
    auto shared = engine::StandardShader::CreateMaterial({0.5f, 0.5f, 0.5f, 1});
    Prop3D* rock = Rock(shared);
    Prop3D* neighbour = Rock(shared);
    rock->HideProp();
    // Stops in the middle of the fade, when alpha must lie between the two ends. The margins are
    // wide because the exact value depends on the frame steps.
    engine::Engine::RunFor(0.27f);
    ASSERT_TRUE(rock->lucencyMaterial);
    // The fade has to work on a copy: both rocks use the shared material, and lowering its alpha
    // would make the neighbour transparent too.
    EXPECT_NE(rock->lucencyMaterial, shared);
    EXPECT_LT(rock->lucencyMaterial->GetColor().a, 0.8f);
    EXPECT_GT(rock->lucencyMaterial->GetColor().a, 0.2f);
    EXPECT_EQ(rock->lucencyMaterial->GetInt("_Mode"), MaterialModify::Fade);
    EXPECT_EQ(shared->GetColor().a, 1);
    EXPECT_TRUE(neighbour->GetGameObject()->ActiveSelf());
    engine::Engine::RunFor(0.4f);
    EXPECT_FALSE(rock->GetGameObject()->ActiveSelf());
    // Alpha and mode are put back as soon as the rock is inactive, so it is already opaque when it
    // reappears.
    EXPECT_EQ(rock->lucencyMaterial->GetColor().a, 1);
    EXPECT_EQ(rock->lucencyMaterial->GetInt("_Mode"), MaterialModify::Opaque);
    engine::Engine::RunFor(30);
    EXPECT_TRUE(rock->GetGameObject()->ActiveSelf());
    // Enabled again with its full loot.
    EXPECT_EQ(std::accumulate(rock->countArr.begin(), rock->countArr.end(), 0), 10);
}

TEST_F(Prop3DTest, ABucketTipsOverThenComesBack) {
    GameObject* bucket = GameObject::Create("D_Bucket");
    bucket->GetTransform()->SetPosition({4, 0.3f, 2});
    bucket->GetTransform()->SetEulerAngles({0, 30, 0});
    Prop3D* prop = bucket->AddComponent<Prop3D>();
    prop->HideProp();
    EXPECT_TRUE(bucket->ActiveSelf());
    // The standing bucket is swapped for a separate lying object, which takes over its position
    // and its turn of 30 degrees.
    engine::Engine::RunFor(0.35f);
    EXPECT_FALSE(bucket->ActiveSelf());
    GameObject* lying = GameObject::Find("D_Bucket_lie Variant(Clone)");
    ASSERT_NE(lying, nullptr);
    EXPECT_TRUE(Vector3::Exact(lying->GetTransform()->Position(), {4, 0.3f, 2}));
    EXPECT_NEAR(lying->GetTransform()->EulerAngles().y, 30, 0.01f);
    // At 4.35 seconds the lying copy is gone, well before the bucket itself returns; the last wait
    // ends at 30.35.
    engine::Engine::RunFor(4);
    EXPECT_EQ(GameObject::Find("D_Bucket_lie Variant(Clone)"), nullptr);
    engine::Engine::RunFor(26);
    EXPECT_TRUE(bucket->ActiveSelf());
}

TEST_F(Prop3DTest, AnObjectNamedLikeNoRowIsReportedAndGivesNothing) {
    Prop3D* prop = GameObject::Create("D_Nowhere")->AddComponent<Prop3D>();
    // The report is made while the component is added, before anything strikes the object.
    EXPECT_TRUE(engine::Log::Contains("无法找到对应的道具数据：D_Nowhere"));
    // Without a row there is no loot to take a share from; the strike must simply do nothing.
    prop->ExtractPickUpProp();
    EXPECT_EQ(PocketTotal(), 0);
    // A building carries no row and is not reported.
    engine::Log::ClearCapture();
    GameObject::Create("B_Storage")->AddComponent<Prop3D>();
    EXPECT_FALSE(engine::Log::Contains("无法找到对应的道具数据"));
}
