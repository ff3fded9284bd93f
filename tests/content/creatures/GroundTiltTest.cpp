#include "tests/game/mounts/MountFixture.h"

#include "content/creatures/GroundTilt.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/TerrainCollider.h"
#include "game/core/CalculateUtils.h"
#include "game/mounts/MountCtrl.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using castaway::GroundTilt;
using engine::Vector3;
using KnapsackModule::PropID;

namespace {

// The creature ground, flat west of x 10 and rising east of it: 0.4 per metre to x 40, then 0.9.
class GroundTiltTest : public MountFixture {
protected:
    static constexpr float kGentle = 0.4f;
    static constexpr float kSteep = 0.9f;

    void SetUp() override {
        MountFixture::SetUp();
        engine::HeightField field;
        field.columns = field.rows = 61;
        field.cellSize = 2;
        field.heights.resize(61 * 61);
        for (int z = 0; z < 61; ++z)
            for (int x = 0; x < 61; ++x)
                field.heights[z * 61 + x] = Ground(-60 + 2.0f * static_cast<float>(x));
        terrain->GetComponent<engine::TerrainCollider>()->SetHeightField(field);
        ASSERT_TRUE(engine::NavMesh::BuildFromScene());
        PlacePlayer({-50, 0, -50});
    }

    static float Ground(float x) {
        return kGentle * std::clamp(x - 10, 0.0f, 30.0f) + kSteep * std::max(x - 40, 0.0f);
    }
    static Vector3 On(float x, float z) { return {x, Ground(x), z}; }

    // How far the figure's footholds (front, back and a wide body's flanks, at its feet) are off the
    // ground under them.
    static float FeetGap(const GroundTilt* tilt) {
        const engine::Transform* model = tilt->model.Get();
        float gap = 0;
        for (const Vector3 foot : {Vector3(0, 0, tilt->halfLength), Vector3(0, 0, -tilt->halfLength),
                                   Vector3(tilt->halfWidth, 0, 0), Vector3(-tilt->halfWidth, 0, 0)}) {
            const Vector3 at = model->TransformPoint(foot);
            gap = std::max(gap, std::abs(at.y - Ground(at.x)));
        }
        return gap;
    }
    // Degrees between the figure's up and the creature's.
    static float Lean(const GroundTilt* tilt) {
        return Vector3::Angle(tilt->model->Up(), tilt->GetTransform()->Up());
    }
    static std::string Name(PropID kind) { return std::string(KnapsackModule::EnumName(kind)); }
};

constexpr PropID kKinds[] = {PropID::Z_Velociraptor, PropID::Z_Cow, PropID::Z_CoconutCrab, PropID::Z_Gorilla};

// On the slope the feet meet the ground front and back (and on both flanks of a wide body), the
// figure leaning no more than the slope; on flat ground it stands level with its feet on the ground.
TEST_F(GroundTiltTest, FeetStayOnTheGroundOnTheSlopeAndOnTheFlat) {
    const float slope = std::atan(kGentle) * engine::Mathf::Rad2Deg;
    for (const float x : {25.0f, -20.0f}) {
        std::vector<GroundTilt*> tilts;
        float z = -20;
        for (const PropID kind : kKinds) {
            EnemyAI* ai = Spawn(kind, On(x, z += 8));
            ASSERT_NE(ai, nullptr) << Name(kind);
            tilts.push_back(ai->GetComponent<GroundTilt>());
            ASSERT_NE(tilts.back(), nullptr) << Name(kind);
        }
        for (int second = 0; second < 3; ++second) {
            RunSeconds(1);
            for (size_t i = 0; i < tilts.size(); ++i) {
                const std::string what = Name(kKinds[i]) + " at x " + std::to_string(x);
                EXPECT_LT(FeetGap(tilts[i]), 0.06f) << what;
                EXPECT_LT(Lean(tilts[i]), x < 0 ? 0.5f : slope + 1) << what;
                // Only the figure leans.
                EXPECT_LT(Vector3::Angle(tilts[i]->GetTransform()->Up(), Vector3::up()), 0.01f) << what;
            }
        }
        // The wide crab rolls as well as pitches: it feels the whole slope whichever way it faces.
        if (x > 0) {
            EXPECT_GT(Lean(tilts[2]), slope - 1);
        }
        for (GroundTilt* tilt : tilts)
            tilt->GetGameObject()->SetActive(false);
    }
}

// Past the limit the figure leans no further; lifted off the ground it eases back level.
TEST_F(GroundTiltTest, LeanIsLimitedAndLevelsInTheAir) {
    EnemyAI* ai = Spawn(PropID::Z_CoconutCrab, On(50, 0));
    ASSERT_NE(ai, nullptr);
    const auto* tilt = ai->GetComponent<GroundTilt>();
    RunSeconds(1.5f);
    EXPECT_LE(Lean(tilt), GroundTilt::kMaxTilt + 0.1f);
    EXPECT_GT(Lean(tilt), GroundTilt::kMaxTilt - 2);
    auto* agent = ai->GetComponent<engine::NavMeshAgent>();
    agent->baseOffset = 3;
    agent->Warp(agent->GetTransform()->Position());
    RunSeconds(1.5f);
    const Vector3 at = ai->GetTransform()->Position();
    ASSERT_GT(at.y - Ground(at.x), 2.5f);
    EXPECT_LT(Lean(tilt), 0.5f);
}

// A mount ridden up the slope leans with it, and the rider stays on the leaning saddle.
TEST_F(GroundTiltTest, TheRiderStaysSeatedOnALeaningMount) {
    PlacePlayer(On(24, 0));
    MountAI* brain = Roster().FindMount(Roster().AddMount(PropID::Z_Velociraptor, false));
    brain->Teleport(On(26, 0));
    engine::Engine::RunFrames(2);
    auto* mount = brain->GetComponent<MountCtrl>();
    mount->InitRideState();
    ASSERT_TRUE(mount->isRide);
    // Ride up the slope.
    Stick(1, 0);
    RunSeconds(1.5f);
    ReleaseStick();
    RunSeconds(1);
    const auto* tilt = mount->GetComponent<GroundTilt>();
    EXPECT_GT(Lean(tilt), 10);
    EXPECT_LT(FeetGap(tilt), 0.06f);
    const engine::Transform* saddle = CalculateUtils::FindChlidInAll(mount->GetTransform(), "Saddle");
    ASSERT_NE(saddle, nullptr);
    const Vector3 hips = saddle->InverseTransformPoint(
        CalculateUtils::FindChlidInAll(player->GetTransform(), "hips")->Position());
    // On the seat, in the saddle's own leaning frame.
    EXPECT_GT(hips.y, 0.5f);
    EXPECT_LT((hips.y - 0.5f) * saddle->LossyScale().y, 0.2f);
    EXPECT_LT(std::abs(hips.x * saddle->LossyScale().x), 0.1f);
    EXPECT_LT(Vector3::Angle(player->GetTransform()->Up(), saddle->Up()), 1);
}

} // namespace
