/*
 * Lists creatures in a grid and lets the player take a gold reward for each one met. A row's index
 * ties everything together: it is the position in the creature table, in the saved zooItemBookList
 * and among the grid's cells, so their orders must agree. The saved entry decides the look of the
 * cell, the detail column and the button. InitView redraws the grid, SetMsgPanel the detail column
 * and CheckCell the highlight, and none of them calls the others.
 */
#include "game/ui/ZooItemBookPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/PropData.h"
#include "game/core/SaveType.h"
#include "game/items/KnapsackManager.h"
#include "game/rewards/RewardManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/HudWidgets.h"

#include <algorithm>

using engine::GameObject;
using engine::Transform;
using KnapsackModule::KnapsackManager;
using KnapsackModule::PropID;

namespace {

// Tinting a sprite with this black keeps its outline, at about 0.31 alpha, and hides its colours.
constexpr engine::Color kSilhouette{0, 0, 0, 80.0f / 255.0f};
constexpr engine::Color kFullColour{1, 1, 1, 1};

// The book entry of creature row i: 0 not met, 1 reward waiting, 2 reward taken.
int Entry(int i) {
    if (!DataManager::instance) return 0;
    const auto& book = DataManager::instance->saveModuleData.zooItemBookList;
    // An index past the saved list reads as 0, so a list shorter than the creature table means not
    // met, not an error.
    return i >= 0 && static_cast<std::size_t>(i) < book.size() ? book[static_cast<std::size_t>(i)] : 0;
}

const JsonDataModule::MapAssetsZooData* Creature(int i) {
    const auto& rows = PropData::MapAssetsZooData();
    return i >= 0 && static_cast<std::size_t>(i) < rows.size() ? &rows[static_cast<std::size_t>(i)] : nullptr;
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

void SetIcon(engine::Image* image, const JsonDataModule::MapAssetsZooData& creature, bool known) {
    if (!image) return;
    image->sprite = HudWidgets::Icon(creature.skin);
    image->color = known ? kFullColour : kSilhouette;
}

engine::Image* ChildImage(GameObject* cell, const char* name) {
    Transform* child = cell->GetTransform()->Find(name);
    return child ? child->GetGameObject()->GetComponent<engine::Image>() : nullptr;
}

} // namespace

void ZooItemBookPanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) {
        if (name == kGetButton) OnGetButtonClick();
    });
    CheckCell(0);
    SetMsgPanel(0);
}

void ZooItemBookPanel::OnEnable() {
    Init();
    InitView();
}

GameObject* ZooItemBookPanel::Cell(int i) {
    Transform* cells = grid ? grid->GetTransform() : nullptr;
    if (!cells) return nullptr;
    // Cells are added until index i exists and are reused afterwards: with 3 cells, asking for
    // index 5 adds three more.
    while (cells->ChildCount() <= i)
        if (!engine::Resources::Instantiate(kCellResource, cells)) return nullptr;
    return cells->GetChild(i)->GetGameObject();
}

void ZooItemBookPanel::InitView() {
    const int count = static_cast<int>(PropData::MapAssetsZooData().size());
    for (int i = 0; i < count; ++i) {
        GameObject* cell = Cell(i);
        if (!cell) return;
        cell->name = std::to_string(i);
        const int entry = Entry(i);
        // Creature(i) cannot be null here, since i stays below the size of the same table.
        const auto prop = KnapsackManager::GetPropData(Creature(i)->prop);
        SetIcon(ChildImage(cell, "icon"), *Creature(i), entry != 0);
        SetText(HudWidgets::TextOf(cell->GetTransform()->Find("Text")),
                entry == 0 ? "???" : (prop ? prop->Name() : Creature(i)->name));
        if (Transform* badge = cell->GetTransform()->Find("redPoint"))
            badge->GetGameObject()->SetActive(entry == 1);
        cell->SetActive(true);
    }
}

void ZooItemBookPanel::SetMsgPanel(int index) {
    const auto* creature = Creature(index);
    if (!creature) return;
    // Remembered for OnGetButtonClick, which pays for the creature last shown here; an index
    // outside the table returns above and keeps the old one.
    currentIndex = index;
    const int entry = Entry(index);
    const bool known = entry != 0;
    const auto prop = KnapsackManager::GetPropData(creature->prop);
    SetText(zooName.Get(), known ? (prop ? prop->Name() : creature->name) : "???");
    SetText(atkText.Get(), known ? std::to_string(creature->atkValue) : "???");
    SetText(hpText.Get(), known ? std::to_string(creature->hp) : "???");
    SetText(msgText.Get(), known ? creature->message : "---暂无信息---");
    SetText(cionCountText.Get(), known ? "x" + std::to_string(kRewardGold) : "x??");
    SetIcon(zooMsgIcon.Get(), *creature, known);
    HudWidgets::SetActive(gou.Get(), entry == 2);
    if (!get_bt) return;
    // Only entry 1 can be claimed; 0 and 2 both dim the button and differ in its label.
    SetButtonInteractable(get_bt.Get(), entry == 1);
    SetChildText(get_bt->GetGameObject(), entry == 1 ? "领 取" : entry == 2 ? "已领取" : "未达成");
    if (Transform* badge = get_bt->GetTransform()->Find("redPoint"))
        badge->GetGameObject()->SetActive(entry == 1);
}

void ZooItemBookPanel::OnGetButtonClick() {
    // Besides refusing a second claim, the test for 1 proves that currentIndex lies inside the
    // saved list, since Entry gives 0 otherwise; the indexing below relies on it.
    if (!DataManager::instance || Entry(currentIndex) != 1) return;
    DataManager::instance->saveModuleData.zooItemBookList[static_cast<std::size_t>(currentIndex)] = 2;
    RewardManager::RewardSingle(KnapsackManager::Knapsack_Pocket.get(), {PropID::C_Gold, kRewardGold}, true);
    // Comes after the entry change and the reward call, so the save is not written with the claim
    // still open.
    DataManager::instance->SaveGameData(SaveType::SaveModuleData);
    // The cell's badge and the detail button both depend on the entry, so each view needs a
    // redraw.
    InitView();
    SetMsgPanel(currentIndex);
}

void ZooItemBookPanel::MoveToCurrentZooPos(PropID propID) {
    const auto& rows = PropData::MapAssetsZooData();
    const auto found =
        std::find_if(rows.begin(), rows.end(),
                     [propID](const JsonDataModule::MapAssetsZooData& row) { return row.prop == propID; });
    if (found == rows.end()) return;
    const int k = static_cast<int>(found - rows.begin());
    // The position is passed counting from 1, so table row 0 goes in as 1.
    UIManager::ScrollRectSpecificPosition(grid.Get(), k + 1, kCellsPerRow, scrollRect.Get());
    SetMsgPanel(k);
    CheckCell(k);
}

void ZooItemBookPanel::CheckCell(int index) {
    Transform* cells = grid ? grid->GetTransform() : nullptr;
    if (!cells) return;
    // Every cell is visited, so the earlier selection goes back to norm_Img in the same pass; an
    // index matching no cell leaves none checked.
    for (int i = 0; i < cells->ChildCount(); ++i)
        if (auto* back = cells->GetChild(i)->GetGameObject()->GetComponent<engine::Image>())
            back->SetSprite(i == index ? checked_Img : norm_Img);
}
