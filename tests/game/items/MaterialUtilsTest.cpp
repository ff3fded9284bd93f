/*
 * Puts outlines on small object trees and takes them off again, watching two separate states: an
 * Outline component on each drawn object and one OutlineEffect on the main camera. An outline is
 * visible only when both are on, and the effect is shared by all outlined objects, which the
 * second test makes plain.
 */
#include "game/items/MaterialUtils.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Outline;

class MaterialUtilsTest : public ::testing::Test {
protected:
    // The engine state is global, so it is emptied before and after each test. The camera needs
    // its tag because EffectOn looks it up through Camera::main().
    void SetUp() override {
        engine::Engine::Reset();
        GameObject* camera = GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<engine::Camera>();
        utils = GameObject::Create("MaterialUtils")->AddComponent<MaterialUtils>();
    }
    void TearDown() override { engine::Engine::Reset(); }

    // A model with a drawn body, a drawn top, an undrawn marker and a drawn grandchild.
    GameObject* Tree(const std::string& name) {
        // The renderers are placed to test both limits of the outline: the marker is a direct
        // child without one, and the leaf has one but sits a level too deep.
        GameObject* tree = GameObject::Create(name);
        tree->AddComponent<engine::MeshRenderer>();
        GameObject::Create("body_top", tree->GetTransform())->AddComponent<engine::MeshRenderer>();
        GameObject* marker = GameObject::Create("marker", tree->GetTransform());
        GameObject::Create("leaf", marker->GetTransform())->AddComponent<engine::MeshRenderer>();
        return tree;
    }
    // A missing component and a disabled one both count as not drawn, so the helper works before
    // the first outline and after a removal.
    static bool Drawn(GameObject* go) {
        auto* outline = go->GetComponent<Outline>();
        return outline && outline->IsActiveAndEnabled();
    }
    static bool EffectOn() {
        auto* effect = engine::Camera::main()->GetComponent<engine::OutlineEffect>();
        return effect && effect->Enabled();
    }

    MaterialUtils* utils = nullptr;
};

TEST_F(MaterialUtilsTest, OutlineCoversTheObjectAndItsDrawnDirectChildren) {
    GameObject* tree = Tree("D_Pine_Tree");
    utils->Add3DOutline(tree);
    EXPECT_TRUE(EffectOn());
    EXPECT_TRUE(Drawn(tree));
    EXPECT_TRUE(Drawn(tree->GetTransform()->Find("body_top")->GetGameObject()));
    // A null result is stronger than "not drawn": the skipped objects must not even receive a
    // component.
    EXPECT_EQ(tree->GetTransform()->Find("marker")->GetGameObject()->GetComponent<Outline>(), nullptr);
    EXPECT_EQ(tree->GetTransform()->Find("marker/leaf")->GetGameObject()->GetComponent<Outline>(), nullptr);
    EXPECT_EQ(MaterialUtils::instance, utils);

    utils->Remove3DOutline(tree);
    EXPECT_FALSE(EffectOn());
    EXPECT_FALSE(Drawn(tree));
    EXPECT_FALSE(Drawn(tree->GetTransform()->Find("body_top")->GetGameObject()));
    // Outlining again reuses the markers.
    utils->Add3DOutline(tree);
    // One component after add, remove and add shows that removal keeps it and the next outline
    // enables it again instead of stacking a second.
    EXPECT_EQ(tree->GetComponents<Outline>().size(), 1u);
    EXPECT_TRUE(Drawn(tree));
}

// Removing the outline of A turns off the camera's effect although B still has its own component
// enabled. Adding B again is enough to bring the effect back, so code that moves an outline should
// remove the old one first and add the new one last.
TEST_F(MaterialUtilsTest, RemovingAnyOutlineSwitchesTheViewsOutlinesOff) {
    GameObject* a = Tree("A");
    GameObject* b = Tree("B");
    utils->Add3DOutline(a);
    utils->Add3DOutline(b);
    utils->Remove3DOutline(a);
    EXPECT_FALSE(EffectOn());
    EXPECT_TRUE(Drawn(b)); // still marked, but the view draws no outlines
    utils->Add3DOutline(b);
    EXPECT_TRUE(EffectOn());
}
