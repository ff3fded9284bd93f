#pragma once

#include "engine/core/Handle.h"
#include "game/core/records/PropID.h"
#include "game/ui/UI_Ctrl.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

struct AutoYieldData;
struct BuildData;
class KnapsackList;

// The production screen of a workstation (workbench, camping frame, furnace) or a tilled field: the
// recipes made there, the selected recipe's materials and the building's four production slots. The
// slots live in the building's save record and count down in the game scene; this screen starts,
// finishes, unlocks and collects them.
class ForgePanel : public UI_Ctrl {
public:
    static constexpr const char* kForgeButton = "forge_bt";
    static constexpr const char* kCloseButton = "close_bt";
    static constexpr const char* kFinishLabel = "立即完成";
    static constexpr const char* kCollectLabel = "   拿 取";
    static constexpr int kSlots = 4;

    engine::Handle<KnapsackList> forgeList;
    engine::Handle<engine::Text> title_1;
    // Row i shows production slot i: "kuang/add", "kuang/icon", "done_bt" ("Text", "video"), "time".
    engine::Handle<engine::Transform> items;
    engine::Handle<engine::Image> okBtn;
    KnapsackModule::PropID currentBuildProp = KnapsackModule::PropID::Null;
    int buildIndex = -1;
    std::vector<engine::Handle<engine::GameObject>> video_Bt;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnForgeClick();
    void OnAddForgePos(int index);
    void OnDoneClick(int index);
    void OnButtonClick(const std::string& buttonName);
    void UpdateFunctionButtonState();
    void UpdateYieldData();

    // The slot is making a product that still has a recipe row; other slots read as idle.
    static bool IsBusy(const AutoYieldData& slot);

private:
    void InitData();
    void InitView();
    void HideVideoBt();
    // The save record of the building at hand; none (and the error logged) when it is not in the list.
    BuildData* Record();
    KnapsackModule::PropID SelectedRecipe() const;
    void AfterSlotsChanged();
    // In the forge's tutorial steps the guide points at slot 0's finish/collect button; the forging counts
    // a sub-step (on to "finish"), the finishing does not (the collecting that follows does).
    void PointAtFirstSlot(bool countStep);
    void FinishSlot(int index);
    void CollectSlot(int index);
    void UnlockSlot(int index);
    engine::GameObject* RowChild(int index, const std::string& path) const;
    bool listening = false;
};
