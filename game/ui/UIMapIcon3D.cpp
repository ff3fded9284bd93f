/*
 * Puts a flag for a world object on the small map and, when isNavMark is set, a pointer that
 * targets the flag. SetUIMapIcon loads the sprite and builds both through CreateFlag, which reads
 * flgType and isNavMark at that moment, so both must be set beforehand. From then on FixedUpdate
 * keeps re-placing the flag. OnDestroy has to remove both objects itself, because they are
 * parented to the map's nodes and not to this component's object.
 */
#include "game/ui/UIMapIcon3D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/ui/NavMark.h"
#include "game/ui/SmallMap.h"
#include "game/ui/hud/HudWidgets.h"

void UIMapIcon3D::OnEnable() {
    isNavMark = true;
    isRealPos = true;
}

std::string UIMapIcon3D::IconPath(const std::string& name) {
    // "B3" gives "Sprite2D/B3_Lv1", while "gt" stays "Sprite2D/gt".
    return "Sprite2D/" + name + (name.starts_with('B') ? "_Lv1" : "");
}

engine::Color UIMapIcon3D::NavMarkColor(MapFlgType type) {
    switch (type) {
    case MapFlgType::Mission:
        return {1, 0.21568628f, 0.15686275f, 1};
    case MapFlgType::Mission_Vice:
        return engine::Color::green();
    case MapFlgType::Symbol:
        return engine::Color::white();
    case MapFlgType::Home:
    case MapFlgType::Enemy:
        // Home and Enemy share the red that also covers values outside the enum.
        break;
    }
    return engine::Color::red();
}

void UIMapIcon3D::SetUIMapIcon(const std::string& name) {
    sprite = HudWidgets::Icon(IconPath(name));
    if (!sprite) sprite = HudWidgets::Icon("Sprite2D/" + name + "_Lv3");
    CreateFlag(name == kTutorialIcon);
}

void UIMapIcon3D::CreateFlag(bool isTutorial) {
    SmallMap* map = SmallMap::instance.Get();
    // An existing flag ends the call, so a component never holds two at once.
    if (!map || !map->map_img || flg1Icon) return;
    engine::GameObject* flag = engine::Resources::Instantiate(kFlagResource, map->map_img.Get());
    if (!flag) return;
    flg1Icon = engine::RectTransform::From(flag->GetTransform());
    flg2Icon = flag->GetComponentInChildren<engine::Image>(true);
    if (flg2Icon) {
        flg2Icon->sprite = sprite;
        flg2Icon->SetNativeSize();
    }
    const float scale = isTutorial ? 0.25f : 0.5f;
    flag->GetTransform()->SetLocalScale({scale, scale, 1});
    PlaceFlag();
    if (!isNavMark || !map->center) return;
    engine::GameObject* pointer = engine::Resources::Instantiate(kNavMarkResource, map->center.Get());
    if (!pointer) return;
    pointer->GetTransform()->SetLocalScale({0.9f, 0.9f, 1});
    navmarkIcon = pointer->GetComponent<NavMark>();
    if (!navmarkIcon) return;
    navmarkIcon->target = flg1Icon;
    if (navmarkIcon->markImg) navmarkIcon->markImg->color = NavMarkColor(flgType);
}

void UIMapIcon3D::PlaceFlag() {
    const SmallMap* map = SmallMap::instance.Get();
    if (!flg1Icon || !map || !map->map_img) return;
    const engine::Rect rect = map->map_img->GetRect();
    // The image size is read again at each placement, so the point fits the map's current size.
    v = SmallMap::MapPoint(GetTransform()->Position(), {rect.width, rect.height});
    flg1Icon->SetAnchoredPosition(v);
}

void UIMapIcon3D::FixedUpdate() {
    if (isRealPos) PlaceFlag();
}

void UIMapIcon3D::OnDestroy() {
    if (flg1Icon) engine::Object::Destroy(flg1Icon->GetGameObject());
    if (navmarkIcon) engine::Object::Destroy(navmarkIcon->GetGameObject());
}
