/*
 * Puts riding through its whole course: getting on and off, steering with the stick, climbing and
 * sinking on a flyer, and losing the rider when either side dies. Each test gets a mount
 * controller from Beside, then works it through InitRideState, which acts as a toggle: the first
 * call mounts, the next one dismounts, and a refused call changes nothing but may raise a toast.
 * Frames or simulated seconds run between an action and its check wherever movement or animation
 * has to catch up. Toast counts add up over a test, so a count that stays the same means that no
 * new message appeared.
 */
#include "tests/game/mounts/MountFixture.h"

#include "engine/input/Joystick.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "game/core/CalculateUtils.h"
#include "game/mounts/MountCtrl.h"
#include "game/player/CameraControls.h"

#include <string>

using engine::Vector3;
using KnapsackModule::PropID;

namespace {

class MountRideTest : public MountFixture {
protected:
    // A deployed mount of the kind standing beside the player, its controller.
    MountCtrl* Beside(PropID kind) {
        // The key returned by the roster finds the live mount again, and the teleport gives every
        // test the same starting distance of 2 along x, wherever the roster had put the mount.
        PlacePlayer({0, 0, 0});
        const std::string key = Roster().AddMount(kind, false);
        MountAI* brain = Roster().FindMount(key);
        brain->Teleport({2, 0, 0});
        engine::Engine::RunFrames(2);
        return brain->GetComponent<MountCtrl>();
    }
    static MountAI* Brain(const MountCtrl* mount) { return mount->GetComponent<MountAI>(); }
    // While one clip blends into another, the target is the next state; outside a blend that name
    // is empty and the current state counts. Tests can therefore check the chosen clip a few
    // frames after a change, without waiting for the blend to end.
    static std::string Clip(const MountCtrl* mount) {
        const auto next = mount->animator->GetNextAnimatorStateInfo(0);
        return next.name.empty() ? mount->animator->GetCurrentAnimatorStateInfo(0).name : next.name;
    }
    // Three signs have to agree: the mount's flag, the player's state and the parenting to the
    // ride point. A ride that was only half set up fails here.
    bool Riding(const MountCtrl* mount) const {
        return mount->isRide && player->currentState == PlayerState::Ride &&
               player->GetTransform()->Parent() == mount->ridePoint.Get();
    }
    float Height(const MountCtrl* mount) const { return mount->GetTransform()->Position().y; }
};

TEST_F(MountRideTest, MountingSeatsTheRiderAndHandsTheStickToTheMount) {
    MountCtrl* mount = Beside(PropID::Z_Velociraptor);
    mount->InitRideState();
    ASSERT_TRUE(Riding(mount));
    EXPECT_EQ(joystick->ControlledTransform(), mount->GetTransform());
    EXPECT_FLOAT_EQ(joystick->Speed(), MountCtrl::kRideSpeed);
    // The mount's own brain and its navigation agent are both off during the ride, which leaves
    // the steering of this transform to the stick.
    EXPECT_FALSE(Brain(mount)->Enabled());
    EXPECT_FALSE(mount->meshAgent->Enabled());
    EXPECT_EQ(camera->TargetBody.Get(), mount->GetGameObject());
    // The riding view starts higher and further back than the view on foot: a smaller z lies
    // further behind. The dismount test expects exactly kOverallOffset again.
    EXPECT_GT(camera->cameraStartPos.y, CameraControls::kOverallOffset.y);
    EXPECT_LT(camera->cameraStartPos.z, CameraControls::kOverallOffset.z);
    ASSERT_EQ(Save().CurrentMounts.size(), 1u);
    // The stick moves the mount, the rider with it.
    const Vector3 start = mount->GetTransform()->Position();
    Stick(0, 1);
    RunSeconds(1);
    ReleaseStick();
    EXPECT_GT(Vector3::Distance(mount->GetTransform()->Position(), start), 3);
    // The rider hangs on the ride point, so it must still match it to a centimetre after the mount
    // has travelled. A larger gap would mean that something else moved the player as well.
    EXPECT_LT(Vector3::Distance(player->GetTransform()->Position(), mount->ridePoint->Position()), 0.01f);
}

// The rider sits on the saddle: the hips just above the seat, the feet down the flanks.
TEST_F(MountRideTest, TheRiderSitsOnTheSaddle) {
    for (const PropID kind : {PropID::Z_Velociraptor, PropID::Z_Pterosaur}) {
        MountCtrl* mount = Beside(kind);
        mount->InitRideState();
        ASSERT_TRUE(Riding(mount));
        engine::Engine::RunFrames(5);
        const engine::Transform* saddle = CalculateUtils::FindChlidInAll(mount->GetTransform(), "Saddle");
        ASSERT_NE(saddle, nullptr);
        // The top of the seat is the saddle's centre plus half its world height, which takes the
        // saddle to be one unit high before scaling. A centre at 1.5 with a scale of 0.2 puts the
        // seat at 1.6.
        const float seat = saddle->Position().y + saddle->LossyScale().y / 2;
        // Looks the part up by name under the player on each call and uses the result unchecked,
        // so the rider's model must contain the names asked for below.
        const auto height = [this](const char* part) {
            return CalculateUtils::FindChlidInAll(player->GetTransform(), part)->Position().y;
        };
        EXPECT_GT(height("hips"), seat) << KnapsackModule::EnumName(kind);
        EXPECT_LT(height("hips"), seat + 0.2f) << KnapsackModule::EnumName(kind);
        EXPECT_LT(height("foot_L"), seat) << KnapsackModule::EnumName(kind);
        // The rider has to be off before the next kind is tried, because Beside places the player
        // at the origin and a rider is still a child of the ride point.
        mount->ExitRideState(false);
        engine::Engine::RunFrames(2);
        ASSERT_FALSE(mount->isRide);
    }
}

TEST_F(MountRideTest, DeflectionPicksTheClipAndAFlyerAlwaysFlies) {
    // The rows run in order on one mount and depend on each other: 0.5 expects the walk after 0.3
    // but the run after 0.8. Reordering them changes the clips to expect.
    struct Case {
        float deflection;
        const char* walker;
    };
    MountCtrl* walker = Beside(PropID::Z_Velociraptor);
    walker->InitRideState();
    // 0.5 keeps whatever played before (the walk of 0.3).
    for (const Case c : {Case{0, "Idle_1"}, Case{0.3f, "Walk_1"}, Case{0.5f, "Walk_1"}, Case{0.8f, "Run_1"},
                         Case{0.5f, "Run_1"}, Case{0, "Idle_1"}}) {
        // Zero lifts the finger instead of holding it at the centre, so the idle rows cover a
        // stick that nobody touches.
        if (c.deflection > 0)
            Stick(c.deflection, 0);
        else
            ReleaseStick();
        engine::Engine::RunFrames(3);
        // Confirms that the stick reports the deflection asked for, so that a wrong clip below
        // cannot come from the input.
        EXPECT_FLOAT_EQ(joystick->Deflection(), c.deflection);
        EXPECT_EQ(Clip(walker), c.walker) << c.deflection;
    }
    // This call gets off again; the player must be free before it can mount the flyer.
    walker->InitRideState();
    ASSERT_FALSE(walker->isRide);
    MountCtrl* flyer = Beside(PropID::Z_Pterosaur);
    flyer->InitRideState();
    // Rest, walking and running deflections all have to give the one flying clip, so a flyer at
    // rest hovers instead of taking an idle clip.
    for (const float deflection : {0.0f, 0.3f, 0.8f}) {
        if (deflection > 0)
            Stick(deflection, 0);
        else
            ReleaseStick();
        engine::Engine::RunFrames(3);
        EXPECT_EQ(Clip(flyer), "Fly_01") << deflection;
    }
}

TEST_F(MountRideTest, DismountingPutsTheRiderOnTheGroundAndGivesTheStickAndCameraBack) {
    MountCtrl* mount = Beside(PropID::Z_Velociraptor);
    mount->InitRideState();
    // A short ride comes first, so the dismount is checked at a new place and after the stick has
    // really driven the mount.
    Stick(0, 1);
    RunSeconds(0.5f);
    ReleaseStick();
    mount->InitRideState();
    ASSERT_FALSE(mount->isRide);
    EXPECT_EQ(player->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(player->currentState, PlayerState::Idle);
    EXPECT_FALSE(player->isWaitAnimFinish);
    EXPECT_NEAR(player->GetTransform()->Position().y, 0, 0.05f);
    // The rider is set down beside the mount, more than 1 away from its origin, and not inside its
    // body.
    EXPECT_GT(Vector3::Distance(player->GetTransform()->Position(), mount->GetTransform()->Position()), 1);
    EXPECT_EQ(camera->TargetBody.Get(), player->GetGameObject());
    EXPECT_EQ(camera->cameraStartPos, CameraControls::kOverallOffset);
    EXPECT_FLOAT_EQ(joystick->Speed(), 4);
    EXPECT_EQ(joystick->ControlledTransform(), player->GetTransform());
    EXPECT_TRUE(Brain(mount)->Enabled());
    EXPECT_TRUE(mount->meshAgent->Enabled());
    EXPECT_EQ(Brain(mount)->mountAIState, MountAIState::Idle);
    // The player walks at 4 again and the mount stays behind.
    const Vector3 from = player->GetTransform()->Position();
    const Vector3 mountAt = mount->GetTransform()->Position();
    Stick(0, 1);
    RunSeconds(1);
    ReleaseStick();
    // One second at speed 4 should cover 4 m; the tolerance leaves room for the frames in which
    // the stick is pressed and released.
    EXPECT_NEAR(Vector3::Distance(player->GetTransform()->Position(), from), 4, 0.5f);
    // The mount's brain is running again and may wander by itself, so the limit is 3.5 and not
    // zero. That is still less than the 4 m it would cover if it went along with the player.
    EXPECT_LT(Vector3::Distance(mount->GetTransform()->Position(), mountAt), 3.5f);
}

TEST_F(MountRideTest, AnInjuredMountCannotBeMountedButItsRiderCanGetOff) {
    MountCtrl* mount = Beside(PropID::Z_Velociraptor);
    MountAI* brain = Brain(mount);
    brain->hp = 60; // 30 % of 200
    mount->InitRideState();
    EXPECT_FALSE(mount->isRide);
    EXPECT_EQ(Toasts("当前坐骑生命值过低，无法骑乘"), 1);
    brain->hp = 200;
    mount->InitRideState();
    ASSERT_TRUE(Riding(mount));
    // The same low health that refused mounting must not trap a rider who is already up. The toast
    // count stays at 1, which shows that getting off does not pass through the refusal.
    brain->hp = 60;
    mount->InitRideState();
    EXPECT_FALSE(mount->isRide);
    EXPECT_EQ(Toasts("当前坐骑生命值过低，无法骑乘"), 1);
}

TEST_F(MountRideTest, TheRideButtonIsIgnoredWhileThePlayerIsBusyOrDead) {
    MountCtrl* mount = Beside(PropID::Z_Velociraptor);
    player->isWaitAnimFinish = true;
    mount->InitRideState();
    EXPECT_FALSE(mount->isRide);
    EXPECT_EQ(player->GetTransform()->Parent(), nullptr);
    // A refused call must leave the mount untouched, so its brain is still on.
    EXPECT_TRUE(Brain(mount)->Enabled());
    // The busy flag is cleared before the player is killed, so that death alone accounts for the
    // second refusal.
    player->isWaitAnimFinish = false;
    player->SetHp(-1000, false);
    ASSERT_EQ(player->currentState, PlayerState::Die);
    mount->InitRideState();
    EXPECT_FALSE(mount->isRide);
    EXPECT_EQ(player->GetTransform()->Parent(), nullptr);
}

TEST_F(MountRideTest, AMountKilledUnderTheRiderThrowsItOffAndRidesAgainWhenFedBack) {
    MountCtrl* mount = Beside(PropID::Z_Velociraptor);
    MountAI* brain = Brain(mount);
    mount->InitRideState();
    // Bitten mid-ride: the hurt clip starts, then a blow of 30 at 20 health kills it.
    brain->SetHp(-100);
    engine::Engine::RunFrames(5);
    ASSERT_TRUE(mount->isHurt);
    brain->hp = 20;
    // 20 less 30 would be -10, but health stops at 0. The blow lands while the hurt flag is still
    // up, so the death has to cut through an unfinished hurt reaction.
    brain->SetHp(-30);
    EXPECT_EQ(brain->hp, 0);
    EXPECT_EQ(brain->mountAIState, MountAIState::Die);
    EXPECT_FALSE(mount->isRide);
    EXPECT_EQ(player->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(player->currentState, PlayerState::Idle);
    // The death must have reached the save file by now, and in both lists: the record of owned
    // mounts and the record of those currently out.
    const SaveModuleData saved = OnDisk();
    EXPECT_EQ(saved.MountSaveDataList[0]->hp, 0);
    EXPECT_EQ(saved.CurrentMounts[0]->hp, 0);
    // Fed back to full, it carries the rider again.
    Roster().AddMountHP(brain->soloID, 200);
    ASSERT_EQ(brain->mountAIState, MountAIState::Idle);
    brain->Teleport(player->GetTransform()->Position() + Vector3(2, 0, 0));
    engine::Engine::RunFrames(2);
    mount->InitRideState();
    ASSERT_TRUE(Riding(mount));
    // The hurt flag raised before the death must not survive into the new ride. The drive that
    // follows shows that the mount answers the stick again.
    EXPECT_FALSE(mount->isHurt);
    const Vector3 start = mount->GetTransform()->Position();
    Stick(0, 1);
    RunSeconds(1);
    ReleaseStick();
    EXPECT_GT(Vector3::Distance(mount->GetTransform()->Position(), start), 3);
}

TEST_F(MountRideTest, ARiderDyingHighAboveNothingStaysWhereItIs) {
    MountCtrl* flyer = Beside(PropID::Z_Pterosaur);
    flyer->InitRideState();
    // Far beyond the island, 40 up: no ground within 100 below is not the origin.
    flyer->GetTransform()->SetPosition({400, 40, 400});
    engine::Engine::RunFrames(1);
    // Asking to get off up here is refused with a toast and the rider stays seated. Death, below,
    // takes the rider off without needing a place to land.
    flyer->InitRideState();
    EXPECT_TRUE(flyer->isRide);
    EXPECT_EQ(Toasts("当前高度过高，无法降落"), 1);
    player->SetHp(-1000, false);
    EXPECT_FALSE(flyer->isRide);
    // The bounds leave 10 units for the step off the mount from (400, 40, 400), while a fall back
    // to the origin would fail both of them.
    EXPECT_GT(player->GetTransform()->Position().x, 390);
    EXPECT_GT(player->GetTransform()->Position().y, 30);
}

TEST_F(MountRideTest, AFlyerClimbsWhileRiseIsHeldUpToThinAirOncePerPress) {
    MountCtrl* flyer = Beside(PropID::Z_Pterosaur);
    flyer->InitRideState();
    const float start = Height(flyer);
    flyer->FlyRise();
    RunSeconds(1);
    // Euler angles are read in the range 0 to 360, so a nose raised by 25 degrees shows as 335 and
    // not as -25.
    EXPECT_NEAR(flyer->GetTransform()->EulerAngles().x, 360 - 25, 0.5f);
    flyer->StopChangeHeight();
    engine::Engine::RunFrames(3);
    EXPECT_GT(Height(flyer), start + 1);
    EXPECT_NEAR(flyer->GetTransform()->EulerAngles().x, 0, 0.5f);
    // Just under the ceiling: one toast for the press, however long it is held.
    flyer->GetTransform()->SetPosition({0, MountCtrl::kCeiling - 0.1f, 0});
    flyer->FlyRise();
    RunSeconds(2);
    EXPECT_EQ(Toasts("当前空气稀薄，无法继续上升"), 1);
    EXPECT_LT(Height(flyer), MountCtrl::kCeiling + 0.1f);
    // Letting go arms the message again, so the second press at the ceiling brings the count to 2.
    flyer->StopChangeHeight();
    flyer->FlyRise();
    RunSeconds(1);
    EXPECT_EQ(Toasts("当前空气稀薄，无法继续上升"), 2);
}

TEST_F(MountRideTest, AFlyerSinksToJustAboveTheGroundAndRisesFromThere) {
    MountCtrl* flyer = Beside(PropID::Z_Pterosaur);
    flyer->InitRideState();
    flyer->GetTransform()->SetPosition({0, 6, 0});
    flyer->FlyFall();
    // Four seconds are more than the descent from 6 needs, so the height read here is where the
    // flyer stops by itself: about 1 above the ground at 0.
    RunSeconds(4);
    EXPECT_NEAR(Height(flyer), 1, 0.15f);
    const float low = Height(flyer);
    flyer->StopChangeHeight();
    // Having stopped at the lower limit must not block the way up.
    flyer->FlyRise();
    RunSeconds(1);
    EXPECT_GT(Height(flyer), low + 1);
}

TEST_F(MountRideTest, AFlyerMovesWhenTheStickIsPushedStraightAhead) {
    MountCtrl* flyer = Beside(PropID::Z_Pterosaur);
    flyer->InitRideState();
    const Vector3 start = flyer->GetTransform()->Position();
    Stick(0, 1);
    RunSeconds(1);
    ReleaseStick();
    const Vector3 moved = flyer->GetTransform()->Position() - start;
    // The stick alone carries it 6 m; flying ahead adds 0.2 a step.
    EXPECT_GT(Vector3(moved.x, 0, moved.z).Magnitude(), 10);
}

TEST_F(MountRideTest, LandingIsRefusedOverWaterAndAllowedLowAboveTheGround) {
    MountCtrl* flyer = Beside(PropID::Z_Pterosaur);
    flyer->InitRideState();
    // A lake far off the island: water is no ground to land on.
    engine::GameObject* lake = engine::GameObject::Create("Water");
    lake->layer = engine::LayerMask::NameToLayer("Water");
    lake->GetTransform()->SetPosition({300, 0, 300});
    lake->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
    // The lake's box is 1 high and centred on 0, so its surface is at 0.5 and the flyer hangs just
    // 1 above it. That is low enough to land over ground, so the refusal comes from the water,
    // though the toast speaks of height.
    flyer->GetTransform()->SetPosition({300, 1.5f, 300});
    engine::Engine::RunFrames(1);
    flyer->InitRideState();
    EXPECT_TRUE(flyer->isRide);
    EXPECT_EQ(Toasts("当前高度过高，无法降落"), 1);
    // Brought down over the island, the rider gets off onto the ground.
    flyer->GetTransform()->SetPosition({0, 5, 0});
    flyer->FlyFall();
    RunSeconds(3);
    flyer->StopChangeHeight();
    flyer->InitRideState();
    EXPECT_FALSE(flyer->isRide);
    // The count is still the one from the lake, so this landing raised no message.
    EXPECT_EQ(Toasts("当前高度过高，无法降落"), 1);
    EXPECT_NEAR(player->GetTransform()->Position().y, 0, 0.05f);
}

} // namespace
