/*
 * Checks which mesh renderers end up in a draw list, in what order and in which instanced batches.
 * A test puts primitives in front of a camera, hands the list a view (matrix, eye, forward, layer
 * mask) and reads back the batches, where a batch names a run of instances by first index and
 * count. The same list type also gathers shadow casters. Engine and Screen are global state, so
 * they are set up before the scene is built.
 */
#include "RenderTestScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneDrawList.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

class SceneDrawListTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Screen::width = 1600;
        Screen::height = 900;
        GameObject* object = GameObject::Create("Camera");
        camera = object->AddComponent<Camera>();
    }
    void TearDown() override { Engine::Reset(); }

    // Fills the first four members of the view by hand and leaves the focal length at its default,
    // so meshes are drawn at their finest level here. The mask holds one bit per layer; -1 sets
    // them all.
    SceneDrawList::View View(int mask = -1) const {
        const Transform* t = camera->GetTransform();
        return {camera->ProjectionMatrix() * camera->WorldToCameraMatrix(), t->Position(), t->Forward(),
                mask};
    }

    static GameObject* Make(PrimitiveType type, Vector3 at, Color color = Color::white(),
                            RenderingMode mode = RenderingMode::Opaque) {
        return RenderTestScene::Primitive(type, "Thing", at, Vector3::one(), color, mode);
    }

    Camera* camera = nullptr;
};

} // namespace

TEST_F(SceneDrawListTest, IdenticalPrimitivesShareOneInstancedBatchEvenWithTheirOwnColours) {
    // A 10 x 10 grid of cubes at depth 30: i = 37 lands at x = 2, y = -2 with red 0.37.
    for (int i = 0; i < 100; ++i)
        Make(PrimitiveType::Cube, {static_cast<float>(i % 10) - 5, static_cast<float>(i / 10) - 5, 30},
             Color{i / 100.0f, 0.5f, 0.5f, 1});
    for (int i = 0; i < 40; ++i)
        Make(PrimitiveType::Sphere, {static_cast<float>(i % 8) - 4, static_cast<float>(i / 8), 20});
    SceneDrawList list;
    list.Build(View());
    ASSERT_EQ(list.Batches().size(), 2u);
    int cubes = 0, spheres = 0;
    for (const DrawBatch& batch : list.Batches())
        (batch.mesh == PrimitiveMesh::Get(PrimitiveType::Cube).get() ? cubes : spheres) +=
            batch.instanceCount;
    EXPECT_EQ(cubes, 100);
    EXPECT_EQ(spheres, 40);
    // Each instance carries its own material colour.
    std::vector<float> reds;
    // Green 0.5 picks out the cubes, since the spheres keep the default white. The reds are sorted
    // because the test assumes no order within a batch.
    for (const InstanceData& instance : list.Instances())
        if (instance.color[1] == 0.5f) reds.push_back(instance.color[0]);
    std::sort(reds.begin(), reds.end());
    ASSERT_EQ(reds.size(), 100u);
    EXPECT_FLOAT_EQ(reds[37], 0.37f);
}

TEST_F(SceneDrawListTest, LeavesOutWhatIsOutsideTheViewOffTheMaskDisabledOrInactive) {
    GameObject* seen = Make(PrimitiveType::Cube, {0, 0, 10});
    Make(PrimitiveType::Cube, {0, 0, -10});  // behind
    Make(PrimitiveType::Cube, {200, 0, 10}); // far to the right
    Make(PrimitiveType::Cube, {0, 0, 5000}); // beyond the far plane
    Make(PrimitiveType::Cube, {0, 0, 12})->layer = 5;
    Make(PrimitiveType::Cube, {1, 0, 10})->GetComponent<MeshRenderer>()->SetEnabled(false);
    Make(PrimitiveType::Cube, {2, 0, 10})->SetActive(false);
    // A big object whose centre is off screen but which reaches into view stays.
    GameObject* wide = Make(PrimitiveType::Cube, {60, 0, 10});
    wide->GetTransform()->SetLocalScale({130, 1, 1});
    SceneDrawList list;
    // Eight cubes exist. Layer 5, the disabled renderer and the inactive object are not even
    // considered, which leaves five; behind, far right and beyond the far plane then fail the view
    // test, which leaves two visible.
    list.Build(View(~(1 << 5)));
    EXPECT_EQ(list.Visible(), 2);
    EXPECT_EQ(list.Considered(), 5);
    std::vector<float> xs;
    // Element 12 of the model matrix is the translation along x (14 is z), so an instance can be
    // traced back to its object.
    for (const InstanceData& instance : list.Instances())
        xs.push_back(instance.model[12]);
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{seen->GetTransform()->Position().x, 60}));
    // Rebuilding the same list with just bit 5 set must drop the earlier results; the cube at
    // depth 12 is what remains.
    list.Build(View(1 << 5));
    EXPECT_EQ(list.Visible(), 1);
}

