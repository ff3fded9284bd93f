/*
 * Builds one fixed scene that uses many drawing paths at once: terrain, the material modes, water,
 * a projector, an outline, particles, text, sprites and a camera drawing into a texture. Build()
 * creates the objects in the engine's global state and returns pointers to those that the tests
 * look up again. The render tests sample particular places and colours, so moving, resizing or
 * recolouring an object here can break their checks.
 */
#include "RenderTestScene.h"

#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Skybox.h"
#include "engine/render/TerrainMesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"

#include <cmath>
#include <memory>

using namespace engine;

namespace {

// One corner serves as both anchors and as pivot, so position is the offset from the parent's
// corner to the same corner of the object, and size is its full size. The panel with anchor (0, 1)
// and position (30, -30) sits 30 units in from the left and 30 down from the top.
RectTransform* UiObject(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                        Vector2 size) {
    auto* object = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rect = dynamic_cast<RectTransform*>(object->GetTransform());
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

} // namespace

// Each call creates its own material, so the colour and mode of one object do not affect another
// that shares the same mesh.
GameObject* RenderTestScene::Primitive(PrimitiveType type, const std::string& name, Vector3 position,
                                       Vector3 scale, Color color, RenderingMode mode) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform()->SetPosition(position);
    object->GetTransform()->SetLocalScale(scale);
    object->AddComponent<MeshFilter>()->mesh = PrimitiveMesh::Get(type);
    auto material = StandardShader::CreateMaterial(color, name);
    StandardShader::SetRenderingMode(*material, mode);
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return object;
}

