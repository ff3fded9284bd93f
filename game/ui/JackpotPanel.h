#pragma once

#include "engine/core/Handle.h"
#include "game/core/JsonDataModule/LotteryData.h"
#include "game/core/records/PropID.h"
#include "game/ui/UI_Ctrl.h"

#include <string>
#include <vector>

class CameraPicture;
class ModelRoteteCtrl;

namespace engine {
class GameObject;
class Text;
class Transform;
} // namespace engine

// A mystery box's prize list: one row per prize (made from "UI/jackpot_item": "name", "img"), and for
// the selected prize its name, description and three stat rows under `propertyBg` (attack or defence,
// durability, probability), each a label, a bar (the first child of its first child) and "textValue".
// The scene's "UI3DCamera" draws the selected prize turning into the picture `preview`; a drag on the
// picture turns it by hand.
class JackpotPanel : public UI_Ctrl {
public:
    static constexpr const char* kRowResource = "UI/jackpot_item";
    static constexpr const char* kCloseButton = "close_bt";
    static constexpr const char* kCameraObject = "UI3DCamera";
    static constexpr const char* kWeaponGroup = "weaponList";
    static constexpr const char* kEquipmentGroup = "equipmentList";
    static constexpr float valueWidth = 394;
    static constexpr float valueHeight = 30;

    engine::Handle<engine::Transform> items;
    engine::Handle<engine::Text> propName;
    engine::Handle<engine::Text> propMsg;
    engine::Handle<engine::Transform> propertyBg;
    // Sprite names of a row's background: plain and selected.
    std::string item_sprite;
    std::string checked_sprite;
    std::vector<JsonDataModule::LotteryData> lotterData;
    engine::Handle<engine::GameObject> ui3DCamera;
    engine::Handle<ModelRoteteCtrl> currentShowModel;
    engine::Handle<CameraPicture> preview;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateItems(const std::vector<JsonDataModule::LotteryData>& table);
    // Hides the rows past the table and adds rows up to its length; false (and "数据不存在") when empty.
    bool ClipLength(const std::vector<JsonDataModule::LotteryData>& table);
    void UpdatePropMsg(int index);
    // Shows the prize's model in the camera's group of its kind, loading the group when absent.
    void Update3DModel(KnapsackModule::PropID prop);
    void OnRawImgDrag();
    void OnRawImgClick();
    void OnRawImgExit();
    void CloseClick();

private:
    engine::GameObject* Row(int i);
    // Stat row `row`: bar width and number.
    void SetStat(int row, float width, int value);
    // The camera draws only while the panel shows.
    void SetCameraOn(bool on);
};
