/*
 * Translates SDL events into calls on Input's static functions, one event at a time and with no
 * state of its own. Small helpers convert key codes, button numbers and coordinates, and
 * FeedSdlEvent picks the Input call by event type. Mouse button and motion events that SDL
 * synthesizes from touches are dropped, so a finger is not reported twice. An input event that
 * maps to nothing still returns true: the result tells the kind of event, not whether Input
 * changed.
 */
#include "engine/input/SdlInput.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"

#include <SDL2/SDL.h>

namespace engine {

namespace {

// The range cases rely on KeyCode listing A to Z, Alpha0 to Alpha9 and F1 to F12 consecutively, as
// SDL does: SDLK_c lies 2 past SDLK_a and so becomes A + 2. Keys without a counterpart give None,
// which the caller skips.
KeyCode ToKeyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_RETURN:
        return KeyCode::Return;
    // The keypad's Enter shares Return, so Input cannot tell the two apart.
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    default:
        return KeyCode::None;
    }
}

// SDL numbers the middle button 2 and the right one 3, while Input puts right before middle, so
// subtracting 1 would swap them. Extra buttons give -1.
int ToButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

Vector2 FromPixels(int x, int y) {
    // The -1 keeps rows within the screen: at height 600, row 0 becomes 599 and row 599 becomes 0.
    return Vector2{static_cast<float>(x), static_cast<float>(Screen::height - 1 - y)};
}

Vector2 FromFinger(float x, float y) {
    // Finger positions are continuous rather than pixel rows, so there is no -1 here: y = 0 maps
    // to the full height.
    return Vector2{x * static_cast<float>(Screen::width), (1.0f - y) * static_cast<float>(Screen::height)};
}

// SDL finger ids are 64-bit and arbitrary; they are folded to the int ids the UI uses.
int FingerId(SDL_FingerID id) {
    // Masking to 31 bits keeps the id non-negative, so it cannot equal a negative marker such as
    // Joystick::kNoFinger.
    return static_cast<int>(id & 0x7fffffff);
}

} // namespace

bool FeedSdlEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Auto-repeat is swallowed, so a held key is pressed once.
        if (event.key.repeat) return true;
        const KeyCode key = ToKeyCode(event.key.keysym.sym);
        if (key == KeyCode::None) return true;
        if (event.type == SDL_KEYDOWN)
            Input::PressKey(key);
        else
            Input::ReleaseKey(key);
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) return true; // fingers come as finger events
        const int button = ToButton(event.button.button);
        if (button < 0) return true;
        // The position goes first, so that Input already has the click's place when the button
        // changes.
        Input::MoveMouse(FromPixels(event.button.x, event.button.y));
        if (event.type == SDL_MOUSEBUTTONDOWN)
            Input::PressMouseButton(button);
        else
            Input::ReleaseMouseButton(button);
        return true;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            Input::MoveMouse(FromPixels(event.motion.x, event.motion.y));
        return true;
    case SDL_MOUSEWHEEL:
        Input::ScrollMouse(Vector2{static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
        return true;
    case SDL_FINGERDOWN:
        Input::TouchDown(FingerId(event.tfinger.fingerId), FromFinger(event.tfinger.x, event.tfinger.y));
        return true;
    case SDL_FINGERMOTION:
        Input::TouchMove(FingerId(event.tfinger.fingerId), FromFinger(event.tfinger.x, event.tfinger.y));
        return true;
    case SDL_FINGERUP:
        Input::TouchUp(FingerId(event.tfinger.fingerId), FromFinger(event.tfinger.x, event.tfinger.y));
        return true;
    case SDL_TEXTINPUT:
        // SDL sends text apart from key events, with layout and shift already applied, so it is
        // not derived from key codes.
        Input::TypeText(event.text.text);
        return true;
    default:
        return false;
    }
}

} // namespace engine
