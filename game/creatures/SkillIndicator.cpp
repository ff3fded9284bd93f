/*
 * Runs a boss skill's ground marker from its placing to the strike. ShowSkillArea places and
 * scales the marker, remembers the boss and starts the gradual fill; CheckDamage hides it, strikes
 * the bodies within radius and moves certain bosses to their next state. ShowSkillArea has to come
 * first, because it sets the boss and the radius that the strike uses. A scorpion's hit also slows
 * the player's joystick until a delayed call, made by name, restores it.
 */
#include "game/creatures/SkillIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Joystick.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Projector.h"
#include "engine/ui/Material.h"
#include "game/core/DataManager.h"
#include "game/core/GameWorld.h"
#include "game/core/SoundManager.h"
#include "game/creatures/BossAI.h"
#include "game/creatures/ModelBounds.h"
#include "game/mounts/MountAI.h"
#include "game/mounts/MountCtrl.h"
#include "game/player/PlayerCtrl.h"

#include <algorithm>
#include <vector>

using engine::GameObject;
using engine::Vector3;
using KnapsackModule::PropID;

namespace {

constexpr float kAlignRay = 2;
// Rays down start this far up, so that one from a point on the ground still meets it.
constexpr float kRayLift = 0.5f;
constexpr float kProjectorShare = 0.6f;

std::uint32_t TerrainMask() {
    // The ray takes a bit mask, not a layer number: layer 8 would become 256.
    return 1u << engine::LayerMask::NameToLayer("Terrain");
}

PlayerCtrl* Ctrl(const GameObject* player) {
    return player ? player->GetComponent<PlayerCtrl>() : nullptr;
}

bool Riding(const PlayerCtrl* ctrl) {
    // A current mount alone is not enough, since the player may have one without sitting on it.
    return ctrl && ctrl->currentMount && ctrl->currentMount->isRide;
}

} // namespace

void SkillIndicator::Awake() {
    if (GetTransform()->ChildCount() > 0) {
        projector = GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Projector>();
        if (projector) material = projector->material;
    }
    // Half the marker's width before any skill has resized it; ShowSkillArea multiplies this base
    // by dis.
    oriRadius = ModelBounds::Size(GetTransform()).x / 2;
    nearObj = Player();
    RegisterMethod("ResurmSpeed", std::function<void()>([this] { ResurmSpeed(); }));
}

void SkillIndicator::OnEnable() {
    nearObj = Player();
    engine::RaycastHit hit;
    // Tilts the marker to the slope below. The start is lifted by 0.5 and the ray lengthened by
    // the same, so it still reaches 2 below the marker.
    if (engine::Physics::Raycast(GetTransform()->Position() + Vector3(0, kRayLift, 0), Vector3::down(), hit,
                                 kAlignRay + kRayLift, TerrainMask(), engine::Physics::Trigger::Ignore))
        GetTransform()->SetRotation(engine::Quaternion::FromToRotation(Vector3::up(), hit.normal));
}

GameObject* SkillIndicator::Player() const {
    if (GameWorld::instance && GameWorld::instance->player)
        return GameWorld::instance->player->GetGameObject();
    return GameObject::FindWithTag("Player");
}

Vector3 SkillIndicator::GetSkillPos() const {
    const GameObject* player = Player();
    if (!player) return GetTransform()->Position();
    const Vector3 at = player->GetTransform()->Position();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(at + Vector3(0, kRayLift, 0), Vector3::down(), hit, kGroundReach + kRayLift,
                                 TerrainMask(), engine::Physics::Trigger::Ignore))
        return hit.point;
    // With no terrain within reach, for instance high in a jump, the player's own position is
    // used.
    return at;
}

void SkillIndicator::ShowSkillArea(Vector3 pos, float dis, float /*time*/, BossAI* bossAI) {
    targetAI = bossAI;
    // The position is set before activation, because OnEnable casts its ray from wherever the
    // marker then stands.
    GetTransform()->SetPosition(pos);
    GetGameObject()->SetActive(true);
    // An oriRadius of 0.5 with dis 8 gives a strike radius of 4, matching the marker's horizontal
    // scale of 8.
    radius = oriRadius * dis;
    const Vector3 scale = GetTransform()->LocalScale();
    GetTransform()->SetLocalScale({dis, scale.y, dis});
    if (projector) projector->orthographicSize = dis * kProjectorShare;
    // A fill left over from an earlier showing would go on writing its own alpha to the same
    // material.
    StopAllRoutines();
    StartRoutine(Fill());
}

