#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextAnchor.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace engine

// Small helpers for the panel builders: UI objects placed by their centre's offset from the parent's
// centre (pixels of the 1920 x 1080 reference screen).
namespace UIBuilder {

// Cream window, dark text and the usual button colours of the game's panels.
inline constexpr engine::Color kWindow{0.96f, 0.91f, 0.80f, 1};
inline constexpr engine::Color kInk{0.23f, 0.16f, 0.10f, 1};
// Text on the dark backdrops of the full-screen panels.
inline constexpr engine::Color kLightInk{0.96f, 0.91f, 0.80f, 1};
inline constexpr engine::Color kOkGreen{0.36f, 0.69f, 0.27f, 1};
inline constexpr engine::Color kCancelGrey{0.62f, 0.60f, 0.56f, 1};

engine::RectTransform* Rect(engine::GameObject* object);
engine::GameObject* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                             engine::Vector2 size);
// A root covering its parent (the canvas): anchors at the corners, no offsets.
engine::GameObject* MakeFullScreen(const std::string& name, engine::Transform* parent = nullptr);
// A masked area scrolling up and down: its child `contentName` is pinned to the top, grows with what it
// holds and is laid out by `arrange`, which adds its layout group. Returns the content.
engine::GameObject* MakeScrollArea(const std::string& name, const std::string& contentName,
                                   engine::Transform* parent, engine::Vector2 position, engine::Vector2 size,
                                   const std::function<void(engine::GameObject*)>& arrange);
// A masked list scrolling up and down: its child `contentName` stacks the rows from the top, `spacing`
// apart and from the edges. Returns the content.
engine::GameObject* MakeScrollList(const std::string& name, const std::string& contentName,
                                   engine::Transform* parent, engine::Vector2 position, engine::Vector2 size,
                                   float spacing);
engine::Image* MakeImage(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                         engine::Vector2 size, engine::Color color);
engine::Text* MakeText(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                       engine::Vector2 size, const std::string& text, int fontSize,
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                       engine::Color color = kInk);
// A coloured button with a centred label in its child "Text".
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                           engine::Vector2 size, engine::Color color, const std::string& label);
// Turns off pointer hits on every graphic under root, so touches pass through.
void PassThrough(engine::GameObject* root);

// Registers a drawn sprite: a shape of that colour with the glyph on it.
void RegisterSprite(const std::string& name, engine::SpriteShape shape, engine::Color color,
                    const std::string& glyph, engine::Vector2 size,
                    engine::Color glyphColor = engine::Color::white());

} // namespace UIBuilder
