#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/core/records/MountSaveData.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

class MaterialPanel;
class PropMsgPanel;

// The roster grid: cell i (child i of `group`) shows owned mount i, with the count line, the
// selected-cell marker, the details of the selected mount and, beside them, either its materials with
// the rest/deploy, release and upgrade buttons or, for an injured mount, the injured view.
class MountList : public engine::Behaviour {
public:
    static constexpr const char* kStateButton = "state_bt";
    static constexpr const char* kReleaseButton = "release_bt";
    static constexpr const char* kUpgradeButton = "upgrade_bt";
    static constexpr const char* kRestLabel = "休 息";
    static constexpr const char* kDeployLabel = "出 战";

    engine::Handle<engine::Transform> group;
    engine::Handle<engine::Image> checked_img;
    engine::Handle<engine::Text> zqsl;
    engine::Handle<engine::Text> wxf;
    engine::Handle<PropMsgPanel> propMsgPanel;
    engine::Handle<MaterialPanel> materialPanel;
    // The injured view and its icon.
    engine::Handle<engine::GameObject> statePanel;
    engine::Handle<engine::Image> state_icon;
    engine::Handle<engine::Text> stateButtonText;
    // The selected cell, -1 with none.
    int currentIndex = -1;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void InitView();
    void InitItemGrid();
    void OnUpdateMountPanel(bool isInit);
    // Shows the selected record's side panel.
    void UpdateMountMsgPanel();
    void SelectCell(int index);
    // The selected owned record, or none.
    std::shared_ptr<KnapsackModule::MountSaveData> Selected() const;
    // The roster buttons; false for other names.
    bool OnButtonClick(const std::string& buttonName);

private:
    void RefreshCells();
    void OnStateClick();
    void OnReleaseClick();

    bool listening = false;
};
