/*
 * Turns a stream of fed events into input state that holds still for a frame. The feeding
 * functions append to one queue, Update clears what lasted a single frame and applies the queue in
 * order, and the getters read the result. Apply can refuse an event, which leaves it and
 * everything after it queued for the next Update.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <variant>

namespace engine {

namespace {

constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::Count);

struct KeyEvent {
    KeyCode key;
    bool down;
};
struct ButtonEvent {
    int button;
    bool down;
};
struct MouseMoveEvent {
    Vector2 position;
};
struct ScrollEvent {
    Vector2 delta;
};
struct TouchEvent {
    int fingerId;
    Vector2 position;
    TouchPhase phase; // Began, Moved, Ended or Canceled
};
struct TextEvent {
    std::string text;
};
using Event = std::variant<KeyEvent, ButtonEvent, MouseMoveEvent, ScrollEvent, TouchEvent, TextEvent>;

// The held arrays carry over between frames; down, up, scroll and typed are cleared by each
// Update.
struct State {
    std::array<bool, kKeyCount> held{};
    std::array<bool, kKeyCount> down{};
    std::array<bool, kKeyCount> up{};
    std::array<bool, Input::kMouseButtons> buttonHeld{};
    std::array<bool, Input::kMouseButtons> buttonDown{};
    std::array<bool, Input::kMouseButtons> buttonUp{};
    Vector2 mouse;
    Vector2 scroll;
    bool mousePresent = false;
    std::vector<Touch> touches;
    // Runs parallel to touches: the same index must mean the same finger, so both change together.
    std::vector<Vector2> touchStartOfFrame;
    std::string typed;
    std::deque<Event> pending;
};

State& S() {
    static State state;
    return state;
}

size_t Index(KeyCode key) {
    return static_cast<size_t>(key);
}
bool ValidKey(KeyCode key) {
    return Index(key) < kKeyCount;
}
bool ValidButton(int button) {
    return button >= 0 && button < Input::kMouseButtons;
}

// The pointer goes into the vector and is invalid once a touch is added or removed.
Touch* FindTouch(int fingerId) {
    auto& touches = S().touches;
    auto it =
        std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches.end() ? nullptr : &*it;
}

// Applies one event; false when it must wait for the next frame (it would end a press begun this frame).
bool Apply(const Event& event) {
    State& s = S();
    if (auto* key = std::get_if<KeyEvent>(&event)) {
        const size_t i = Index(key->key);
        // A key changes at most once per frame. Press, release, press fed together show as down in
        // the first frame, up in the second and down again in the third.
        if (s.down[i] || s.up[i]) return false;
        // Repeated presses of a held key are consumed without a new down.
        if (s.held[i] == key->down) return true;
        s.held[i] = key->down;
        (key->down ? s.down : s.up)[i] = true;
    } else if (auto* button = std::get_if<ButtonEvent>(&event)) {
        // Needs no range check, because the feeding functions drop invalid buttons before queuing.
        const auto i = static_cast<size_t>(button->button);
        if (s.buttonDown[i] || s.buttonUp[i]) return false;
        if (s.buttonHeld[i] == button->down) return true;
        s.buttonHeld[i] = button->down;
        (button->down ? s.buttonDown : s.buttonUp)[i] = true;
    } else if (auto* move = std::get_if<MouseMoveEvent>(&event)) {
        s.mouse = move->position;
    } else if (auto* scroll = std::get_if<ScrollEvent>(&event)) {
        // Several scroll events in a frame add up, while for mouse moves the last one wins.
        s.scroll = s.scroll + scroll->delta;
    } else if (auto* text = std::get_if<TextEvent>(&event)) {
        s.typed += text->text;
    } else if (auto* touchEvent = std::get_if<TouchEvent>(&event)) {
        Touch* touch = FindTouch(touchEvent->fingerId);
        if (touchEvent->phase == TouchPhase::Began) {
            // A second Began for a finger still touching is dropped. If its touch ended this
            // frame, the event waits until Update has removed the old entry.
            if (touch) return touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled;
            s.touches.push_back(
                {touchEvent->fingerId, touchEvent->position, Vector2{0, 0}, TouchPhase::Began});
            s.touchStartOfFrame.push_back(touchEvent->position);
            return true;
        }
        // Moves and ends for a finger that is not touching are consumed without effect, so they
        // cannot block the queue.
        if (!touch || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) return true;
        const bool ending = touchEvent->phase != TouchPhase::Moved;
        // Held back so that the Began phase is visible for a whole frame.
        if (ending && touch->phase == TouchPhase::Began) return false;
        const size_t index = static_cast<size_t>(touch - s.touches.data());
        touch->position = touchEvent->position;
        // Measured from the start of the frame, not the last event: from x 10, moves to 12 and
        // then 15 give a delta of 5.
        touch->deltaPosition = touch->position - s.touchStartOfFrame[index];
        // A touch that begins and moves in one frame still reports Began, with its new position
        // and delta.
        if (ending || touch->phase != TouchPhase::Began) touch->phase = touchEvent->phase;
    }
    return true;
}

void Queue(Event event) {
    S().pending.push_back(std::move(event));
}

} // namespace

bool Input::GetKey(KeyCode key) {
    return ValidKey(key) && S().held[Index(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return ValidKey(key) && S().down[Index(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return ValidKey(key) && S().up[Index(key)];
}

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && S().buttonHeld[button];
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && S().buttonDown[button];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && S().buttonUp[button];
}
Vector3 Input::MousePosition() {
    return Vector3{S().mouse.x, S().mouse.y, 0};
}
Vector2 Input::MouseScrollDelta() {
    return S().scroll;
}
bool Input::MousePresent() {
    return S().mousePresent;
}

int Input::TouchCount() {
    return static_cast<int>(S().touches.size());
}
Touch Input::GetTouch(int index) {
    const auto& touches = S().touches;
    // An index out of range gives a default Touch.
    return index >= 0 && index < TouchCount() ? touches[static_cast<size_t>(index)] : Touch{};
}
const std::vector<Touch>& Input::Touches() {
    return S().touches;
}
const std::string& Input::TypedText() {
    return S().typed;
}

void Input::PressKey(KeyCode key) {
    // Invalid keys are dropped here, which lets Apply index its arrays unchecked.
    if (ValidKey(key)) Queue(KeyEvent{key, true});
}
void Input::ReleaseKey(KeyCode key) {
    if (ValidKey(key)) Queue(KeyEvent{key, false});
}
void Input::PressMouseButton(int button) {
    if (!ValidButton(button)) return;
    // Takes effect at once, while the event itself waits for Update.
    S().mousePresent = true;
    Queue(ButtonEvent{button, true});
}
void Input::ReleaseMouseButton(int button) {
    if (!ValidButton(button)) return;
    S().mousePresent = true;
    Queue(ButtonEvent{button, false});
}
void Input::MoveMouse(Vector2 position) {
    S().mousePresent = true;
    Queue(MouseMoveEvent{position});
}
void Input::ScrollMouse(Vector2 delta) {
    Queue(ScrollEvent{delta});
}
void Input::TouchDown(int fingerId, Vector2 position) {
    Queue(TouchEvent{fingerId, position, TouchPhase::Began});
}
void Input::TouchMove(int fingerId, Vector2 position) {
    Queue(TouchEvent{fingerId, position, TouchPhase::Moved});
}
void Input::TouchUp(int fingerId, Vector2 position) {
    Queue(TouchEvent{fingerId, position, TouchPhase::Ended});
}
void Input::TouchCancel(int fingerId) {
    // A cancel carries no position, so the last applied one is used; moves still in the queue are
    // not counted.
    const Touch* touch = FindTouch(fingerId);
    Queue(TouchEvent{fingerId, touch ? touch->position : Vector2{0, 0}, TouchPhase::Canceled});
}

void Input::TypeText(std::string utf8) {
    Queue(TextEvent{std::move(utf8)});
}

void Input::Update() {
    State& s = S();
    s.typed.clear();
    s.down.fill(false);
    s.up.fill(false);
    s.buttonDown.fill(false);
    s.buttonUp.fill(false);
    s.scroll = Vector2{0, 0};
    // Ended touches stay readable for one full frame and go here, before the start positions are
    // rebuilt to match the remaining list.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    s.touchStartOfFrame.clear();
    for (Touch& touch : s.touches) {
        // Assumes no movement; a Moved event applied below overrides it.
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2{0, 0};
        s.touchStartOfFrame.push_back(touch.position);
    }
    // Stops at the first refused event to keep the feeding order: after a press and release of one
    // key, a mouse move behind them also waits a frame.
    while (!s.pending.empty() && Apply(s.pending.front()))
        s.pending.pop_front();
}

void Input::Reset() {
    // Held keys and touches vanish without an up or Ended being reported.
    S() = State{};
}

} // namespace engine
