/*
 * Presents one creature kind in a pop-up and routes its two buttons by name. InitView stores the
 * kind in zooPropID, and the examine press reads it back later, so InitView has to run first for
 * the book to jump to the right creature. Enabling the panel starts its animation and the ad
 * requests, separately from filling in the content.
 */
#include "game/ui/ZooMsgPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "game/ads/ADManager.h"
#include "game/core/PathData.h"
#include "game/core/PropData.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundName.h"
#include "game/core/TimeManager.h"
#include "game/items/KnapsackManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/ZooItemBookPanel.h"
#include "game/ui/hud/HudAdRequests.h"
#include "game/ui/hud/HudWidgets.h"

#include <algorithm>

using KnapsackModule::PropID;

namespace {

constexpr float kZooMsgInsertDelay = 0.8f;
constexpr float kJumpDelay = 0.1f;
constexpr float kAwardVolume = 0.7f;

bool ChannelWithPositions() {
    const ADManager* ads = ADManager::instance.Get();
    return ads && (ads->isOPPO || ads->isMi);
}

} // namespace

void ZooMsgPanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) {
        if (name == kExamineButton)
            OnExamineClick();
        else if (name == kCloseButton)
            OnClose();
    });
}

void ZooMsgPanel::OnEnable() {
    PlayUIStartAnim(panel.Get(), scaleImg.Get());
    Init();
    if (ADManager* ads = ADManager::instance.Get()) ads->DelayShowInsert(kZooMsgInsertDelay);
    if (ChannelWithPositions()) HudAdRequests::RequestRewardPanelInsert();
}

// The table row supplies the icon, while the name comes from the item definition first and from
// the row only as a fallback. A kind with neither gets a null sprite and an empty name.
void ZooMsgPanel::InitView(PropID propID, bool /*isNew*/) {
    if (SoundManager::instance) SoundManager::instance->PlaySound(SoundName::award, kAwardVolume);
    const auto& rows = PropData::MapAssetsZooData();
    const auto row =
        std::find_if(rows.begin(), rows.end(),
                     [propID](const JsonDataModule::MapAssetsZooData& r) { return r.prop == propID; });
    const auto prop = KnapsackModule::KnapsackManager::GetPropData(propID);
    if (icon) icon->sprite = row != rows.end() ? HudWidgets::Icon(row->skin) : nullptr;
    if (zooName) zooName->text = prop ? prop->Name() : (row != rows.end() ? row->name : std::string());
    zooPropID = propID;
}

void ZooMsgPanel::OnExamineClick() {
    // The picture now on the title decides where the press leads. The sprite is tested for null
    // first, so an empty title can't match a failed lookup.
    const bool isNewTitle = title_image && title_image->sprite &&
                            title_image->sprite == engine::SpriteRegistry::Find(titleSprite_new);
    if (isNewTitle) {
        engine::GameObject* screen = UIManager::ShowCoreSystemPanel(PathData::ZooItemBookPanel, "");
        // The jump may run 0.1 s later, so it holds a handle and checks it again instead of
        // keeping a raw pointer to the book.
        const engine::Handle<ZooItemBookPanel> book(screen ? screen->GetComponent<ZooItemBookPanel>()
                                                           : nullptr);
        // Copied so that the delayed jump doesn't need this pop-up, which is switched off below
        // before the timer fires.
        const PropID kind = zooPropID;
        auto jump = [book, kind] {
            if (book) book->MoveToCurrentZooPos(kind);
        };
        if (TimeManager::instance)
            TimeManager::instance->StartTimer(kJumpDelay, jump);
        else
            jump();
    } else {
        if (ChannelWithPositions()) HudAdRequests::RequestRewardPanelInsert();
        HudWidgets::HideNativeAdArea(UIManager::ShowCoreSystemPanel(PathData::UIPanel_MountPanel, ""));
    }
    GetGameObject()->SetActive(false);
}

void ZooMsgPanel::OnClose() {
    PlayUICloseAnim(panel.Get(), scaleImg.Get());
}
