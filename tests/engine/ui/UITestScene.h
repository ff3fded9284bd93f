#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystems.h"

#include <gtest/gtest.h>

#include <string>

// A fresh engine with a 1920 x 1080 overlay canvas named "Canvas" (one canvas unit per pixel).
class UITestScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::InstallUI();
        engine::Screen::width = 1920;
        engine::Screen::height = 1080;
        canvasObject = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        canvas = Rect(canvasObject);
    }
    void TearDown() override { engine::Engine::Reset(); }

    static engine::RectTransform* Rect(engine::GameObject* object) {
        return dynamic_cast<engine::RectTransform*>(object->GetTransform());
    }

    // A UI object at `position` from the parent's centre, `size` big, with an Image unless image is false.
    engine::GameObject* Make(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                             engine::Vector2 size, bool image = true) {
        auto* object = engine::GameObject::CreateWith<engine::RectTransform>(name, parent ? parent : canvas);
        Rect(object)->SetSizeDelta(size);
        Rect(object)->SetAnchoredPosition(position);
        if (image) object->AddComponent<engine::Image>();
        return object;
    }

    engine::GameObject* canvasObject = nullptr;
    engine::RectTransform* canvas = nullptr;
};
