/*
 * Draws the mount's health and icon and switches their panel on or off, working outward from one
 * handle: the first child of hud.mountProgress is the fill, and its parent is the panel that also
 * holds "icon".
 */
#include "game/ui/hud/HudMountBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/GamePanel.h"
#include "game/ui/hud/HudWidgets.h"

void HudMountBar::UpdateMountProgress(float currentHp, float maxHp) {
    engine::RectTransform* bar = hud.mountProgress.Get();
    if (!bar || bar->ChildCount() == 0 || maxHp <= 0) return;
    auto* fill = dynamic_cast<engine::RectTransform*>(bar->GetChild(0));
    if (!fill) return;
    // Negative health counts as 0, so the fill never gets a negative width; 30 of 120 gives a
    // quarter of kMountBarWidth. The guard above keeps maxHp from being a zero divisor.
    const float filled = engine::Mathf::Max(currentHp, 0.0f) / maxHp * GamePanel::kMountBarWidth;
    fill->SetSizeDelta({filled, fill->SizeDelta().y});
}

void HudMountBar::UpdateMountIcon(const std::string& path) {
    engine::Transform* panel = hud.mountProgress ? hud.mountProgress->Parent() : nullptr;
    engine::Transform* icon = panel ? panel->Find("icon") : nullptr;
    if (auto* image = icon ? icon->GetGameObject()->GetComponent<engine::Image>() : nullptr)
        image->sprite = HudWidgets::Icon(path);
}

void HudMountBar::ShowMountPanel(bool show) {
    if (hud.mountProgress && hud.mountProgress->Parent())
        hud.mountProgress->Parent()->GetGameObject()->SetActive(show);
}
