/*
 * Drives one input field with simulated keys and taps, checking that typing needs focus, that the
 * character limit holds and that an edit ends on Return or on a press elsewhere. Queued keys and
 * text are checked after Engine::Frame.
 */
#include "UITestScene.h"

#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestDriver.h"

using namespace engine;

using InputFieldTest = UITestScene;

TEST_F(InputFieldTest, TypingEditsTheTextAndReturnEndsTheEdit) {
    GameObject* object = Make("debug_input", nullptr, {0, 0}, {400, 60});
    auto* field = object->AddComponent<InputField>();
    GameObject* label = Make("Text", Rect(object), {0, 0}, {400, 60}, false);
    field->textComponent = label->AddComponent<Text>();
    field->characterLimit = 6;
    std::string ended;
    int endings = 0;
    field->onEndEdit.AddListener([&](const std::string& t) {
        ended = t;
        ++endings;
    });

    Input::TypeText("ignored"); // not focused yet
    Engine::Frame();
    EXPECT_EQ(field->GetText(), "");
    ASSERT_TRUE(UITestDriver::Tap("debug_input"));
    EXPECT_TRUE(field->IsFocused());
    // Six characters but ten bytes in UTF-8, so this fills the field only if the limit counts
    // characters.
    Input::TypeText("金币9999");
    Engine::Frame();
    EXPECT_EQ(field->GetText(), "金币9999");
    // Both inputs share a frame: the 1 has to be refused while the field is full, before Backspace
    // takes a 9.
    Input::TypeText("1"); // over the limit of six characters
    Input::PressKey(KeyCode::Backspace);
    Engine::Frame();
    EXPECT_EQ(field->GetText(), "金币999");
    EXPECT_EQ(field->textComponent->text, "金币999");
    Input::ReleaseKey(KeyCode::Backspace);
    Input::PressKey(KeyCode::Return);
    Engine::Frame();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, "金币999");

    UITestDriver::Tap("debug_input");
    UITestDriver::Tap(Vector2{100, 100}); // a press elsewhere ends the edit too
    Engine::Frame();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(endings, 2);
}
