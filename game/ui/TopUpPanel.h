#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace engine {
class ContentSizeFitter;
class Image;
class Text;
} // namespace engine

class PaySingleData;

// The top-up screen, hosted in the system frame's shop strip: the gold page ("goldShop": the gold with
// its "+" and the iron-axe video offer "video_bt") and the goods-pack page ("firstGiftBag": one
// PaySingleData per pack).
class TopUpPanel : public engine::Behaviour {
public:
    static constexpr const char* kAddButton = "add_bt";
    static constexpr const char* kVideoButton = "video_bt";

    engine::Handle<engine::Text> goldText;
    engine::Handle<engine::ContentSizeFitter> goldSizeFitter;
    // The discount-tag sprites, each named after its discount number (the last part of the path).
    std::vector<std::string> off;
    engine::Handle<engine::Image> shopIcon;
    engine::Handle<engine::Text> title;

    void Awake() override;
    void OnEnable() override;

    void UpdateGoldText();
    void AddGoldClick();
    void VideoClick();
    void GetButtonClick(PaySingleData& pack);
    // The tag sprite of that discount; empty when there is none.
    std::string DiscountSprite(double discount) const;
};
