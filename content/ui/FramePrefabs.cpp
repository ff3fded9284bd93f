// The input blocker, the no-network notice and the tabbed system panel.
#include "content/ui/UIBuilder.h"
#include "content/ui/UIPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/PathData.h"
#include "game/ui/CoreSystemPanel.h"
#include "game/ui/NotNetworkPanel.h"

#include <cmath>
#include <string>
#include <vector>

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using namespace UIBuilder;

namespace {

// Shared by the strip, the content area below it and the close button, which is centred on half
// this height. Changing it moves all three together.
constexpr float kTabHeight = 130;
constexpr float kTabWidth = 230;
constexpr float kTabGap = 10;
// From the centre of the narrowest screen to the close button in the top-right corner, with a gap.
constexpr float kTabRowReach = 1920.0f / 2 - 140;
constexpr Color kTabOff{0.45f, 0.33f, 0.22f, 1};
constexpr Color kTabOn{0.98f, 0.78f, 0.33f, 1};

struct Tab {
    // Names the toggle's object and forms part of its sprite's name, so two tabs should not share
    // it.
    std::string name;
    std::string label;
    // The character on the tab's round icon ("UI/tab_<name>").
    std::string glyph;
    // The default lets a tab without a badge leave out the fourth value in the lists below.
    bool redPoint = false;
};

// A strip across the top: its first child "toggles" holds one toggle per tab, in one group; each toggle
// has "icon" and "Text" children, a check mark and, when asked, a hidden "redPoint" badge.
GameObject* MakeTabStrip(const std::string& name, engine::Transform* parent, const std::vector<Tab>& tabs) {
    // The width of 0 is what the strip adds to its anchors. They span the parent's whole top edge,
    // so the strip is as wide as the screen, and the pivot at the top lets its 130 hang down from
    // there.
    GameObject* strip = MakeRect(name, parent, {0, 0}, {0, kTabHeight});
    Rect(strip)->SetAnchors({0, 1}, {1, 1});
    Rect(strip)->SetPivot({0.5f, 1});
    Rect(strip)->SetAnchoredPosition({0, 0});
    // Centred, unless the row would reach the close button: then it moves left just enough.
    const float rowWidth = static_cast<float>(tabs.size()) * (kTabWidth + kTabGap) - kTabGap;
    // Seven tabs make 7 * 240 - 10 = 1670, half of it 835, and the reach is 820, so the row moves
    // left by 15 and ends at 820. Two tabs make 470; 820 - 235 is positive, so the shift stays 0.
    const float shift = std::fmin(0.0f, kTabRowReach - rowWidth / 2);
    GameObject* toggles =
        MakeRect("toggles", strip->GetTransform(), {shift, -kTabHeight / 2}, {rowWidth, kTabHeight});
    Rect(toggles)->SetAnchors({0.5f, 1}, {0.5f, 1});
    auto* group = toggles->AddComponent<engine::ToggleGroup>();
    const float width = kTabWidth;
    // Centre of the first tab: -720 for seven tabs, whose left edge at -835 is then the left edge
    // of the row.
    const float first = -(static_cast<float>(tabs.size()) - 1) * (width + kTabGap) / 2;
    for (size_t i = 0; i < tabs.size(); ++i) {
        engine::Image* back =
            MakeImage(tabs[i].name, toggles->GetTransform(),
                      {first + static_cast<float>(i) * (width + kTabGap), 0}, {width, 110}, kTabOff);
        auto* toggle = back->GetGameObject()->AddComponent<engine::Toggle>();
        engine::Image* check = MakeImage("checkmark", back->GetTransform(), {0, 0}, {width, 110}, kTabOn);
        check->raycastTarget = false;
        toggle->graphic = check;
        // Set to off before it joins the group and without a notification, so building the strip
        // chooses no tab by itself.
        toggle->SetIsOnWithoutNotify(false);
        toggle->SetGroup(group);
        // The icon is drawn from the tab's glyph, so its sprite is registered here while the strip
        // is built, before the image below refers to it by name.
        const std::string icon = "UI/tab_" + tabs[i].name;
        RegisterSprite(icon, engine::SpriteShape::Circle, kWindow, tabs[i].glyph, {56, 56}, kInk);
        engine::Image* iconImage =
            MakeImage("icon", back->GetTransform(), {-80, 0}, {56, 56}, Color::white());
        iconImage->SetSprite(icon);
        iconImage->raycastTarget = false;
        MakeText("Text", back->GetTransform(), {25, 0}, {160, 80}, tabs[i].label, 34,
                 TextAnchor::MiddleCenter, Color::white());
        // The badge overlaps the tab's upper right corner and starts hidden, with an empty text
        // for a number. A tab without the flag gets no such child, so a lookup of "redPoint" has
        // to allow for that.
        if (tabs[i].redPoint) {
            engine::Image* badge =
                MakeImage("redPoint", back->GetTransform(), {width / 2 - 18, 40}, {44, 44}, Color::white());
            badge->SetSprite("UI/redPoint");
            badge->raycastTarget = false;
            MakeText("Text", badge->GetTransform(), {0, 0}, {44, 44}, "", 26, TextAnchor::MiddleCenter,
                     Color::white());
            badge->GetGameObject()->SetActive(false);
        }
    }
    return strip;
}

} // namespace

