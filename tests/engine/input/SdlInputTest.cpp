/*
 * Passes hand-built SDL events through FeedSdlEvent and checks how they come out of Input after
 * one Update. SDL measures y downwards from the top, while Input measures it upwards from the
 * bottom, so the screen size has to be set before the events are fed.
 */
#include "engine/input/SdlInput.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>

using namespace engine;

TEST(SdlInput, EventsArriveWithABottomLeftOrigin) {
    Input::Reset();
    Screen::width = 1920;
    Screen::height = 1080;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_g;
    EXPECT_TRUE(FeedSdlEvent(key));
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 100;
    click.button.y = 0;
    FeedSdlEvent(click);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 5;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    FeedSdlEvent(finger);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "木");
    FeedSdlEvent(text);
    SDL_Event other{};
    other.type = SDL_WINDOWEVENT;
    // An event that isn't input returns false.
    EXPECT_FALSE(FeedSdlEvent(other));

    Input::Update();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::G));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The top pixel row, y = 0, becomes 1080 - 1 - 0 = 1079.
    EXPECT_EQ(Input::MousePosition(), Vector3(100, 1079, 0));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 5);
    // Finger coordinates are fractions of the screen: 0.5 * 1920 = 960 and (1 - 0.25) * 1080 =
    // 810.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(960, 810));
    EXPECT_EQ(Input::TypedText(), "木");
    Input::Reset();
}
