/*
 * Copies three current and maximum values from the save record into bars when the page is enabled.
 * Nothing here listens for later changes, so the bars keep those values until UpdatePlayerProperty
 * runs again. The drawing helper is static and needs only a bar root.
 */
#include "game/ui/PageContent_2.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"

#include <string>

void PageContent_2::OnEnable() {
    InitView();
}

void PageContent_2::InitView() {
    UpdatePlayerProperty();
}

void PageContent_2::UpdatePlayerProperty() {
    if (!DataManager::instance) return;
    const SaveModuleData& save = DataManager::instance->saveModuleData;
    DrawBar(hpProgress.Get(), save.hpValue, save.maxHpValue, kFullWidth);
    DrawBar(foodProgress.Get(), save.foodFullValue, save.maxFoodFullValue, kFullWidth);
    DrawBar(moistrueProgress.Get(), save.moistureValue, save.maxMoistureValue, kFullWidth);
}

void PageContent_2::DrawBar(engine::Transform* root, int value, int max, float fullWidth) {
    if (!root) return;
    if (engine::Transform* fill = root->Find("value")) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(fill)) {
            // A maximum of zero or less gives an empty bar instead of a division by zero. With 40
            // of 100 and a width of 275 the share is 0.4 and the fill becomes 110 wide; a value
            // above the maximum is not capped.
            const float share = max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0;
            rect->SetSizeDelta({engine::Mathf::Round(share * fullWidth), rect->SizeDelta().y});
        }
    }
    if (engine::Transform* label = root->Find("progress"))
        if (auto* text = label->GetGameObject()->GetComponent<engine::Text>())
            text->text = std::to_string(value) + "/" + std::to_string(max);
}