namespace UIPrefabs {

GameObject* BuildKeepOutPanel() {
    GameObject* root = MakeFullScreen(PathData::UIPanel_KeepOutPanel);
    // Invisible, but it takes every touch.
    root->AddComponent<engine::Image>()->color = Color::clear();
    return root;
}

GameObject* BuildNotNetworkPanel() {
    GameObject* root = MakeFullScreen(PathData::UIPanel_NotNetworkPanel);
    root->AddComponent<engine::Image>()->color = Color(0, 0, 0, 0.6f);
    auto* panel = root->AddComponent<NotNetworkPanel>();
    engine::Image* window = MakeImage("window", root->GetTransform(), {0, 0}, {800, 540}, kWindow);
    // The panel gets this image as load; nothing here turns it.
    engine::Image* spinner = MakeImage("load", window->GetTransform(), {0, 150}, {120, 120}, Color::white());
    spinner->SetSprite("UI/loading");
    panel->load = spinner;
    MakeText("Text", window->GetTransform(), {0, 10}, {740, 120}, "网络连接已断开，请检查网络设置", 38);
    // The two buttons are 300 wide at -180 and 180, which leaves 60 between them.
    MakeButton(NotNetworkPanel::kRetryButton, window->GetTransform(), {-180, -170}, {300, 100},
               Color(0.3f, 0.6f, 0.35f, 1), "重试");
    MakeButton(NotNetworkPanel::kQuitButton, window->GetTransform(), {180, -170}, {300, 100},
               Color(0.8f, 0.3f, 0.25f, 1), "退出游戏");
    return root;
}

GameObject* BuildCoreSystemPanel() {
    GameObject* root = MakeFullScreen(PathData::UIPanel_CoreSystemPanel);
    root->AddComponent<engine::Image>()->color = Color(0.16f, 0.12f, 0.09f, 1);
    auto* panel = root->AddComponent<CoreSystemPanel>();
    engine::Transform* t = root->GetTransform();
    // Made before the strips, so the tabs lie over the content and not under it.
    GameObject* panels = MakeFullScreen("panels", t);
    // Pulls only the top edge down by the height of the strip; the other edges stay on the
    // screen's border.
    Rect(panels)->SetOffsetMax({0, -kTabHeight});
    panel->panels = panels->GetTransform();
    // These tabs carry the PathData names of the panels they stand for, so the name of a toggle is
    // enough to tell which panel is meant.
    panel->selection_game = MakeTabStrip("selection_game", t,
                                         {{PathData::UIPanel_KnapsackPanel, "背包", "包"},
                                          {PathData::UIPanel_MakePanel, "制作", "制"},
                                          {PathData::UIPanel_MountPanel, "坐骑", "骑"},
                                          {PathData::UIPanel_MailPanel, "邮件", "邮", true},
                                          {PathData::UIPanel_MysteryBoxPanel, "盲盒", "盒"},
                                          {PathData::ZooItemBookPanel, "图鉴", "鉴", true},
                                          {PathData::UIPanel_ShopPanel, "商店", "商"}});
    // Lies on the same spot as the game strip, so only one of the two may be active. The game
    // strip is the one shown first, and currentPanel has to agree with that.
    panel->selection_system =
        MakeTabStrip("selection_system", t, {{"goldShop", "金币", "金"}, {"firstGiftBag", "首充礼包", "礼"}});
    panel->selection_system->SetActive(false);
    panel->currentPanel = panel->selection_game;
    engine::Button* close =
        MakeButton(CoreSystemPanel::kCloseButton, t, {0, 0}, {110, 110}, Color(0.8f, 0.3f, 0.25f, 1), "X");
    // The anchors go to the corner first, then the offset is given from there: a button 110 wide
    // at -70 covers 125 to 15 from the right edge. kTabRowReach stops the tabs 140 from it, which
    // leaves a gap of 15.
    Rect(close->GetGameObject())->SetAnchors({1, 1}, {1, 1});
    Rect(close->GetGameObject())->SetAnchoredPosition({-70, -kTabHeight / 2});
    return root;
}

} // namespace UIPrefabs
