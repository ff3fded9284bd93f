/*
 * Answers the guides' questions from scene components and carries out their marking and item
 * selection through UIManager. The two lookups only read, and turn a missing object or component
 * into an empty answer. Mark and Unmark work as a pair on one target, and SelectItem opens a panel
 * before choosing in its list.
 */
#include "game/ui/SceneGuideWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/PathData.h"
#include "game/creatures/BaseAI.h"
#include "game/creatures/EnemyBorn.h"
#include "game/ui/KnapsackList.h"
#include "game/ui/KnapsackPanel.h"
#include "game/ui/MakePanel.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIMapIcon3D.h"

using KnapsackModule::PropID;

PropID SceneGuideWorld::KindOf(const engine::Transform* creature) const {
    const auto* ai = creature ? creature->GetGameObject()->GetComponent<BaseAI>() : nullptr;
    return ai ? ai->prop : PropID::Null;
}

std::vector<PropID> SceneGuideWorld::SpawnKinds(const engine::Transform* area) const {
    std::vector<PropID> kinds;
    // Gives one kind per entry in the area's own order, repeats kept.
    if (const auto* born = area ? area->GetGameObject()->GetComponent<EnemyBorn>() : nullptr)
        for (const EnemyCount& count : born->enemyBorn)
            kinds.push_back(count.propID);
    return kinds;
}

void SceneGuideWorld::Mark(engine::Transform* target, const std::string& iconName) {
    UIManager::AddUITrace(target, TraceType::Door);
    // The marker is requested on each call but the map icon is added once, so a repeated Mark
    // keeps the first icon's name.
    if (target->GetGameObject()->GetComponent<UIMapIcon3D>()) return;
    target->GetGameObject()->AddComponent<UIMapIcon3D>()->SetUIMapIcon(iconName);
}

void SceneGuideWorld::Unmark(engine::Transform* target) {
    UIManager::RemoveUITrace(target);
    if (auto* icon = target->GetGameObject()->GetComponent<UIMapIcon3D>()) engine::Object::Destroy(icon);
}

void SceneGuideWorld::SelectItem(const std::string& panelName, PropID propID) {
    engine::GameObject* panel = UIManager::ShowCoreSystemPanel(panelName, "");
    if (!panel) return;
    KnapsackList* list = nullptr;
    if (const auto* make = panel->GetComponent<MakePanel>()) list = make->knapsackList.Get();
    // If a panel carried both components, the inventory's pocketList would win.
    if (const auto* knapsack = panel->GetComponent<KnapsackPanel>()) list = knapsack->pocketList.Get();
    if (!list) return;
    list->isSelectFirst = false;
    list->GuideSelectItemGrid(propID);
}
