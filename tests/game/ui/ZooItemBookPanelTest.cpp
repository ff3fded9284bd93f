/*
 * Follows a creature kind through the book: unmet and darkened, met with a reward to claim, then
 * claimed. Recording a first kill raises a pop-up, and its examine button leads to the book inside
 * the core system frame, scrolled to that kind. The tests read the grid cells, the detail area and
 * the save on disk together, since all three must agree on the kind's state.
 */
#include "game/ui/ZooItemBookPanel.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "game/ui/CoreSystemPanel.h"
#include "game/ui/RewardsFixture.h"
#include "game/ui/ZooMsgPanel.h"
#include "tests/support/ScreenLayout.h"

#include <string>

namespace {

// The same number serves as the cell's position in the grid and as the index into zooItemBookList,
// so the tests depend on all of them sharing one order.
constexpr int kRaptor = 2; // the creature table's row of 迅猛龙

class ZooItemBookPanelTest : public RewardsFixture {
protected:
    ZooItemBookPanel* Open() {
        engine::GameObject* screen = UIManager::ShowCoreSystemPanel(PathData::ZooItemBookPanel, "");
        Frames(2);
        return screen ? screen->GetComponent<ZooItemBookPanel>() : nullptr;
    }
    static engine::Transform* Cell(const ZooItemBookPanel& book, int i) {
        return book.grid->GetTransform()->GetChild(i);
    }
    static std::string CellText(const ZooItemBookPanel& book, int i) {
        return Cell(book, i)->Find("Text")->GetGameObject()->GetComponent<engine::Text>()->text;
    }
    static std::string Label(const ZooItemBookPanel& book) {
        return book.get_bt->GetTransform()->Find("Text")->GetGameObject()->GetComponent<engine::Text>()->text;
    }
    static bool Shown(engine::Transform* object) { return object->GetGameObject()->ActiveSelf(); }
    // Null both when the window was never created and when it exists but is hidden, so one check
    // covers "not shown" in either case.
    ZooMsgPanel* PopUp() {
        engine::GameObject* panel = UIManager::GetExistUIPanel(PathData::ZooMsgPanel);
        return panel && panel->ActiveSelf() ? panel->GetComponent<ZooMsgPanel>() : nullptr;
    }
};

TEST_F(ZooItemBookPanelTest, AKindNotMetShowsAsASilhouetteWithNothingToClaim) {
    ZooItemBookPanel* book = Open();
    ASSERT_NE(book, nullptr);
    ASSERT_EQ(book->grid->GetTransform()->ChildCount(), 23);
    EXPECT_EQ(CellText(*book, kRaptor), "???");
    const auto* icon = Cell(*book, kRaptor)->Find("icon")->GetGameObject()->GetComponent<engine::Image>();
    // The silhouette is a tint, not another picture: red is 0 and alpha is 80 of 255, about 0.31.
    EXPECT_NEAR(icon->color.a, 80.0f / 255.0f, 1e-4f);
    EXPECT_EQ(icon->color.r, 0);
    EXPECT_NE(icon->sprite, nullptr) << "the silhouette is the kind's own picture, darkened";
    ASSERT_TRUE(Tap(Cell(*book, kRaptor)->GetGameObject()->GetComponent<engine::Image>()));
    EXPECT_EQ(book->currentIndex, kRaptor);
    EXPECT_EQ(book->zooName->text, "???");
    EXPECT_EQ(book->atkText->text, "???");
    EXPECT_EQ(book->hpText->text, "???");
    EXPECT_EQ(book->msgText->text, "---暂无信息---");
    EXPECT_EQ(book->cionCountText->text, "x??");
    EXPECT_EQ(Label(*book), "未达成");
    EXPECT_FALSE(book->get_bt->Interactable());
    EXPECT_FALSE(book->gou->ActiveSelf());
    const int gold = OnDisk().gold;
    // Goes past the disabled button to the handler itself, which must leave both the gold and the
    // kind's record of 0 untouched.
    book->OnGetButtonClick();
    EXPECT_EQ(OnDisk().gold, gold);
    EXPECT_EQ(OnDisk().zooItemBookList[kRaptor], 0);
}

TEST_F(ZooItemBookPanelTest, AFirstKillAnnouncesTheKindOnceAndTheRewardIsPaidOnce) {
    // True means the kind was new. The same call also opens the pop-up, which is why nothing else
    // is done before looking for it.
    EXPECT_TRUE(dataManager->UpdateZooItemBookData(PropID::Z_Velociraptor));
    ZooMsgPanel* popUp = PopUp();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->zooName->text, "迅猛龙");
    EXPECT_EQ(popUp->zooPropID, PropID::Z_Velociraptor);
    EXPECT_NE(popUp->icon->sprite, nullptr);
    popUp->OnClose();
    // Gives the window time to finish closing before it is expected to be gone.
    RunFor(0.5f);
    EXPECT_EQ(PopUp(), nullptr);
    // A second kill of the same kind changes nothing and shows nothing.
    EXPECT_FALSE(dataManager->UpdateZooItemBookData(PropID::Z_Velociraptor));
    EXPECT_EQ(PopUp(), nullptr);

