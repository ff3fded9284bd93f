#pragma once

#include "engine/core/Handle.h"
#include "game/core/records/PropID.h"
#include "game/ui/UI_Ctrl.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

// The pop-up that announces a creature kind met for the first time. Its examine button ("examine_bt")
// opens the creature book at that kind when the title shows the "new" picture, otherwise the mount
// roster; "close_bt" closes it.
class ZooMsgPanel : public UI_Ctrl {
public:
    static constexpr const char* kExamineButton = "examine_bt";
    static constexpr const char* kCloseButton = "close_bt";

    engine::Handle<engine::Image> panel;
    engine::Handle<engine::Image> scaleImg;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> zooName;
    engine::Handle<engine::Image> title_image;
    // Sprite names of the title.
    std::string titleSprite_new;
    std::string titleSprite;
    KnapsackModule::PropID zooPropID = KnapsackModule::PropID::Null;

    void Awake() override;
    void OnEnable() override;

    void InitView(KnapsackModule::PropID propID, bool isNew);
    void OnExamineClick();
    void OnClose();
};
