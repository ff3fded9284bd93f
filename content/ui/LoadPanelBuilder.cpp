/*
 * Builds the loading screen as a tree of objects: title, progress bar, percentage, version and a
 * line of tips. The widgets that change are handed to the LoadPanel component on the root, and the
 * tip text to a LoadTips component on the text itself. Only the starting state is set here: an
 * empty bar, "0%" and a blank tip.
 */
#include "content/ui/LoadPanelBuilder.h"

#include "castaway/Version.h"
#include "content/ui/UIBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/PathData.h"
#include "game/scene/LoadPanel.h"
#include "game/scene/LoadTips.h"

using engine::Color;
using engine::GameObject;
using namespace UIBuilder;

namespace {
constexpr Color kBackdrop{0.10f, 0.22f, 0.28f, 1};
constexpr Color kTrack{0.05f, 0.10f, 0.12f, 1};
constexpr Color kFill{0.98f, 0.73f, 0.25f, 1};
constexpr Color kTipBack{0, 0, 0, 0.35f};
} // namespace

GameObject* BuildLoadPanel() {
    GameObject* root = MakeFullScreen(PathData::UIPanel_LoadPanel);
    // Takes every touch while loading.
    root->AddComponent<engine::Image>()->color = kBackdrop;
    auto* panel = root->AddComponent<LoadPanel>();
    engine::Transform* t = root->GetTransform();

    MakeText("title", t, {0, 200}, {1400, 160}, "荒岛求生", 110, engine::TextAnchor::MiddleCenter,
             Color::white());

    // 20 wider than the full bar, which leaves a margin of 10 at each end; the fill starts at x =
    // 10 to match.
    engine::Image* track = MakeImage("bar", t, {0, -300}, {panel->valueWidth + 20, 60}, kTrack);
    track->raycastTarget = false;
    // Starts with no width. Its height of 40 in the 60 high track leaves 10 above and below.
    engine::Image* fill = MakeImage("value", track->GetTransform(), {0, 0}, {0, 40}, kFill);
    fill->raycastTarget = false;
    engine::RectTransform* fillRect = Rect(fill->GetGameObject());
    // Anchor and pivot both sit on the left edge, so a change of width moves only the right end.
    // With a centred pivot the bar would grow both ways.
    fillRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    fillRect->SetPivot({0, 0.5f});
    fillRect->SetAnchoredPosition({10, 0});
    panel->value = fill;
    panel->progress = MakeText("progress", t, {0, -220}, {300, 70}, "0%", 46,
                               engine::TextAnchor::MiddleCenter, Color::white());
    panel->version = MakeText("version", t, {820, -500}, {240, 50}, std::string("v") + castaway::kVersion, 28,
                              engine::TextAnchor::MiddleRight, Color::white());

    // The tip sits on a backdrop that sizes itself to the text.
    GameObject* tipBack = MakeImage("tips", t, {0, -400}, {1200, 70}, kTipBack)->GetGameObject();
    tipBack->GetComponent<engine::Image>()->raycastTarget = false;
    auto* layout = tipBack->AddComponent<engine::HorizontalLayoutGroup>();
    layout->padding = {30, 30, 10, 10};
    // The fitter takes its width from the layout group beside it: the text's preferred width plus
    // 30 of padding on each side.
    auto* fitter = tipBack->AddComponent<engine::ContentSizeFitter>();
    fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    engine::Text* tip = MakeText("Text", tipBack->GetTransform(), {0, 0}, {1140, 50}, "", 34,
                                 engine::TextAnchor::MiddleCenter, Color::white());
    tip->GetGameObject()->AddComponent<LoadTips>()->text = tip;
    return root;
}
