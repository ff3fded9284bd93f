#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/DataManager.h"
#include "game/creatures/EnemyAI.h"
#include "game/creatures/EnemyBorn.h"
#include "game/items/KnapsackManager.h"
#include "game/player/PlayerCtrl.h"
#include "tests/app/start/StartFixture.h"

#include <fstream>

using engine::Vector3;
using KnapsackModule::PropID;

namespace {

// A new iron spear's durability.
constexpr int kSpearHp = 220;

// The shipped island with the iron spear in hand: the player hunts down every raptor of the island's two
// raptor areas, round after round, as a player would (walking up to one and thrusting until it falls).
class RaptorAreasTest : public StartFixture {
protected:
    void SetUp() override {
        std::ifstream prepared(CASTAWAY_SOURCE_DIR "/tests/scenarios/creature-raptor-hunt.progress.json");
        WriteProgress(nlohmann::json::parse(prepared));
        Boot();
        EnterGameWith("continueBt");
        harness->Wait(2);
        for (EnemyBorn* area : engine::GameObject::FindObjectsOfType<EnemyBorn>())
            for (const EnemyCount& kind : area->enemyBorn)
                if (kind.propID == PropID::Z_Velociraptor) {
                    areas.push_back(area);
                    maxCount += kind.maxCount;
                }
        ASSERT_EQ(areas.size(), 2u);
    }
    // Every raptor on the island standing (not fallen): shown or hidden by the view, pooled or not.
    std::vector<EnemyAI*> Living() const {
        std::vector<EnemyAI*> living;
        engine::Transform* list = Scene().enemyList.Get();
        for (int i = 0; i < list->ChildCount(); ++i) {
            auto* ai = list->GetChild(i)->GetGameObject()->GetComponent<EnemyAI>();
            if (ai && ai->prop == PropID::Z_Velociraptor && ai->aiState != AIState::Die) living.push_back(ai);
        }
        return living;
    }
    // The nearest standing raptor within `range` of the point.
    EnemyAI* Nearest(Vector3 at, float range) const {
        EnemyAI* nearest = nullptr;
        for (EnemyAI* ai : Living()) {
            const float d = Vector3::Distance(ai->GetTransform()->Position(), at);
            if (d < range && (!nearest || d < Vector3::Distance(nearest->GetTransform()->Position(), at)))
                nearest = ai;
        }
        return nearest;
    }
    // Walks into the area and kills every raptor round it.
    void ClearArea(EnemyBorn* area) {
        const Vector3 centre = area->GetTransform()->Position();
        ASSERT_TRUE(harness->Teleport(centre + Vector3(0, 2, 0)));
        harness->Wait(2);
        for (int thrust = 0; thrust < 200; ++thrust) {
            EnemyAI* raptor = Nearest(centre, area->radius + 30);
            if (!raptor) return;
            // The hunter keeps fit and the spear sharp: this is about the raptors, not about surviving
            // them or wearing the spear out.
            DataManager::instance->UpdatePlayerHp(100);
            KnapsackModule::KnapsackManager::Knapsack_EquipmentColumn->propDataList[0].hp = kSpearHp;
            const Vector3 at = raptor->GetTransform()->Position();
            ASSERT_TRUE(harness->Teleport(at + Vector3(1, 1, 0)));
            harness->Key(engine::KeyCode::J);
            harness->Wait(1);
            EXPECT_LE(Living().size(), static_cast<size_t>(maxCount));
        }
        FAIL() << Living().size() << " raptors still standing";
    }

    int SavedCounter(PropID id) const {
        const nlohmann::json saved = ReadSave(castaway::SaveKind::Progress);
        for (const auto& counter : saved["propTypeDataList"])
            if (counter["propID"] == static_cast<int>(id)) return counter["count"];
        return 0;
    }

    std::vector<EnemyBorn*> areas;
    int maxCount = 0;
};

} // namespace

TEST_F(RaptorAreasTest, KillingEveryRaptorThreeTimesOverNeverLeavesMoreThanTheAreasKeep) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        for (EnemyBorn* area : areas)
            ClearArea(area);
        // Their reset time passes while the player rests at the camp, and then at each area in turn.
        ASSERT_TRUE(harness->Teleport({533, 34, 508}));
        harness->Wait(250, kLongWaitStep);
        EXPECT_LE(Living().size(), static_cast<size_t>(maxCount));
        for (EnemyBorn* area : areas) {
            ASSERT_TRUE(harness->Teleport(area->GetTransform()->Position() + Vector3(0, 2, 0)));
            harness->Wait(3);
            EXPECT_LE(Living().size(), static_cast<size_t>(maxCount));
        }
    }
    EXPECT_LE(Living().size(), static_cast<size_t>(maxCount));
    // Every one of them fell three times over, counted in the hunting record on disk.
    EXPECT_GE(SavedCounter(PropID::Z_Velociraptor), 3 * maxCount);
}
