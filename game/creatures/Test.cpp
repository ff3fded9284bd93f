/*
 * Flies a projectile in fixed steps to a point taken at launch, then recycles it, shows its impact
 * and sets off the marker's damage check.
 */
#include "game/creatures/Test.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/creatures/AssetsManager.h"
#include "game/creatures/SkillIndicator.h"

void Test::ShotBall(SkillIndicator* skillIndicator) {
    if (!skillIndicator) return;
    indicator = skillIndicator;
    GetTransform()->SetParent(nullptr);
    move = true;
    targetPos = skillIndicator->GetTransform()->Position();
}

void Test::FixedUpdate() {
    if (!move) return;
    engine::Transform* own = GetTransform();
    // MoveTowards does not overshoot and ends exactly on the target, which is why the equality
    // test below can detect arrival.
    own->SetPosition(engine::Vector3::MoveTowards(own->Position(), targetPos,
                                                  FlightSpeed() * engine::Time::fixedDeltaTime));
    if (own->Position() == targetPos) Arrive();
}

void Test::Arrive() {
    if (AssetsManager::instance)
        AssetsManager::instance->RecycleEffect(GetGameObject()->name, GetGameObject());
    Impact();
    move = false;
    if (indicator) indicator->CheckDamage(0);
}
