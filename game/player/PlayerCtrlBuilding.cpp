// PlayerCtrl: the buildings the player's trigger meets.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "game/building/BuildMananger.h"
#include "game/core/ConstantData.h"
#include "game/core/EventListener.h"
#include "game/core/PathData.h"
#include "game/core/Screens.h"
#include "game/items/MaterialUtils.h"
#include "game/missions/GuidanceMananger.h"
#include "game/missions/MissonGuide.h"
#include "game/player/PlayerCtrl.h"

#include <string>
#include <string_view>

using engine::GameObject;
using KnapsackModule::PropID;

namespace {

// Turns the player's contact with buildings into shared state on BuildMananger and into button
// events. TouchBuildingTag has to run first: it stores the building kind in currentType, which
// EnterBuilding then reads to choose the buttons. EnterBuilding records the object in currentObj,
// and ExitBuilding compares against that record to tell a plain departure from a step into the
// next building. The table below maps tags to kinds; a tag missing from it leaves currentType as
// it was.
struct BuildingTag {
    std::string_view tag;
    BuildingType type;
};
constexpr BuildingTag kBuildingTags[] = {{"Bed", BuildingType::Bed},
                                         {"WaterDevice", BuildingType::WaterDevice},
                                         {"WorkBench", BuildingType::WorkBench},
                                         {"Furnace", BuildingType::Furnace},
                                         {"CampingFrame", BuildingType::CampingFrame},
                                         {"Storage", BuildingType::Storage},
                                         {"Warehouse", BuildingType::Warehouse},
                                         {"Cropland", BuildingType::Cropland},
                                         {"B_Rail_Upgrade", BuildingType::Rail},
                                         {"House", BuildingType::House}};

bool OnBuildingLayer(const GameObject* object) {
    return object->layer == engine::LayerMask::NameToLayer("Building");
}

bool MissionAsks(PropID propID) {
    return MissonGuide::instance && MissonGuide::instance->currentMissonData &&
           MissonGuide::instance->currentMissonData->missionPropID == propID;
}

// The tilling offer for an untilled field while the guided mission asks for one.
void OfferTilling(const GameObject* plot) {
    // MissionAsks is false when there is no guide or no current mission, so outside guidance
    // touching a field offers nothing.
    if (plot->name != PathData::B_Cropland_Notdp || !MissionAsks(PropID::B_Cropland)) return;
    const std::string offer =
        "是否花费" + std::to_string(ConstantData::UnLockCroplandPrice) + "金币开垦这块农田？";
    auto endGuide = [] {
        if (MissonGuide::instance) MissonGuide::instance->ExitGuide();
    };
    // The first callback only ends the guide; the second tills the field and then ends it.
    // endGuide is copied into the second because the panel can run it after this function has
    // returned.
    Screens::Get().ShowPopUpPanel(PopUpType::HINT, offer, endGuide, [endGuide] {
        BuildMananger* build = BuildMananger::instance.Get();
        // The field is read from currentObj when the callback runs, since EnterBuilding sets it
        // only after this offer is raised. It is identified by its sibling index, so the first
        // field under its parent is 0.
        if (build && build->currentObj)
            build->UnLockCropland(build->currentObj->GetTransform()->GetSiblingIndex());
        endGuide();
    });
}

} // namespace

void PlayerCtrl::TouchBuildingTag(GameObject* other) {
    BuildMananger* build = BuildMananger::instance.Get();
    if (!build) return;
    for (const BuildingTag& entry : kBuildingTags)
        if (other->tag == entry.tag) build->currentType = entry.type;
    if (other->CompareTag("Cropland")) OfferTilling(other);
}

// An object off the building layer also yields true, so that OnTriggerEnter can go on to its
// portal check.
bool PlayerCtrl::EnterBuilding(GameObject* other) {
    BuildMananger* build = BuildMananger::instance.Get();
    if (!build || !OnBuildingLayer(other)) return true;
    if (build->isPickUp) return false;
    build->currentObj = other;
    // A bed gets both buttons, a rail or cropland only the interaction button, and a house only
    // the move button.
    if (!other->CompareTag("B_Rail_Upgrade") && !other->CompareTag("Cropland"))
        EventListener::Dispatch(PathData::Event_UpdateMoveButtonUpActive, true);
    if (build->currentType != BuildingType::House)
        EventListener::Dispatch(PathData::Event_UpdateInteractiveButtonUpActive, true);
    if (MaterialUtils::instance) MaterialUtils::instance->Add3DOutline(other);
    // Walking into the pen while the guided mission asks for it opens its upgrade.
    if (other->name == "B_Rail_Upgrade" && MissionAsks(PropID::B_Rail)) Screens::Get().ShowUpgradePanel();
    return true;
}

void PlayerCtrl::ExitBuilding(GameObject* other) {
    if (!OnBuildingLayer(other)) return;
    if (MaterialUtils::instance) MaterialUtils::instance->Remove3DOutline(other);
    // Walking straight into the next building enters it before leaving this one: its buttons stay.
    const BuildMananger* build = BuildMananger::instance.Get();
    // Example: the player stands in A and touches B, so currentObj becomes B. Leaving A then stops
    // here with only A's outline removed; leaving B later matches currentObj and hides the
    // buttons.
    if (build && !build->isPickUp && build->currentObj && build->currentObj.Get() != other) return;
    EventListener::Dispatch(PathData::Event_UpdateInteractiveButtonUpActive, false);
    // Step 12 hides the finger whatever currentStep is; step 11 keeps it while currentStep is 6.
    const int step = GuidanceMananger::GuideStep();
    if (GuidanceMananger::instance &&
        (step == 12 || (step == 11 && GuidanceMananger::instance->currentStep != 6)))
        GuidanceMananger::instance->HideFinger();
    EventListener::Dispatch(PathData::Event_UpdateMoveButtonUpActive, false);
}
