/*
 * Follows a native ad slot from activation to its filled state. An activated slot hides its frame,
 * waits briefly, sends its place on the screen to the native side and fills itself when the answer
 * comes. Its pictures then load through the loader of the ad service, so Start must come before a
 * slot is activated. Slots affect each other: a usable answer for one hides the frame of the
 * others.
 */
#include "game/ads/Native_Selfad.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "tests/game/ads/AdsFixture.h"

using engine::Engine;
using engine::GameObject;
using engine::RectTransform;

namespace {

class NativeSlotTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        // The slots name these sprites for their button. They are registered again for each test,
        // after the engine has been reset.
        for (const char* name : {"adBtnA", "adBtnB"}) {
            engine::Sprite sprite;
            sprite.name = name;
            engine::SpriteRegistry::Register(sprite);
        }
        canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    static GameObject* UiObject(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                engine::Vector2 size) {
        auto* object = GameObject::CreateWith<RectTransform>(name, parent);
        auto* rect = static_cast<RectTransform*>(object->GetTransform());
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return object;
    }

    // A slot with a 400 x 200 frame in the middle of the screen and a 100 x 50 button below right.
    Native_Selfad* MakeSlot(const std::string& name) {
        auto* root = UiObject(name, canvas->GetTransform(), {0, 0}, {400, 200});
        // The slot stays inactive while its parts are attached, so activation in a test finds all
        // fields filled.
        root->SetActive(false);
        auto* bg = UiObject("bg", root->GetTransform(), {0, 0}, {400, 200});
        auto* logo = UiObject("logo", bg->GetTransform(), {-150, 50}, {64, 64});
        auto* text = UiObject("adtext", bg->GetTransform(), {0, -60}, {200, 40});
        auto* button = UiObject("clickBtn", root->GetTransform(), {300, -200}, {100, 50});
        auto* slot = root->AddComponent<Native_Selfad>();
        slot->bg = bg->AddComponent<engine::Image>();
        slot->logo = logo->AddComponent<engine::Image>();
        slot->adtext = text->AddComponent<engine::Text>();
        slot->clickBtn = button;
        button->AddComponent<engine::Image>();
        slot->clickBtnSprarr = {"adBtnA", "adBtnB"};
        return slot;
    }

    // Polls until the pictures asked for have arrived.
    void WaitForPictures() {
        // The number of frames is bounded, so a picture that never arrives leads to a failed check
        // and not to a hang. It returns at once when nothing is pending, so the answer must have
        // been handled before.
        for (int i = 0; i < 1000 && ADManager::instance->Pictures().Pending() > 0; ++i)
            Engine::Frame();
    }

    GameObject* canvas = nullptr;
};

TEST_F(NativeSlotTest, ShownSlotSendsItsGeometryAndFillsItselfFromTheAnswer) {
    Start(3);
    Native_Selfad* slot = MakeSlot("nativeAD");
    slot->gameObject()->SetActive(true);
    EXPECT_FALSE(slot->bg->gameObject()->ActiveSelf());
    Engine::RunFor(0.05f);
    EXPECT_EQ(side->Count("showNativeImage_selfId"), 0) << "waits 0.09 s";
    Engine::RunFor(0.1f);
    // Activation first clears away an earlier native view, and the request follows after the wait.
    EXPECT_EQ(side->calls, (std::vector<std::string>{"hideNative", "showNativeImage_selfId"}));
    EXPECT_EQ(slot->sw, 1920);
    EXPECT_EQ(slot->sh, 1080);
    // The values are left, top, width and height in pixels, with top counted downwards. The frame
    // is centred at 960, 540, so its corner is at 960 - 200 = 760 and 540 - 100 = 440.
    EXPECT_EQ(slot->adstr, "760;440;400;200");
    // The button's centre lies 300 to the right and 200 below, at 1260, 740. Half its size less
    // gives 1210 and 715. The sprite name for the button follows.
    EXPECT_EQ(slot->btnstr, "1210;715;100;50;adBtnA");

    // The pictures are only asked for once the answer is in. Without this frame the wait below
    // would find nothing pending and end too early.
    Engine::Frame(); // the answer arrives
    WaitForPictures();
    EXPECT_TRUE(slot->bg->gameObject()->ActiveSelf());
    EXPECT_EQ(slot->adtext->text, "查看详情");
    EXPECT_TRUE(slot->clickBtn->ActiveSelf());
    ASSERT_TRUE(slot->bgPicture);
    ASSERT_TRUE(slot->logoPicture);
    EXPECT_EQ(slot->bgPicture->width, 320);
    EXPECT_EQ(slot->logoPicture->width, 64);
    ASSERT_TRUE(slot->bg->sprite);
    EXPECT_EQ(slot->bg->sprite->size.x, 320);

    // Each flush moves on to the next of the two sprite names, so two flushes lead from adBtnA
    // through adBtnB back to adBtnA.
    slot->flushAd();
    slot->flushAd();
    EXPECT_EQ(slot->btnstr, "1210;715;100;50;adBtnA") << "button sprites cycle";
}

