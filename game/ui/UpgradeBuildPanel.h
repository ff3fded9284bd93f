#pragma once

#include "engine/core/Handle.h"
#include "game/core/JsonDataModule/BuildUpgradeData.h"
#include "game/ui/UI_Ctrl.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

// The pen's upgrade screen: the materials of the next level against the pocket and the upgrade
// button, or the max-level mark at the highest level.
class UpgradeBuildPanel : public UI_Ctrl {
public:
    static constexpr const char* kUpgradeButton = "upgrade_bt";
    static constexpr const char* kCloseButton = "close_bt";
    static constexpr int kMaxLevel = 3;

    engine::Handle<engine::Image> panel;
    engine::Handle<engine::Image> scaleImg;
    // Material rows, each with "icon" and "progress".
    engine::Handle<engine::Transform> items;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::GameObject> ymj;
    engine::Handle<engine::GameObject> upgrade_bt;
    engine::Handle<engine::GameObject> hint;
    std::optional<JsonDataModule::BuildUpgradeData> buildUpgradeData;

    void Awake() override;
    void OnEnable() override;

    void InitView(const std::optional<JsonDataModule::BuildUpgradeData>& step);
    void OnButtonClick(const std::string& btName);
    void UpgradeBuild();

    // "have</color>/need" with have in green when the pocket holds enough, else red.
    static std::string ProgressText(int have, int need);

private:
    void ShowMaterials(const JsonDataModule::BuildUpgradeData& step);
};
