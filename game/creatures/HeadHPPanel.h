#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class RectTransform;
class Text;
struct Sprite;
} // namespace engine

class EnemyAI;
class MountAI;

// The health bar floating over a creature or mount, facing the camera. Child 0 is the health view
// (its bar image "value"), child 1 the rebirth countdown shown while a creature lies dead.
class HeadHPPanel : public engine::Behaviour {
public:
    static constexpr float kHideDelay = 3;

    engine::Handle<engine::Text> text;
    std::shared_ptr<const engine::Sprite> redBg;
    std::shared_ptr<const engine::Sprite> blueBg;
    engine::Handle<engine::Text> timeText;
    engine::Handle<engine::Image> countImg;
    engine::Handle<EnemyAI> currentEnemyAI;
    // The full width of the bar.
    float width = 0;
    engine::Handle<engine::Text> state;

    void Awake() override;
    void LateUpdate() override;

    // Shows the creature's level, name and health; with isDeley it hides again 3 s later.
    void UpdateHeadPanel(EnemyAI* enemyAI, bool isDeley);
    // The mount's level, name and health; visibility unchanged.
    void UpdateHeadPanel(const MountAI* mountAI);
    void DeleyHide();
    void HideHeadPanel();
    // At death: the countdown to rebirth, one step a second.
    void ShowResetTimeCount();
    // At rebirth: the health view again, hidden.
    void ResetPanel();
    engine::RectTransform* Bar() const;
    bool Shown() const { return shown; }

private:
    engine::Routine CountDown();
    // Shows the bar with one of its two views.
    void Apply();
    void ShowValues(int lv, const std::string& name, int hp, int maxHp);

    engine::RoutineHandle countDown;
    bool shown = false;
    bool countView = false;
};
