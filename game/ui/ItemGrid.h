#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "game/core/records/EquipmentGridData.h"
#include "game/core/records/ItemGridData.h"
#include "game/items/KnapsackManager.h"
#include "game/items/Prop.h"

#include <memory>
#include <optional>

namespace engine {
class Image;
class Material;
class ScrollRect;
class Text;
class Transform;
} // namespace engine

class KnapsackList;

// One slot of a KnapsackList (child `sibling index` of the list's group): draws entry i of the list,
// selects on a click, shows the description after a 0.5 s press and moves its item by dragging onto
// another slot. Drags are also handed to the list's scroll view so a swipe scrolls the grid.
class ItemGrid : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IInitializePotentialDragHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    static constexpr float kLongPressSeconds = 0.5f;
    static constexpr float kCountY = -44.0f;
    static constexpr float kCountYWithoutHp = -48.5f;
    static constexpr const char* kGrayMaterial = "Effect/myGrayMaterial";

    // An item definition with the view the knapsack manager's drop rules read.
    struct View {
        std::unique_ptr<KnapsackModule::Prop> prop;
        KnapsackModule::KnapsackManager::GridView grid;
    };

    engine::Handle<engine::Image> item;
    engine::Handle<engine::Image> img;
    engine::Handle<engine::Text> count;
    engine::Handle<engine::Image> hpValueImg;
    engine::Handle<engine::Image> hp;
    engine::Handle<engine::Transform> p_name;
    engine::Handle<KnapsackList> knapsackList;
    engine::Handle<engine::Image> currentPropImg;
    float hpValueWidth = 0;
    bool isDown = false;
    bool isDragReturn = false;
    float touchTime = 0;
    float dragTime = 0;
    int touchID = 0;
    bool isCountTime = false;
    engine::Handle<engine::ScrollRect> scroll;
    std::shared_ptr<engine::Material> grayImgMaterial;
    // What the slot accepts, on the slots of the equipment column.
    std::optional<KnapsackModule::EquipmentGridData> equipmentGridData;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // The owning list: the one two levels up (slot, group, list).
    KnapsackList* List();
    int Index() const;
    void InitView();
    void HideData();
    // The shown entry, or none past the end of the list.
    KnapsackModule::ItemGridData* GetItemGridData();
    // A new definition of the entry's item, or none (past the end, empty or unknown).
    std::unique_ptr<KnapsackModule::Prop> GetPropData();
    View GetView();
    void ReseteItem();
    void MoveFinger();

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;
    void OnInitializePotentialDrag(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

private:
    void DrawItem(const KnapsackModule::ItemGridData& entry, const KnapsackModule::Prop& prop);
    void DrawRecipe(KnapsackList& list, KnapsackModule::PropID propID);
    void SetCountY(float y);
    void ShowChild(const char* name, bool isShow);
    // The first drag step of a press: the floating icon appears and the fitting equipment slots light.
    void BeginCarry(KnapsackList& list);
    void Drop(KnapsackList& list, ItemGrid* target);
    // The cell lies in the taming screen.
    bool InTamingPanel() const;
    void DrawGuideHooks(KnapsackModule::PropID propID);
    void ClickGuideHooks(KnapsackModule::PropID propID);
    void DropGuideHooks(KnapsackModule::PropID propID, ItemGrid* target);
};
