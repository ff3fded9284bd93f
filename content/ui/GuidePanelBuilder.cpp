/*
 * Builds the guide overlay under the given canvas: a full-screen shade, a speech bubble, a
 * pointing finger and a tips line. Both sprites are registered first because the images below
 * refer to them by name. The finished text and finger controls, together with the guide steps,
 * then go to the GuidanceMananger on the root.
 */
#include "content/ui/GuidePanelBuilder.h"

#include "content/ui/GuideSteps.h"
#include "content/ui/UIBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "game/missions/GuidanceEventPenetrate.h"
#include "game/missions/GuidanceMananger.h"

#include <memory>

using engine::Color;
using engine::GameObject;
using namespace UIBuilder;

namespace GuidePanelBuilder {

namespace {

constexpr Color kShade{0, 0, 0, 0.72f};
constexpr Color kBubble{1.0f, 0.97f, 0.86f, 1};
constexpr Color kFinger{1.0f, 0.84f, 0.35f, 1};
constexpr const char* kFingerSprite = "guide_finger";
constexpr const char* kBubbleSprite = "guide_bubble";

} // namespace

void Create(engine::Transform* canvas) {
    RegisterSprite(kFingerSprite, engine::SpriteShape::Circle, kFinger, "▲", {110, 110}, kInk);
    RegisterSprite(kBubbleSprite, engine::SpriteShape::RoundedRect, kBubble, "", {420, 130});

    GameObject* root = MakeFullScreen("GuidePanel", canvas);
    auto* shade = root->AddComponent<engine::Image>();
    shade->color = kShade;
    shade->material = std::make_shared<engine::Material>("GuideMask", engine::Material::kHoleShader);
    shade->material->SetColor({1, 1, 1, 0});
    shade->SetEnabled(false);
    root->AddComponent<GuidanceEventPenetrate>();

    // The bubble root is mirrored and moved; unmirrored (a target in the lower right) the bubble opens up
    // and to the left, towards the screen centre.
    GameObject* bubbleRoot = MakeRect("bubbleRoot", root->GetTransform(), {0, 0}, {10, 10});
    // The bubble's right edge lies at -230 + 210 = -20 and its lower edge at 150 - 65 = 85, so it
    // keeps clear of the root's origin.
    engine::Image* bubble = MakeImage("bubble", bubbleRoot->GetTransform(), {-230, 150}, {420, 130}, kBubble);
    bubble->SetSprite(kBubbleSprite);
    engine::Text* text = MakeText("guideText", bubble->GetTransform(), {0, 0}, {390, 110}, "", 34);
    bubble->GetGameObject()->SetActive(false);

    engine::Image* finger = MakeImage("finger", root->GetTransform(), {0, 0}, {110, 110}, Color::white());
    finger->SetSprite(kFingerSprite);
    finger->GetGameObject()->SetActive(false);

    // Left of centre and narrow enough to clear the HUD's bottom-right buttons at 1920 wide; holds the
    // longest mission line.
    engine::Image* tips = MakeImage("tipsBubble", root->GetTransform(), {-100, -480}, {500, 70}, kBubble);
    tips->SetSprite(kBubbleSprite);
    engine::Text* tipsText = MakeText("tipsText", tips->GetTransform(), {0, 0}, {480, 60}, "", 28);
    // Runs once all the controls exist. The shade's flag must be set after it, so that the shade
    // ends up taking raycasts whatever this pass did to it.
    PassThrough(root);
    shade->raycastTarget = true;

    // Its fields are filled only after AddComponent returns, so nothing it does while being added
    // can rely on them.
    auto* guide = root->AddComponent<GuidanceMananger>();
    guide->guideText = text;
    guide->fingerImg = finger;
    guide->tipsText = tipsText;
    guide->guideDatas = GuideSteps::All();
}

} // namespace GuidePanelBuilder
