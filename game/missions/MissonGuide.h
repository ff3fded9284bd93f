#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/core/JsonDataModule/MissionData.h"

#include <optional>
#include <vector>

namespace engine {
class Transform;
}

class Prop3D;

// Points the player at the world object that serves the mission being guided: the nearest resource
// to gather, creature to hunt or tame (or the spawn areas that produce it), or building to craft at,
// marked with a screen marker and a map flag that move on as another becomes nearer. For crafting and
// building missions it opens the crafting or inventory screen on the item. Lives on the tutorial
// object; the first one woken is the instance.
class MissonGuide : public engine::Behaviour {
public:
    static inline engine::Handle<MissonGuide> instance;
    // Best distance the nearest candidate must beat.
    static constexpr float kFarthest = 10000;

    // The mission guided now, if any.
    std::optional<JsonDataModule::MissionData> currentMissonData;
    std::vector<engine::Handle<engine::Transform>> guideList;
    engine::Handle<engine::Transform> guideTarget;
    std::vector<engine::Handle<Prop3D>> propArr;
    std::vector<engine::Handle<engine::Transform>> enemyBorns;
    KnapsackModule::PropID makeProp = KnapsackModule::PropID::Null;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Starts guiding the mission, replacing the one guided before; refused while the tutorial runs.
    void StartGuide(const JsonDataModule::MissionData& mission);
    // Stops guiding: the guided work is done.
    void ExitGuide();
    void MakeMissonGuide();
    void BuildMissonGuide();

    // Marks the nearest candidate, moving the marks when another became nearer.
    void GetNearObj();
    // Refills guideList with the candidates for the item.
    void UpdatePropList(KnapsackModule::PropID propID);
    // Creatures of the kind or dropping it; the spawn areas producing them when none is about.
    std::vector<engine::Transform*> GetEnemyTargetList(KnapsackModule::PropID propID) const;
    // Whether a creature of that kind is the item or drops it.
    static bool IsHavePropInEnemy(KnapsackModule::PropID kind, KnapsackModule::PropID propID);
    // Whether the world resource is the item or drops it.
    static bool CheckMissonGuideTarget(Prop3D* prop3D, KnapsackModule::PropID propID);

    // Handler of Event_PocketPropAdded: gathering the guided item ends the guide.
    void OnPocketPropAdded(KnapsackModule::PropID propID);

private:
    void CollectScene();
    void RemoveMark();
    std::vector<engine::Transform*> BuildingTargets(KnapsackModule::PropID propID) const;
};