TEST_F(SceneDrawListTest, OpaqueThenCutoutThenTransparentBackToFront) {
    // Created out of drawing order, so the result can't come from creation order. The sphere at 20
    // sits between the fade cubes at 30 and 8; joining those two into one batch would draw the
    // near cube before the sphere.
    Make(PrimitiveType::Cube, {0, 0, 8}, {1, 1, 1, 0.5f}, RenderingMode::Fade);
    Make(PrimitiveType::Cube, {0, 0, 30}, {1, 1, 1, 0.5f}, RenderingMode::Fade);
    Make(PrimitiveType::Sphere, {0, 0, 20}, {1, 1, 1, 0.5f}, RenderingMode::Transparent);
    Make(PrimitiveType::Cube, {0, 0, 40}, {1, 1, 1, 1}, RenderingMode::Cutout);
    Make(PrimitiveType::Cube, {0, 0, 50});
    SceneDrawList list;
    list.Build(View());
    std::vector<std::pair<int, float>> order; // queue, depth
    for (const DrawBatch& batch : list.Batches())
        for (std::uint32_t i = 0; i < batch.instanceCount; ++i)
            order.emplace_back(list.States()[batch.state].queue,
                               list.Instances()[batch.firstInstance + i].model[14]);
    const std::vector<std::pair<int, float>> expected{
        {2000, 50}, {2450, 40}, {3000, 30}, {3000, 20}, {3000, 8}};
    EXPECT_EQ(order, expected);
    // Different blend states never share a batch.
    for (const DrawBatch& batch : list.Batches())
        EXPECT_EQ(batch.instanceCount, 1u);
}

TEST_F(SceneDrawListTest, ShadowCastersAreTheOpaqueOnesThatCastBatchedByMesh) {
    Make(PrimitiveType::Cube, {0, 0, 10});
    Make(PrimitiveType::Cube, {2, 0, 10}, {1, 0, 0, 1}, RenderingMode::Cutout);
    Make(PrimitiveType::Cube, {4, 0, 10}, {1, 1, 1, 0.3f}, RenderingMode::Fade);
    Make(PrimitiveType::Cube, {6, 0, 10})->GetComponent<MeshRenderer>()->castShadows = false;
    SceneDrawList list;
    list.BuildShadowCasters(View());
    // The opaque and the cutout cube share a mesh and go into one batch although their rendering
    // modes differ; the fade cube and the one with castShadows off are left out.
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_EQ(list.Batches()[0].instanceCount, 2u);
}

TEST(MeshRenderer, OwnMaterialsAreCopiesAndBoundsFollowTheTransform) {
    Engine::Reset();
    GameObject* a = RenderTestScene::Primitive(PrimitiveType::Cube, "A", {1, 2, 3}, {2, 4, 6}, Color::red());
    auto* renderer = a->GetComponent<MeshRenderer>();
    const auto shared = renderer->SharedMaterial();
    // The first GetMaterial call makes the renderer's own copy and later calls return that copy,
    // so colouring it leaves the shared material red.
    auto own = renderer->GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(renderer->GetMaterial(), own);
    own->SetColor(Color::green());
    EXPECT_EQ(shared->GetColor(), Color::red());
    // A quarter turn about y swaps the x and z extents of the box: 2 x 4 x 6 becomes 6 x 4 x 2,
    // while the centre stays.
    a->GetTransform()->SetEulerAngles({0, 90, 0});
    const Bounds bounds = renderer->WorldBounds();
    EXPECT_TRUE(Vector3::Distance(bounds.center, {1, 2, 3}) < 1e-4f);
    EXPECT_TRUE(Vector3::Distance(bounds.Size(), {6, 4, 2}) < 1e-3f);
    Engine::Reset();
}

TEST_F(SceneDrawListTest, SpheresThatLookSmallAreDrawnLighterAndCastShadowsAsTheyAreDrawn) {
    const auto sphere = PrimitiveMesh::Get(PrimitiveType::Sphere);
    ASSERT_TRUE(sphere->coarser && sphere->coarser->coarser);
    EXPECT_LT(sphere->coarser->indices.size(), sphere->indices.size());
    EXPECT_LT(sphere->coarser->coarser->indices.size(), sphere->coarser->indices.size());
    EXPECT_EQ(sphere->coarser->bounds, sphere->bounds);
    Make(PrimitiveType::Sphere, {0, 0, 3});
    Make(PrimitiveType::Sphere, {0, 0, 40});
    Make(PrimitiveType::Sphere, {0, 0, 200});
    // ViewOf also supplies the focal length, which lets the list judge how large a sphere looks
    // and choose its level.
    const SceneDrawList::View view = SceneDrawList::ViewOf(*camera);
    const auto drawn = [](const SceneDrawList& list) {
        std::set<const Mesh*> meshes;
        for (const DrawBatch& batch : list.Batches())
            meshes.insert(batch.mesh);
        return meshes;
    };
    SceneDrawList list, casters;
    list.Build(view);
    const std::set<const Mesh*> levels{sphere.get(), sphere->coarser.get(), sphere->coarser->coarser.get()};
    EXPECT_EQ(drawn(list), levels) << "near, middle and far";
    EXPECT_EQ(list.Triangles(), static_cast<int>((sphere->indices.size() + sphere->coarser->indices.size() +
                                                  sphere->coarser->coarser->indices.size()) /
                                                 3));
    // Seen from the sun the near and the middle one are drawn as the camera draws them.
    casters.BuildShadowCasters(SceneDrawList::SunShadowView(view));
    const std::set<const Mesh*> shadowed = drawn(casters);
    EXPECT_TRUE(shadowed.contains(sphere.get()));
    EXPECT_TRUE(shadowed.contains(sphere->coarser.get()));
    // Without a focal length everything is drawn at its finest.
    list.Build({view.viewProjection, view.eye, view.forward, -1});
    EXPECT_EQ(drawn(list), std::set<const Mesh*>{sphere.get()});
}
