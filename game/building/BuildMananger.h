#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/building/BuildingConstraints.h"
#include "game/building/BuildingType.h"
#include "game/building/ColorStyle.h"
#include "game/core/BuildData.h"
#include "game/core/JsonDataModule/BuildUpgradeData.h"
#include "game/player/ViewState.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Material;
class NavMeshObstacle;
class Transform;
struct RaycastHit;
struct Sprite;
} // namespace engine

// Puts buildings into the world and keeps them in the save: camp buildings carried from an item list,
// the snapping pieces of free building mode, moving, rotating and deleting, the saved buildings at
// start, the croplands and the native buildings' levels.
class BuildMananger : public engine::Behaviour {
public:
    // The item list a new building was taken from: the item chosen there, and taking one of it from
    // the pocket (the list redraws itself).
    struct ItemList {
        KnapsackModule::PropID propID = KnapsackModule::PropID::Null;
        std::function<void()> takeOne;
    };

    static inline engine::Handle<BuildMananger> instance;

    engine::Handle<engine::Transform> oriParent;
    engine::Vector3 oriPos;
    // The heading the carried object had when it was picked up.
    engine::Vector3 oriRot;
    ColorStyle currentColor = ColorStyle::Normal;
    // The kind of the building the player last touched.
    BuildingType currentType = BuildingType::House;
    // The carried building, or the building the player stands at.
    engine::Handle<engine::GameObject> currentObj;
    bool canPut = false;
    bool isPickUp = false;
    engine::Handle<engine::NavMeshObstacle> meshObstacle;
    std::optional<ItemList> currentList;
    engine::Handle<engine::Transform> buildingsPool;
    BuildingConstraints buildingConstraints{*this};
    bool isDIY = false;
    bool isDeleteModel = false;
    engine::Handle<engine::GameObject> rayTargetObj;
    bool isRotate = false;
    std::shared_ptr<const engine::Sprite> selectedImg;
    std::shared_ptr<const engine::Sprite> normalImg;
    // The scene's parents: placed buildings, the croplands and the native buildings.
    engine::Handle<engine::Transform> buildings;
    engine::Handle<engine::Transform> croplands;
    engine::Handle<engine::Transform> nativeBuildings;

    // Every aiming ray is this long.
    static constexpr float kRayLength = 10;
    static constexpr int kPieceWood = 5;
    static constexpr int kYieldSeconds = 120;
    static constexpr int kWaterSeconds = 180;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The pieces of free building mode, each a button of the building panel.
    static constexpr std::array<std::string_view, 6> kPieces = {
        "Roof_Metal", "Wall_Wood", "Doorway_Wood", "Window Frame_Wood", "Floor_Wood", "Stairs_Wood"};
    static bool IsPieceName(std::string_view name);

    // The ray from the main camera through the crosshair (the screen centre), kRayLength long.
    static bool AimRay(std::uint32_t layerMask, engine::RaycastHit& hit);

    void CreateBuilding(const std::string& name);
    // Starts carrying `obj`; without one, the building the player stands at.
    void ChoseBuilding(engine::GameObject* obj, std::optional<ItemList> list = {});
    void ChoseBuilding() { ChoseBuilding(nullptr); }
    void PutDownBuilding();
    // Gives up carrying: the building goes back where and how it was.
    void PutDownOnOri();
    void RotateBuilding();
    void SwitchBuildingModel();
    void SwitchDeleteModel();
    void CancelClick();
    void DeleteBuild();
    std::shared_ptr<BuildData> SaveBulidData(engine::GameObject* build, KnapsackModule::PropID propID);
    void UnLockAutoYieldPos(const BuildData& buildData, int index);
    void UnLockCropland(int index);
    void UpdateCropland();
    void UpdateRail();
    static int GetNativeBuildLv(KnapsackModule::PropID propID);
    static std::optional<JsonDataModule::BuildUpgradeData>
    GetNativeBuildUpgradeData(KnapsackModule::PropID propID, bool isAddLv);
    // Tints the materials (none: the carried object's model, else the delete target's).
    void SetColor(std::vector<std::shared_ptr<engine::Material>> materials, ColorStyle color);
    // The own materials of the object's model (its last child).
    static std::vector<std::shared_ptr<engine::Material>> ModelMaterials(engine::GameObject* object);

    // The position in the save's building list of the record the building carries; -1 without one.
    static int BuildIndexOf(const engine::GameObject* building);
    // The record at that position of the save's building list, or none.
    static BuildData* BuildRecordAt(int index);

    // Whether the record stands at that place (within 0.01).
    static bool SamePlace(const BuildData& record, engine::Vector3 at);

private:
    void LoadBuildings();
    void UpdateBulidPos();
    void UpdateDeleteRay();
    void SwitchCamera(ViewState viewState);
    bool InBuildingView() const;
    void SetPieceButton(const std::string& name, bool selected);
    void SetCollidersEnabled(engine::GameObject* object, bool enabled);
};
