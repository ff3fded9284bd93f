#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/ui/MapFlgType.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class RectTransform;
struct Sprite;
} // namespace engine

class NavMark;

// A world object's flag on the small map, with a pointer at the map's rim while the flag is out of
// sight. The flag follows the object while isRealPos and goes with the component.
class UIMapIcon3D : public engine::Behaviour {
public:
    static constexpr const char* kFlagResource = "UI/flg";
    static constexpr const char* kNavMarkResource = "UI/navMarkIcon";
    static constexpr const char* kTutorialIcon = "gt";

    MapFlgType flgType = MapFlgType::Home;
    std::shared_ptr<const engine::Sprite> sprite;
    bool isGlint = false;
    bool isNavMark = false;
    bool isRealPos = false;
    engine::Handle<NavMark> navmarkIcon;
    engine::Handle<engine::RectTransform> flg1Icon;
    engine::Handle<engine::Image> flg2Icon;
    engine::Vector2 v;

    void OnEnable() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // Flags the object with the icon "Sprite2D/<name>" (buildings "<name>_Lv1"; "<name>_Lv3" when
    // that one is missing).
    void SetUIMapIcon(const std::string& name);
    // The icon path of a flag name, before the "_Lv3" fallback.
    static std::string IconPath(const std::string& name);
    static engine::Color NavMarkColor(MapFlgType type);

private:
    void CreateFlag(bool isTutorial);
    void PlaceFlag();
};
