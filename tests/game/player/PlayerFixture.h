/*
 * Builds the small playable world in which the player tests run and takes it down again. SetUp
 * works in dependency order: a clean engine, installed content, temporary storage, the game
 * services, then canvas, ground, camera rig and player. The helpers act on that world from
 * outside: they move the stick by simulated touches, write items into the shared knapsack
 * containers and step frames until the game has reacted. DamageReceiver stands in for a creature
 * wherever a test needs only the damage that was sent. Engine, input and listeners are global, so
 * what one test leaves behind would reach the next if TearDown did not clear it.
 */
#pragma once

#include "content/player/PlayerContent.h"
#include "content/ui/UIContent.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/TempFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystems.h"
#include "engine/ui/UITestDriver.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/TimeManager.h"
#include "game/core/Variable.h"
#include "game/creatures/AssetsManager.h"
#include "game/items/KnapsackManager.h"
#include "game/items/Prop3D.h"
#include "game/player/AnimLayer.h"
#include "game/player/CameraControls.h"
#include "game/player/PlayerCtrl.h"
#include "game/player/WeaponCtrl.h"
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Stands in for a creature: a root under "EnemyList" with a collider on the Enemy layer, counting the
// damage it receives by the message the player sends.
class DamageReceiver : public engine::Behaviour {
public:
    // The values in order of arrival, just as they were sent, with nothing subtracted or clamped.
    std::vector<int> hits;
    void Awake() override {
        RegisterMethod(PlayerCtrl::kCreatureSetHp,
                       engine::MessageHandler([this](const engine::MessageArg& arg) {
                           // A message whose argument is not an int is passed over without an
                           // entry.
                           if (const int* value = std::get_if<int>(&arg)) hits.push_back(*value);
                       }));
    }
};

// A new game over a temporary data folder and the shipped tables: the lifetime services, the canvas
// with a 300 x 300 joystick at the lower left, the player prefab on flat ground and the camera rig.
class PlayerFixture : public testing::Test {
protected:
    void SetUp() override {
        // The reset comes before everything else, so that objects left from an earlier run cannot
        // mix with the scene built below.
        engine::Engine::Reset();
        engine::Input::Reset();
        engine::InstallUI();
        InstallUIContent();
        InstallPlayerContent();
        // The screen size is fixed because touches are given as screen positions.
        engine::Screen::width = 1920;
        engine::Screen::height = 1080;
        // A fixed seed makes the random draws repeat from run to run.
        engine::Random::InitState(7);
        // Saves and preferences both go to the test's own temporary folder, so no test reads the
        // progress of another.
        engine::DataFolder::SetCurrent(data.Path());
        engine::Preferences::Open(data.Path());
        previousContentRoot = engine::Resources::ContentRoot();
        engine::Resources::SetContentRoot(CASTAWAY_SOURCE_DIR "/content");
        engine::Log::ClearCapture();

        auto* manager = engine::GameObject::Create("GameManager");
        manager->AddComponent<TimeManager>();
        dataManager = manager->AddComponent<DataManager>();
        // If the tables fail to load, SetUp stops here and the test body is skipped, but TearDown
        // still runs.
        ASSERT_FALSE(dataManager->ConfigError()) << *dataManager->ConfigError();
        // The hook sits after the tables are loaded and before the player exists, so an override
        // can choose the record that the player starts with.
        BeforeGameStarts();
        manager->AddComponent<AssetsManager>();

        canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* stickObject =
            engine::GameObject::CreateWith<engine::RectTransform>("Joystick", canvas->GetTransform());
        Rect(stickObject)->SetSizeDelta({300, 300});
        Rect(stickObject)->SetAnchoredPosition({-700, -300});
        stickObject->AddComponent<engine::Image>();
        joystick = stickObject->AddComponent<engine::Joystick>();

        ground = engine::GameObject::Create("ground");
        ground->layer = engine::LayerMask::NameToLayer("Terrain");
        // The box is 1 thick and centred at -0.5, which puts its upper face at exactly 0. Heights
        // in the tests are therefore heights above the ground.
        ground->GetTransform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
        enemyList = engine::GameObject::Create("EnemyList");

        rig = engine::Resources::Instantiate("Player/CameraRig");
        player = engine::Resources::Instantiate("Player/Player")->GetComponent<PlayerCtrl>();
        camera = rig->GetComponentInChildren<CameraControls>();
        engine::Engine::RunFrames(2);
    }

    void TearDown() override {
        engine::UITestDriver::fingerId = 0;
        engine::Engine::Reset();
        engine::Input::Reset();
        // Tests register lambdas that refer to their own local variables, so no listener may
        // outlive the test that added it.
        EventListener::RemoveOverallListener();
        engine::Resources::SetContentRoot(previousContentRoot);
    }

    // The progress record the player starts with; by default a new game.
    virtual void BeforeGameStarts() { dataManager->InitGameModuleData(true); }

    static engine::RectTransform* Rect(engine::GameObject* object) {
        // Gives null for an object with a plain Transform, so pass only objects created with a
        // RectTransform.
        return dynamic_cast<engine::RectTransform*>(object->GetTransform());
    }

