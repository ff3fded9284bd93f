/*
 * Checks what a single shot does to a creature, to the ground and to the crosshair. Most tests put
 * a gun in hand, point the main camera and call GunRayMonitor directly, so the camera's pose, not
 * the way the player faces, decides what is hit. The aiming test instead lets a frame run and
 * listens for the events that report a target gained or lost. The raptor's brain and navigation
 * agent are switched off in SetUp, which keeps it on the line of fire.
 */
#include "content/effects/EffectContent.h"
#include "engine/core/Camera.h"
#include "game/creatures/EnemyBorn.h"
#include "tests/game/creatures/CreatureFixture.h"

using engine::GameObject;
using engine::Vector3;
using KnapsackModule::PropID;

namespace {

// Shots along the crosshair with the main camera looking at a raptor (or at the ground) from six metres.
class GunShotTest : public CreatureFixture {
protected:
    void SetUp() override {
        CreatureFixture::SetUp();
        // The effects that the tests look up by name come from this content, so it is installed
        // before the first shot.
        castaway::InstallEffectContent();
        raptor = Spawn(PropID::Z_Velociraptor, {0, 0, 0});
        ASSERT_NE(raptor, nullptr);
        raptor->navMeshAgent->SetEnabled(false);
        raptor->SetEnabled(false); // stands still
        // The player stands 8 to the side, while the camera looks at the raptor along x = 0, so
        // the player's own body is not in the line.
        PlacePlayer({8, 0, 0});
    }
    void AimAt(Vector3 point) {
        engine::Transform* camera = engine::Camera::main()->GetTransform();
        // The camera sits 1 above and 6 behind the point and then turns to it, which puts the
        // point in the centre of the view, under the crosshair.
        camera->SetPosition(point + Vector3(0, 1, -6));
        camera->LookAt(point);
    }
    // Aims half of boundSizeY above the raptor's origin, so that the ray meets the body and not
    // the ground at its feet.
    void AimAtRaptor() { AimAt(raptor->GetTransform()->Position() + Vector3(0, raptor->boundSizeY / 2, 0)); }
    static int Errors() {
        int errors = 0;
        for (const auto& line : engine::Log::Captured())
            if (line.level == engine::LogLevel::Error) ++errors;
        return errors;
    }
    static bool Shown(const char* name) {
        const GameObject* object = GameObject::Find(name);
        // An effect counts only if it exists and is active together with its parents; a missing
        // object gives false.
        return object && object->ActiveInHierarchy();
    }

    EnemyAI* raptor = nullptr;
};

} // namespace

TEST_F(GunShotTest, AStunGunShotHurtsAndStunsForOnePointFiveSeconds) {
    Hold(PropID::W_Stun_Gun);
    const int full = raptor->hp;
    AimAtRaptor();
    player->GunRayMonitor();
    EXPECT_EQ(raptor->hp, full - player->currentWeaponProp->atkValue);
    EXPECT_TRUE(raptor->anim->GetBool("isDizzy"));
    EXPECT_TRUE(Shown("Tornado_FX (1)"));
    // The two waits enclose the 1.5 seconds: still stunned at 1.4, free again at 1.6.
    RunSeconds(1.4f);
    EXPECT_TRUE(raptor->anim->GetBool("isDizzy"));
    RunSeconds(0.2f);
    EXPECT_FALSE(raptor->anim->GetBool("isDizzy"));
}

TEST_F(GunShotTest, ACorpseNoLongerDownedTakesNoShot) {
    Hold(PropID::W_Hand_Gun);
    raptor->SetHp(-raptor->hp);
    raptor->SetHp(-1); // the taming window ends: it only lies there
    ASSERT_FALSE(raptor->isDying);
    // Health is read after both blows, so the comparison sees nothing but the shot.
    const int hp = raptor->hp;
    AimAtRaptor();
    player->GunRayMonitor();
    EXPECT_EQ(raptor->hp, hp);
}

