#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "game/core/JsonDataModule/MakeData.h"
#include "game/core/records/MountSaveData.h"
#include "game/core/records/PropID.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
class Transform;
} // namespace engine

class PropMsgPanel;

// The materials of the selected recipe: per material its icon and "have/need" (have in red while
// short), and either the make button (hand-made recipes) or a hint naming the workstation.
// Pressing a material cell shows that material in the details panel until the finger lifts.
class MaterialPanel : public engine::Behaviour {
public:
    static constexpr const char* kMakeButton = "make_bt";

    // Sits on a material cell (child k of materialGraup) and reports presses to the panel.
    class Cell : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler {
    public:
        engine::Handle<MaterialPanel> panel;
        void OnPointerDown(engine::PointerEventData& data) override;
        void OnPointerUp(engine::PointerEventData& data) override;
    };

    engine::Handle<engine::Transform> materialGraup;
    engine::Handle<engine::GameObject> groupList;
    std::optional<JsonDataModule::MakeData> makeData;
    engine::Handle<PropMsgPanel> propMsgPanel;
    engine::Handle<engine::Text> hint;
    KnapsackModule::PropID lastProp = KnapsackModule::PropID::Null;

    // "have/need" as the cell shows it: red have while short, otherwise all green.
    static std::string ProgressText(int have, int need);

    void UpdateMaterial(KnapsackModule::PropID propID);
    // A mount's form: the kind's materials against the pocket, no make button.
    void UpdateMaterial(const KnapsackModule::MountSaveData& mount);
    void OnMaterialItemDown(int index);
    void OnMaterialItemUp(int index);

private:
    void ShowMakeButton(bool isShow);
    // Cell k shows material k with "have/need"; cells past the list are hidden.
    void ShowMaterials(const std::vector<KnapsackModule::PropID>& propArr, const std::vector<int>& countArr);
};
