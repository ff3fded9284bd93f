#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "game/items/Prop.h"

#include <memory>

// On an item icon of a goods pack: a 0.5 s hold opens the item's description beside the icon; a
// click or a drag hides it and starts the hold again.
class PayItem : public engine::Behaviour,
                public engine::IPointerDownHandler,
                public engine::IPointerUpHandler,
                public engine::IDragHandler {
public:
    static constexpr float kHoldSeconds = 0.5f;

    std::shared_ptr<const KnapsackModule::Prop> prop;
    float touchTime = 0;
    bool isCountTime = false;

    void Update() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;

private:
    void HideDescription();
};
