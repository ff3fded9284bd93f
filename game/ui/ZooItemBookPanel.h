#pragma once

#include "engine/core/Handle.h"
#include "game/core/records/PropID.h"
#include "game/ui/UI_Ctrl.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class GridLayoutGroup;
class Image;
class ScrollRect;
class Text;
class Transform;
} // namespace engine

// The creature book, hosted in the system frame's 图鉴 tab: one cell per creature row (made from
// "UI/zoo_book_item", four to a row), a detail column for the selected kind and its one-time reward
// of 50 gold. Kinds not met yet show as silhouettes with "???".
class ZooItemBookPanel : public UI_Ctrl {
public:
    static constexpr const char* kCellResource = "UI/zoo_book_item";
    static constexpr const char* kGetButton = "get_bt";
    static constexpr int kRewardGold = 50;
    static constexpr int kCellsPerRow = 4;

    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::GridLayoutGroup> grid;
    engine::Handle<engine::Text> atkText;
    engine::Handle<engine::Text> hpText;
    engine::Handle<engine::Text> msgText;
    engine::Handle<engine::Text> zooName;
    engine::Handle<engine::Image> zooMsgIcon;
    engine::Handle<engine::Button> get_bt;
    engine::Handle<engine::Text> cionCountText;
    engine::Handle<engine::GameObject> gou;
    // Sprite names of a cell's background: plain and selected.
    std::string norm_Img;
    std::string checked_Img;
    int currentIndex = 0;

    void Awake() override;
    void OnEnable() override;

    void InitView();
    void SetMsgPanel(int index);
    void OnGetButtonClick();
    void MoveToCurrentZooPos(KnapsackModule::PropID propID);
    // Gives every cell the plain background and cell `index` the selected one.
    void CheckCell(int index);

private:
    // Cell i, made from the template resource when there is none.
    engine::GameObject* Cell(int i);
};
