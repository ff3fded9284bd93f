#include "game/core/EventListener.h"
#include "game/core/PathData.h"
#include "tests/game/building/BuildingFixture.h"

#include <vector>

using engine::GameObject;
using engine::Vector3;

namespace {

// Two storage boxes side by side whose reach overlaps; the HUD's interaction button is told what to
// show through the event bus.
class BuildingTriggers : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        EventListener::On<bool>(PathData::Event_UpdateInteractiveButtonUpActive,
                                [this](bool shown) { interactive.push_back(shown); });
    }

    std::vector<bool> interactive;
};

TEST_F(BuildingTriggers, WalkingStraightFromOneBuildingIntoTheNextKeepsTheButtonForTheNext) {
    Stand("B_Storage", Vector3(0, 0, 5));
    GameObject* second = Stand("B_Storage", Vector3(2.5f, 0, 5));
    // Along the fronts, in steps: into the first's reach, into both, out of the first, out of both.
    auto walkTo = [this](float to) {
        for (float x = player->GetTransform()->Position().x; x < to; x += 0.25f)
            MovePlayer(Vector3(x, 0, 3.8f));
    };
    MovePlayer(Vector3(-3, 0, 3.8f));
    walkTo(-1);
    ASSERT_EQ(interactive, std::vector<bool>{true});
    walkTo(4);
    EXPECT_EQ(build->currentObj.Get(), second);
    ASSERT_FALSE(interactive.empty());
    EXPECT_TRUE(interactive.back()) << "the first box's exit hid the second's button";
    walkTo(7);
    EXPECT_FALSE(interactive.back());
}

} // namespace
