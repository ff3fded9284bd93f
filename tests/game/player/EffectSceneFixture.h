/*
 * Prepares the small scene that effect tests share: a reset engine, parsed configuration tables
 * and the pool component. Derived fixtures can change the tables through AddTables, which runs
 * before they are parsed. Tests then register builders with RegisterEffect, request effects from
 * the pool and read the builds counter to tell a new instance from a reused one.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/core/ConfigFixture.h"
#include "game/core/EventListener.h"
#include "game/core/PropData.h"
#include "game/creatures/AssetsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

// A fresh engine with an effect pool, the weapon rows the effects read (the heavy launcher reaches
// 50 m) and a counter of how often each registered effect resource was built.
class EffectSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Log::ClearCapture();
        auto configs = MinimalConfigs();
        // Attack distances are in thousandths of a metre: 50000 is the 50 m launcher, 8000 is 8 m.
        configs["WeaponDataConfigs"] = {
            {{"propID", 4015}, {"name", "小型火箭筒"}, {"maxCount", 1}, {"atkValue", 80}, {"atkDis", 40000}},
            {{"propID", 4017}, {"name", "火焰喷射器"}, {"maxCount", 1}, {"atkValue", 15}, {"atkDis", 8000}},
            {{"propID", 4019},
             {"name", "重型火箭筒"},
             {"maxCount", 1},
             {"atkValue", 100},
             {"atkDis", 50000}}};
        AddTables(configs);
        const auto error = PropData::InitDataConfigs(configs.dump());
        // A fatal failure here ends SetUp before the pool exists; googletest then skips the test
        // body but still runs TearDown.
        ASSERT_FALSE(error) << *error;
        pool = engine::GameObject::Create("AssetsManager")->AddComponent<AssetsManager>();
    }
    void TearDown() override {
        // Listeners are held outside the scene, so they are dropped before the objects they call
        // are destroyed.
        EventListener::RemoveOverallListener();
        engine::Engine::Reset();
    }

    virtual void AddTables(nlohmann::json&) {}

    // Registers "Effect/<name>" (or a full path containing '/'), counting builds.
    void RegisterEffect(const std::string& name, std::function<engine::GameObject*()> build) {
        // "Blood" becomes "Effect/Blood", while a name with a slash is used unchanged. The count
        // is kept under the name as given, not under the path.
        const std::string path = name.find('/') == std::string::npos ? "Effect/" + name : name;
        engine::Resources::Register(path, [this, name, build] {
            ++builds[name];
            return build();
        });
    }

    static engine::GameObject* Player(engine::Vector3 position) {
        engine::GameObject* player = engine::GameObject::Create("Player");
        player->tag = "Player";
        player->GetTransform()->SetPosition(position);
        return player;
    }

    AssetsManager* pool = nullptr;
    // Reading a name that was never built inserts it with a count of zero.
    std::map<std::string, int> builds;
};