TEST_F(NativeSlotTest, AMalformedAnswerChangesNothing) {
    Start(3);
    Native_Selfad* slot = MakeSlot("nativeAD");
    Native_Selfad* other = MakeSlot("otherAD");
    slot->gameObject()->SetActive(true);
    other->gameObject()->SetActive(true);
    Engine::RunFor(0.2f);
    WaitForPictures();
    // The later slot's answer hid the first one's frame; show it again to see nothing moves.
    slot->bg->gameObject()->SetActive(true);
    // A marker text and the picture held at this point reveal any change made by the answers
    // below.
    slot->adtext->text = "old";
    const auto picture = slot->bgPicture;
    // None of these holds an entry with both a key and a comma. "img;logo" names known keys, but
    // without commas they carry no values.
    for (const char* answer : {"", "garbage", ";;;", ",file:///x.png", "img;logo"}) {
        slot->OnNativeAnswer(answer);
        Engine::Frame();
        EXPECT_TRUE(slot->bg->gameObject()->ActiveSelf()) << answer;
        EXPECT_TRUE(other->bg->gameObject()->ActiveSelf()) << answer;
        EXPECT_EQ(slot->adtext->text, "old") << answer;
        EXPECT_EQ(slot->bgPicture, picture) << answer;
        // Nothing pending means that the bad answer did not start a load either.
        EXPECT_EQ(ADManager::instance->Pictures().Pending(), 0u) << answer;
    }
}

TEST_F(NativeSlotTest, AGoodAnswerHidesTheOtherSlotsAndABadPictureLeavesNone) {
    Start(1);
    Native_Selfad* slot = MakeSlot("nativeAD");
    Native_Selfad* other = MakeSlot("otherAD");
    slot->gameObject()->SetActive(true);
    other->gameObject()->SetActive(true);
    Engine::RunFor(0.3f); // both slots asked; the later one got the answer
    WaitForPictures();
    ASSERT_TRUE(other->bg->gameObject()->ActiveSelf());
    // The answer goes straight to the first slot. It is well formed, so the text changes and the
    // other frame is hidden, but neither picture address can be loaded.
    slot->OnNativeAnswer("clickBnText,去看看;img,ftp://example.test/a.png;icon,file:///no/such.png");
    Engine::Frame();
    EXPECT_TRUE(slot->bg->gameObject()->ActiveSelf());
    EXPECT_FALSE(other->bg->gameObject()->ActiveSelf());
    EXPECT_EQ(slot->adtext->text, "去看看");
    // The slot is shown all the same, without a picture.
    EXPECT_FALSE(slot->bgPicture);
    EXPECT_FALSE(slot->clickBtn->ActiveSelf()) << "the button shows on ad type 3 only";
}

TEST_F(NativeSlotTest, WithoutAdsTheSlotStaysEmpty) {
    // With ad type 0 the slot does not even send a request, and its frame stays hidden after the
    // wait.
    Start(0);
    Native_Selfad* slot = MakeSlot("nativeAD");
    slot->gameObject()->SetActive(true);
    Engine::RunFor(0.2f);
    EXPECT_EQ(side->Count("showNativeImage_selfId"), 0);
    EXPECT_FALSE(slot->bg->gameObject()->ActiveSelf());
}

TEST_F(NativeSlotTest, HidingOrClickingTheSlotHidesTheNativeView) {
    Start(3);
    Native_Selfad* slot = MakeSlot("nativeAD");
    slot->gameObject()->SetActive(true);
    Engine::RunFor(0.2f);
    ASSERT_TRUE(slot->bg->gameObject()->ActiveSelf());
    // Forgets the calls from activation, so the list below holds only what the click and the
    // hiding cause.
    side->calls.clear();
    slot->OnClick();
    EXPECT_FALSE(slot->bg->gameObject()->ActiveSelf());
    // A click hides the frame and reports to the native side. Deactivating the slot then also
    // hides the button and removes the native view.
    slot->gameObject()->SetActive(false);
    EXPECT_FALSE(slot->clickBtn->ActiveSelf());
    EXPECT_EQ(side->calls, (std::vector<std::string>{"nativeImageBtnClicked_self", "hideNative"}));
}

} // namespace