// Needs a freshly reset engine with the UI installed. The returned pointers are not owned and
// become invalid at the next reset.
RenderTestScene RenderTestScene::Build() {
    RenderTestScene scene;
    RenderSettings::skybox = Skybox::Island();

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->GetTransform()->SetPosition({0, 4.5f, -10});
    cameraObject->GetTransform()->SetEulerAngles({10, 0, 0});
    scene.camera = cameraObject->AddComponent<Camera>();
    // All layers but the preview one, so the preview model never appears in the main view.
    scene.camera->cullingMask = ~(1 << kPreviewLayer);

    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();

    Heightfield field;
    // 65 samples make 64 steps across 200 units, so neighbouring heights are 3.125 units apart.
    field.samplesX = field.samplesZ = 65;
    field.sizeX = field.sizeZ = 200;
    for (int z = 0; z < field.samplesZ; ++z)
        for (int x = 0; x < field.samplesX; ++x) {
            // Rolling hills far off, a pond dug at (8, -3) near the camera.
            const float wx = -100 + x * field.sizeX / (field.samplesX - 1) - 8;
            const float wz = -100 + z * field.sizeZ / (field.samplesZ - 1) + 3;
            // The dip is 2.5 deep in the middle and falls to about a third of that some 5.5 units
            // away, the square root of 30.
            const float pond = 2.5f * std::exp(-(wx * wx + wz * wz) / 30.0f);
            // Beyond row 40, which is z = 25 in the world, the hills rise and fall by up to 6.
            // Nearer rows vary by at most 0.3, which keeps the ground under the objects almost
            // flat.
            const float hills = 1.5f * std::sin(x * 0.3f) * std::sin(z * 0.25f) * (z > 40 ? 4.0f : 0.2f);
            // Heights are stored row by row with x running fastest, so the order of the two loops
            // matters.
            field.heights.push_back(2.0f + hills - pond);
        }
    GameObject* terrain = GameObject::Create("Terrain");
    // Puts the middle of the terrain at the origin. The -100 in the pond formula assumes this same
    // shift.
    terrain->GetTransform()->SetPosition({-100, 0, -100});
    scene.ground = terrain->AddComponent<TerrainRenderer>();
    scene.ground->tiles = TerrainMesh::BuildTiles(field);

    // Stands at z = 8, behind the row of shapes at z = 3 as seen from the camera, so the blended
    // ones have something to show through them.
    Primitive(PrimitiveType::Cube, "Wall", {0, 4, 8}, {14, 4, 0.5f}, kWall);
    scene.opaqueCube =
        Primitive(PrimitiveType::Cube, "Opaque", {-4.5f, 3.2f, 3}, {1.6f, 1.6f, 1.6f}, kOpaque);
    Primitive(PrimitiveType::Sphere, "Cutout", {-1.5f, 3.2f, 3}, {1.6f, 1.6f, 1.6f}, {0.9f, 0.9f, 0.9f, 1},
              RenderingMode::Cutout);
    scene.fadeCube = Primitive(PrimitiveType::Cube, "Fade", {1.5f, 3.2f, 3}, {1.6f, 1.6f, 1.6f}, kFade,
                               RenderingMode::Fade);
    Primitive(PrimitiveType::Capsule, "Transparent", {4.5f, 3.2f, 3}, {1, 0.8f, 1}, {0.2f, 0.9f, 0.9f, 0.6f},
              RenderingMode::Transparent);
    Primitive(PrimitiveType::Cylinder, "Post", {-7, 3, 5}, {0.6f, 1.5f, 0.6f}, {0.55f, 0.35f, 0.2f, 1});
    Primitive(PrimitiveType::Cone, "Roof", {-7, 5, 5}, {1.6f, 1.2f, 1.6f}, {0.75f, 0.2f, 0.15f, 1});

    GameObject* water = GameObject::Create("Water");
    // The level 1.4 lies between the pond's bottom, near -0.5, and the flat ground around it,
    // which stays above 1.7. Water is therefore seen only inside the dip.
    water->GetTransform()->SetPosition({8, 1.4f, -3});
    water->AddComponent<MeshFilter>()->mesh = PrimitiveMesh::Get(PrimitiveType::Plane);
    water->AddComponent<MeshRenderer>()->SetSharedMaterial(
        std::make_shared<Material>("Sea", StandardShader::kWater));
    water->GetComponent<MeshRenderer>()->GetMaterial()->SetColor({0.1f, 0.45f, 0.6f, 0.75f});

    GameObject* marker = GameObject::Create("SkillArea");
    marker->GetTransform()->SetPosition({-2, 6, -1});
    // Turned to point straight down. From y = 6 its range of 8 ends at y = -2, well below the
    // ground at about 2.
    marker->GetTransform()->SetEulerAngles({90, 0, 0});
    auto* projector = marker->AddComponent<Projector>();
    projector->orthographicSize = 2.2f;
    projector->farClipPlane = 8;
    projector->material = StandardShader::CreateMaterial({1, 0.25f, 0.1f, 0.6f}, "SkillMarker");

    // The outline has two halves: this component on the cube and the effect on the camera that
    // draws it.
    scene.opaqueCube->AddComponent<Outline>();
    cameraObject->AddComponent<OutlineEffect>();

    scene.sparks = GameObject::Create("Sparks");
    scene.sparks->GetTransform()->SetPosition({5, 8, 6});
    auto* sparks = scene.sparks->AddComponent<ParticleSystem>();
    // Makes a steady bright spot: 30 particles appear at time 0, do not move, lie almost on top of
    // each other and live for 100 seconds. The picture is then the same whichever early frame is
    // saved.
    sparks->main.startSpeed = 0;
    sparks->main.startSize = 1.2f;
    sparks->main.startLifetime = 100;
    sparks->shape.shapeType = ParticleShapeType::Sphere;
    sparks->shape.radius = 0.05f;
    sparks->emission.rateOverTime = 0;
    sparks->emission.bursts = {{0.0f, 30}};

    GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
    canvasObject->AddComponent<Canvas>();
    Transform* canvas = canvasObject->GetTransform();
    Sprite panelSprite;
    panelSprite.name = "RenderTest/Panel";
    panelSprite.shape = SpriteShape::RoundedRect;
    panelSprite.size = {64, 64};
    // Borders of 20 on a 64-unit sprite leave a middle of 24. Slicing stretches that middle over
    // the 620 by 300 panel and keeps the round corners in shape.
    panelSprite.border = {20, 20, 20, 20};
    RectTransform* panel = UiObject("Panel", canvas, {0, 1}, {30, -30}, {620, 300});
    auto* panelImage = panel->GetGameObject()->AddComponent<Image>();
    panelImage->sprite = SpriteRegistry::Register(panelSprite);
    panelImage->type = Image::Type::Sliced;
    panelImage->color = kPanel;

    scene.chinese =
        UiObject("Title", panel, {0, 1}, {30, -20}, {560, 90})->GetGameObject()->AddComponent<Text>();
    scene.chinese->text = "生存之岛";
    scene.chinese->fontSize = 72;
    scene.chinese->color = Color::white();
    scene.latin =
        UiObject("Line", panel, {0, 1}, {30, -120}, {560, 70})->GetGameObject()->AddComponent<Text>();
    // The tag colours only the number, so this one line holds both white and golden pixels.
    scene.latin->text = "Castaway <color=#FFD040>42</color>";
    scene.latin->fontSize = 52;
    scene.latin->color = Color::white();

    RectTransform* track = UiObject("BarTrack", panel, {0, 1}, {30, -215}, {560, 50});
    track->GetGameObject()->AddComponent<Image>()->color = {0.02f, 0.02f, 0.02f, 1};
    // The same size as the track and exactly over it. Only the left 0.6, or 336 of 560 units, is
    // drawn, and the dark track shows in the rest.
    RectTransform* fill = UiObject("BarFill", track, {0, 1}, {0, 0}, {560, 50});
    scene.bar = fill->GetGameObject()->AddComponent<Image>();
    scene.bar->color = kBar;
    scene.bar->type = Image::Type::Filled;
    scene.bar->fillMethod = Image::FillMethod::Horizontal;
    scene.bar->fillAmount = 0.6f;

    // A preview stage far below the island, seen only by its own camera into a texture.
    GameObject* model =
        Primitive(PrimitiveType::Capsule, "PreviewModel", {0, -50, 3}, Vector3::one(), kOpaque);
    // Pairs with the two culling masks: the main camera leaves this layer out and the stage camera
    // draws nothing else.
    model->layer = kPreviewLayer;
    GameObject* previewCamera = GameObject::Create("UI3DCamera");
    previewCamera->GetTransform()->SetPosition({0, -50, 0});
    auto* stage = previewCamera->AddComponent<Camera>();
    stage->cullingMask = 1 << kPreviewLayer;
    // A plain colour instead of the sky, so that the background in the texture can be told from
    // the model.
    stage->clearFlags = CameraClearFlags::SolidColor;
    stage->backgroundColor = kPreviewBackground;
    stage->targetTexture = RenderTexture::Create(128, 128);
    scene.preview =
        UiObject("Preview", canvas, {1, 0}, {-30, 30}, {256, 256})->GetGameObject()->AddComponent<RawImage>();
    // The texture has to be created and given to the camera first, since the image only takes its
    // handle. Its 128 pixels are shown on a 256-unit square.
    scene.preview->texture = stage->targetTexture->Handle();

    Sprite icon;
    icon.name = "RenderTest/Icon";
    icon.shape = SpriteShape::Circle;
    icon.color = {0.95f, 0.55f, 0.15f, 1};
    // Puts a Chinese character on a sprite, so glyphs are also drawn outside the Text components.
    icon.glyph = "木";
    icon.size = {128, 128};
    auto* iconImage =
        UiObject("Icon", canvas, {1, 1}, {-40, -40}, {160, 160})->GetGameObject()->AddComponent<Image>();
    iconImage->sprite = SpriteRegistry::Register(icon);
    return scene;
}
