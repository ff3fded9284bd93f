/*
 * Taps real buttons through the UI test driver and checks what reaches the recording audio
 * backend. MakeButton builds a control under the canvas, SoundPlay reacts to its click, and the
 * sound manager turns that into a recorded play. A frame runs after the controls are built and
 * before the first tap. The tests cover volume, the effects switch, a missing manager, a removed
 * SoundPlay and a SoundPlay without a button.
 */
#include "SoundManagerFixture.h"

#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystems.h"
#include "engine/ui/UITestDriver.h"
#include "game/core/SoundName.h"
#include "game/ui/SoundPlay.h"

using engine::Engine;
using engine::GameObject;
using engine::UITestDriver;

// Buttons with click sounds on a 1920 x 1080 canvas.
class SoundManagerSoundPlayTest : public SoundManagerTest {
protected:
    void SetUp() override {
        SoundManagerTest::SetUp();
        engine::InstallUI();
        engine::Screen::width = 1920;
        engine::Screen::height = 1080;
        canvas = GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    // A button; with a click sound unless `clip` is empty.
    GameObject* MakeButton(const std::string& name, float x, std::string_view clip, float volume = 1) {
        auto* object = GameObject::CreateWith<engine::RectTransform>(name, canvas->GetTransform());
        auto* rect = dynamic_cast<engine::RectTransform*>(object->GetTransform());
        rect->SetSizeDelta({200, 100});
        rect->SetAnchoredPosition({x, 0});
        object->AddComponent<engine::Image>();
        object->AddComponent<engine::Button>();
        // SoundPlay goes on after Button, because it needs a Button on the same object; the last
        // test shows what is logged without one.
        if (!clip.empty()) object->AddComponent<SoundPlay>(std::string(clip), volume);
        return object;
    }

    GameObject* canvas = nullptr;
};

TEST_F(SoundManagerSoundPlayTest, ClickPlaysTheControlsSoundAndButtonAlwaysAtHalfVolume) {
    MakeManager();
    struct Case {
        const char* control;
        std::string_view clip;
        float volume;
        float heard;
    };
    // The volume asked for and the volume heard differ for the button clip alone: both 1 and 0.1
    // come out as 0.5, while eat keeps its 0.8 and get its 1.
    const Case cases[] = {
        {"close_bt", SoundName::button, 1, 0.5f},
        {"quiet_bt", SoundName::button, 0.1f, 0.5f},
        {"eat_bt", SoundName::eat, 0.8f, 0.8f},
        {"get_bt", SoundName::get, 1, 1},
    };
    // Buttons are 200 wide and land at -600, -200, 200 and 600, which leaves 200 between
    // neighbours, so a tap at one can't hit another.
    float x = -600;
    for (const Case& c : cases) {
        MakeButton(c.control, x, c.clip, c.volume);
        x += 400;
    }
    Engine::Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // Drops the plays of the previous case, so the size check of 1 counts this tap alone.
        Recorder().Clear();
        ASSERT_TRUE(UITestDriver::Tap(c.control));
        ASSERT_EQ(Recorder().Played().size(), 1u);
        EXPECT_EQ(Recorder().Played().front().clip, c.clip);
        EXPECT_FLOAT_EQ(Recorder().Played().front().volume, c.heard);
        EXPECT_TRUE(Recorder().Played().front().oneShot);
    }
}

TEST_F(SoundManagerSoundPlayTest, ClicksAreSilentWithEffectsOffOrWithoutAManager) {
    MakeButton("close_bt", 0, SoundName::button);
    Engine::Frame();
    ASSERT_TRUE(UITestDriver::Tap("close_bt")); // no manager yet
    EXPECT_TRUE(Recorder().Played().empty());

    // The button was built and ran a frame before this manager existed. The last tap can therefore
    // play only if the manager is looked up at the click, not remembered from the start.
    MakeManager();
    SavedSettings().isPlaySound = false;
    ASSERT_TRUE(UITestDriver::Tap("close_bt"));
    EXPECT_TRUE(Recorder().Played().empty());
    SavedSettings().isPlaySound = true;
    ASSERT_TRUE(UITestDriver::Tap("close_bt"));
    EXPECT_EQ(Recorder().Played().size(), 1u);
}

TEST_F(SoundManagerSoundPlayTest, RemovedClickSoundLeavesTheButtonWorking) {
    MakeManager();
    GameObject* control = MakeButton("get_bt", 0, SoundName::get);
    int clicks = 0;
    control->GetComponent<engine::Button>()->onClick.AddListener([&clicks] { ++clicks; });
    Engine::Frame();
    // Only the SoundPlay component is destroyed, not its object. The frame that follows lets the
    // removal take effect before the tap, which must still reach the listener added above.
    engine::Object::Destroy(control->GetComponent<SoundPlay>());
    Engine::Frame();
    ASSERT_TRUE(UITestDriver::Tap("get_bt"));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Recorder().Played().empty());
}

TEST_F(SoundManagerSoundPlayTest, ClickSoundWithoutAButtonSaysSo) {
    GameObject::Create("label")->AddComponent<SoundPlay>("button");
    Engine::Frame();
    EXPECT_TRUE(engine::Log::Contains("SoundPlay on \"label\" has no Button"));
}
