// Frame cost of the renderer: culling and batching a few thousand primitives, building the HUD's UI
// triangles, and (with a display, e.g. under xvfb-run) the whole GL frame with its draw calls.
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawList.h"
#include "engine/render/Skybox.h"
#include "engine/render/StandardShader.h"
#include "engine/render/UiDrawBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystems.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

using namespace engine;

namespace {

// `count` primitives of five kinds on a square field around the camera, which sees about a third of
// them; one in ten is see-through.
Camera* BuildScene(int count) {
    // The library can call a benchmark function several times while it sizes its run, so every
    // scene starts from a reset engine. The reset has to come before the UI is installed and the
    // objects are created.
    Engine::Reset();
    InstallUI();
    Screen::width = 1280;
    Screen::height = 720;
    RenderSettings::skybox = Skybox::Island();
    GameObject* eye = GameObject::Create("Main Camera");
    eye->GetTransform()->SetPosition({0, 12, 0});
    eye->GetTransform()->SetEulerAngles({15, 0, 0});
    auto* camera = eye->AddComponent<Camera>();
    GameObject::Create("Sun")->AddComponent<Light>()->GetTransform()->SetEulerAngles({50, -30, 0});
    constexpr std::array types{PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Cylinder,
                               PrimitiveType::Cone, PrimitiveType::Capsule};
    // All six materials have an alpha of 0.6, but only the last is switched to Fade; the first
    // five share out the remaining props.
    std::array<std::shared_ptr<Material>, 6> materials;
    for (size_t i = 0; i < materials.size(); ++i) {
        materials[i] = StandardShader::CreateMaterial({0.2f + 0.13f * i, 0.8f - 0.1f * i, 0.4f, 0.6f});
        if (i == 5) StandardShader::SetRenderingMode(*materials[i], RenderingMode::Fade);
    }
    // Rounding the root down and adding one gives a grid that holds every prop: 3000 gives 54 + 1
    // = 55, and 55 x 55 = 3025. With a count of 0 the side is 1 and the loop is skipped, leaving
    // just the camera and the sun.
    const int side = static_cast<int>(std::sqrt(static_cast<float>(count))) + 1;
    for (int i = 0; i < count; ++i) {
        GameObject* object = GameObject::Create("Prop");
        // Cells are 4 units apart and centred on the origin; at 3000 props, columns 0 to 54 run
        // from x = -108 to 108.
        object->GetTransform()->SetPosition({(i % side - side / 2) * 4.0f, 1, (i / side - side / 2) * 4.0f});
        object->AddComponent<MeshFilter>()->mesh = PrimitiveMesh::Get(types[i % types.size()]);
        // The mesh changes with each prop and the opaque material every seven, so the two cycles
        // drift apart and all 25 pairings occur: prop 23 is a cone (23 % 5 = 3) with material 3.
        // Multiples of ten are also multiples of five, so every Fade prop is a cube.
        object->AddComponent<MeshRenderer>()->SetSharedMaterial(materials[i % 10 == 0 ? 5 : (i / 7) % 5]);
    }
    return camera;
}

// A HUD-sized canvas: 150 icons with generated sprites and 40 labels.
void BuildHud() {
    GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
    canvasObject->AddComponent<Canvas>();
    Sprite sprite;
    sprite.shape = SpriteShape::RoundedRect;
    sprite.glyph = "木";
    // All 150 icons point to this one sprite.
    auto shared = std::make_shared<const Sprite>(sprite);
    for (int i = 0; i < 190; ++i) {
        auto* object = GameObject::CreateWith<RectTransform>("Item", canvasObject->GetTransform());
        auto* rect = dynamic_cast<RectTransform*>(object->GetTransform());
        rect->SetSizeDelta({90, 90});
        // 19 columns by 10 rows hold the 190 items, 100 units apart, which leaves gaps of 10
        // between rects of 90. Item 150, the first label, is in column 17 and row 7, at (800,
        // 250).
        rect->SetAnchoredPosition({(i % 19) * 100.0f - 900, (i / 19) * 100.0f - 450});
        if (i < 150) {
            object->AddComponent<Image>()->sprite = shared;
        } else {
            auto* text = object->AddComponent<Text>();
            text->text = "木材 x" + std::to_string(i);
            text->fontSize = 24;
        }
    }
}

void CullAndBatch(benchmark::State& state) {
    Camera* camera = BuildScene(static_cast<int>(state.range(0)));
    SceneDrawList list;
    for (auto _ : state) {
        // The view is worked out again on each pass and so is part of the measured time, unlike in
        // ShadowCasters, which prepares it once.
        list.Build(SceneDrawList::ViewOf(*camera));
        benchmark::DoNotOptimize(list.Batches().data());
    }
    state.counters["visible"] = list.Visible();
    state.counters["batches"] = static_cast<double>(list.Batches().size());
    state.counters["triangles"] = list.Triangles();
    Engine::Reset();
}
BENCHMARK(CullAndBatch)->Arg(1000)->Arg(3000)->Arg(5000)->Unit(benchmark::kMicrosecond);

void ShadowCasters(benchmark::State& state) {
    Camera* camera = BuildScene(static_cast<int>(state.range(0)));
    SceneDrawList list;
    SceneDrawList::View view = SceneDrawList::ViewOf(*camera);
    // Replaces the camera's matrix with a sun-like one, using the same angles as the light in
    // BuildScene. Inverting the light's pose takes world positions into its space, and the
    // projection then keeps a box 80 units across, less than the 216 that 3000 props span.
    view.viewProjection =
        Matrix4x4::Ortho(-40, 40, -40, 40, 1, 400) *
        Matrix4x4::TRS({0, 150, -100}, Quaternion::Euler(50, -30, 0), Vector3::one()).Inverse();
    for (auto _ : state) {
        list.BuildShadowCasters(view);
        benchmark::DoNotOptimize(list.Batches().data());
    }
    state.counters["casters"] = list.Visible();
    state.counters["batches"] = static_cast<double>(list.Batches().size());
    state.counters["triangles"] = list.Triangles();
    Engine::Reset();
}
BENCHMARK(ShadowCasters)->Arg(3000)->Unit(benchmark::kMicrosecond);

void UiTriangles(benchmark::State& state) {
    // Zero props leave the canvas as the content to build. BuildHud must come second, because
    // BuildScene resets the engine and installs the UI.
    BuildScene(0);
    BuildHud();
    Engine::Frame(); // lays the canvas out
    UiDrawBuilder builder;
    for (auto _ : state) {
        builder.Build();
        benchmark::DoNotOptimize(builder.Vertices().data());
    }
    // These are the builder's commands, counted without a window or GL; GlFrame reports the
    // renderer's own draw calls.
    state.counters["drawCalls"] = static_cast<double>(builder.Commands().size());
    state.counters["vertices"] = static_cast<double>(builder.Vertices().size());
    Engine::Reset();
}
BENCHMARK(UiTriangles)->Unit(benchmark::kMicrosecond);

// The whole frame through OpenGL (CPU time of the submitting thread plus the wait for the driver).
void GlFrame(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as none, and the check comes before any scene or window is made.
    if (!display || !*display) {
        state.SkipWithError("no DISPLAY: run under xvfb-run for the GL frame");
        return;
    }
    BuildScene(static_cast<int>(state.range(0)));
    BuildHud();
    std::string error;
    auto window = DesktopWindow::Open({"RenderBench", 1280, 720, false, false}, error);
    if (!window || !Renderer::AttachContext()) {
        state.SkipWithError(("no GL window: " + error).c_str());
        return;
    }
    Renderer::Install();
    for (auto _ : state) {
        Engine::Frame();
        window->Swap();
    }
    // Read after the loop and before the reset, so the counters describe the last frame, not a sum
    // over the run.
    const RenderStats& stats = Renderer::LastStats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["batches"] = stats.batches;
    state.counters["visible"] = stats.renderersVisible;
    state.counters["shadowCasters"] = stats.shadowCasters;
    state.counters["triangles"] = stats.triangles;
    state.counters["shadowTriangles"] = stats.shadowTriangles;
    // The engine is reset while the renderer is still attached, and the renderer detaches while
    // the window still exists, since that local is destroyed on return.
    Engine::Reset();
    Renderer::DetachContext();
}
// Time spent blocked on the driver is not CPU time, so the run is measured by the wall clock.
BENCHMARK(GlFrame)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
