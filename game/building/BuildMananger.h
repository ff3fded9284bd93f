#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/building/BuildingType.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

// Placing, moving, rotating and deleting buildings. This is the part the game screen and the player
// reach: the touched building and the two modes. Until the scene creates a manager, `instance` is
// empty and the building buttons of the game screen do nothing.
class BuildMananger : public engine::Behaviour {
public:
    static inline engine::Handle<BuildMananger> instance;

    // The kind of the building the player last touched.
    BuildingType currentType = BuildingType::House;
    // The carried building, or the building the player stands at.
    engine::Handle<engine::GameObject> currentObj;
    // Free building mode.
    bool isDIY = false;
    // A building is being carried.
    bool isPickUp = false;

    void Awake() override;
    void OnDestroy() override;

    // The pieces of free building mode, each a button of the building panel.
    static constexpr std::array<std::string_view, 6> kPieces = {
        "Roof_Metal", "Wall_Wood", "Doorway_Wood", "Window Frame_Wood", "Floor_Wood", "Stairs_Wood"};
    static bool IsPieceName(std::string_view name);

    // Starts carrying a new building or piece of that model name.
    void CreateBuilding(const std::string& name);
    // Leaves free building mode and stops carrying.
    void CancelClick();
    // Picks up the building the player stands at.
    void ChoseBuilding();
    void PutDownBuilding();
    // Gives up carrying: the building goes back where it was.
    void PutDownOnOri();
    void RotateBuilding();
    void SwitchBuildingModel();
    void SwitchDeleteModel();
    void DeleteBuild();
    // Tills the cropland at that index among the croplands, for gold.
    void UnLockCropland(int index);
};
