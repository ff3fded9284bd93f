/*
 * Fills a list of prize rows from a table and shows the details of one selected prize next to a 3D
 * model drawn by a scene camera. UpdateItems is the way in: it sizes and fills the rows, stores
 * the table in lotterData and selects prize 0. That first selection and later row clicks both go
 * through UpdatePropMsg, which reads lotterData, draws the texts and bars and then switches the
 * model. The camera is switched on and off with the panel, and pointer events on the picture set a
 * flag on the model shown last.
 */
#include "game/ui/JackpotPanel.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/items/EquipmentProp.h"
#include "game/items/KnapsackManager.h"
#include "game/items/PropKind.h"
#include "game/items/WeaponProp.h"
#include "game/player/ModelRoteteCtrl.h"
#include "game/ui/CameraPicture.h"
#include "game/ui/RawImagePointer.h"
#include "game/ui/hud/HudWidgets.h"

#include <algorithm>

using engine::GameObject;
using engine::Transform;
using KnapsackModule::KnapsackManager;

namespace {

constexpr float kFullValue = 100;
// Durability that fills the bar: 150 of 300 draws half of valueWidth, 197 of 394.
constexpr float kFullHp = 300;

// Gives null when the parent, the child or its Text is absent, so callers test only the result.
engine::Text* ChildText(Transform* parent, const char* name) {
    Transform* child = parent ? parent->Find(name) : nullptr;
    return child ? child->GetGameObject()->GetComponent<engine::Text>() : nullptr;
}

} // namespace

void JackpotPanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) {
        if (name == kCloseButton) CloseClick();
    });
    // The handle stays empty when the scene has no such object; SetCameraOn and Update3DModel both
    // test for that.
    ui3DCamera = GameObject::Find(kCameraObject);
    if (auto* pointer = preview ? preview->GetGameObject()->GetComponent<RawImagePointer>() : nullptr) {
        pointer->onDown = [this] { OnRawImgClick(); };
        pointer->onDrag = [this] { OnRawImgDrag(); };
        pointer->onExit = [this] { OnRawImgExit(); };
    }
}

void JackpotPanel::OnEnable() {
    Init();
    SetCameraOn(true);
}

void JackpotPanel::OnDisable() {
    UI_Ctrl::OnDisable();
    SetCameraOn(false);
}

// Only the Camera component is switched, so the models below the camera object keep their state.
// Switching on also hands the camera to the picture again.
void JackpotPanel::SetCameraOn(bool on) {
    auto* camera = ui3DCamera ? ui3DCamera->GetComponent<engine::Camera>() : nullptr;
    if (!camera) return;
    camera->SetEnabled(on);
    if (on && preview) preview->Show(camera);
}

// Makes rows until child i exists, and gives null if one can't be made. With 3 rows and i = 4 it
// adds the rows "3" and "4". `items` must be set; ClipLength checks it first.
GameObject* JackpotPanel::Row(int i) {
    const engine::Handle<JackpotPanel> self(this);
    while (items->ChildCount() <= i) {
        GameObject* row = engine::Resources::Instantiate(kRowResource, items.Get());
        if (!row) return nullptr;
        // A new row is the last child, so its position is the count minus one. The click listener
        // keeps this number as the index into lotterData, so rows must not be reordered.
        const int index = items->ChildCount() - 1;
        row->name = std::to_string(index);
        if (auto* button = row->GetComponent<engine::Button>())
            button->onClick.AddListener([self, index] {
                if (self) self->UpdatePropMsg(index);
            });
    }
    return items->GetChild(i)->GetGameObject();
}

bool JackpotPanel::ClipLength(const std::vector<JsonDataModule::LotteryData>& table) {
    if (table.empty()) {
        engine::Log::Error("数据不存在");
        return false;
    }
    if (!items) return false;
    const int rows = static_cast<int>(table.size());
    // Surplus rows are hidden, not destroyed, so a longer table can use them again; UpdateItems
    // shows them when it fills them.
    for (int i = rows; i < items->ChildCount(); ++i)
        items->GetChild(i)->GetGameObject()->SetActive(false);
    // Asking for the last row makes the missing ones before it too.
    return Row(rows - 1) != nullptr;
}

void JackpotPanel::UpdateItems(const std::vector<JsonDataModule::LotteryData>& table) {
    // With an empty table the earlier prizes and selection stay as they are.
    if (!ClipLength(table)) return;
    for (int i = 0; i < static_cast<int>(table.size()); ++i) {
        GameObject* row = Row(i);
        const auto prop = KnapsackManager::GetPropData(table[static_cast<std::size_t>(i)].propID);
        if (engine::Text* name = ChildText(row->GetTransform(), "name"))
            name->text = prop ? prop->Name() : "";
        if (Transform* img = row->GetTransform()->Find("img"))
            if (auto* image = img->GetGameObject()->GetComponent<engine::Image>())
                image->sprite = prop ? HudWidgets::Icon(prop->Skin()) : nullptr;
        row->SetActive(true);
    }
    // The table must be stored before the selection, since UpdatePropMsg reads the prize from
    // lotterData.
    lotterData = table;
    UpdatePropMsg(0);
}