    // Holds the stick at (x, y) with a finger, as a player does.
    void Stick(float x, float y) {
        const engine::Vector2 centre = engine::UITestDriver::CenterOf(joystick->GetGameObject());
        // Only the first call puts the finger down; later ones drag the same finger, so a test can
        // change direction without letting go.
        if (!stickHeld) engine::UITestDriver::Press(centre);
        stickHeld = true;
        // 150 is half the joystick's width of 300, so 1 means its edge: Stick(0.3f, 0) moves the
        // finger 45 to the right of the centre.
        engine::UITestDriver::MoveTo(centre + engine::Vector2(x * 150, y * 150));
    }
    void ReleaseStick() {
        const engine::Vector2 centre = engine::UITestDriver::CenterOf(joystick->GetGameObject());
        engine::UITestDriver::Release(centre);
        // Without clearing the flag, the next Stick would move a finger that is no longer down.
        stickHeld = false;
    }

    // Puts an item into an equipment-column slot or the first free pocket slot, with new durability.
    void Equip(int slot, KnapsackModule::PropID id) {
        // Overwrites the slot directly, whatever it held. The weapon is not in the player's hand
        // until HoldMainWeapon is called.
        auto& target = KnapsackModule::KnapsackManager::Knapsack_EquipmentColumn
                           ->propDataList[static_cast<size_t>(slot)];
        target.propID = id;
        target.count = 1;
        target.hp = 150;
    }
    void Pocket(KnapsackModule::PropID id, int count = 1) {
        KnapsackModule::KnapsackManager::AddProp(*KnapsackModule::KnapsackManager::Knapsack_Pocket, id, count,
                                                 KnapsackModule::PropGetType::Null);
    }
    // Takes slot 0's weapon in hand as the saved weapon.
    void HoldMainWeapon() {
        // Takes slot 0 only, so the weapon must have been put there first.
        player->SwitchWeapon(KnapsackModule::KnapsackManager::Knapsack_EquipmentColumn->propDataList[0],
                             true);
    }

    // A creature stand-in `distance` metres in front of the player (at body height).
    DamageReceiver* Creature(float distance) {
        auto* root = engine::GameObject::Create("Z_Dodo", enemyList->GetTransform());
        root->tag = "Enemy";
        // The offset runs along +z of the world, so the creature is in front only while the player
        // faces that way.
        root->GetTransform()->SetPosition(player->GetTransform()->Position() +
                                          engine::Vector3(0, 0, distance));
        auto* model = engine::GameObject::Create("model", root->GetTransform());
        model->layer = engine::LayerMask::NameToLayer("Enemy");
        model->tag = "Enemy";
        // The body is a child one metre up and its box reaches from 0.5 to 1.5. A hit touches the
        // child, while the receiver sits on the root.
        model->GetTransform()->SetLocalPosition({0, 1, 0});
        model->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 1, 0.6f});
        return root->AddComponent<DamageReceiver>();
    }

    // A world resource under a parent of that name, with a 2 m trigger round it.
    Prop3D* Resource(const std::string& name, const std::string& parentName, engine::Vector3 at) {
        // Resources with the same parent name share one parent, which is created on first use.
        engine::GameObject* parent = engine::GameObject::Find(parentName);
        if (!parent) parent = engine::GameObject::Create(parentName);
        auto* object = engine::GameObject::Create(name, parent->GetTransform());
        object->tag = "Prop";
        object->GetTransform()->SetPosition(at);
        engine::GameObject::Create("trunk", object->GetTransform());
        engine::GameObject::Create("effectPoint", object->GetTransform());
        auto* trigger = object->AddComponent<engine::BoxCollider>();
        trigger->SetTrigger(true);
        trigger->SetSize({2, 2, 2});
        // Raised by 1, the 2 m box stands on the object's origin and reaches from 0 to 2 in
        // height.
        trigger->SetCenter({0, 1, 0});
        return object->AddComponent<Prop3D>();
    }

    void MovePlayer(engine::Vector3 at) {
        // Turns the player to zero rotation as well, then gives the scene three frames to respond
        // to the new place.
        player->SetPlayerPosition(at, engine::Vector3::zero());
        engine::Engine::RunFrames(3);
    }

    // Frames until the player may act again (the action animation has ended), at most `seconds`.
    void WaitForAction(float seconds = 3) {
        // Counts 60 frames to a second, so the default is at most 180 frames. It gives up
        // silently, and a caller that relies on the player being free must check isWaitAnimFinish
        // itself.
        for (int i = 0; i < static_cast<int>(seconds * 60) && player->isWaitAnimFinish; ++i)
            engine::Engine::Frame();
    }

    std::string Animation(int layer) const {
        const auto* animator = player->animator.Get();
        const auto next = animator->GetNextAnimatorStateInfo(layer);
        // During a blend the clip being blended to is reported, so a freshly started action shows
        // at once.
        return next.name.empty() ? animator->GetCurrentAnimatorStateInfo(layer).name : next.name;
    }

    // This is the live record and not a copy, so a change made through it takes effect in the
    // running game.
    SaveModuleData& Save() { return dataManager->saveModuleData; }

    TempFolder data;
    std::string previousContentRoot;
    DataManager* dataManager = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::Joystick* joystick = nullptr;
    engine::GameObject* ground = nullptr;
    engine::GameObject* enemyList = nullptr;
    engine::GameObject* rig = nullptr;
    PlayerCtrl* player = nullptr;
    CameraControls* camera = nullptr;
    // True while the simulated finger is down; it decides whether Stick presses or only drags.
    bool stickHeld = false;
};