TEST_F(GunShotTest, AShotPassesThroughTheBoxOfASpawnAreaOnItsWay) {
    Hold(PropID::W_Hand_Gun);
    // The player stands outside a spawn area whose box holds the raptor.
    GameObject* area = GameObject::Create("EnemyBorn_Z_Velociraptor");
    auto* spawner = area->AddComponent<EnemyBorn>();
    // The camera stands 6 out, twice this radius, so the ray enters the area's box before it
    // reaches the raptor. If the box stopped the ray, the raptor would lose no health.
    spawner->radius = 3;
    spawner->FitTrigger();
    const int full = raptor->hp;
    AimAtRaptor();
    player->GunRayMonitor();
    EXPECT_EQ(raptor->hp, full - player->currentWeaponProp->atkValue);
}

TEST_F(GunShotTest, AKillingShotRefreshesTheCrosshair) {
    Hold(PropID::W_Hand_Gun);
    // With one point of health left, the hit is sure to kill.
    raptor->hp = 1;
    std::vector<bool> crosshair;
    EventListener::On<bool>(PathData::Event_ChangeAimPoint,
                            [&crosshair](bool target) { crosshair.push_back(target); });
    player->hasTarget = true;
    AimAtRaptor();
    player->GunRayMonitor();
    EXPECT_EQ(raptor->aiState, AIState::Die);
    // Exactly one event is expected, and it still carries true: the kill sends the target state
    // again and does not clear it.
    EXPECT_EQ(crosshair, std::vector<bool>{true});
}

TEST_F(GunShotTest, AShotIntoTheGroundLeavesACraterAndDust) {
    Hold(PropID::W_Hand_Gun);
    engine::Log::ClearCapture();
    // Bare ground, well away from the raptor at the origin. The log was emptied just before, so an
    // error counted below comes from this shot.
    AimAt({-10, 0, -10});
    player->GunRayMonitor();
    EXPECT_TRUE(Shown("Crater"));
    EXPECT_TRUE(Shown("Dust"));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(GunShotTest, AimingAtACreatureShowsItsBarAndTheTargetCrosshairUntilTheAimLeavesIt) {
    Hold(PropID::W_Hand_Gun);
    std::vector<bool> crosshair;
    std::vector<EnemyAI*> shown;
    int hidden = 0;
    EventListener::On<bool>(PathData::Event_ChangeAimPoint,
                            [&crosshair](bool target) { crosshair.push_back(target); });
    EventListener::On<EnemyAI*>(PathData::Event_ShowZooHpProgress,
                                [&shown](EnemyAI* ai) { shown.push_back(ai); });
    EventListener::On(PathData::Event_HideZooHpProgress, [&hidden] { ++hidden; });
    // The aim is followed in this view, one frame at a time. Each change of target must give one
    // event, which the recorded lists check for both number and order.
    player->currentViewState = ViewState::AtkHalf;
    AimAtRaptor();
    engine::Engine::Frame();
    EXPECT_EQ(crosshair, std::vector<bool>{true});
    EXPECT_EQ(shown, std::vector<EnemyAI*>{raptor});
    ASSERT_NE(raptor->hpPanel, nullptr);
    EXPECT_TRUE(raptor->hpPanel->Shown());
    AimAt({-10, 0, -10});
    engine::Engine::Frame();
    EXPECT_EQ(crosshair, (std::vector<bool>{true, false}));
    EXPECT_EQ(hidden, 1);
    // The bar goes a while later, not at once.
    EXPECT_TRUE(raptor->hpPanel->Shown());
    player->currentViewState = ViewState::Overall;
    // With the aim gone and the view switched back, the bar has to disappear by itself within
    // these 3.1 seconds.
    RunSeconds(3.1f);
    EXPECT_FALSE(raptor->hpPanel->Shown());
}

TEST_F(GunShotTest, AGunInHandShowsTheViewButtonAndAMeleeWeaponHidesIt) {
    std::vector<bool> button;
    EventListener::On<bool>(PathData::Event_UpdateSwitchViewButtonActive,
                            [&button](bool visible) { button.push_back(visible); });
    Hold(PropID::W_Stun_Gun);
    Hold(PropID::W_Rock_Axe);
    EXPECT_EQ(button, (std::vector<bool>{true, false}));
}