void JackpotPanel::SetStat(int row, float width, int value) {
    if (!propertyBg || row >= propertyBg->ChildCount()) return;
    Transform* stat = propertyBg->GetChild(row);
    // The bar is resized from zero width up, while the number always shows the value itself, even
    // where the width was clamped.
    if (stat->ChildCount() > 0 && stat->GetChild(0)->ChildCount() > 0)
        if (auto* bar = dynamic_cast<engine::RectTransform*>(stat->GetChild(0)->GetChild(0)))
            bar->SetSizeDelta({std::max(0.0f, width), valueHeight});
    if (engine::Text* number = ChildText(stat, "textValue")) number->text = std::to_string(value);
}

void JackpotPanel::UpdatePropMsg(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= lotterData.size()) return;
    const auto& entry = lotterData[static_cast<std::size_t>(index)];
    const auto prop = KnapsackManager::GetPropData(entry.propID);
    if (!prop) return;
    if (propName) propName->text = prop->Name();
    if (propMsg) propMsg->text = prop->Message();
    int value = 0;
    std::string label;
    // The definition's class and the kind of its ID must agree before a value is taken; a prize
    // that is neither weapon nor equipment shows 0.
    if (const auto* weapon = dynamic_cast<const KnapsackModule::WeaponProp*>(prop.get());
        weapon && KnapsackModule::IsWeapon(entry.propID)) {
        label = "攻击";
        value = weapon->atkValue;
    } else if (const auto* armour = dynamic_cast<const KnapsackModule::EquipmentProp*>(prop.get());
               armour && KnapsackModule::IsEquipment(entry.propID)) {
        label = "防御";
        value = armour->defense;
    }
    if (propertyBg && propertyBg->ChildCount() > 0 && !label.empty())
        if (auto* first = propertyBg->GetChild(0)->GetGameObject()->GetComponent<engine::Text>())
            first->text = label;
    // An attack of 50 gives 50 / 100 * 394 = 197.
    SetStat(0, static_cast<float>(value) / kFullValue * valueWidth, value);
    SetStat(1, static_cast<float>(prop->Hp()) / kFullHp * valueWidth, prop->Hp());
    // The bar runs the other way from the number: a probability of 25 draws 394 * 0.75 = 295.5, so
    // a rarer prize gets a longer bar.
    SetStat(2, valueWidth * (1 - static_cast<float>(entry.probability) / kFullValue), entry.probability);
    // Repaints each row, hidden ones included, so that at most one carries the selected
    // background.
    for (int i = 0; items && i < items->ChildCount(); ++i)
        if (auto* back = items->GetChild(i)->GetGameObject()->GetComponent<engine::Image>())
            back->SetSprite(i == index ? checked_sprite : item_sprite);
    Update3DModel(entry.propID);
}

void JackpotPanel::Update3DModel(KnapsackModule::PropID prop) {
    if (!ui3DCamera || ui3DCamera->GetTransform()->ChildCount() == 0) return;
    // Whatever isn't a weapon is looked for in the equipment group.
    const std::string group = KnapsackModule::IsWeapon(prop) ? kWeaponGroup : kEquipmentGroup;
    Transform* stand = ui3DCamera->GetTransform()->GetChild(0);
    if (!stand->Find(group)) {
        GameObject* loaded = engine::Resources::Instantiate("Weapon/" + group, stand);
        if (!loaded) return;
        // The group must bear this exact name: the lookups here find it by name, and a second load
        // is avoided only that way.
        loaded->name = group;
    }
    for (int i = 0; i < stand->ChildCount(); ++i) {
        GameObject* child = stand->GetChild(i)->GetGameObject();
        child->SetActive(child->name == group);
    }
    const std::string model(KnapsackModule::EnumName(prop));
    Transform* models = stand->Find(group);
    // Cleared first, so if no child bears the prize's name, all models are hidden and the pointer
    // callbacks do nothing.
    currentShowModel = nullptr;
    for (int i = 0; i < models->ChildCount(); ++i) {
        GameObject* child = models->GetChild(i)->GetGameObject();
        child->SetActive(child->name == model);
        if (child->name == model) currentShowModel = child->GetComponent<ModelRoteteCtrl>();
    }
}

// Sets the same flag as the press, so a drag call that comes after an exit turns it on again.
void JackpotPanel::OnRawImgDrag() {
    if (currentShowModel) currentShowModel->isClick = true;
}

void JackpotPanel::OnRawImgClick() {
    if (currentShowModel) currentShowModel->isClick = true;
}

void JackpotPanel::OnRawImgExit() {
    if (currentShowModel) currentShowModel->isClick = false;
}

void JackpotPanel::CloseClick() {
    GetGameObject()->SetActive(false);
}
