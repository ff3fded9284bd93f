// PlayerCtrl: dying and coming back.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/GameWorld.h"
#include "game/core/PathData.h"
#include "game/core/Screens.h"
#include "game/items/KnapsackManager.h"
#include "game/mounts/MountCtrl.h"
#include "game/mounts/MountManager.h"
#include "game/player/AnimLayer.h"
#include "game/player/PlayerCtrl.h"

namespace {

// Takes the player into the Die state and back out. Die stops movement and schedules the
// resurrection panel by method name, so the string must match DelayShowResurgencePanel.
// PlayerResurgence reverses this by refilling the saved needs, resetting the state and animation
// by hand and allowing movement again. Its flag decides whether the player carries on in place or
// loses the pocket and restarts on the island.
constexpr float kPanelDelay = 5;
constexpr int kKeptValue = 100;
constexpr int kGiveUpValue = 30;
const engine::Vector3 kIslandStart{533, 32.2f, 508};

} // namespace

void PlayerCtrl::Die() {
    // Dismounting comes first because the test needs currentState to be Ride still, and
    // SwitchState is about to replace it.
    if (currentState == PlayerState::Ride && currentMount) currentMount->ExitRideState(true);
    SwitchState(PlayerState::Die);
    PlaySound("playerDie", 1);
    Invoke("DelayShowResurgencePanel", kPanelDelay);
    SetMoveSwitch(false);
    Screens::Get().ShowDialog("我还不想倒下...");
}

void PlayerCtrl::DelayShowResurgencePanel() {
    CancelInvoke("DelayShowResurgencePanel");
    Screens::Get().ShowUIPanel("ResurgencePanel");
}

void PlayerCtrl::PlayerResurgence(bool isSaveKnapsackData) {
    // Declared first, so the scope spans both SaveGameData calls below and ends on whichever
    // return is taken.
    DataManager::SaveScope saveOnce;
    if (!DataManager::instance) return;
    SaveModuleData& save = DataManager::instance->saveModuleData;
    save.survivalTime = 0;
    // Food, moisture and health all get the same value: 100 when the knapsack is kept, 30 when it
    // is given up.
    const int value = isSaveKnapsackData ? kKeptValue : kGiveUpValue;
    save.foodFullValue = save.moistureValue = save.hpValue = value;
    DataManager::instance->SaveGameData(SaveType::SaveModuleData);
    EventListener::Dispatch(PathData::Event_UpdatePlayerProperty);
    SetLayerWeight(Anim_AllBody, 0);
    // Out of Die only here: the state machine refuses it.
    currentState = PlayerState::Idle;
    isWaitAnimFinish = false;
    // Assigning currentState bypasses SwitchState, so the idle animation has to be selected here.
    SelectAnimation(PlayerState::Idle);
    SetMoveSwitch(true);
    if (!isSaveKnapsackData) {
        // The equipment column is kept.
        if (KnapsackModule::KnapsackManager::Knapsack_Pocket) {
            KnapsackModule::KnapsackManager::DestroyKnapsackData(
                *KnapsackModule::KnapsackManager::Knapsack_Pocket);
            DataManager::instance->SaveGameData(SaveType::SaveModuleData);
        }
        // The scene is switched before the player is placed, because kIslandStart is a position in
        // the big scene.
        if (!engine::GameObject::Find(GameWorld::kBigScene) && GameWorld::instance)
            GameWorld::instance->SwitchGameScenePrefabs(GameWorld::kBigScene);
        SetPlayerPosition(kIslandStart, engine::Vector3::zero());
        const engine::Vector3 beside(static_cast<float>(engine::Random::Range(5, 10)), 0,
                                     static_cast<float>(engine::Random::Range(5, 10)));
        // Mounts are placed relative to the player's new position, at the same height. From x 533,
        // z 508, offsets of 6 and 7 give x 539, z 515.
        MountManager::Instance().UpdateMountPos(GetTransform()->Position() + beside);
    }
    EventListener::Dispatch(PathData::Event_UpdatePlayerProperty);
}
