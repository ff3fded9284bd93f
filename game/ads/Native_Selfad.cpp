/*
 * Fills an ad slot in rounds. An enabled slot registers itself, waits kRefreshDelay, measures its
 * frame and button and hands both texts to ADManager; the answer returns through a callback that
 * shows the frame, hides the other slots' frames and starts the picture loads. allAd() is the
 * shared registry that FlushShown and the answer handler walk. The callbacks hold a Handle and
 * test it first, because the slot may be gone when they run. Geometry needs sw and sh, which
 * OnEnable sets, so enabling has to come before the first flush.
 */
#include "game/ads/Native_Selfad.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "game/ads/ADManager.h"
#include "game/ads/NativeAdAnswer.h"

#include <charconv>

namespace {

std::string Number(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

void SetShown(const engine::Handle<engine::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

const engine::RectTransform* RectOf(const engine::Component* component) {
    return component ? dynamic_cast<const engine::RectTransform*>(component->GetTransform()) : nullptr;
}

} // namespace

std::map<int, engine::Handle<Native_Selfad>>& Native_Selfad::allAd() {
    static std::map<int, engine::Handle<Native_Selfad>> slots;
    return slots;
}

void Native_Selfad::FlushShown() {
    // Walks a copy, so a slot that registers or is erased during a flush cannot invalidate the
    // loop.
    const auto slots = allAd();
    for (const auto& [id, slot] : slots)
        if (slot && slot->IsActiveAndEnabled()) slot->flushAd();
}

void Native_Selfad::Awake() {
    RegisterMethod("flushAd", [this] { flushAd(); });
}

void Native_Selfad::OnEnable() {
    // The root canvas: the top-most one above this slot.
    engine::Canvas* root = nullptr;
    for (engine::Transform* t = GetTransform(); t; t = t->Parent())
        if (auto* canvas = t->GetGameObject()->GetComponent<engine::Canvas>()) root = canvas;
    // Without a root canvas sw and sh keep their former values; while they are 0, Geometry answers
    // "0;0;0;0".
    if (const engine::RectTransform* rect = RectOf(root)) {
        sw = rect->GetRect().width;
        sh = rect->GetRect().height;
    }
    allAd()[gameObject()->GetInstanceID()] = this;
    SetShown(bg, false);
    if (ADManager::instance) {
        engine::Handle<Native_Selfad> self = this;
        ADManager::instance->DelayCall(
            [self] {
                if (self) self->flushAd();
            },
            kRefreshDelay);
    } else {
        // If there is still no manager when this fires, flushAd only hides the button and returns.
        Invoke("flushAd", kRefreshDelay);
    }
}

// The slot stays in allAd() while disabled, which is why FlushShown also tests IsActiveAndEnabled;
// only OnDestroy removes it.
void Native_Selfad::OnDisable() {
    if (ADManager::instance) ADManager::instance->OPPOHideNative();
    if (clickBtn) clickBtn->SetActive(false);
}

void Native_Selfad::OnDestroy() {
    allAd().erase(gameObject()->GetInstanceID());
}

void Native_Selfad::flushAd() {
    if (clickBtn) clickBtn->SetActive(false);
    ADManager* manager = ADManager::instance.Get();
    if (!manager) return;
    auto* buttonImage = clickBtn ? clickBtn->GetComponent<engine::Image>() : nullptr;
    if (manager->ggtype == 3 && buttonImage && !clickBtnSprarr.empty()) {
        // Wrapped before use as well, since sparindex is public and the list may be shorter than
        // it was: with 3 sprites, 5 becomes 2, and the next round starts at 0.
        sparindex %= static_cast<int>(clickBtnSprarr.size());
        buttonImage->SetSprite(clickBtnSprarr[sparindex]);
        sparindex = (sparindex + 1) % static_cast<int>(clickBtnSprarr.size());
    }
    adstr = Geometry(RectOf(bg.Get()));
    const std::string spriteName =
        buttonImage && buttonImage->sprite ? buttonImage->sprite->name : std::string();
    // Five fields, the sprite name last, as in "10;20;100;40;name". The name is read after the
    // cycling step above, so it belongs to the sprite now on the button.
    btnstr = Geometry(RectOf(buttonImage)) + ";" + spriteName;
    engine::Handle<Native_Selfad> self = this;
    manager->showNativeImageId(
        [self](std::string answer) {
            if (self) self->OnNativeAnswer(answer);
        },
        posid, adstr, btnstr, adIndex);
}

std::string Native_Selfad::Geometry(const engine::RectTransform* rect) const {
    if (!rect || sw <= 0 || sh <= 0) return "0;0;0;0";
    // World y grows upwards while the result counts from the top: on a 1920 high screen a corner
    // at y 1800 gives 120. Sizes go from canvas to screen units: 300 wide on a 720 canvas and a
    // 1080 screen gives 450.
    const engine::Vector3 topLeft = rect->WorldCorners()[1];
    const engine::Rect local = rect->GetRect();
    const float w = local.width * static_cast<float>(engine::Screen::width) / sw;
    const float h = local.height * static_cast<float>(engine::Screen::height) / sh;
    return Number(topLeft.x) + ";" + Number(static_cast<float>(engine::Screen::height) - topLeft.y) + ";" +
           Number(w) + ";" + Number(h);
}

void Native_Selfad::OnNativeAnswer(const std::string& text) {
    const auto answer = NativeAdAnswer::Parse(text);
    if (!answer) return;
    SetShown(bg, true);
    // One frame shows at a time: the slot answered last keeps its own and switches the others off.
    for (const auto& [id, slot] : allAd())
        if (slot && slot.Get() != this) SetShown(slot->bg, false);
    if (adtext) adtext->text = answer->clickBnText;
    if (!answer->logo.empty()) LoadPicture(answer->logo, true);
    if (!answer->Picture().empty()) LoadPicture(answer->Picture(), false);
    if (clickBtn && ADManager::instance && ADManager::instance->ggtype == 3) clickBtn->SetActive(true);
}

void Native_Selfad::LoadPicture(const std::string& url, bool intoLogo) {
    if (!ADManager::instance) return;
    engine::Handle<Native_Selfad> self = this;
    ADManager::instance->Pictures().Load(
        url, [self, url, intoLogo](std::optional<engine::DecodedImage> picture) {
            // A failed load leaves the previous picture and sprite in place.
            if (!self || !picture) return;
            auto shared = std::make_shared<const engine::DecodedImage>(std::move(*picture));
            const engine::Handle<engine::Image>& target = intoLogo ? self->logo : self->bg;
            (intoLogo ? self->logoPicture : self->bgPicture) = shared;
            if (!target) return;
            engine::Sprite sprite;
            sprite.name = url;
            sprite.size = {static_cast<float>(shared->width), static_cast<float>(shared->height)};
            target->sprite = std::make_shared<const engine::Sprite>(std::move(sprite));
        });
}

void Native_Selfad::OnClick() {
    if (ADManager::instance) ADManager::instance->nativeImageBtnClicked();
    // The frame stays hidden until a later answer shows it again.
    SetShown(bg, false);
}
