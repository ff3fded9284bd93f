/*
 * Puts a randomly picked tip into a text as soon as the object is enabled, then again after each
 * wait.
 */
#include "game/scene/LoadTips.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/PathData.h"

void LoadTips::OnEnable() {
    if (!text) text = GetComponent<engine::Text>();
    StartRoutine(Rotate());
}

engine::Routine LoadTips::Rotate() {
    while (true) {
        ShowRandomTip();
        co_await engine::WaitForSeconds(kTipSeconds);
    }
}

void LoadTips::ShowRandomTip() {
    if (!text) return;
    const auto& tips = PathData::loadTipsArr;
    // The index fits only if Range leaves out its upper bound, which is the tip count here.
    text->text = tips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(tips.size())))];
    engine::Transform* parent = text->GetTransform()->Parent();
    // Tips differ in length, so a parent that fits its size to its content is laid out again at
    // once.
    if (!parent || !parent->GetGameObject()->GetComponent<engine::ContentSizeFitter>()) return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(parent))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}