engine::Routine SkillIndicator::Fill() {
    if (!material) co_return;
    engine::Color color = material->GetColor();
    // With readyTime 30 the alpha climbs from 0.1 to 0.7 in steps of 0.02, over about 3 s.
    color.a = kFillStart;
    material->SetColor(color);
    for (int i = 0; i < readyTime; ++i) {
        co_await engine::WaitForSeconds(kFillInterval);
        color.a += kFillStep;
        material->SetColor(color);
    }
}

void SkillIndicator::CheckDamage(int /*value*/) {
    // Hidden before the boss is checked, so the marker also disappears when its boss is gone.
    GetGameObject()->SetActive(false);
    BossAI* boss = targetAI.Get();
    if (!boss) return;
    const auto colliders = engine::Physics::OverlapSphere(GetTransform()->Position(), radius,
                                                          engine::LayerMask::GetMask({"Mount", "Player"}));
    const bool scorpion = boss->prop == PropID::Z_Scorpion;
    if (!scorpion && SoundManager::instance) SoundManager::instance->PlayAnimalSound(boss->sound_skill, 1);
    if (!colliders.empty()) {
        // Everyone struck is saved once.
        DataManager::SaveScope saveOnce;
        nearObj = boss->GetNearTarget(colliders);
        // One strike per body, however many colliders it has.
        std::vector<GameObject*> struck;
        PlayerCtrl* ctrl = Ctrl(Player());
        for (engine::Collider* collider : colliders) {
            GameObject* body = collider->GetGameObject();
            auto* mount = body->CompareTag("Mount") ? body->GetComponentInParent<MountAI>() : nullptr;
            // A collider tagged Mount stands for the MountAI found from it, and one without a
            // mount stands for the player. Three colliders of one mount and two of the player
            // therefore make two strikes. A non-null owner without a mount also proves that ctrl
            // is set for the call below.
            GameObject* owner = mount ? mount->GetGameObject() : ctrl ? ctrl->GetGameObject() : nullptr;
            if (!owner || std::find(struck.begin(), struck.end(), owner) != struck.end()) continue;
            struck.push_back(owner);
            if (mount)
                mount->SetHp(-boss->atkValue);
            else
                ctrl->SetHp(-boss->atkValue, true);
        }
        if (scorpion) {
            Poison();
            boss->ang = 0;
            boss->SetBossState(AIState::Chase);
            return;
        }
    } else {
        engine::Log::Info("不在技能范围");
        if (scorpion) boss->SetBossState(AIState::Move);
    }
    // Reached after a hit or a miss, so these two kinds change state either way, whereas the
    // scorpion chases after a hit and moves after a miss.
    if (boss->prop == PropID::Z_FieryDragon) boss->SetBossState(AIState::FlyIdle);
    if (boss->prop == PropID::Z_Gorilla) boss->SetBossState(AIState::Chase);
}

void SkillIndicator::Poison() {
    PlayerCtrl* ctrl = Ctrl(Player());
    if (!ctrl || !ctrl->joystick) return;
    const bool riding = Riding(ctrl);
    // A second poison only makes the slow last longer.
    if (!poisoned) oriSpeed = riding ? ctrl->currentMount->oriETCSpeed : ctrl->joystick->Speed();
    // The flag keeps a second hit from saving the slowed speed as the normal one: 8 slowed to 2
    // would otherwise be restored as 2.
    poisoned = true;
    ctrl->joystick->SetSpeed((riding ? MountCtrl::kRideSpeed : oriSpeed) * kPoisonFactor);
    // Timed on the delayed calls, which go on while the marker is hidden.
    CancelInvoke("ResurmSpeed");
    // With the earlier call cancelled, hits at 0 s and 2 s release the stick at 5 s; otherwise the
    // first would release it at 3 s.
    Invoke("ResurmSpeed", kPoisonSeconds);
}

void SkillIndicator::ResurmSpeed() {
    poisoned = false;
    PlayerCtrl* ctrl = Ctrl(Player());
    if (!ctrl || !ctrl->joystick) return;
    // Riding is judged at release, so a player who mounted during the slow gets the ride speed.
    ctrl->joystick->SetSpeed(Riding(ctrl) ? MountCtrl::kRideSpeed : oriSpeed);
}
