#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "game/ui/UI_Ctrl.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace KnapsackModule {
class Prop;
}

// An item's name, text, where to get it and three values, placed beside a screen position so that it
// opens toward the middle of the screen. Each value text has two child icons: child 0 for the
// consumable meaning (health, fullness, water), child 1 for the weapon and armour meaning.
class DescriptionPanel : public UI_Ctrl {
public:
    // The screen size in pixels when the panel was created.
    engine::Vector2 screenScale;
    engine::Handle<engine::Text> propName;
    engine::Handle<engine::Text> propMsg;
    engine::Handle<engine::Text> getMsg;
    engine::Handle<engine::Text> hpMsg;
    engine::Handle<engine::Text> foodFullMsg;
    engine::Handle<engine::Text> moistureMsg;
    engine::Handle<engine::Image> propImg;

    void Awake() override;
    // Fills the panel for the item and centres it beside pos (pixels, origin bottom left).
    void ShowProp(const KnapsackModule::Prop& prop, engine::Vector2 pos);

private:
    void ShowValues(int hp, int foodFull, int moisture, bool consumableIcons);
    void PlaceBeside(engine::Vector2 pos);
};
