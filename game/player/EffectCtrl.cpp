/*
 * Each enable restores the scale and starts one timed routine, which ends by handing the object
 * back to the effect pool, or by deactivating it when there is no pool manager.
 */
#include "game/player/EffectCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/creatures/AssetsManager.h"

void EffectCtrl::Awake() {
    if (isGroundFire) oriScale = GetTransform()->LocalScale();
}

void EffectCtrl::OnEnable() {
    if (isGroundFire) GetTransform()->SetLocalScale(oriScale);
    if (isDizzy) GetTransform()->SetLocalScale(engine::Vector3::one());
    StartRoutine(RecycleRoutine());
}

engine::Routine EffectCtrl::RecycleRoutine() {
    co_await engine::WaitForSeconds(lifeTime);
    if (isGroundFire) co_await BurnOutRoutine();
    Recycle();
}

engine::Routine EffectCtrl::BurnOutRoutine() {
    // Twenty shrinks by 0.9 leave about 12% of the size, which is why OnEnable must restore it.
    for (int step = 0; step < kBurnOutSteps; ++step) {
        co_await engine::WaitForSeconds(kBurnOutStep);
        GetTransform()->SetLocalScale(GetTransform()->LocalScale() * kBurnOutShrink);
    }
}

void EffectCtrl::Recycle() {
    if (AssetsManager::instance)
        AssetsManager::instance->RecycleEffect(GetGameObject()->name, GetGameObject());
    else
        GetGameObject()->SetActive(false);
}
