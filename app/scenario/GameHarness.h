#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace castaway {

enum class SaveKind { Progress, System };

// Plays the game headless the way a player does: taps objects by name, drags, holds the joystick, presses
// keys and lets time pass; then reads the screen and the save files on disk. The scenario runner and the
// test suites share it.
class GameHarness {
public:
    struct Options {
        std::filesystem::path dataDir;
        std::optional<std::uint32_t> seed;
        int fps = 60;
        // Further "--key value" settings (ads, time server, ...).
        std::vector<std::string> extraArgs;
    };

    // Boots at the menu scene as a player's launch does, from these options (tests). BootError() tells
    // whether that worked.
    explicit GameHarness(const Options& options);
    // The same from the command line already parsed into engine::Settings (the scenario runner).
    GameHarness();
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    const std::string& BootError() const { return bootError; }
    int Fps() const { return fps; }

    void Wait(float seconds);
    // For long stretches where nothing checked depends on the step (a reset time running out): the
    // same game time in frames of `step` seconds, each with one physics step as long, so far fewer
    // frames and fixed steps run. The fixed step is restored after.
    void Wait(float seconds, float step);
    void Frames(int count);

    // Pointer verbs at the centre of the object's screen rectangle; false when there is no object.
    bool Tap(std::string_view path);
    bool Press(std::string_view path);
    void Release();
    bool Hold(std::string_view path, float seconds);
    bool Drag(std::string_view path, float dx, float dy, float seconds);

    // Holds the on-screen joystick at a deflection until the next call; (0, 0) lets go.
    bool Stick(float x, float y);

    void Key(engine::KeyCode key);
    void KeyDown(engine::KeyCode key);
    void KeyUp(engine::KeyCode key);
    // "A".."Z", "0".."9", "Escape", "Space", "Tab".
    static std::optional<engine::KeyCode> KeyNamed(std::string_view name);

    // Puts the player `distance` metres from the nearest active object named `name`, facing it.
    bool Goto(std::string_view name, float distance = 1.5f);
    bool Teleport(engine::Vector3 position);

    engine::GameObject* Find(std::string_view path) const;
    std::optional<std::string> Text(std::string_view path) const;
    // Toasts shown since the previous call.
    std::vector<std::string> TakeToasts();

    // Where the save file is, once every save made so far is on disk.
    std::filesystem::path SavePath(SaveKind kind) const;
    // Quits as a player would (the game writes what it writes on quit).
    void Quit();
    bool Quitting() const;

private:
    engine::Vector2 ScreenCentre(const engine::GameObject* object) const;
    engine::GameObject* Player() const;
    // What goto and teleport move: the player, or the mount it rides.
    engine::GameObject* Traveller() const;

    // The joystick is held by its own finger, so taps go on while it is held.
    static constexpr int kStickFinger = 7;

    std::string bootError;
    int fps = 60;
    engine::Vector2 pointer{};
    bool pointerDown = false;
    size_t toastsSeen = 0;
    bool stickHeld = false;
    engine::Vector2 stickPoint{};
};

} // namespace castaway
