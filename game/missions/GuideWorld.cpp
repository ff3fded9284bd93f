/*
 * Fallback answers for the guides and the switch that replaces them: Get hands out plainWorld,
 * which knows no kinds and just logs, until Install points at another object.
 */
#include "game/missions/GuideWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/records/EnumNames.h"

namespace {

GuideWorld plainWorld;
GuideWorld* installedWorld = &plainWorld;

} // namespace

KnapsackModule::PropID GuideWorld::KindOf(const engine::Transform*) const {
    return KnapsackModule::PropID::Null;
}

std::vector<KnapsackModule::PropID> GuideWorld::SpawnKinds(const engine::Transform*) const {
    return {};
}

void GuideWorld::Mark(engine::Transform* target, const std::string& iconName) {
    engine::Log::Info("no screens: mark " + target->GetGameObject()->name + " " + iconName);
}

void GuideWorld::Unmark(engine::Transform*) {}

void GuideWorld::SelectItem(const std::string& panelName, KnapsackModule::PropID propID) {
    engine::Log::Info("no screens: panel " + panelName + " " + std::string(EnumName(propID)));
}

GuideWorld& GuideWorld::Get() {
    return *installedWorld;
}

// Keeps the address alone, with no copy and no ownership, so the installed object has to outlive
// each later Get.
void GuideWorld::Install(GuideWorld& world) {
    installedWorld = &world;
}
