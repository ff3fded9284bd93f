/*
 * Checks when UIManager::ShowGiftBag grants a request and when it answers with a toast alone. The
 * fixture builds a canvas, a UIManager and a new progress record, so the decision rests on the
 * real pocket's row and maxRow.
 */
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystems.h"
#include "game/core/DataManagerFixture.h"
#include "game/core/records/KnapsackData.h"
#include "game/items/KnapsackManager.h"
#include "game/ui/UIManager.h"

#include <memory>

using engine::GameObject;
using KnapsackModule::KnapsackData;

// Gift-bag requests against a real progress record with a pocket.
class GiftBagRequestTest : public DataManagerFixture {
protected:
    void SetUp() override {
        DataManagerFixture::SetUp();
        engine::InstallUI();
        GameObject::CreateWith<engine::RectTransform>("Canvas")->AddComponent<engine::Canvas>();
        GameObject::Create("UIManager")->AddComponent<UIManager>();
        data = Create();
        data->InitGameModuleData(true);
        // The registered panel is a bare RectTransform without a GiftBagPanel component, so these
        // tests see whether a panel opens but nothing of its content.
        engine::Resources::Register("UIPanel/GiftBagPanel", [] {
            return GameObject::CreateWith<engine::RectTransform>("GiftBagPanel");
        });
        // Drops whatever the set-up logged, so a toast found later comes from the test itself.
        engine::Log::ClearCapture();
    }

    static std::shared_ptr<KnapsackData> Pocket() { return KnapsackModule::KnapsackManager::Knapsack_Pocket; }

    DataManager* data = nullptr;
};

TEST_F(GiftBagRequestTest, ExpansionBagWithAFullyGrownPocketOnlySaysSo) {
    auto pocket = Pocket();
    ASSERT_NE(pocket, nullptr);
    pocket->row = pocket->maxRow;
    EXPECT_EQ(UIManager::ShowGiftBag(RewardType::AddKnapsackGiftBag), nullptr);
    EXPECT_TRUE(engine::Log::Contains("toast: 背包已满"));
    // A null return alone could hide a panel that was created anyway, so its absence is checked
    // too.
    EXPECT_EQ(UIManager::GetExistUIPanel("GiftBagPanel"), nullptr);

    // Other kinds open regardless, and a pocket that can grow gets the offer.
    EXPECT_NE(UIManager::ShowGiftBag(RewardType::GoldGiftBag), nullptr);
    UIManager::HidePnael("GiftBagPanel");
    // One row below the limit is the smallest room for growth, and it is enough to get the offer.
    pocket->row = pocket->maxRow - 1;
    GameObject* bag = UIManager::ShowGiftBag(RewardType::AddKnapsackGiftBag);
    ASSERT_NE(bag, nullptr);
    EXPECT_TRUE(bag->ActiveSelf());
}
