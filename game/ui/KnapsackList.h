#pragma once

#include "engine/core/Handle.h"
#include "game/core/records/ItemGridData.h"
#include "game/core/records/KnapsackData.h"
#include "game/core/records/KnapsackType.h"
#include "game/core/records/PropType.h"
#include "game/ui/UI_Ctrl.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Transform;
struct Sprite;
} // namespace engine

namespace KnapsackModule {
class Prop;
}

class ItemGrid;
class KnapsackListGroup;
class KnapsackPanel;
class MaterialPanel;
class PropGameCtrl;
class PropMsgPanel;

// A scrollable grid of item slots bound to one container: slot i (child i of `group`) shows entry i
// of the shown list. The list is either the container's own slot list (changes write through) or a
// filtered copy whose entries remember their container position in rawIndex. Selecting, using,
// equipping, deleting, splitting and dragging all act through the knapsack manager.
class KnapsackList : public UI_Ctrl {
public:
    static constexpr const char* kUseLabel = "使 用";
    static constexpr const char* kEquipLabel = "装 备";
    static constexpr const char* kUnloadLabel = "卸 下";
    // The recipe container of the crafting screen.
    static constexpr const char* kMakeKnapsackName = "制造台";

    // The screen hosting the list; with a KnapsackPanel the equipment features are active.
    engine::Handle<engine::Transform> parentPanel;
    // Follows the finger while a slot is dragged; shared by the list's slots.
    engine::Handle<engine::Image> currentPropImg;
    std::shared_ptr<const engine::Sprite> unlockItemSprite;
    std::shared_ptr<const engine::Sprite> lockItemSprite;
    std::shared_ptr<const engine::Sprite> checkedSprie;
    engine::Handle<engine::Transform> group;
    engine::Handle<MaterialPanel> materialPanel;
    engine::Handle<PropMsgPanel> propMsgPanel;
    engine::Handle<ItemGrid> currentItemGrid;
    std::shared_ptr<KnapsackModule::KnapsackData> knapsackData;
    KnapsackModule::KnapsackType knapsackType = KnapsackModule::KnapsackType::Pocket;
    std::vector<KnapsackModule::PropType> propTypeArr;
    engine::Handle<PropGameCtrl> propGameCtrl;
    engine::Handle<KnapsackListGroup> knapsackListGroup;
    // Name of the saved container to show; empty: knapsackData as assigned.
    std::string knapsacknName;
    bool isDrag = true;
    bool isSelectFirst = false;
    int selectNum = 0;
    bool isPropUseSoundTime = true;

    // The shown entries.
    std::vector<KnapsackModule::ItemGridData>& PropDataList();
    // The entry shown by slot i, or none past the end.
    KnapsackModule::ItemGridData* EntryAt(int index);
    // The number of entries of the bound container (0 without one): slots at or past it are locked.
    int EntryCount() const;

    void OnEnable() override;
    void Start() override;

    void InitData();
    void InitView();
    void InitItemGridSelect();
    // A new filtered list: the container's items of those categories packed first, then empty entries
    // up to the container's length. Remembers the filter.
    std::vector<KnapsackModule::ItemGridData>
    GetPropDataList(const std::vector<KnapsackModule::PropType>& arr);
    static bool IsPropType(const std::vector<KnapsackModule::PropType>& arr, KnapsackModule::PropType t);
    void UpdateItemGridDatas(const std::vector<KnapsackModule::PropType>& proptypeArr, bool isFirst);
    void UpdateItemGridDatas(bool isFirst);
    void UpdateUseButtonState();
    void OnOkButtonClick();
    void OnSeparateButtonClick();
    void OnDeleteButtonClick();
    // Swaps the selected item into the first equipment-column slot that takes it and dresses it.
    void OnEquipmentUp(KnapsackPanel* kp);
    // Moves the column entry itd back into the pocket (a food stack joins the pocket's stacks, anything
    // else goes to the first empty slot) and undresses it.
    void OnEquipmentDischarge(KnapsackPanel* kp, KnapsackModule::ItemGridData& itd);
    // After a move that changed equipment-column slot `index`, which held `before`: undresses what
    // left, dresses what came, and keeps the hand on the first slot's weapon (bare hands when none).
    void AfterColumnChange(int index, KnapsackModule::PropID before);
    void GuideSelectItemGrid(KnapsackModule::PropID propID);
    void GuideChange(KnapsackModule::PropID propID);
    // Every slot showing the checked sprite gets the unlock sprite.
    void CloseCheckedImages();
    // True when a shown entry holds an item.
    bool CheckEmpty();
    void SetPropUseSoundTimeCall();

    // The slot objects, in order.
    std::vector<ItemGrid*> ItemGrids() const;
    // The hosting screen's KnapsackPanel, or none.
    KnapsackPanel* HostKnapsackPanel() const;
    // Unselects: the selected frame back to the unlock sprite, no current slot, buttons updated.
    void ClearSelection();
    // Selects the slot: details, materials, frame, current list, buttons, event.
    void SelectItemGrid(ItemGrid* itemGrid);
    // Marks the slot as selected in the frames and the shared group.
    void CheckItemGrid(ItemGrid* itemGrid);
    // Every slot redraws itself.
    void RedrawAll();
    // Redraws after the container changed: a filtered view is filtered again first.
    void Refresh();

private:
    // Redraws after an item was removed: the recipe list keeps its filter, others show their own list.
    void ShowAfterChange();
    void ConsumeProp(const KnapsackModule::ItemGridData& entry, const KnapsackModule::Prop& prop);
    // Carries the building of the entry; the entry loses one item when it is put down.
    void UseBuilding(const KnapsackModule::ItemGridData& entry, const KnapsackModule::Prop& prop);
    void MakeSlots();

    bool showsOwnList = true;
    std::vector<KnapsackModule::ItemGridData> filteredList;
};
