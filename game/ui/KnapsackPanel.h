#pragma once

#include "engine/core/Handle.h"
#include "game/ui/UI_Ctrl.h"

#include <string>

namespace engine {
class ContentSizeFitter;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

class KnapsackList;

// The inventory screen: the pocket, the equipment column around the character preview, the three
// survival bars with their low-value warning, the combat values and the gold balance.
class KnapsackPanel : public UI_Ctrl {
public:
    static constexpr float kBarWidth = 170;
    // A bar at or below this value warns.
    static constexpr int kWarningValue = 20;
    static constexpr const char* kWarningClip = "property_value_loop";
    static constexpr const char* kCalmClip = "property_value_once";

    engine::Handle<KnapsackList> pocketList;
    engine::Handle<KnapsackList> equipmentList;
    engine::Handle<engine::Transform> hpProgress;
    engine::Handle<engine::Transform> foodProgress;
    engine::Handle<engine::Transform> moistrueProgress;
    engine::Handle<engine::Text> defenseValueText;
    engine::Handle<engine::Text> moveValueText;
    engine::Handle<engine::Text> atkValueText;
    engine::Handle<engine::Text> oppoDefenseValueText;
    engine::Handle<engine::Text> oppoMoveValueText;
    engine::Handle<engine::Text> oppoAtkValueText;
    engine::Handle<engine::GameObject> nativeAd;
    engine::Handle<engine::Image> use_bt;
    engine::Handle<engine::Text> goldText;
    engine::Handle<engine::ContentSizeFitter> goldSizeFitter;
    bool isRide = false;
    int tempHpValue = 0;
    int tempMoistureValue = 0;
    int tempFoodFullValue = 0;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitView();
    void UpdatePlayerProperty();
    void UpdateGoldText();
    void UpdatePlayerBodyStrengthProperty();
    void AddBtnClick();
    void OnButtonClick(const std::string& buttonName);
    // A "+" button of a bar: "HP", "food" or "water".
    void AddProperty(const std::string& name);

private:
    // Draws the bar and, when its value changed since the last time, plays the warning or calm clip.
    void DrawBar(engine::Transform* root, int value, int max, int& lastValue);
    void OnExpansion();
};
