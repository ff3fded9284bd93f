#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class Text;
class Transform;
} // namespace engine

namespace JsonDataModule {
struct PayDataConfigs;
}

class TopUpPanel;

// One goods pack on the top-up screen: its name, message, prices, the first item's picture and count,
// one cell per item under `propList` ("icon", "count"; each icon held shows the item), the discount tag, and
// the claim button (the parent of `price`), which reads "领取(watched/needed)" until the pack is taken
// ("已获取").
class PaySingleData : public engine::Behaviour {
public:
    static constexpr const char* kTaken = "已获取";

    int id = 0;
    engine::Handle<engine::Text> payName;
    engine::Handle<engine::Text> msg;
    engine::Handle<engine::Text> rawPrice;
    engine::Handle<engine::Text> price;
    engine::Handle<engine::Text> count;
    engine::Handle<engine::Image> img;
    engine::Handle<engine::Image> dis_tag;
    engine::Handle<engine::Transform> propList;
    const JsonDataModule::PayDataConfigs* payData = nullptr;
    engine::Handle<TopUpPanel> topUpPanel;
    int videoTimes = 0;
    int currentWatchTimes = 0;

    void Awake() override;
    void OnEnable() override;

    void InitView();
    bool IsTaken() const;
};
