#pragma once

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/StandardShader.h"
#include "engine/render/TerrainRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <string>

// A small island scene for the renderer: sky, terrain, a sun, one primitive in each rendering mode in
// front of a yellow wall, and a panel with a Chinese title, a Latin line with a rich-text colour and a
// filled bar. Build it with Screen already sized.
struct RenderTestScene {
    static constexpr engine::Color kWall{1.0f, 0.85f, 0.1f, 1};
    static constexpr engine::Color kFade{0.1f, 0.2f, 1.0f, 0.5f};
    static constexpr engine::Color kOpaque{0.9f, 0.1f, 0.1f, 1};
    static constexpr engine::Color kPanel{0.1f, 0.12f, 0.16f, 0.9f};
    static constexpr engine::Color kBar{0.2f, 0.85f, 0.3f, 1};

    engine::Camera* camera = nullptr;
    engine::TerrainRenderer* ground = nullptr; // in tiles
    engine::GameObject* fadeCube = nullptr;
    engine::GameObject* opaqueCube = nullptr;
    engine::GameObject* sparks = nullptr; // a still cloud of white particles against the sky
    engine::Text* chinese = nullptr;
    engine::Text* latin = nullptr;
    engine::Image* bar = nullptr;
    engine::RawImage* preview = nullptr; // shows a second camera's texture: a model on magenta
    static constexpr engine::Color kPreviewBackground{1, 0, 1, 1};
    static constexpr int kPreviewLayer = 8;

    static engine::GameObject* Primitive(engine::PrimitiveType type, const std::string& name,
                                         engine::Vector3 position, engine::Vector3 scale, engine::Color color,
                                         engine::RenderingMode mode = engine::RenderingMode::Opaque);
    static RenderTestScene Build();
};
