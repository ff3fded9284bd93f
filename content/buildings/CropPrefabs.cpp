/*
 * Builds three crop models from primitives and registers a builder for each under its resource
 * path. Every builder passes its finished model to Crop, which gives it a bare root and lays the
 * model over into the field's frame. The name doubles as the key of the shared mesh, so each crop
 * needs its own.
 */
#include "content/buildings/CropPrefabs.h"

#include "content/buildings/BuildingModel.h"
#include "content/world/WorldShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <string>

namespace castaway {

using engine::PrimitiveType;

namespace {

constexpr const char* kLeaf = "#4E8F2E";

// Parts are laid out with y up; the model turns y onto the field's z.
engine::GameObject* Crop(const std::string& name, const BuildingModel& model) {
    engine::GameObject* root = engine::GameObject::Create(name);
    // The turn sits on the model child, leaving the root's own rotation free for whoever places
    // the crop. 90 degrees about x carries (0, 1, 0) to (0, 0, 1).
    model.Attach(root->GetTransform(), name)->GetTransform()->SetLocalEulerAngles({90, 0, 0});
    return root;
}

BuildingModel Pumpkin() {
    BuildingModel m;
    for (int i = 0; i < 6; ++i) {
        // 1.047 is about a third of pi, so six overlapping lobes close the circle at 60 degree
        // steps, alternating between two shades.
        const float a = static_cast<float>(i) * 1.047f;
        m.Add(PrimitiveType::Sphere, {0.12f * std::cos(a), 0, 0.12f * std::sin(a)}, {0.42f, 0.44f, 0.42f},
              WorldShapes::Hex(i % 2 ? "#E07B1F" : "#F08C28"));
    }
    m.Add(PrimitiveType::Cylinder, {0, 0.27f, 0}, {0.07f, 0.14f, 0.07f}, WorldShapes::Hex("#6B4A1E"));
    m.Add(PrimitiveType::Sphere, {0.22f, 0.2f, 0.05f}, {0.25f, 0.05f, 0.18f}, WorldShapes::Hex(kLeaf));
    return m;
}

BuildingModel Carrot() {
    BuildingModel m;
    // Turned point down: centred at -0.42 and 0.64 long, the root runs from y -0.1 to its tip at
    // -0.74.
    m.Add(PrimitiveType::Cone, {0, -0.42f, 0}, {0.22f, 0.64f, 0.22f}, WorldShapes::Hex("#EE7A22"),
          {180, 0, 0});
    // Tilts of -20, 0 and 20 degrees with yaws of 0, 60 and 120 spread the three stalks into a
    // tuft.
    for (int i = 0; i < 3; ++i)
        m.Add(PrimitiveType::Cylinder, {0, 0.05f, 0}, {0.05f, 0.36f, 0.05f}, WorldShapes::Hex(kLeaf),
              {static_cast<float>(i - 1) * 20, static_cast<float>(i) * 60, 0});
    return m;
}

BuildingModel Watermelon() {
    BuildingModel m;
    m.Add(PrimitiveType::Sphere, {0, 0, 0}, {0.75f, 0.6f, 0.6f}, WorldShapes::Hex("#2F7D32"));
    // Thin discs that show only where they break through the melon: at z 0.18 its half height has
    // shrunk to 0.24, while the disc's is 0.25.
    for (float z : {-0.18f, 0.0f, 0.18f})
        m.Add(PrimitiveType::Sphere, {0, 0, z}, {0.77f, 0.5f, 0.08f}, WorldShapes::Hex("#1B4D1E"));
    m.Add(PrimitiveType::Sphere, {-0.3f, 0.18f, 0.2f}, {0.3f, 0.05f, 0.2f}, WorldShapes::Hex(kLeaf));
    return m;
}

} // namespace

void RegisterCropPrefabs() {
    engine::Resources::Register("Sundries/C_Pumpkin", [] { return Crop("C_Pumpkin", Pumpkin()); });
    engine::Resources::Register("Sundries/C_Carrot", [] { return Crop("C_Carrot", Carrot()); });
    engine::Resources::Register("Sundries/C_Watermelon", [] { return Crop("C_Watermelon", Watermelon()); });
}

} // namespace castaway
