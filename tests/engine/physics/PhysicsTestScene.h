/*
 * Shared base for the physics tests: it resets the global engine around each test and offers
 * static helpers that create a named, placed and layered object with a collider. Box and Ball both
 * build on Object, and NameOf turns a hit collider back into the name the tests compare.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::testing {

// Fresh engine per test plus helpers that place simple colliders.
class PhysicsTestScene : public ::testing::Test {
protected:
    // A fixture that overrides SetUp must call this before it creates its own objects, as the
    // reset starts a new world.
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }

    static GameObject* Object(const std::string& name, Vector3 position,
                              const std::string& layer = "Default") {
        GameObject* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(position);
        go->layer = LayerMask::NameToLayer(layer);
        return go;
    }
    // The size is the full extent, centred on the position: height 1 at y = -0.5 puts the top at
    // 0.
    static BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size,
                            const std::string& layer = "Default", bool trigger = false) {
        auto* box = Object(name, position, layer)->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(trigger);
        return box;
    }
    static SphereCollider* Ball(const std::string& name, Vector3 position, float radius,
                                const std::string& layer = "Default", bool trigger = false) {
        auto* ball = Object(name, position, layer)->AddComponent<SphereCollider>();
        ball->SetRadius(radius);
        ball->SetTrigger(trigger);
        return ball;
    }
    static std::string NameOf(const Collider* c) { return c ? c->GetGameObject()->name : "<none>"; }
};

} // namespace engine::testing
