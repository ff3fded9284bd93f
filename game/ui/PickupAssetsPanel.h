#pragma once

#include "engine/core/Handle.h"
#include "game/core/records/KnapsackData.h"
#include "game/core/records/PropID.h"
#include "game/ui/UI_Ctrl.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace KnapsackModule {
struct ItemGridData;
}

class EnemyAI;
class KnapsackList;

// The two-list loot window: a source container (a fallen creature's loot, a chest or a storage
// building) beside the pocket. Items are taken one stack or all at once; the left button deletes a
// pocket item at loot and chests and stores it at a storage building. Every move saves the progress
// record once both sides have changed.
class PickupAssetsPanel : public UI_Ctrl {
public:
    static constexpr const char* kCloseButton = "close_bt";
    static constexpr const char* kGetButton = "getButton";
    static constexpr const char* kGetAllButton = "getAllButton";
    static constexpr const char* kCancelButton = "cancelButton";
    static constexpr const char* kStoreLabel = "存入";
    static constexpr const char* kDeleteLabel = "删除";

    engine::Handle<KnapsackList> zooAssetsList;
    engine::Handle<KnapsackList> pocketList;
    KnapsackModule::PropID propID = KnapsackModule::PropID::Null;
    engine::Handle<engine::Text> title_2;
    engine::Handle<engine::Button> canelButton;
    engine::Handle<engine::Button> getButton;
    engine::Handle<engine::Button> getAllButton;
    engine::Handle<engine::Text> canelButtonText;
    engine::Handle<engine::Text> getButtonText;
    engine::Handle<engine::Text> getAllButtonText;
    engine::Handle<engine::GameObject> nativeAd;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Shows the container the window was opened for: the storage building's (given), the loot of the
    // creature the player is at, or the chest the player stands at.
    void SetData(KnapsackModule::PropID propID, std::shared_ptr<KnapsackModule::KnapsackData> knapsackData);
    void OnButtonClick(const std::string& buttonName);
    void UpdateFunctionButtonState();

private:
    // The selected item of a list, or none when nothing or an empty slot is selected.
    static KnapsackModule::ItemGridData* SelectedItem(KnapsackList* list);
    // The creature whose trigger the player entered last, if it is one.
    static EnemyAI* CurrentCreature();
    // The chest the player stands at, when it has been filled.
    static std::shared_ptr<KnapsackModule::KnapsackData> CurrentChest();
    void OnGet();
    void OnGetAll();
    void OnCancel();
    // The tutorial goes on from the closed loot screen to taming or to the next creature.
    void GuideAfterClose();
    void RefreshLists();
    static void SaveProgress();

    std::shared_ptr<KnapsackModule::KnapsackData> source;
    bool listening = false;
};
