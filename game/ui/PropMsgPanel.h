#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/core/records/ItemGridData.h"
#include "game/core/records/MountSaveData.h"
#include "game/core/records/PropID.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class KnapsackList;

// The details of the selected item beside a grid: name, description, where to get it, icon, count
// and up to three property lines (a label with its value in the label's first child).
class PropMsgPanel : public engine::Behaviour {
public:
    engine::Handle<engine::Text> propName;
    engine::Handle<engine::Text> msg;
    engine::Handle<engine::Text> getText;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> count;
    engine::Handle<engine::Text> property_value_1;
    engine::Handle<engine::Text> property_value_2;
    engine::Handle<engine::Text> property_value_3;
    engine::Handle<engine::Text> useBt_text;
    engine::Handle<engine::GameObject> okButton;
    engine::Handle<engine::GameObject> cancelButton;
    engine::Handle<engine::Text> okButtonText;
    engine::Handle<KnapsackList> knapsackList;
    KnapsackModule::ItemGridData itemGridData;

    // A slot's entry: its item's texts and, by category, its values (armour and weapons show their
    // maximum durability).
    void ShowPropMessage(const KnapsackModule::ItemGridData& entry, KnapsackList* list);
    // A recipe material and the number needed.
    void ShowPropMessage(KnapsackModule::PropID propID, int itemCount);
    // An owned mount: its level (always 1), health over full health and attack.
    void ShowPropMessage(const KnapsackModule::MountSaveData& mount);

private:
    // Texts and icon of the item; false when it has no definition.
    bool ShowCommon(KnapsackModule::PropID propID, int itemCount);
    static void SetProperty(const engine::Handle<engine::Text>& label, const std::string& text,
                            const std::string& value, bool isShow);
};