    ZooItemBookPanel* book = Open();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(CellText(*book, kRaptor), "迅猛龙");
    EXPECT_TRUE(Shown(Cell(*book, kRaptor)->Find("redPoint")));
    // The first kind has not been met, so it has nothing to claim and shows no red dot.
    EXPECT_FALSE(Shown(Cell(*book, 0)->Find("redPoint")));
    book->SetMsgPanel(kRaptor);
    EXPECT_EQ(book->atkText->text, "10");
    EXPECT_EQ(book->hpText->text, "200");
    EXPECT_EQ(book->cionCountText->text, "x50");
    EXPECT_EQ(Label(*book), "领 取");
    EXPECT_TRUE(Shown(book->get_bt->GetTransform()->Find("redPoint")));
    // Read from disk rather than memory, so the comparison below also proves that the payment was
    // saved: 50 more, the amount shown as x50.
    const int gold = OnDisk().gold;
    ASSERT_TRUE(Tap(book->get_bt.Get()));
    EXPECT_EQ(OnDisk().gold, gold + 50);
    // A record of 2 marks the reward as claimed. This was the only kind met, so the number of
    // rewards waiting drops to 0.
    EXPECT_EQ(OnDisk().zooItemBookList[kRaptor], 2);
    EXPECT_EQ(dataManager->GatZooItemBookToReceiveCount(), 0);
    EXPECT_EQ(Label(*book), "已领取");
    EXPECT_FALSE(book->get_bt->Interactable());
    EXPECT_TRUE(book->gou->ActiveSelf());
    EXPECT_FALSE(Shown(Cell(*book, kRaptor)->Find("redPoint")));
    // The second press, even past the dimmed button, pays nothing.
    book->OnGetButtonClick();
    EXPECT_EQ(OnDisk().gold, gold + 50);
}

TEST_F(ZooItemBookPanelTest, ExaminingTheNewKindOpensTheBookAtItsRow) {
    dataManager->UpdateZooItemBookData(PropID::Z_CyclopiaFreak);
    ASSERT_NE(PopUp(), nullptr);
    RunFor(0.5f); // the window scales in
    // Taps the button by its path in the window, so the scaling must be over first for the tap to
    // land on it.
    ASSERT_TRUE(Tap(std::string(PathData::ZooMsgPanel) + "/scaleImg/" + ZooMsgPanel::kExamineButton));
    EXPECT_EQ(PopUp(), nullptr);
    RunFor(0.3f);
    engine::GameObject* frame = UIManager::GetExistUIPanel(PathData::UIPanel_CoreSystemPanel);
    ASSERT_NE(frame, nullptr);
    // The book is not a top-level screen here; it is reached through the frame that hosts it.
    engine::GameObject* screen = frame->GetComponent<CoreSystemPanel>()->HostedPanel();
    ASSERT_NE(screen, nullptr);
    auto* book = screen->GetComponent<ZooItemBookPanel>();
    ASSERT_NE(book, nullptr);
    // The 21st kind is on the sixth and last row of four: the grid has scrolled down to it.
    EXPECT_EQ(book->currentIndex, 20);
    EXPECT_EQ(book->zooName->text, "独眼巨怪");
    // A vertical position of 0 is the bottom of the scroll range. Index 20 in rows of four gives
    // 20 / 4 = 5, the sixth row, and 23 kinds fill no more than six.
    EXPECT_LT(book->scrollRect->VerticalNormalizedPosition(), 0.05f);
    // Lets a frame pass after the scrolling before the rectangles are measured. The checks below
    // allow one unit of rounding at each edge.
    Frames(1);
    const engine::Rect view = ScreenLayout::ScreenRect(book->scrollRect->GetGameObject());
    const engine::Rect cell = ScreenLayout::ScreenRect(Cell(*book, 20)->GetGameObject());
    EXPECT_GE(cell.y, view.y - 1);
    EXPECT_LE(cell.y + cell.height, view.y + view.height + 1);
    // Back up to the 9th kind, on the third row.
    book->MoveToCurrentZooPos(PropID::Z_Megalodon);
    Frames(1);
    EXPECT_EQ(book->currentIndex, 8);
    const engine::Rect ninth = ScreenLayout::ScreenRect(Cell(*book, 8)->GetGameObject());
    EXPECT_GE(ninth.y, view.y - 1);
    EXPECT_LE(ninth.y + ninth.height, view.y + view.height + 1);
    // Selecting a third time shows that the mark moves: cell 8, selected just before, must have
    // lost the checked picture, and cell 20 must be the only one with it.
    book->MoveToCurrentZooPos(PropID::Z_CyclopiaFreak);
    const auto checked = engine::SpriteRegistry::Find(book->checked_Img);
    for (int i = 0; i < book->grid->GetTransform()->ChildCount(); ++i)
        EXPECT_EQ(Cell(*book, i)->GetGameObject()->GetComponent<engine::Image>()->sprite == checked, i == 20)
            << i;
}

TEST_F(ZooItemBookPanelTest, ExaminingFromTheOtherTitleOpensTheMountRoster) {
    UIManager::ShowZooMsgPanel(PropID::Z_Velociraptor, false);
    ZooMsgPanel* popUp = PopUp();
    ASSERT_NE(popUp, nullptr);
    // The title picture decides where examining leads. With this one in place, the same handler
    // that opened the book above hosts the mount panel instead.
    popUp->title_image->SetSprite(popUp->titleSprite);
    popUp->OnExamineClick();
    EXPECT_EQ(PopUp(), nullptr);
    engine::GameObject* frame = UIManager::GetExistUIPanel(PathData::UIPanel_CoreSystemPanel);
    ASSERT_NE(frame, nullptr);
    engine::GameObject* hosted = frame->GetComponent<CoreSystemPanel>()->HostedPanel();
    ASSERT_NE(hosted, nullptr);
    EXPECT_EQ(hosted->name, PathData::UIPanel_MountPanel);
}

} // namespace
