#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/core/records/PropID.h"
#include "game/items/KnapsackManager.h"

#include <memory>
#include <vector>

namespace JsonDataModule {
struct MapAssetsGoData;
}

namespace engine {
class Material;
class Transform;
} // namespace engine

// A gatherable world object (tree, rock, bush, chest ...), bound by its object name to its row of the
// world-resource table. Strikes with a tool take its loot in shares; the last share breaks it in a way
// that suits it (a tree top falls, a bush loses its "hideNode", a rock fades out, a bucket tips over),
// and it comes back whole after the row's reset time. Loot lives only in memory.
class Prop3D : public engine::Behaviour {
public:
    static constexpr float kShare = 0.2f;
    static constexpr float kDragDelay = 5;
    static constexpr float kFadeStep = 0.05f;
    static constexpr int kFadeSteps = 10;
    static constexpr float kBucketTipDelay = 0.3f;
    static constexpr float kLyingBucketSeconds = 4;
    static constexpr const char* kLyingBucket = "Building/D_Bucket_lie Variant";

    KnapsackModule::PropID propID = KnapsackModule::PropID::Null;
    const JsonDataModule::MapAssetsGoData* mapAssetsGoData = nullptr;
    // The loot counts still to be shuffled into propList; renewed on enabling and on each return.
    std::vector<int> countArr;
    // The remaining loot, one entry per item, in random order.
    std::vector<KnapsackModule::PropID> propList;
    // Items one strike takes.
    int extractNum = 0;
    int maxHp = 0;
    int hp = 0;
    engine::Handle<engine::Transform> body_top;
    engine::Handle<engine::Transform> hideNode;
    engine::Vector3 body_top_pos = engine::Vector3::zero();
    engine::Vector3 body_top_rot = engine::Vector3::zero();
    std::shared_ptr<engine::Material> lucencyMaterial;
    float colorA = 1;
    engine::Handle<Prop3D> lucencyProp3D;
    int rawRenderingMode = 0;

    void Awake() override;
    void OnEnable() override;

    const JsonDataModule::MapAssetsGoData* GetMapAssetsGoData();
    // Whether it is picked by hand (its only tool is the bare hand).
    bool IsPickedByHand() const;
    // What one strike did: the lines it put into the pocket (none when the pocket could not take
    // every line of the share; then nothing was taken), and whether it broke the resource.
    struct Strike {
        std::vector<KnapsackModule::KnapsackManager::AddResult> taken;
        bool isPocketFull = false;
        bool isBroken = false;
    };
    // One gathering strike: the next share goes into the pocket, all of it or nothing.
    Strike ExtractPickUpProp();
    // Breaks the resource and schedules its return; the one who broke it lets go of it.
    void HideProp();
    // Shuffles the remaining counts into propList (only when it is empty) and sets the share.
    void GetAssetsPropList();
    // Fades the object out and deactivates it (at once when it cannot fade).
    void MaterialLucency();
    // The fallen top stops sliding and no longer blocks.
    void DelayDrag();
    void ResetAsset();

private:
    engine::Routine FadeRoutine();
    void FellTree();
    void FaceTopAwayFromView();
    void TipBucket();
};
