/*
 * Keeps the crop models on a field in step with its saved production slots. Slot i belongs to
 * position i of posArr, and the models are the field's children, recognised by local position and
 * name. No separate list of models is kept, so the children themselves are the state.
 */
#include "game/building/Cropland.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/building/BuildingData.h"

using KnapsackModule::PropID;

namespace {

// Off the field at once, so that a look-up in the same frame no longer finds it.
void Remove(engine::Transform* model) {
    if (!model) return;
    model->SetParent(nullptr);
    engine::Object::Destroy(model->GetGameObject());
}

} // namespace

void Cropland::Start() {
    // A marker's record replaces one assigned earlier.
    if (const auto* marker = GetGameObject()->GetComponent<BuildingData>()) buildData = marker->buildData;
    UpdateVegetablesModles();
}

// Local z offset for each crop's model.
float Cropland::Lift(PropID crop) {
    switch (crop) {
    case PropID::C_Pumpkin:
        return 0.25f;
    case PropID::C_Carrot:
        return 0.6f;
    case PropID::C_Watermelon:
        return 0.35f;
    default:
        return 0;
    }
}

engine::Transform* Cropland::ModelOnPlot(int index) const {
    engine::Transform* field = GetTransform();
    const engine::Vector3 plot = posArr[static_cast<std::size_t>(index)];
    for (int c = 0; c < field->ChildCount(); ++c) {
        engine::Transform* child = field->GetChild(c);
        const engine::Vector3 at = child->LocalPosition();
        // Exact comparison works because the position was copied from posArr. z is left out since
        // it varies by crop.
        if (at.x == plot.x && at.y == plot.y) return child;
    }
    return nullptr;
}

void Cropland::UpdateVegetablesModles() {
    // Without a record the field is left unchanged.
    if (!buildData) return;
    for (int i = 0; i < static_cast<int>(posArr.size()); ++i) {
        const PropID crop = buildData->AutoYieldDataArr[static_cast<std::size_t>(i)].propID;
        engine::Transform* shown = ModelOnPlot(i);
        if (static_cast<int>(crop) <= 0) {
            Remove(shown);
            continue;
        }
        const std::string name(EnumName(crop));
        // An unchanged crop keeps its model.
        if (shown && shown->GetGameObject()->name == name) continue;
        Remove(shown);
        engine::GameObject* model = engine::Resources::Instantiate("Sundries/" + name);
        // The plot stays bare, and the next update tries again.
        if (!model) continue;
        model->name = name;
        model->GetTransform()->SetParent(GetTransform(), false);
        const engine::Vector3 plot = posArr[static_cast<std::size_t>(i)];
        // Set after parenting, because the position is relative to the field.
        model->GetTransform()->SetLocalPosition({plot.x, plot.y, Lift(crop)});
    }
}
