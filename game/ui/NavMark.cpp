/*
 * Places a pointer on a circle round the map's centre and turns it toward the target flag, each
 * frame after the updates. Nothing moves without a target or a map.
 */
#include "game/ui/NavMark.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/SmallMap.h"

#include <cmath>

using engine::Vector2;

void NavMark::Awake() {
    if (GetTransform()->ChildCount() > 0)
        markImg = GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Image>();
    if (const SmallMap* map = SmallMap::instance.Get()) {
        player_img = map->player_img;
        player = map->player;
    }
}

void NavMark::LateUpdate() {
    const SmallMap* map = SmallMap::instance.Get();
    if (!target || !map || !map->map_img) return;
    // The player marker sits at the map's centre, over the picture's scrolled origin.
    const Vector2 toFlag = map->map_img->AnchoredPosition() + target->AnchoredPosition();
    const bool near = toFlag.Magnitude() < showDistance;
    // Hides the child image and not this object, whose LateUpdate must keep running to show it
    // again.
    if (markImg) markImg->GetGameObject()->SetActive(!near);
    if (near) return;
    // A flag at (300, 400) is 500 away, so the pointer sits at (66, 88).
    pos = toFlag.Normalized() * kRimRadius;
    auto* rect = engine::RectTransform::From(GetTransform());
    if (rect) rect->SetAnchoredPosition(pos);
    GetTransform()->SetLocalEulerAngles({0, 0, std::atan2(toFlag.y, toFlag.x) * engine::Mathf::Rad2Deg - 90});
}
