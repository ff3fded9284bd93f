#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"

class MountList;

// One roster cell: the kind's icon, "LV.n", the state tag (injured or deployed) and the lock over cells
// beyond the capacity. Its parts are found by name: "img", "lv", "lock_img", "di"/"stateTag".
class MounItemGrid : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    static constexpr const char* kInjuredSprite = "UI/injured";
    static constexpr const char* kDeployedSprite = "UI/qcz";

    engine::Handle<MountList> mountList;
    int index = 0;

    // Shows owned record `index`, or an empty (and maybe locked) cell.
    void Refresh();
    void OnPointerClick(engine::PointerEventData& data) override;
    bool Locked() const;
};
